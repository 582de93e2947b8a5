// @vitest-environment node
// Real title files: a certificate and a diploma rendered by the documents' engine in Node through the
// download operation (the saver replaced by one that keeps the file), read back with poppler-utils.

import { writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { describe, expect, it } from 'vitest';
import { dossierPdfTemporaire, lirePdf as lire, POPPLER, textePdf as texte } from '../pdf/outilsPdfReels.test-utils';
import { chargerMoteurPdf } from '../pdf/moteurPdf';
import { genererTitrePdf } from './genererTitrePdf';
import { IDENTITE_EDITEUR } from './identiteEditeur';
import { IMAGES_EDITEUR } from './imagesEditeur';
import type { TitreFormation } from './types';

const dossier = dossierPdfTemporaire('velmor-titres-');

async function telecharger(titre: TitreFormation): Promise<{ fichier: string; nom: string; type: string; ouvrir: boolean }> {
  const enregistres: { nom: string; type: string; ouvrir: boolean }[] = [];
  const resultat = await genererTitrePdf(titre, {
    chargerMoteur: chargerMoteurPdf,
    images: IMAGES_EDITEUR,
    enregistrer: async (nom, type, base64, ouvrir = false) => {
      writeFileSync(join(dossier, nom), Buffer.from(base64, 'base64'));
      enregistres.push({ nom, type, ouvrir });
      return { ok: true, chemin: join(dossier, nom), message: 'Fichier enregistré dans : ' + join(dossier, nom) };
    },
  });
  expect(resultat).toMatchObject({ ok: true, chemin: join(dossier, enregistres[0].nom) });
  return { fichier: join(dossier, enregistres[0].nom), ...enregistres[0] };
}

const base = { apprenant: 'Awa Ndiaye-Kouassi', dateReussite: '03/02/2026', dateDelivrance: '05/02/2026' };

describe.skipIf(!POPPLER)('real title files read back with poppler-utils', () => {
  it.each([
    [
      { ...base, typeTitre: 'certificat', moduleNom: 'Calendrier « éditorial » des "posts"', note: 18, reference: 'CERT-SCP-MODULE3-0042' },
      'Certificat-VELMOR-CERT-SCP-MODULE3-0042.pdf',
      [
        'CERTIFICAT OFFICIEL DE RÉUSSITE DE MODULE',
        'le module « Calendrier « éditorial » des "posts" »',
        'note vérifiée de 18/20',
        'Calendrier « éditorial » des "posts" — Note 18/20',
      ],
    ],
    [
      { ...base, typeTitre: 'diplome', reference: 'DIPL-SCP-4821' },
      'Diplome-VELMOR-DIPL-SCP-4821.pdf',
      ['DIPLÔME OFFICIEL VELMOR DE FIN DE FORMATION', "l'ensemble des 5 modules", 'Intégralité des 5 modules métier'],
    ],
  ] as [TitreFormation, string, string[]][])(
    '$typeTitre: one A4 portrait page with the learner, the title and its number',
    async (titre, nomAttendu, attendus) => {
      const { fichier, nom, type, ouvrir } = await telecharger(titre);
      expect([nom, type, ouvrir]).toEqual([nomAttendu, 'application/pdf', false]);
      const infos = lire('pdfinfo', fichier);
      expect(infos).toContain('Page size:       595.28 x 841.89 pts (A4)');
      expect(infos).toMatch(/Pages:\s+1\n/);
      expect(lire('pdffonts', fichier)).toMatch(/\+Roboto-Medium\s.*\byes\b/);
      // The logo, the signature and the stamp, each with its transparency mask.
      const images = lire('pdfimages', fichier, '-list');
      expect(images.match(/^\s*1\s+\d+\s+image\s+(\d+)\s+(\d+)/gm)?.map((ligne) => ligne.split(/\s+/).slice(-2).join('×'))).toEqual([
        '292×147',
        '460×356',
        '440×442',
      ]);
      expect(images.match(/^\s*1\s+\d+\s+smask\b/gm)).toHaveLength(3);
      const contenu = texte(fichier);
      for (const attendu of [
        ...attendus,
        'Décerné à',
        'Awa Ndiaye-Kouassi',
        `Réf. : ${titre.reference}`,
        'Réussite : 03/02/2026',
        'Délivré le : 05/02/2026',
        'VELMOR Studio CM Pro (v1.0.1)',
        '03/02/2026 / 05/02/2026',
        'Fait à Brazzaville, le 05/02/2026',
        'POUR VELMOR',
        IDENTITE_EDITEUR.fonctionSignataire,
        IDENTITE_EDITEUR.nomSignataire,
        `WhatsApp officiel : ${IDENTITE_EDITEUR.whatsapp}`,
        `Réf. ${titre.reference} · Page 1 / 1`,
      ]) {
        expect(contenu).toContain(attendu);
      }
    },
    60_000,
  );

  it('keeps a long learner name and a long module name on the one page', async () => {
    const apprenant = 'Marie-Françoise Awa Ndiaye-Kouassi épouse Mbemba-Tchicaya de la Vallée du Niari, dite « Mafou », Brazzaville Sud';
    const moduleNom = 'Calendrier éditorial des posts, stories, reels et lives de toutes les marques et personnalités suivies';
    const { fichier } = await telecharger({ ...base, apprenant, moduleNom, note: 20, typeTitre: 'certificat', reference: 'CERT-SCP-MODULE2-0001' });
    expect(lire('pdfinfo', fichier)).toMatch(/Pages:\s+1\n/);
  }, 60_000);
});
