#!/usr/bin/env python3
"""Serves the browser build on 127.0.0.1 only, as a production server would.

Usage: serve.py SITE_DIR [PORT]   (PORT 0 picks a free one; the address is
printed as the first line). A file with a .gz copy beside it is sent
compressed to browsers that accept gzip. Every answer carries validators
(ETag and Last-Modified) and a request that repeats them gets 304 Not
Modified; files whose names carry their build's version (name.0123abcd.ext)
may be kept for a year without asking, the rest are checked on each use.
With LETTERFALL_SERVE_STATS=FILE each answer appends a line to FILE:
{"path": ..., "status": ..., "bytes": body bytes sent}.
"""
import email.utils
import hashlib
import http.server
import json
import os
import re
import sys
import threading

TYPES = {
    ".wasm": "application/wasm",
    ".js": "text/javascript",
    ".data": "application/octet-stream",
    ".webmanifest": "application/manifest+json",
    ".svg": "image/svg+xml",
}
VERSIONED = re.compile(r"\.[0-9a-f]{8,}\.[A-Za-z0-9]+$")
_etags = {}
_etags_lock = threading.Lock()
_stats_lock = threading.Lock()


def etag_of(path):
    """A strong validator from the file's content, cached by size and time."""
    st = os.stat(path)
    key = (path, st.st_size, st.st_mtime_ns)
    with _etags_lock:
        if key not in _etags:
            digest = hashlib.sha256()
            with open(path, "rb") as f:
                for block in iter(lambda: f.read(1 << 20), b""):
                    digest.update(block)
            _etags[key] = '"' + digest.hexdigest()[:20] + '"'
        return _etags[key]


class Handler(http.server.SimpleHTTPRequestHandler):
    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            path = os.path.join(path, "index.html")
        if not os.path.isfile(path):
            self.send_error(404, "not found")
            self.record(404, 0)
            return None
        gz = path + ".gz"
        accepts = "gzip" in self.headers.get("Accept-Encoding", "")
        use_gz = accepts and os.path.isfile(gz)
        sent = gz if use_gz else path
        etag = etag_of(sent)
        mtime = os.stat(path).st_mtime
        ext = os.path.splitext(path)[1]
        if self.not_modified(etag, mtime):
            self.send_response(304)
            self.send_validators(path, etag, mtime, use_gz)
            self.end_headers()
            self.record(304, 0)
            return None
        f = open(sent, "rb")
        size = os.fstat(f.fileno()).st_size
        self.send_response(200)
        self.send_header("Content-Type", TYPES.get(ext) or self.guess_type(path))
        if use_gz:
            self.send_header("Content-Encoding", "gzip")
        self.send_header("Content-Length", str(size))
        self.send_validators(path, etag, mtime, use_gz)
        # Lets a page of another local port fetch from it (the game server
        # of the browser test).
        self.send_header("Access-Control-Allow-Origin", "*")
        self.end_headers()
        self.record(200, size if self.command != "HEAD" else 0)
        return f

    def not_modified(self, etag, mtime):
        tags = self.headers.get("If-None-Match")
        if tags is not None:
            return etag in [t.strip() for t in tags.split(",")] or tags.strip() == "*"
        since = self.headers.get("If-Modified-Since")
        if since:
            try:
                return int(mtime) <= email.utils.parsedate_to_datetime(since).timestamp()
            except (TypeError, ValueError):
                return False
        return False

    def send_validators(self, path, etag, mtime, use_gz):
        self.send_header("ETag", etag)
        self.send_header("Last-Modified", email.utils.formatdate(mtime, usegmt=True))
        self.send_header("Vary", "Accept-Encoding")
        if VERSIONED.search(os.path.basename(path)):
            self.send_header("Cache-Control", "public, max-age=31536000, immutable")
        else:
            self.send_header("Cache-Control", "no-cache")

    def record(self, status, size):
        stats = os.environ.get("LETTERFALL_SERVE_STATS")
        if not stats:
            return
        line = json.dumps({"path": self.path, "status": status, "bytes": size})
        with _stats_lock, open(stats, "a") as f:
            f.write(line + "\n")

    def copyfile(self, source, outputfile):
        try:
            super().copyfile(source, outputfile)
        except (BrokenPipeError, ConnectionResetError):
            pass  # the browser went away mid-answer (a reload)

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
