// @vitest-environment node
// Real report files rendered by the documents' engine in Node through the save operation (the saver
// replaced by one that keeps the file), read back with poppler-utils; and the WhatsApp summary of the
// same reports.

import { writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { describe, expect, it } from 'vitest';
import { dossierPdfTemporaire, lirePdf as lire, POPPLER, textePdf as texte } from '../pdf/outilsPdfReels.test-utils';
import { structureParDefaut } from '../../core/structure/structure';
import { chargerMoteurPdf } from '../pdf/moteurPdf';
import { documentRapport, MESSAGE_MOIS_VIDE, nomFichierRapport, texteWhatsAppRapport } from './documentRapport';
import { CHOIX_LUDOVIC, FICHES_NOVEMBRE, NOVEMBRE_2026 } from './fichesDeTest.test-utils';
import { enregistrerRapportPdf } from './genererRapportPdf';
import { htmlImpressionRapport } from './htmlRapport';
import { rassemblerRapport } from './rassemblerRapport';

const dossier = dossierPdfTemporaire('velmor-rapport-');

const structure = { ...structureParDefaut(), nomOrganisme: 'Agence Lumière', villeSignature: 'Brazzaville', signataireNom: 'Awa N.' };
const contexte = { structure, devise: 'FCFA', dateDocument: '05/12/2026', orientation: 'portrait' as const };
const novembre = rassemblerRapport('Maître Ludovic', CHOIX_LUDOVIC, NOVEMBRE_2026, FICHES_NOVEMBRE);
const janvier = rassemblerRapport('Maître Ludovic', CHOIX_LUDOVIC, { annee: 2026, mois: 1 }, FICHES_NOVEMBRE);

async function enregistrer(rapport: typeof novembre, orientation: 'portrait' | 'landscape' = 'portrait'): Promise<string> {
  const nom = nomFichierRapport(rapport, 1796097311559);
  const resultat = await enregistrerRapportPdf(documentRapport(rapport, { ...contexte, orientation }), nom, false, {
    chargerMoteur: chargerMoteurPdf,
    enregistrer: async (fichier, type, base64) => {
      expect(type).toBe('application/pdf');
      writeFileSync(join(dossier, fichier), Buffer.from(base64, 'base64'));
      return { ok: true, chemin: join(dossier, fichier), message: 'Fichier enregistré dans : ' + join(dossier, fichier) };
    },
  });
  expect(resultat.ok).toBe(true);
  return join(dossier, nom);
}

describe.skipIf(!POPPLER)('real report files read back with poppler-utils', () => {
  it.each(['portrait', 'landscape'] as const)(
    '%s: letterhead, summary, every section with its figures, quoted results, signature',
    async (orientation) => {
      const fichier = await enregistrer(novembre, orientation);
      expect(fichier).toMatch(/rapport-client-maitre-ludovic-2026-11-1796097311559\.pdf$/);
      expect(lire('pdfinfo', fichier)).toContain('A4');
      const contenu = texte(fichier);
      for (const attendu of [
        'Agence Lumière',
        'Réf. : RAP-2026-11-MAITRE-LUDOVIC',
        'RAPPORT CLIENT MENSUEL',
        'Maître Ludovic — Novembre 2026',
        'Personnalité publique / Artiste · +242 06 500 10 09',
        'Publications publiées / prévues 1 / 3',
        '2 · 23 000 FCFA sur le mois',
        'Reste dû 100 000 FCFA',
        '120 000 FCFA / 70 000 FCFA',
        'Contrats et forfaits en cours',
        'CTR-IN',
        'Annulée (hors totaux)',
        'Publications du mois par état',
        'Sujet POST-DERNIER',
        'Campagnes sponsorisées',
        '27/11/2026 au 06/12/2026',
        'ADS-FIN : « 64 200 vues cumulées en 3 jours. »',
        'Caisse du mois',
        'Solde du mois : 50 000 FCFA',
        'Fait à Brazzaville, le 05/12/2026',
        'Awa N.',
      ]) {
        expect(contenu).toContain(attendu);
      }
      for (const absent of ['CTR-AUTRE', 'POST-DECEMBRE', 'ADS-MOT', 'CAI-AUTRE', MESSAGE_MOIS_VIDE]) expect(contenu).not.toContain(absent);
    },
    60_000,
  );

  it('an empty month is a one-page report that says so', async () => {
    const fichier = await enregistrer(janvier);
    expect(lire('pdfinfo', fichier)).toMatch(/Pages:\s+1\n/);
    const contenu = texte(fichier);
    expect(contenu).toContain('Maître Ludovic — Janvier 2026');
    expect(contenu).toContain(MESSAGE_MOIS_VIDE);
    expect(contenu).not.toContain('Caisse du mois');
  }, 60_000);
});

describe('the short WhatsApp summary and the printed page', () => {
  it.each([
    [
      novembre,
      [
        '*Rapport client mensuel — Maître Ludovic*',
        'Novembre 2026 · Agence Lumière',
        '',
        '• Publications : 1 publiée sur 3 prévues',
        '• Sponsoring : 2 campagnes, 23 000 FCFA de budget sur le mois',
        '• Caisse : 120 000 FCFA encaissés, 70 000 FCFA dépensés, solde 50 000 FCFA',
        '• Reste dû sur les contrats : 100 000 FCFA',
        '',
        'Le rapport détaillé en PDF vous est transmis à part.',
      ],
    ],
    [
      janvier,
      [
        '*Rapport client mensuel — Maître Ludovic*',
        'Janvier 2026 · Agence Lumière',
        '',
        MESSAGE_MOIS_VIDE,
        '',
        'Le rapport détaillé en PDF vous est transmis à part.',
      ],
    ],
  ])('summary of %#', (rapport, lignes) => {
    expect(texteWhatsAppRapport(rapport, 'FCFA', 'Agence Lumière').split('\n')).toEqual(lignes);
  });

  it('escapes what the records hold in the printed page', () => {
    const piege = rassemblerRapport('<b>Ludo</b>', { orthographes: ['<b>Ludo</b>'], nomCourt: '' }, NOVEMBRE_2026, {
      ...FICHES_NOVEMBRE,
      module2: [{ id: 'X', nom_marque: '<b>Ludo</b>', date_publication: '02/11/2026', titre_contenu: '<img src=x onerror=alert(1)>', statut: 'Programmé' }],
    });
    const html = htmlImpressionRapport(documentRapport(piege, contexte));
    expect(html).not.toContain('<img src=x');
    expect(html).toContain('&lt;img src=x onerror=alert(1)&gt;');
    expect(html).toContain('&lt;b&gt;Ludo&lt;/b&gt; — Novembre 2026');
  });
});
