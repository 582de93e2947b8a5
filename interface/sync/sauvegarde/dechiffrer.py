#!/usr/bin/env python3
"""Opens a backup file with nothing but its own fields and the passphrase, independently of the
application's code: PBKDF2-HMAC-SHA-256 (salt and count from the file) gives the AES-256 key, AES-GCM
(nonce from the file, no additional data) decrypts `donnees`. Prints the payload as JSON on stdout.

Usage: dechiffrer.py FICHIER < passphrase (read from stdin without its final line break)."""

import json
import sys

from cryptography.hazmat.primitives import hashes
from cryptography.hazmat.primitives.ciphers.aead import AESGCM
from cryptography.hazmat.primitives.kdf.pbkdf2 import PBKDF2HMAC


def main() -> None:
    with open(sys.argv[1], encoding="utf-8") as fichier:
        enveloppe = json.load(fichier)
    phrase = sys.stdin.read().removesuffix("\n").encode("utf-8")
    iterations = enveloppe.get("iterations") or 600_000
    cle = PBKDF2HMAC(algorithm=hashes.SHA256(), length=32, salt=bytes(enveloppe["sel"]), iterations=iterations).derive(phrase)
    clair = AESGCM(cle).decrypt(bytes(enveloppe["iv"]), bytes(enveloppe["donnees"]), None)
    sys.stdout.write(clair.decode("utf-8"))


main()
