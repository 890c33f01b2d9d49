"""Serves FOLDER over HTTP on 127.0.0.1 at a free port, written to PORT_FILE
once listening (the end-to-end scripts' local game server).

Usage: serve_folder.py FOLDER PORT_FILE"""

import functools
import http.server
import sys

handler = functools.partial(http.server.SimpleHTTPRequestHandler, directory=sys.argv[1])
server = http.server.HTTPServer(("127.0.0.1", 0), handler)
with open(sys.argv[2], "w") as f:
    f.write(str(server.server_address[1]))
server.serve_forever()
