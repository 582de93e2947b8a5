// The backup file as the host's file command takes it: the envelope's text in Base64, written straight
// from the ciphertext's bytes.
//
// The file format spends one line per byte: a backup of 10,000 records and a logo weighs some 65 MB of
// text. Going through `JSON.stringify` of a seven-million-element array, then a 65 MB string encoded as
// UTF-8 and Base64 in one go, kept the window frozen for about ten seconds. Here the text's bytes are
// written into one buffer and encoded slice by slice, giving the page back between slices; the text is
// exactly the one `texteEnveloppe` gives.

import { TAILLE_TRANCHE_BASE64 } from '../../bridge';

/** Bytes written or encoded between two returns to the event loop (unless the caller says otherwise). */
const OCTETS_PAR_ETAPE = 4 * 1024 * 1024;

const ASCII = (texte: string) => Array.from(texte, (caractere) => caractere.charCodeAt(0));
/** The decimal digits of each byte value. */
const CHIFFRES = Array.from({ length: 256 }, (_, octet) => ASCII(String(octet)));
const RETRAIT = 0x20;
const VIRGULE = 0x2c;
const FIN_LIGNE = 0x0a;

const laisserLaMain = () => new Promise<void>((reprendre) => setTimeout(reprendre, 0));

/** Where the text is being written, and how far. */
interface Ecriture {
  tampon: Uint8Array;
  position: number;
}

function ecrireTexte(ecriture: Ecriture, texte: string): void {
  for (const code of ASCII(texte)) ecriture.tampon[ecriture.position++] = code;
}

/** `"cle": [` then one indented line per byte value, then `  ]`, as JSON.stringify(…, null, 2) writes it. */
async function ecrireTableau(ecriture: Ecriture, cle: string, octets: Uint8Array, dernier: boolean, etape: number): Promise<void> {
  ecrireTexte(ecriture, `  "${cle}": [\n`);
  const { tampon } = ecriture;
  let position = ecriture.position;
  for (let i = 0; i < octets.length; i++) {
    tampon[position] = RETRAIT;
    tampon[position + 1] = RETRAIT;
    tampon[position + 2] = RETRAIT;
    tampon[position + 3] = RETRAIT;
    position += 4;
    for (const chiffre of CHIFFRES[octets[i]]) tampon[position++] = chiffre;
    if (i < octets.length - 1) tampon[position++] = VIRGULE;
    tampon[position++] = FIN_LIGNE;
    if (i % etape === etape - 1) {
      ecriture.position = position;
      await laisserLaMain();
    }
  }
  ecriture.position = position;
  ecrireTexte(ecriture, dernier ? '  ]\n' : '  ],\n');
}

/** Standard padded Base64 of `octets`, encoded in slices of a multiple of three bytes (no padding inside). */
async function base64ParTranches(octets: Uint8Array, etape: number): Promise<string> {
  const taille = TAILLE_TRANCHE_BASE64 - (TAILLE_TRANCHE_BASE64 % 3);
  const morceaux: string[] = [];
  let depuisPause = 0;
  for (let debut = 0; debut < octets.length; debut += taille) {
    const tranche = octets.subarray(debut, debut + taille);
    morceaux.push(btoa(String.fromCharCode(...tranche)));
    depuisPause += tranche.length;
    if (depuisPause >= etape) {
      depuisPause = 0;
      await laisserLaMain();
    }
  }
  return morceaux.join('');
}

/**
 * The Base64 of the backup file's UTF-8 text for these fields (none of the three arrays empty, as in every
 * backup): the same bytes as `texteVersBase64(texteEnveloppe(construireEnveloppe(iterations, sel, iv, donnees)))`.
 */
export async function base64FichierEnveloppe(
  iterations: number,
  sel: Uint8Array,
  iv: Uint8Array,
  donnees: Uint8Array,
  octetsParEtape = OCTETS_PAR_ETAPE,
): Promise<string> {
  const entete = `{\n  "version": 1,\n  "algorithme": "AES-256-GCM",\n  "kdf": "PBKDF2-SHA-256",\n  "iterations": ${iterations},\n`;
  // At most "    255,\n" per byte, plus the keys and brackets.
  const tailleMax = entete.length + 64 + 9 * (sel.length + iv.length + donnees.length);
  const ecriture: Ecriture = { tampon: new Uint8Array(tailleMax), position: 0 };
  ecrireTexte(ecriture, entete);
  await ecrireTableau(ecriture, 'sel', sel, false, octetsParEtape);
  await ecrireTableau(ecriture, 'iv', iv, false, octetsParEtape);
  await ecrireTableau(ecriture, 'donnees', donnees, true, octetsParEtape);
  ecrireTexte(ecriture, '}');
  return base64ParTranches(ecriture.tampon.subarray(0, ecriture.position), octetsParEtape);
}
