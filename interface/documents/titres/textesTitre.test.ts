import { describe, expect, it } from 'vitest';
import { DISPOSITIONS_TABLEAU_PDF, type NoeudGrille } from '../pdf/grilleTableauPdf';
import { definitionTitrePdf } from './definitionTitre';
import { IDENTITE_EDITEUR } from './identiteEditeur';
import {
  declarationEcran,
  declarationPdf,
  enteteTitre,
  libelleFenetreTitre,
  lignesRecapitulatif,
  nomFichierTitre,
  piedDePageTitre,
  texteNote,
} from './textesTitre';
import type { TitreFormation } from './types';

const certificat: TitreFormation = {
  typeTitre: 'certificat',
  apprenant: 'Awa Ndiaye',
  moduleNom: 'Contrats clients',
  note: 16,
  dateReussite: '03/02/2026',
  dateDelivrance: '05/02/2026',
  reference: 'CERT-SCP-MODULE3-0042',
};
const diplome: TitreFormation = {
  typeTitre: 'diplome',
  apprenant: 'Awa Ndiaye',
  dateReussite: '03/02/2026',
  dateDelivrance: '05/02/2026',
  reference: 'DIPL-SCP-4821',
};

describe('texts of a title', () => {
  it.each([
    [
      certificat,
      'CERTIFICAT OFFICIEL DE RÉUSSITE DE MODULE',
      'Certificat de réussite VELMOR',
      "VELMOR certifie que Awa Ndiaye a réussi avec succès le module « Contrats clients » de la formation officielle à l'utilisation de VELMOR Studio CM Pro, avec la note vérifiée de 16/20 (seuil requis : 14/20).",
      'VELMOR certifie que Awa Ndiaye a réussi le module « Contrats clients » de VELMOR Studio CM Pro avec la note vérifiée de 16/20.',
      ['Module validé', 'Contrats clients — Note 16/20'],
    ],
    [
      diplome,
      'DIPLÔME OFFICIEL VELMOR DE FIN DE FORMATION',
      'Diplôme officiel VELMOR',
      "VELMOR certifie que Awa Ndiaye a complété et réussi avec succès l'ensemble des 5 modules de la formation officielle à l'utilisation de l'application métier VELMOR Studio CM Pro (v1.0.1).",
      "VELMOR certifie que Awa Ndiaye a réussi l'intégralité des 5 modules de formation à l'utilisation de VELMOR Studio CM Pro.",
      ['Parcours validé', 'Intégralité des 5 modules métier'],
    ],
  ])('$typeTitre: heading, statements and summary', (titre, entete, libelle, pdf, ecran, parcours) => {
    expect(enteteTitre(titre.typeTitre)).toBe(entete);
    expect(libelleFenetreTitre(titre.typeTitre)).toBe(libelle);
    expect(declarationPdf(titre)).toBe(pdf);
    expect(declarationEcran(titre)).toBe(ecran);
    expect(lignesRecapitulatif(titre)).toEqual([
      ['Application métier', 'VELMOR Studio CM Pro (v1.0.1)'],
      parcours,
      ['Date de réussite / Date de délivrance', '03/02/2026 / 05/02/2026'],
    ]);
  });

  it('prints a module name with quotes and guillemets unchanged inside « »', () => {
    const titre = { ...certificat, moduleNom: 'Réseau « Marques » & "partenaires"' };
    expect(declarationPdf(titre)).toContain('le module « Réseau « Marques » & "partenaires" » de la formation');
    expect(declarationEcran(titre)).toContain('le module « Réseau « Marques » & "partenaires" » de VELMOR');
    expect(lignesRecapitulatif(titre)[1][1]).toBe('Réseau « Marques » & "partenaires" — Note 16/20');
  });

  it.each([
    [16, '16'],
    [17.5, '17,5'],
    [0, '0'],
    [undefined, '—'],
    [Number.NaN, '—'],
  ])('writes the mark %s as %s', (note, texte) => {
    expect(texteNote(note)).toBe(texte);
  });

  it('names the file after the kind and the number, and fixes the page mention of the footer', () => {
    expect(nomFichierTitre(certificat)).toBe('Certificat-VELMOR-CERT-SCP-MODULE3-0042.pdf');
    expect(nomFichierTitre(diplome)).toBe('Diplome-VELMOR-DIPL-SCP-4821.pdf');
    expect(piedDePageTitre(certificat)).toEqual({
      gauche: `VELMOR — ${IDENTITE_EDITEUR.slogan} · ${IDENTITE_EDITEUR.whatsapp}`,
      droite: 'Réf. CERT-SCP-MODULE3-0042 · Page 1 / 1',
    });
  });
});

describe('PDF definition of a title', () => {
  const images = { logo: 'data:image/png;base64,TE9HTw==', signature: 'data:image/png;base64,U0lH', cachet: 'data:image/png;base64,Q0FD' };
  const definition = definitionTitrePdf(certificat, images);
  const json = JSON.stringify(definition);

  it('is one plain-data A4 portrait page in the maker name, whatever the organisation', () => {
    expect(definition).toMatchObject({
      pageSize: 'A4',
      pageOrientation: 'portrait',
      pageMargins: [36, 32, 36, 40],
      defaultStyle: { fontSize: 10, color: '#111318' },
    });
    // The definition travels to the rendering worker: a function in it would make the download fail there.
    expect(structuredClone(definition)).toEqual(definition);
    for (const image of Object.values(images)) expect(json).toContain(image);
    expect(json).toContain('"Réf. : CERT-SCP-MODULE3-0042"');
    expect(json).toContain('"Fait à Brazzaville, le 05/02/2026"');
    expect(json).toContain(`"POUR VELMOR"`);
    expect(json).toContain(JSON.stringify(IDENTITE_EDITEUR.nomSignataire));
  });

  it('draws the summary with one grid line of 0.75 pt #94A3B8 and 8 × 6 pt padding, through a grid the engine knows', () => {
    const tableau = definition.content.find((noeud) => typeof noeud === 'object' && 'table' in noeud) as unknown as NoeudGrille & { layout: string };
    const grille = DISPOSITIONS_TABLEAU_PDF[tableau.layout];
    expect(
      [0, 1, 3].map((i) => [grille.hLineWidth(i, tableau), grille.hLineColor(i, tableau), grille.vLineWidth(i, tableau), grille.vLineColor(i, tableau)]),
    ).toEqual(Array(3).fill([0.75, '#94A3B8', 0.75, '#94A3B8']));
    expect([grille.paddingLeft(0, tableau), grille.paddingRight(1, tableau), grille.paddingTop(0, tableau), grille.paddingBottom(2, tableau)]).toEqual([
      8, 8, 6, 6,
    ]);
  });
});
