#!/usr/bin/env python3
"""A peer that misbehaves on every port the app talks to, for checking that no screen waits on the network.

    bad_server.py ADDRESS BEHAVIOUR [--http-port 8089] [--seed 1] [--delay 4]

BEHAVIOUR is one of
    absent    nothing listens: every connection is refused (and DNS queries meet a closed port);
    silent    connections are accepted and read, and never answered;
    slow      a well-formed answer, held back DELAY seconds and then trickled a few bytes at a time;
    nonsense  an answer at once that makes no sense: random bytes, a wrong length, a truncated frame, an HTTP 500 or
              garbage HTML, chosen in turn from the seed.
or PORT=BEHAVIOUR,... to give each port its own (the others are absent), e.g. "6600=silent,8089=nonsense,53=slow".

The framed services (score 6600, catalogue 6089, online parameter 6500, app list 6505) get a frame scrambled with the
frame key; the HTTP port answers any path; UDP port 53 answers DNS queries with this address.
"""
import argparse
import random
import socket
import struct
import sys
import threading
import time

from loopback import descramble, scramble

FRAMED_PORTS = {6600: "score", 6089: "catalogue", 6500: "online parameter", 6505: "app list"}
DNS_PORT = 53
BEHAVIOURS = ("absent", "silent", "slow", "nonsense")
DEFAULT_KEY = 0x5D2A97C1


def read_some(connection, limit=65536, wait=1.0):
    connection.settimeout(wait)
    try:
        return connection.recv(limit)
    except (socket.timeout, OSError):
        return b""


