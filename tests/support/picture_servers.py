#!/usr/bin/env python3
"""Loopback picture servers for trying the hub's remote source by hand or from a script: a picture catalogue on TCP
port 6089 (framed and scrambled like the other services, several requests a connection) and a file server over HTTP
for thumbnails, line art and reference pictures.

    picture_servers.py ADDRESS HTTP_PORT RESOURCES [--key 0x5d2a97c1] [--type 1] [--count 3]

The catalogue offers COUNT pictures of TYPE, numbered from 201, drawn from the packaged pictures of that type.
"""
import argparse
import struct
import subprocess
import tempfile
from pathlib import Path

from loopback import field, serve_files, serve_framed

CATALOGUE_PORT = 6089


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
            records += field(self.thumbs, 80) + field(self.files, 80)
        return head + records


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

    serve_framed(args.address, CATALOGUE_PORT, catalogue.key, catalogue.reply)
    serve_files(args.address, args.http_port, catalogue.folder)


if __name__ == "__main__":
    main()
