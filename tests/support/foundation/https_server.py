"""Serves a folder over HTTPS on the loopback, under a certificate of a throw-away authority.

Usage: https_server.py FOLDER. Writes FOLDER/ca.pem, then prints "PORT <n>" and serves
FOLDER/www until killed. Paths below /stall/ send a part of the file and then nothing; paths below
/redirect/ send the client to another origin; a missing file is a 404 with an HTML body.
"""

import http.server
import os
import ssl
import sys
import time

from test_certificates import make_certificates

folder = sys.argv[1]
www = os.path.join(folder, "www")
os.makedirs(www, exist_ok=True)


class Handler(http.server.BaseHTTPRequestHandler):
    def log_message(self, *arguments):
        pass

    def do_GET(self):
        path = self.path.split("?")[0]
        if path.startswith("/redirect/"):
            self.send_response(302)
            self.send_header("Location", "https://localhost:%d/%s" % (port, path[len("/redirect/"):]))
            self.end_headers()
            return
        stall = path.startswith("/stall/")
        if stall:
            path = path[len("/stall"):]
        file = os.path.join(www, path.lstrip("/"))
        if not os.path.isfile(file):
            body = b"<html><body><h1>404 Not Found</h1></body></html>"
            self.send_response(404)
            self.send_header("Content-Type", "text/html")
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            self.wfile.write(body)
            return
        with open(file, "rb") as source:
            body = source.read()
        self.send_response(200)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        if stall:
            self.wfile.write(body[: len(body) // 2])
            self.wfile.flush()
            time.sleep(60)
            return
        self.wfile.write(body)


cert, key = make_certificates(folder)
server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
server.daemon_threads = True
context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
context.load_cert_chain(cert, key)
server.socket = context.wrap_socket(server.socket, server_side=True)
port = server.server_address[1]
print("PORT", port, flush=True)
server.serve_forever()
