"""Stands in for the text-completion service over https on 127.0.0.1: translation_stub.py FOLDER.

Prints "PORT <n>" once listening, with its authority in FOLDER/ca.pem. The text between the
prompt's ':"' and its last '"' is answered as "EN " and the text; a text holding ERREUR gets an
error answer, STALL no answer for a long time and COUPURE
a connection closed without answer. Each request adds a JSON line to
FOLDER/requests.jsonl.
"""

import http.server
import json
import os
import ssl
import sys
import time

from test_certificates import make_certificates

folder = sys.argv[1]
os.makedirs(folder, exist_ok=True)


class Handler(http.server.BaseHTTPRequestHandler):
    def log_message(self, *arguments):
        pass

    def record(self, body):
        with open(os.path.join(folder, "requests.jsonl"), "a", encoding="utf-8") as log:
            log.write(json.dumps({"path": self.path, "headers": dict(self.headers),
                                  "body": body}) + "\n")

    def answer(self, status, value):
        data = json.dumps(value).encode()
        self.send_response(status)
        self.send_header("Content-Type", "application/json")
        self.send_header("Content-Length", str(len(data)))
        self.end_headers()
        self.wfile.write(data)

    def do_POST(self):
        body = self.rfile.read(int(self.headers.get("Content-Length", 0))).decode()
        self.record(body)
        prompt = json.loads(body).get("prompt", "")
        text = prompt.split(':"', 1)[1][:-1] if ':"' in prompt else prompt
        if "COUPURE" in text:
            self.close_connection = True
            self.connection.shutdown(2)
        elif "STALL" in text:
            time.sleep(60)
        elif "ERREUR" in text:
            self.answer(401, {"error": {"type": "auth", "message": "Refus du service"}})
        else:
            self.answer(200, {"choices": [{"text": " \"EN " + text + "\""}]})

    def do_GET(self):
        self.record("")
        if self.path.startswith("/v1/models"):
            self.answer(200, {"data": [{"id": "gpt-3.5-turbo-instruct"}, {"id": "m2"}]})
        elif self.path.startswith("/v1/usage"):
            self.answer(200, {"data": [{"aggregation_amount": 150}, {"aggregation_amount": 25}]})
        else:
            self.answer(404, {})


cert, key = make_certificates(folder)
server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
server.daemon_threads = True
context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
context.load_cert_chain(cert, key)
server.socket = context.wrap_socket(server.socket, server_side=True)
print("PORT", server.server_address[1], flush=True)
server.serve_forever()
