#!/usr/bin/env python3
"""A loopback online-parameter service on TCP port 6500, for trying the rating policy by hand or from a script.

    param_server.py ADDRESS [--key 0x5d2a97c1] [PACKAGE/NAME=VALUE ...]

Each request (a frame: head 00 01 01 00, package char[64], name char[128]) is answered with the value given for its
package and name, or an empty one; "*" as PACKAGE stands for any package. Each request is logged to standard error as
"asked PACKAGE/NAME"; "ready" on standard output says that it listens.
"""
import argparse
import socket
import struct
import sys
import threading

from loopback import descramble, read_exactly, scramble

PORT = 6500
REQUEST = b"\x00\x01\x01\x00"
REPLY_HEAD = b"\x00\x01\x01\x10"


def text_at(body, offset, size):
    return body[offset:offset + size].split(b"\0", 1)[0].decode("utf-8", "replace")


class ParamServer:
    """Answers from `values`, a dict of "PACKAGE/NAME" (or "*/NAME") to text; `answer`, when given, replaces a whole
    reply body (for nonsense). `asked` lists "PACKAGE/NAME" of every request."""

    def __init__(self, address, values, key, answer=None):
        self.values, self.key, self.answer = dict(values), key, answer
        self.asked = []
        self.listener = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
        self.listener.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
        self.listener.bind((address, PORT))
        self.listener.listen(16)
        threading.Thread(target=self.accept, daemon=True).start()

    def stop(self):
        try:
            self.listener.shutdown(socket.SHUT_RDWR)
        except OSError:
            pass
        self.listener.close()

    def accept(self):
        while True:
            try:
                connection, _ = self.listener.accept()
            except OSError:
                return
            threading.Thread(target=self.serve, args=(connection,), daemon=True).start()

    def serve(self, connection):
        with connection:
            try:
                head = read_exactly(connection, 4)
                length = struct.unpack("<i", head)[0] if head else 0
                body = read_exactly(connection, length) if 0 < length <= 4096 else None
            except OSError:
                return
            if body is None:
                return
            body = descramble(body, self.key)
            if len(body) != 196 or body[:4] != REQUEST:
                return
            package, name = text_at(body, 4, 64), text_at(body, 68, 128)
            self.asked.append(package + "/" + name)
            print("asked %s/%s" % (package, name), file=sys.stderr, flush=True)
            if self.answer is not None:
                reply = self.answer
            else:
                value = self.values.get(package + "/" + name, self.values.get("*/" + name, ""))
                reply = REPLY_HEAD + value.encode("utf-8") + b"\0"
            try:
                connection.sendall(struct.pack("<i", len(reply)) + scramble(reply, self.key))
            except OSError:
                pass


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("address")
    parser.add_argument("--key", type=lambda s: int(s, 0), default=0x5D2A97C1)
    parser.add_argument("values", nargs="*", help="PACKAGE/NAME=VALUE")
    args = parser.parse_args()
    values = dict(item.split("=", 1) for item in args.values)
    ParamServer(args.address, values, args.key)
    print("ready", flush=True)
    threading.Event().wait()


if __name__ == "__main__":
    main()
