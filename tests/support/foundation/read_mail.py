"""Prints, as JSON, what Python's email package reads in a received message: read_mail.py FILE."""

import email
import email.policy
import json
import sys

with open(sys.argv[1], "rb") as source:
    message = email.message_from_binary_file(source, policy=email.policy.default)

attachments = [
    {"name": part.get_filename(), "hex": part.get_content().hex()}
    for part in message.iter_attachments()
]
body = message.get_body(("plain",))
print(json.dumps({
    "subject": str(message["Subject"]),
    "from": str(message["From"]),
    "to": str(message["To"] or ""),
    "cc": str(message["Cc"] or ""),
    "bcc": str(message["Bcc"] or ""),
    "receipt": str(message["Disposition-Notification-To"] or ""),
    "body": body.get_content() if body else "",
    "attachments": attachments,
}))
