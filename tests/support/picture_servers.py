#!/usr/bin/env python3
"""Loopback picture servers for trying the hub's remote source by hand or from a script: a picture catalogue on TCP
port 6089 (framed and scrambled like the other services, several requests a connection) and a file server over HTTP
for thumbnails, line art and reference pictures.

    picture_servers.py ADDRESS HTTP_PORT RESOURCES [--key 0x5d2a97c1] [--type 1] [--count 3]

The catalogue offers COUNT pictures of TYPE, numbered from 201, drawn from the packaged pictures of that type.
"""
import argparse
import http.server
import socket
import socketserver
import struct
import subprocess
import tempfile
import threading
from pathlib import Path

CATALOGUE_PORT = 6089


def scramble(data: bytes, key: int) -> bytes:
    whole = len(data) - len(data) % 4
    out = bytearray(data)
    for i in range(len(out)):
        if i < whole:
            out[i] ^= (key >> (8 * (i % 4))) & 0xFF
        out[i] = ~out[i] & 0xFF
    return bytes(out)


def descramble(data: bytes, key: int) -> bytes:
    whole = len(data) - len(data) % 4
    out = bytearray(data)
    for i in range(len(out)):
        out[i] = ~out[i] & 0xFF
        if i < whole:
            out[i] ^= (key >> (8 * (i % 4))) & 0xFF
    return bytes(out)


def field(text: str, size: int = 80) -> bytes:
    raw = text.encode()[: size - 1]
    return raw + bytes(size - len(raw))


class Catalogue:
    def __init__(self, address, http_port, resources, key, ptype, count):
        self.key = key
        self.type = ptype
        self.pictures = list(range(201, 201 + count))
        base = f"http://{address}:{http_port}"
        self.thumbs, self.files = f"{base}/thumbs", f"{base}/pictures"
        self.folder = Path(tempfile.mkdtemp(prefix="pike-pictures-"))
        for n, picture in enumerate(self.pictures, start=1):
            line = Path(resources) / "picture" / f"{ptype}_{n}_0.png"
            reference = Path(resources) / "eg_picture" / f"{ptype}_{n}_11.png"
            (self.folder / f"{ptype}_{picture}_0.png").write_bytes(line.read_bytes())
            if reference.exists():
                (self.folder / f"{ptype}_{picture}_11.png").write_bytes(reference.read_bytes())
            source = reference if reference.exists() else line
            subprocess.run(["convert", str(source), "-resize", "200x200", str(self.folder / f"{ptype}_{picture}_9.png")],
                           check=True)

    def reply(self, request: bytes) -> bytes:
        command = struct.unpack_from("<H", request, 2)[0]
        head = bytes([0, 1]) + struct.pack("<H", command)
        if command == 1:
            category = struct.unpack_from("<i", request, 4)[0]
            if category != self.type:
                return head
            return head + b"".join(struct.pack("<iii", p, p, 0) for p in self.pictures)
        wanted = [struct.unpack_from("<i", request, 4 + 4 * i)[0] for i in range((len(request) - 4) // 4)]
        records = b""
        for order, picture in enumerate(p for p in self.pictures if p in wanted):
            records += struct.pack("<iiiii", picture, picture, self.type, order, 1)
            records += field(self.thumbs) + field(self.files)
        return head + records

    def serve_connection(self, connection):
        with connection:
            while True:
                head = self.read(connection, 4)
                if head is None:
                    return
                (length,) = struct.unpack("<I", head)
                body = self.read(connection, length)
                if body is None:
                    return
                answer = scramble(self.reply(descramble(body, self.key)), self.key)
                connection.sendall(struct.pack("<I", len(answer)) + answer)

    @staticmethod
    def read(connection, size):
        data = b""
        while len(data) < size:
            chunk = connection.recv(size - len(data))
            if not chunk:
                return None
            data += chunk
        return data


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("address")
    parser.add_argument("http_port", type=int)
    parser.add_argument("resources")
    parser.add_argument("--key", default="0x5d2a97c1")
    parser.add_argument("--type", type=int, default=1)
    parser.add_argument("--count", type=int, default=3)
    args = parser.parse_args()
    catalogue = Catalogue(args.address, args.http_port, args.resources, int(args.key, 16), args.type, args.count)

    listener = socket.socket()
    listener.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    listener.bind((args.address, CATALOGUE_PORT))
    listener.listen(8)

    def accept():
        while True:
            connection, _ = listener.accept()
            threading.Thread(target=catalogue.serve_connection, args=(connection,), daemon=True).start()

    threading.Thread(target=accept, daemon=True).start()

    folder = catalogue.folder

    class Files(http.server.BaseHTTPRequestHandler):
        def do_GET(self):
            name = self.path.rsplit("/", 1)[-1]
            path = folder / name
            if "/" in name or not path.is_file():
                self.send_error(404)
                return
            data = path.read_bytes()
            self.send_response(200)
            self.send_header("Content-Length", str(len(data)))
            self.end_headers()
            self.wfile.write(data)

        def log_message(self, *args):
            pass

    socketserver.ThreadingTCPServer.allow_reuse_address = True
    with socketserver.ThreadingTCPServer((args.address, args.http_port), Files) as server:
        print("ready", flush=True)
        server.serve_forever()


if __name__ == "__main__":
    main()
