"""A mail server on 127.0.0.1 for tests, started as: smtp_server.py FOLDER MODE.

MODE "tls" offers STARTTLS and, once encrypted, AUTH with user "electricien" and password
"s3cret"; MODE "plain" offers no STARTTLS but accepts AUTH in clear, so that a client which
logs in without encryption is caught. Prints "PORT <n>" once listening; each message received is
written to FOLDER/received/<n>.eml, and each AUTH attempt adds a line to FOLDER/auth.log.
"""

import asyncio
import logging
import os
import socket
import ssl
import sys
import time
import warnings

from aiosmtpd.controller import Controller
from aiosmtpd.smtp import AuthResult, LoginPassword

from test_certificates import make_certificates

warnings.simplefilter("ignore", DeprecationWarning)
logging.getLogger("mail.log").setLevel(logging.ERROR)
folder, mode = sys.argv[1], sys.argv[2]
received = os.path.join(folder, "received")
os.makedirs(received, exist_ok=True)


class Keeper:
    count = 0

    async def handle_DATA(self, server, session, envelope):
        Keeper.count += 1
        with open(os.path.join(received, f"{Keeper.count}.eml"), "wb") as out:
            out.write(envelope.original_content or envelope.content)
        with open(os.path.join(folder, "envelope.log"), "a") as log:
            log.write(f"{envelope.mail_from} -> {','.join(envelope.rcpt_tos)} tls={session.ssl is not None}\n")
        return "250 OK"


def authenticate(server, session, envelope, mechanism, auth_data):
    with open(os.path.join(folder, "auth.log"), "a") as log:
        log.write(f"{mechanism} tls={session.ssl is not None}\n")
    if isinstance(auth_data, LoginPassword) and auth_data.login == b"electricien" \
            and auth_data.password == b"s3cret":
        return AuthResult(success=True)
    return AuthResult(success=False, handled=False)


def free_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


port = free_port()
options = dict(hostname="127.0.0.1", port=port, authenticator=authenticate)
if mode == "tls":
    cert, key = make_certificates(folder)
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(cert, key)
    options.update(tls_context=context, require_starttls=False, auth_require_tls=True)
else:
    options.update(auth_require_tls=False)

controller = Controller(Keeper(), **options)
controller.start()
print("PORT", port, flush=True)
try:
    while True:
        time.sleep(3600)
finally:
    controller.stop()
