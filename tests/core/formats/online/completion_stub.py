"""Stands in for the text-completion service on 127.0.0.1. Prints its port, then answers;
each request goes as one JSON line into the log file given as argument.

A prompt that holds ERREUR gets an error answer, NOCHOICE an answer without choices, STALL no
answer at all for a long time; any other gets two choices, the first empty."""
import json
import sys
import time
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

log_path = sys.argv[1]


class Handler(BaseHTTPRequestHandler):
    def log_message(self, *args):
        pass

    def record(self, body):
        with open(log_path, "a", encoding="utf-8") as log:
            entry = {"path": self.path, "headers": dict(self.headers), "body": body}
            log.write(json.dumps(entry) + "\n")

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
        if "STALL" in prompt:
            time.sleep(30)
        elif "NOCHOICE" in prompt:
            self.answer(400, {"error": {"code": 1}})
        elif "ERREUR" in prompt:
            self.answer(401, {"error": {"type": "auth", "message": "x"}})
        else:
            self.answer(200, {"choices": [{"text": ""}, {"text": " 'Motor'"}]})

    def do_GET(self):
        self.record("")
        if self.path.startswith("/v1/models"):
            self.answer(200, {"data": [{"id": "m1"}, {"id": "m2"}]})
        elif self.path.startswith("/v1/usage"):
            self.answer(200, {"data": [{"aggregation_amount": 150}, {"aggregation_amount": 25}]})
        else:
            self.answer(404, {})


server = ThreadingHTTPServer(("127.0.0.1", 0), Handler)
print(server.server_address[1], flush=True)
server.serve_forever()
