// @vitest-environment node
// Real PDF files: each document kind in both orientations, rendered by pdfmake in Node from the example
// records, then read back with Debian's poppler-utils (page size, embedded fonts, text).

import { writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { describe, expect, it } from 'vitest';
import { dossierPdfTemporaire, lirePdf as lire, POPPLER, textePdf as texte } from './outilsPdfReels.test-utils';
import { module1 } from '../../core/catalogue/module1';
import type { DemandeDocument, Orientation } from '../types';
import { construireDemandeDocument } from './demandeDocument';
import { definitionPdfTableau } from './definitionTableau';
import { demandeFicheVierge } from './ficheVierge';
import { contexteDeTest, fichesExemples } from './fichesDeTest.test-utils';
import { rendreDemande } from './exportPdf';
import { chargerMoteurPdf, rendrePdfBase64 } from './moteurPdf';

if (!POPPLER)
  console.warn('poppler-utils absent (pdfinfo, pdffonts, pdftotext) : tests des fichiers PDF réels ignorés — lancez scripts/installer-dependances.sh.');

const dossier = dossierPdfTemporaire('velmor-pdf-');

async function ecrire(nom: string, demande: DemandeDocument): Promise<string> {
  const fichier = join(dossier, nom + '.pdf');
  writeFileSync(fichier, Buffer.from(await rendrePdfBase64(definitionPdfTableau(demande)), 'base64'));
  return fichier;
}

const contexte = contexteDeTest(module1, { structure: { nomOrganisme: 'Agence Lumière', villeSignature: '' } });
const fiches = fichesExemples(module1);
const TAILLES: Record<Orientation, string> = { portrait: '595.28 x 841.89 pts', landscape: '841.89 x 595.28 pts' };

const documents: [string, (orientation: Orientation) => DemandeDocument, string[]][] = [
  [
    'fiche',
    (o) => construireDemandeDocument(contexte, [fiches[0]], 'Contrat CM', o, 'fiche'),
    ['CONTRAT CM', 'SCP-CTR-001', '150 000 FCFA', 'Réf. : SCP-CTR-001', 'Fait à ________, le'],
  ],
  [
    'liste',
    (o) => construireDemandeDocument(contexte, fiches, 'État — Contrats', o, 'liste'),
    ['ÉTAT — CONTRATS', 'TOTAL (3)', '460 000 FCFA', '100 000 FCFA', 'Signature et cachet'],
  ],
  ['vierge', (o) => demandeFicheVierge(module1, contexte.structure, o), ['FICHE DE SAISIE VIERGE — CONTRATS CLIENTS', 'Repère', 'Reporté', 'Réf. app', '[ ]']],
];

describe.skipIf(!POPPLER)('real PDF files read back with poppler-utils', () => {
  describe.each(['portrait', 'landscape'] as const)('%s', (orientation) => {
    it.each(documents)(
      '%s: A4 page, Roboto embedded, title and values in the text',
      async (nom, construire, attendus) => {
        const fichier = await ecrire(`${nom}-${orientation}`, construire(orientation));
        expect(lire('pdfinfo', fichier)).toContain(`Page size:       ${TAILLES[orientation]} (A4)`);
        const polices = lire('pdffonts', fichier);
        expect(polices).toMatch(/\+Roboto-Regular\s.*\byes\b/);
        expect(polices).toMatch(/\+Roboto-Medium\s.*\byes\b/);
        const contenu = texte(fichier);
        for (const attendu of attendus) expect(contenu).toContain(attendu);
        expect(contenu).toContain(`${orientation === 'landscape' ? 'A4 Paysage' : 'A4 Portrait'} · Page 1 sur 1`);
      },
      60_000,
    );
  });

  it('wraps 10,000 characters of notes over several pages without losing any, and accepts an empty record', async () => {
    const mots = Array.from({ length: 1000 }, (_, i) => `mot${String(i).padStart(5, '0')}`).join(' ');
    const lien = 'https://exemple.test/' + 'a'.repeat(3000);
    const longue = await ecrire(
      'fiche-longue',
      construireDemandeDocument(contexte, [{ ...fiches[0], observations: mots + ' ' + lien }], 'Contrat CM', 'portrait', 'fiche'),
    );
    expect(Number(/Pages:\s+(\d+)/.exec(lire('pdfinfo', longue))?.[1])).toBeGreaterThan(1);
    const contenu = texte(longue);
    expect(contenu).toContain('mot00000');
    expect(contenu).toContain('mot00999');
    // The link runs over page ends, where the footer and the repeated header come in between.
    const sansRepetitions = contenu.replace(/A4 Portrait · Page \d+ sur \d+|Rubrique Information enregistrée/g, '').replace(/ /g, '');
    expect(sansRepetitions).toContain(lien);
    const vide = await ecrire('fiche-vide', construireDemandeDocument(contexte, [{ id: 'vide' }], 'Contrat CM', 'landscape', 'fiche'));
    expect(texte(vide)).toContain('0 FCFA');
  }, 60_000);

  it('produces the document, without the broken images, when the profile images are bad', async () => {
    const structure = {
      ...contexte.structure,
      afficherLogo: true,
      logoDataUrl: 'data:image/svg+xml;base64,' + Buffer.from('<svg xmlns="http://www.w3.org/2000/svg"/>').toString('base64'),
      apposerSignature: true,
      signatureDataUrl: 'data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAAEAAAAB',
      apposerCachet: true,
      cachetDataUrl: 'data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8BQDwAEhQGAhKmMIQAAAABJRU5ErkJggg==',
    };
    const demande = construireDemandeDocument({ ...contexte, structure }, fiches, 'État — Contrats', 'landscape', 'liste');
    const rendu = await rendreDemande(demande, { chargerMoteur: chargerMoteurPdf, enregistrer: async () => ({ ok: true, message: '' }) });
    expect(rendu.remarques).toEqual(['Image du logo ignorée (format illisible).', 'Image de la signature ignorée (format illisible).']);
    const fichier = join(dossier, 'images.pdf');
    writeFileSync(fichier, Buffer.from(rendu.base64, 'base64'));
    expect(lire('pdfimages', fichier, '-list')).toMatch(/\n\s*1\s+0\s+image\s+1\s+1\s/);
    expect(texte(fichier)).toContain('Signature importée');
  }, 60_000);
});
