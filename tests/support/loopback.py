"""What the loopback servers of our tests share: the frame scramble, framed TCP services that answer every request of
a connection, a file server over HTTP, and a log that keeps each line whole."""
import http.server
import socket
import socketserver
import struct
import sys
import threading

_LOG_LOCK = threading.Lock()


def log(*words):
    # One write per line: the servers answer on several threads, and print() writes each word apart, which lets two
    # requests' words mingle on one line.
    line = " ".join(str(word) for word in words) + "\n"
    with _LOG_LOCK:
        sys.stderr.write(line)
        sys.stderr.flush()


def scramble(data: bytes, key: int) -> bytes:
    """Per byte, XOR with the key byte of its place in a whole word, then NOT."""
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


def field(text: str, size: int) -> bytes:
    """`text` in a zero-padded field of `size` bytes that keeps its last byte for the end mark."""
    raw = text.encode()[: size - 1]
    return raw + bytes(size - len(raw))


def read_exactly(connection, size):
    """`size` bytes, or None when the peer closes first."""
    data = b""
    while len(data) < size:
        chunk = connection.recv(size - len(data))
        if not chunk:
            return None
        data += chunk
    return data


def serve_framed(address, port, key, reply):
    """Answers, on threads of its own, each framed request of each connection with the frame of `reply(request)`,
    until the client closes. Returns the listening socket."""
    listener = socket.socket()
    listener.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    listener.bind((address, port))
    listener.listen(8)

    def one(connection):
        # A client that gives up and resets its connection ends this connection's thread alone.
        with connection:
            try:
                while True:
                    head = read_exactly(connection, 4)
                    body = head and read_exactly(connection, struct.unpack("<I", head)[0])
                    if body is None:
                        return
                    answer = scramble(reply(descramble(body, key)), key)
                    connection.sendall(struct.pack("<I", len(answer)) + answer)
            except OSError:
                return

    def accept():
        while True:
            try:
                connection, _ = listener.accept()
            except OSError:
                return
            threading.Thread(target=one, args=(connection,), daemon=True).start()

    threading.Thread(target=accept, daemon=True).start()
    return listener


def serve_files(address, port, folder, on_request=None):
    """Serves the files of `folder` by their last path word over HTTP, one thread a request, once "ready" is printed;
    does not return. `on_request(path)` hears of each request first."""

    class Files(http.server.BaseHTTPRequestHandler):
        def do_GET(self):
            if on_request:
                on_request(self.path)
            path = folder / self.path.rsplit("/", 1)[-1]
            if not path.is_file():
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
    with socketserver.ThreadingTCPServer((address, port), Files) as server:
        print("ready", flush=True)
        server.serve_forever()