class BadServer:
    """Plays one behaviour per port on ADDRESS until stopped. `seen` counts the connections (and queries) per port."""

    def __init__(self, address, behaviours, http_port=8089, seed=1, delay=4.0, key=DEFAULT_KEY):
        self.address, self.http_port, self.delay, self.key = address, http_port, delay, key
        self.chance = random.Random(seed)
        self.lock = threading.Lock()
        self.seen = {}
        self.stopping = threading.Event()
        self.sockets = []
        ports = list(FRAMED_PORTS) + [http_port, DNS_PORT]
        if isinstance(behaviours, str):
            behaviours = {port: behaviours for port in ports}
        self.behaviours = {port: behaviours.get(port, "absent") for port in ports}
        for port, behaviour in self.behaviours.items():
            if behaviour == "absent":
                continue
            if port == DNS_PORT:
                sock = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
                sock.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
                sock.bind((address, port))
                self.sockets.append(sock)
                threading.Thread(target=self.answer_dns, args=(sock, behaviour), daemon=True).start()
            else:
                sock = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
                sock.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
                sock.bind((address, port))
                sock.listen(64)
                self.sockets.append(sock)
                threading.Thread(target=self.accept, args=(sock, port, behaviour), daemon=True).start()

    def stop(self):
        self.stopping.set()
        for sock in self.sockets:
            try:
                sock.shutdown(socket.SHUT_RDWR)
            except OSError:
                pass
            sock.close()

    def count(self, port):
        with self.lock:
            self.seen[port] = self.seen.get(port, 0) + 1

    def pick(self, choices):
        with self.lock:
            return self.chance.choice(choices)

    def noise(self, n):
        with self.lock:
            return bytes(self.chance.getrandbits(8) for _ in range(n))

    def accept(self, listener, port, behaviour):
        while not self.stopping.is_set():
            try:
                connection, _ = listener.accept()
            except OSError:
                return
            self.count(port)
            threading.Thread(target=self.serve, args=(connection, port, behaviour), daemon=True).start()

    def serve(self, connection, port, behaviour):
        with connection:
            request = read_some(connection)
            if behaviour == "silent":
                # Keep the connection open and drain it, so the app's side sees neither an answer nor an end.
                connection.settimeout(0.2)
                while not self.stopping.is_set():
                    try:
                        if connection.recv(65536) == b"":
                            return
                    except socket.timeout:
                        continue
                    except OSError:
                        return
                return
            http = port == self.http_port
            answer = self.http_answer(request) if http else self.framed_answer(request)
            if behaviour == "slow":
                if self.stopping.wait(self.delay):
                    return
                for i in range(0, len(answer), 7):
                    if self.stopping.wait(0.05):
                        return
                    try:
                        connection.sendall(answer[i:i + 7])
                    except OSError:
                        return
            else:
                try:
                    connection.sendall(self.nonsense(http, answer))
                    connection.shutdown(socket.SHUT_WR)
                except OSError:
                    pass
            read_some(connection, wait=0.5)

    def framed_answer(self, request):
        """A reply frame of the request's own type: its head with the reply bit set, then zeros."""
        body = request[4:] if len(request) >= 8 else b"\0\1\0\0"
        body = descramble(body, self.key)
        kind = struct.unpack_from("<H", body, 2)[0] if len(body) >= 4 else 0
        reply = body[:2] + struct.pack("<H", 0x1000 | kind) + body[4:8].ljust(4, b"\0") + bytes(8)
        return struct.pack("<I", len(reply)) + scramble(reply, self.key)

    @staticmethod
    def http_answer(request):
        body = b"{}" if b".json" in request.split(b"\r\n", 1)[0] else b"0"
        return b"HTTP/1.1 200 OK\r\nContent-Length: %d\r\nConnection: close\r\n\r\n%s" % (len(body), body)

    def nonsense(self, http, answer):
        kind = self.pick(["random", "length", "truncated", "500", "html"])
        if kind == "random":
            return self.noise(self.pick([1, 3, 17, 256, 4096]))
        if kind == "length":
            if http:
                return b"HTTP/1.1 200 OK\r\nContent-Length: 99999999\r\n\r\nshort"
            return struct.pack("<I", self.pick([0, 1, 0x7FFFFFFF, 0xFFFFFFFF])) + self.noise(12)
        if kind == "truncated":
            return answer[: max(1, len(answer) // 2)]
        if kind == "500":
            return b"HTTP/1.1 500 Internal Server Error\r\nContent-Length: 5\r\n\r\noops!"
        page = b"<html><body><h1>\xff\xfe Welcome</h1><p>" + self.noise(64) + b"</body>"
        return b"HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nContent-Length: %d\r\n\r\n%s" % (len(page), page)

    def answer_dns(self, sock, behaviour):
        while not self.stopping.is_set():
            try:
                query, peer = sock.recvfrom(1500)
            except OSError:
                return
            self.count(DNS_PORT)
            if behaviour == "silent" or len(query) < 12:
                continue
            if behaviour == "slow":
                threading.Timer(self.delay, self.send_dns, args=(sock, peer, self.dns_answer(query))).start()
            else:
                reply = self.pick([self.noise(40), query[:2] + self.noise(30), self.dns_answer(query)[:20],
                                   self.dns_answer(query)[:2] + b"\x81\x83" + bytes(8)])
                self.send_dns(sock, peer, reply)

    def send_dns(self, sock, peer, reply):
        try:
            sock.sendto(reply, peer)
        except OSError:
            pass

    def dns_answer(self, query):
        end = 12
        while end < len(query) and query[end]:
            end += 1 + query[end]
        question = query[12:end + 5]
        record = b"\xc0\x0c" + struct.pack(">HHIH", 1, 1, 60, 4) + socket.inet_aton(self.address)
        return query[:2] + b"\x81\x80" + struct.pack(">HHHH", 1, 1, 0, 0) + question + record


def parse_behaviours(text, http_port):
    if text in BEHAVIOURS:
        return text
    mapping = {}
    for part in text.split(","):
        port, _, behaviour = part.partition("=")
        if behaviour not in BEHAVIOURS:
            raise SystemExit("unknown behaviour: " + part)
        mapping[int(port)] = behaviour
    return mapping


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("address")
    parser.add_argument("behaviour")
    parser.add_argument("--http-port", type=int, default=8089)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--delay", type=float, default=4.0)
    parser.add_argument("--key", type=lambda s: int(s, 0), default=DEFAULT_KEY)
    args = parser.parse_args()
    server = BadServer(args.address, parse_behaviours(args.behaviour, args.http_port), args.http_port, args.seed,
                       args.delay, args.key)
    print("playing %s on %s; Ctrl-C ends it" % (args.behaviour, args.address), file=sys.stderr)
    try:
        while True:
            time.sleep(1)
    except KeyboardInterrupt:
        server.stop()


if __name__ == "__main__":
    main()
