#!/usr/bin/env python3
"""Makes a backup file from a JSON payload, independently of the application's code: a fresh 16-byte
salt and 12-byte nonce, PBKDF2-HMAC-SHA-256 for the AES-256 key, AES-GCM without additional data, and the
envelope written with two-space indentation.

Usage: chiffrer.py CHARGE_UTILE.json ITERATIONS SORTIE < passphrase (read from stdin without its final
line break)."""

import json
import os
import sys

from cryptography.hazmat.primitives import hashes
from cryptography.hazmat.primitives.ciphers.aead import AESGCM
from cryptography.hazmat.primitives.kdf.pbkdf2 import PBKDF2HMAC


def main() -> None:
    with open(sys.argv[1], encoding="utf-8") as fichier:
        charge_utile = json.load(fichier)
    iterations = int(sys.argv[2])
    phrase = sys.stdin.read().removesuffix("\n").encode("utf-8")
    sel, iv = os.urandom(16), os.urandom(12)
    cle = PBKDF2HMAC(algorithm=hashes.SHA256(), length=32, salt=sel, iterations=iterations).derive(phrase)
    clair = json.dumps(charge_utile, ensure_ascii=False, separators=(",", ":")).encode("utf-8")
    donnees = AESGCM(cle).encrypt(iv, clair, None)
    enveloppe = {
        "version": 1,
        "algorithme": "AES-256-GCM",
        "kdf": "PBKDF2-SHA-256",
        "iterations": iterations,
        "sel": list(sel),
        "iv": list(iv),
        "donnees": list(donnees),
    }
    with open(sys.argv[3], "w", encoding="utf-8") as sortie:
        json.dump(enveloppe, sortie, indent=2)


main()
