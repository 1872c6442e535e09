#!/usr/bin/env python3
"""Serves the built site on 127.0.0.1 as a host should: each file compressed
as the browser accepts it, from the FILE.br and FILE.gz that the build writes
beside it (the smallest the browser takes, the file itself when neither is),
with the right type for .wasm and the manifest, and "not modified" answers for
files the browser has already.

  scripts/web/serve.py SITE_DIR [--port N]   (port 0 picks a free one)

Prints the address it serves once it listens, on a line of its own."""
import argparse
import email.utils
import http.server
import os
import sys
import urllib.parse

TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".mjs": "text/javascript; charset=utf-8",
    ".wasm": "application/wasm",
    ".data": "application/octet-stream",
    ".json": "application/json",
    ".webmanifest": "application/manifest+json",
    ".png": "image/png",
    ".ogg": "audio/ogg",
    ".ttf": "font/ttf",
    ".txt": "text/plain; charset=utf-8",
}
# The encodings written beside the files, and the suffix of each.
ENCODINGS = {"br": ".br", "gzip": ".gz"}


def accepted_encodings(header):
    """The codings an Accept-Encoding header allows (q=0 refuses one)."""
    accepted = set()
    for part in (header or "").split(","):
        name, _, params = part.strip().partition(";")
        name = name.strip().lower()
        quality = 1.0
        for param in params.split(";"):
            key, _, value = param.strip().partition("=")
            if key.strip() == "q":
                try:
                    quality = float(value)
                except ValueError:
                    quality = 0.0
        if name and quality > 0:
            accepted.add(name)
    if "*" in accepted:
        accepted.update(ENCODINGS)
    return accepted


def choose(path, accepted):
    """The file to send for `path` and its Content-Encoding (None: as it is):
    the smallest of the file and its compressions the browser accepts. A
    compression older than its file is stale and left alone."""
    stat = os.stat(path)
    best, best_size, coding = path, stat.st_size, None
    for name, suffix in ENCODINGS.items():
        candidate = path + suffix
        if name not in accepted or not os.path.isfile(candidate):
            continue
        candidate_stat = os.stat(candidate)
        if candidate_stat.st_mtime < stat.st_mtime:
            continue
        if candidate_stat.st_size < best_size:
            best, best_size, coding = candidate, candidate_stat.st_size, name
    return best, best_size, coding, stat


class Handler(http.server.BaseHTTPRequestHandler):
    root = "."
    protocol_version = "HTTP/1.1"

    def log_message(self, format, *args):  # quiet, as a host's log is not the game's
        pass

    def resolve(self):
        """The file under the root the request names, or None."""
        relative = urllib.parse.unquote(urllib.parse.urlsplit(self.path).path)
        path = os.path.realpath(os.path.join(self.root, relative.lstrip("/")))
        if path != self.root and not path.startswith(self.root + os.sep):
            return None
        if os.path.isdir(path):
            path = os.path.join(path, "index.html")
        return path if os.path.isfile(path) else None

    def do_GET(self):
        self.answer(send_body=True)

    def do_HEAD(self):
        self.answer(send_body=False)

    def answer(self, send_body):
        path = self.resolve()
        if path is None:
            self.send_error(404)
            return
        body_path, size, coding, stat = choose(path, accepted_encodings(
            self.headers.get("Accept-Encoding")))
        etag = f'"{stat.st_size:x}-{int(stat.st_mtime_ns):x}-{coding or "identity"}"'
        known = [tag.strip() for tag in (self.headers.get("If-None-Match") or "").split(",")]
        if etag in known or "*" in known:
            self.send_response(304)
            self.send_header("ETag", etag)
            self.send_header("Vary", "Accept-Encoding")
            self.end_headers()
            return
        self.send_response(200)
        extension = os.path.splitext(path)[1].lower()
        self.send_header("Content-Type", TYPES.get(extension, "application/octet-stream"))
        if coding:
            self.send_header("Content-Encoding", coding)
        self.send_header("Content-Length", str(size))
        self.send_header("Vary", "Accept-Encoding")
        self.send_header("ETag", etag)
        self.send_header("Last-Modified", email.utils.formatdate(stat.st_mtime, usegmt=True))
        self.send_header("Cache-Control", "no-cache")
        self.end_headers()
        if not send_body:
            return
        try:
            with open(body_path, "rb") as body:
                while chunk := body.read(1 << 16):
                    self.wfile.write(chunk)
        except (BrokenPipeError, ConnectionResetError):
            pass  # the browser went away


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("site")
    parser.add_argument("--port", type=int, default=8080)
    args = parser.parse_args()
    Handler.root = os.path.realpath(args.site)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", args.port), Handler)
    server.daemon_threads = True
    print(f"Serving {args.site} at http://127.0.0.1:{server.server_address[1]}/ (Ctrl-C stops)",
          flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    return 0


if __name__ == "__main__":
    sys.exit(main())
