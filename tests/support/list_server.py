#!/usr/bin/env python3
"""A loopback list server for trying the themed chooser's daily update by hand or from a script.

    list_server.py ADDRESS PORT PACKAGE RESOURCES [--offer TYPE:ID ...] [--fail TYPE:ID ...] [--delay SECONDS]

It answers /kru2/vuskpic/PACKAGE/lastest_N.txt with the offered ids of theme N (lastest_0.txt, the extra locks, is
empty) and TYPE_ID_0.png with a packaged line art of that theme, so that an offered picture looks like a new one.
Pictures named with --fail answer 404. --delay holds every picture answer that long, to watch a slow download.
"""
import argparse
import http.server
import time
from pathlib import Path


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("address")
    parser.add_argument("port", type=int)
    parser.add_argument("package")
    parser.add_argument("resources")
    parser.add_argument("--offer", action="append", default=[])
    parser.add_argument("--fail", action="append", default=[])
    parser.add_argument("--delay", type=float, default=0)
    args = parser.parse_args()
    offers = {n: [] for n in range(1, 7)}
    for item in args.offer:
        theme, ident = item.split(":")
        offers[int(theme)].append(ident)
    failing = {f"{item.replace(':', '_')}_0.png" for item in args.fail}
    prefix = f"/kru2/vuskpic/{args.package}/"
    pictures = Path(args.resources) / "picture"

    class Handler(http.server.BaseHTTPRequestHandler):
        def do_GET(self):
            name = self.path[len(prefix):] if self.path.startswith(prefix) else ""
            body = None
            if name.startswith("lastest_") and name.endswith(".txt"):
                theme = int(name[8:-4])
                body = ";".join(offers.get(theme, [])).encode()
            elif name.endswith("_0.png") and name not in failing:
                time.sleep(args.delay)
                theme = name.split("_")[0]
                art = sorted(pictures.glob(f"{theme}_*_0.png"))
                body = art[0].read_bytes() if art else None
            if body is None:
                self.send_error(404)
                return
            self.send_response(200)
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            self.wfile.write(body)

        def log_message(self, fmt, *values):
            pass

    http.server.ThreadingHTTPServer((args.address, args.port), Handler).serve_forever()


if __name__ == "__main__":
    main()
