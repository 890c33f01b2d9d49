#!/usr/bin/env python3
"""Serves the browser build on 127.0.0.1 only.

Usage: serve.py SITE_DIR [PORT]   (PORT 0 picks a free one; the address is
printed as the first line). A file with a .gz copy beside it is sent
compressed to browsers that accept gzip, as a production server would.
"""
import http.server
import os
import sys

TYPES = {
    ".wasm": "application/wasm",
    ".js": "text/javascript",
    ".data": "application/octet-stream",
    ".webmanifest": "application/manifest+json",
    ".svg": "image/svg+xml",
}


class Handler(http.server.SimpleHTTPRequestHandler):
    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            path = os.path.join(path, "index.html")
        gz = path + ".gz"
        accepts = "gzip" in self.headers.get("Accept-Encoding", "")
        if not os.path.isfile(path):
            self.send_error(404, "not found")
            return None
        use_gz = accepts and os.path.isfile(gz)
        f = open(gz if use_gz else path, "rb")
        ext = os.path.splitext(path)[1]
        self.send_response(200)
        self.send_header("Content-Type", TYPES.get(ext) or self.guess_type(path))
        if use_gz:
            self.send_header("Content-Encoding", "gzip")
        self.send_header("Content-Length", str(os.fstat(f.fileno()).st_size))
        self.send_header("Cache-Control", "no-cache")
        # Lets a page of another local port fetch from it (the game server
        # of the browser test).
        self.send_header("Access-Control-Allow-Origin", "*")
        self.end_headers()
        return f

    def log_message(self, fmt, *args):
        if os.environ.get("LETTERFALL_SERVE_LOG"):
            super().log_message(fmt, *args)


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    site = sys.argv[1]
    port = int(sys.argv[2]) if len(sys.argv) > 2 else 8080
    handler = lambda *a, **k: Handler(*a, directory=site, **k)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", port), handler)
    print(f"http://127.0.0.1:{server.server_address[1]}/", flush=True)
    server.serve_forever()


if __name__ == "__main__":
    main()
