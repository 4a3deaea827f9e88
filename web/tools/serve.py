#!/usr/bin/env python3
"""Serves the web site of the game on this machine's loopback address, as a static web host would: the
right media types (application/wasm, application/manifest+json, text/javascript), gzip for what
compresses (the game, the page, the index) when the browser asks for it, and no caching headers beyond
a validator, so that what the service worker keeps is what counts.

    serve.py SITE_DIR [--port 8080] [--host 127.0.0.1]
"""

import argparse
import functools
import gzip
import http.server
import os
import socketserver
import sys

TYPES = {
    ".wasm": "application/wasm",
    ".js": "text/javascript",
    ".mjs": "text/javascript",
    ".json": "application/json",
    ".webmanifest": "application/manifest+json",
    ".html": "text/html; charset=utf-8",
    ".css": "text/css",
    ".png": "image/png",
    ".mp3": "audio/mpeg",
    ".ttf": "font/ttf",
    ".plist": "application/xml",
    ".txt": "text/plain; charset=utf-8",
    ".svg": "image/svg+xml",
}
COMPRESS = {".wasm", ".js", ".json", ".webmanifest", ".html", ".css", ".plist", ".txt", ".svg"}


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = dict(http.server.SimpleHTTPRequestHandler.extensions_map, **TYPES)
    gzipped = {}  # path -> (mtime, bytes)

    def end_headers(self):
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def send_head(self):
        path = self.translate_path(self.path)
        ext = os.path.splitext(path)[1]
        if (ext in COMPRESS and os.path.isfile(path) and "gzip" in self.headers.get("Accept-Encoding", "")
                and "Range" not in self.headers):
            mtime = os.path.getmtime(path)
            cached = self.gzipped.get(path)
            if not cached or cached[0] != mtime:
                with open(path, "rb") as f:
                    cached = (mtime, gzip.compress(f.read(), 6))
                self.gzipped[path] = cached
            self.send_response(200)
            self.send_header("Content-Type", TYPES[ext])
            self.send_header("Content-Encoding", "gzip")
            self.send_header("Content-Length", str(len(cached[1])))
            self.send_header("Vary", "Accept-Encoding")
            self.end_headers()
            return _Bytes(cached[1])
        return super().send_head()

    def log_message(self, fmt, *args):
        if os.environ.get("MOBBITY_SERVE_LOG"):
            super().log_message(fmt, *args)


class _Bytes:
    def __init__(self, data):
        self.data = data

    def read(self, *_):
        data, self.data = self.data, b""
        return data

    def close(self):
        pass


class Server(socketserver.ThreadingMixIn, http.server.HTTPServer):
    daemon_threads = True
    allow_reuse_address = True

    def handle_error(self, request, client_address):
        # A browser that went away in the middle of a file (a closed tab) is not the server's error.
        if isinstance(sys.exc_info()[1], (BrokenPipeError, ConnectionResetError)):
            return
        super().handle_error(request, client_address)


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("site")
    ap.add_argument("--port", type=int, default=8080)
    ap.add_argument("--host", default="127.0.0.1")
    a = ap.parse_args()
    if not os.path.isfile(os.path.join(a.site, "index.html")):
        sys.exit("serve: %s holds no site (build it with scripts/web)" % a.site)
    handler = functools.partial(Handler, directory=a.site)
    with Server((a.host, a.port), handler) as httpd:
        host, port = httpd.server_address[:2]
        print("Mobbity is served at http://%s:%d/ (Ctrl-C stops it)" % (host, port), flush=True)
        try:
            httpd.serve_forever()
        except KeyboardInterrupt:
            pass


if __name__ == "__main__":
    main()
