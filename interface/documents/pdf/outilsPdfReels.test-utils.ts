// Reading real PDF files back in tests with poppler-utils (pdfinfo, pdffonts, pdfimages, pdftotext), the
// tools a user's own viewer would trust more than our engine's word. Test code only.

import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { afterAll } from 'vitest';

function popplerPresent(): boolean {
  try {
    execFileSync('pdfinfo', ['-v'], { stdio: 'ignore' });
    return true;
  } catch {
    return false;
  }
}

/** The tools are there (the installer adds them); without them the real-file tests are skipped. */
export const POPPLER = popplerPresent();

/** A temporary folder for a test file's PDFs, removed after it unless GARDER_PDF is set. */
export function dossierPdfTemporaire(prefixe: string): string {
  const dossier = mkdtempSync(join(tmpdir(), prefixe));
  afterAll(() => process.env.GARDER_PDF || rmSync(dossier, { recursive: true, force: true }));
  return dossier;
}

/** What a poppler tool prints about `fichier`. */
export const lirePdf = (outil: string, fichier: string, ...options: string[]) => execFileSync(outil, [...options, fichier], { encoding: 'utf8' });

/** pdftotext with the line breaks and runs of blanks of the layout folded into single blanks. */
export const textePdf = (fichier: string) => execFileSync('pdftotext', ['-raw', '-enc', 'UTF-8', fichier, '-'], { encoding: 'utf8' }).replace(/\s+/g, ' ');
