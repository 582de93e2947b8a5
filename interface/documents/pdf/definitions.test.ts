import { describe, expect, it } from 'vitest';
import { module1 } from '../../core/catalogue/module1';
import type { DefinitionModule, Fiche } from '../../core/catalogue/types';
import { miseEnPageParDefaut, stylerCellule, stylerColonne, changerDensite } from '../mise-en-page/miseEnPage';
import type { DemandeDocument, Orientation } from '../types';
import { colonnesDocument } from './colonnesDocument';
import { construireDemandeDocument } from './demandeDocument';
import { definitionPdfTableau } from './definitionTableau';
import { demandeFicheVierge } from './ficheVierge';
import { contexteDeTest, fichesExemples } from './fichesDeTest.test-utils';
import { DISPOSITIONS_TABLEAU_PDF } from './grilleTableauPdf';
import { noeudPiedDePage } from './piedDePagePdf';
import { margeVerticalePdf, paddingPdf, taillePoliceTableau } from './tableauPdf';

type Objet = Record<string, unknown>;

/** Every object node of a definition, depth first. */
function noeuds(racine: unknown): Objet[] {
  if (Array.isArray(racine)) return racine.flatMap(noeuds);
  if (!racine || typeof racine !== 'object') return [];
  const objet = racine as Objet;
  return [objet, ...Object.values(objet).flatMap(noeuds)];
}
const textes = (racine: unknown): string[] => noeuds(racine).flatMap((n) => (typeof n.text === 'string' ? [n.text] : []));
const tableauDe = (demande: DemandeDocument) => {
  const noeud = noeuds(definitionPdfTableau(demande).content).find((n) => 'table' in n) as Objet & {
    table: { body: Objet[][]; widths: string[]; headerRows: number; dontBreakRows: boolean };
    layout: string;
    paddingCellules: { h: number; v: number };
    fontSize: number;
  };
  return noeud;
};

const fiches = fichesExemples(module1);
const PNG = 'data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8BQDwAEhQGAhKmMIQAAAABJRU5ErkJggg==';
const ficheVide: Fiche = { id: 'abcdef0123456789', numero_contrat: '', nom_client: '   ' };

function demandeListe(liste: readonly Fiche[], orientation: Orientation = 'landscape', module: DefinitionModule = module1, miseEnPage = miseEnPageParDefaut()) {
  return construireDemandeDocument(contexteDeTest(module, { miseEnPage }), liste, 'État — Contrats', orientation, 'liste');
}

describe('record sheet', () => {
  const module13: DefinitionModule = { ...module1, champs: module1.champs.slice(0, 13) };

  it.each([
    ['landscape', module13, 7, ['Rubrique', 'Information', 'Rubrique', 'Information'], ['19%', '31%', '19%', '31%']],
    ['portrait', module13, 13, ['Rubrique', 'Information enregistrée'], ['34%', '66%']],
    ['landscape', module1, 7, ['Rubrique', 'Information', 'Rubrique', 'Information'], ['19%', '31%', '19%', '31%']],
  ] as const)('in %s, %#: rows, headers and widths', (orientation, module, lignes, entetes, largeurs) => {
    const demande = construireDemandeDocument(contexteDeTest(module), [fiches[0]], 'Contrat CM', orientation, 'fiche');
    expect(demande.lignes).toHaveLength(lignes);
    expect(demande.entetes).toEqual(entetes);
    expect(demande.largeursColonnes).toEqual(largeurs);
    expect(tableauDe(demande).table.widths).toEqual(largeurs);
  });

  it('runs the first half of the fields down the left, the second down the right, the odd one out leaving two empty cells', () => {
    const module13: DefinitionModule = { ...module1, champs: module1.champs.slice(0, 13) };
    const demande = construireDemandeDocument(contexteDeTest(module13), [fiches[0]], 'Contrat CM', 'landscape', 'fiche');
    expect(demande.lignes[0]).toEqual(['N° contrat', 'SCP-CTR-001', 'Honoraires / mois', '150 000 FCFA']);
    expect(demande.lignes[6]).toEqual(['Nb mois', '1', '', '']);
  });

  it('shows "—" for an empty text, "0 FCFA" for an empty amount, and falls back to the id for the reference', () => {
    const demande = construireDemandeDocument(contexteDeTest(module1), [ficheVide], 'Contrat CM', 'portrait', 'fiche');
    const valeur = (libelle: string) => demande.lignes.find((ligne) => ligne[0] === libelle)?.[1];
    expect(valeur('Marque / Personnalité')).toBe('—');
    expect(valeur('Honoraires / mois')).toBe('0 FCFA');
    expect(valeur('Reste dû')).toBe('0 FCFA');
    expect(demande.reference).toBe('abcdef01');
    expect(demande.alignementsCellules).toBeUndefined();
    expect(demande.densiteTableau).toBeUndefined();
  });

  it('formats amounts in the organisation currency and takes the first list column as reference', () => {
    const contexte = { ...contexteDeTest(module1), devise: 'CDF' };
    const demande = construireDemandeDocument(contexte, [fiches[1]], 'Contrat CM', 'portrait', 'fiche');
    expect(demande.lignes.find((ligne) => ligne[0] === 'Total contrat')?.[1]).toBe('220 000 CDF');
    expect(demande.reference).toBe('SCP-CTR-002');
  });
});

describe('list statement', () => {
  it('has no totals for one record and carries its first column as reference', () => {
    const demande = demandeListe([fiches[0]]);
    expect(demande.ligneTotaux).toBeUndefined();
    expect(demande.reference).toBe('SCP-CTR-001');
    expect(tableauDe(demande).table.body).toHaveLength(2);
  });

  it('ends with TOTAL (n) and the sums of the amount columns only, non-numbers counting 0', () => {
    const demande = demandeListe([...fiches, { id: 'x', montant_total: 'n/a', reste_a_payer: '5' }], 'portrait');
    expect(demande.reference).toBeUndefined();
    expect(demande.entetes).toEqual(['N° contrat', 'Date début', 'Marque / Personnalité', 'Réseaux gérés', 'Total contrat', 'Reste dû']);
    expect(demande.ligneTotaux).toEqual(['TOTAL (4)', '', '', '', '460 000 FCFA', '100 005 FCFA']);
    expect(demande.lignes[3]).toEqual(['', '', '', '', '0 FCFA', '5 FCFA']);
  });

  it('shows the TOTAL text rather than a sum when the first column is itself an amount', () => {
    const module: DefinitionModule = { ...module1, colonnes: ['montant_total', 'nom_client'] };
    expect(demandeListe(fiches.slice(0, 2), 'portrait', module).ligneTotaux).toEqual(['TOTAL (2)', '']);
  });

  it('has no totals row when no column is an amount', () => {
    const module: DefinitionModule = { ...module1, colonnes: ['numero_contrat', 'nom_client'] };
    expect(demandeListe(fiches, 'portrait', module).ligneTotaux).toBeUndefined();
  });

  it.each([
    ['portrait', module1.colonnes],
    ['landscape', [...module1.colonnes, 'date_renouvellement', 'forfait_mensuel', 'quantite']],
  ] as const)('takes the columns of a %s list up to the page limit, skipping notes', (orientation, attendues) => {
    expect(colonnesDocument(module1, orientation)).toEqual(attendues);
    const longue: DefinitionModule = { ...module1, colonnes: module1.champs.map((champ) => champ.cle) };
    expect(colonnesDocument(longue, orientation)).toHaveLength(orientation === 'portrait' ? 6 : 9);
  });

  it('takes cell styles from the module layout: column override on header and body, cell override on one cell', () => {
    let miseEnPage = stylerColonne(miseEnPageParDefaut(), 'montant_total', { h: 'left' });
    miseEnPage = stylerCellule(miseEnPage, 'ex-module1-2', 'montant_total', { h: 'center', v: 'top', pad: 'confort' });
    miseEnPage = changerDensite(miseEnPage, 'compact');
    const demande = demandeListe(fiches, 'portrait', module1, miseEnPage);
    const colonne = demande.entetes.indexOf('Total contrat');
    expect(demande.alignementsEntetes?.[colonne]).toEqual({ h: 'left', v: 'middle', pad: 'compact' });
    expect(demande.alignementsCellules?.map((ligne) => ligne[colonne].h)).toEqual(['left', 'center', 'left']);
    expect(demande.alignements?.slice(0, 2)).toEqual(['center', 'center']);
    expect(demande.densiteTableau).toBe('compact');
    const body = tableauDe(demande).table.body;
    expect(body[2][colonne]).toMatchObject({ alignment: 'center', margin: [0, 0, 0, 8] });
    expect(body[1][colonne]).toMatchObject({ alignment: 'left', margin: [0, 0, 0, 0] });
    const tableau = tableauDe(demande);
    const grille = DISPOSITIONS_TABLEAU_PDF[tableau.layout];
    expect([grille.paddingLeft(0, tableau), grille.paddingRight(2, tableau)]).toEqual([3.5, 3.5]);
    expect([grille.paddingTop(0, tableau), grille.paddingBottom(1, tableau)]).toEqual([3, 3]);
  });
});

describe('table of the PDF', () => {
  const base = demandeListe(fiches, 'landscape');

  it('repeats the header, keeps rows whole, tints every second row and fills the totals', () => {
    const tableau = tableauDe(base);
    expect(tableau.table.headerRows).toBe(1);
    expect(tableau.table.dontBreakRows).toBe(true);
    const [entete, premiere, deuxieme, troisieme, totaux] = tableau.table.body;
    expect(entete[0]).toMatchObject({ bold: true, color: '#FFFFFF', fillColor: '#1D3F91' });
    expect(premiere[0].fillColor).toBeUndefined();
    expect(deuxieme[0].fillColor).toBe('#F8FAFC');
    expect(troisieme[0].fillColor).toBeUndefined();
    expect(totaux[0]).toMatchObject({ text: 'TOTAL (3)', bold: true, fillColor: '#E4E7EC', margin: [0, 0, 0, 0] });
    expect(totaux[4]).toMatchObject({ text: '460 000 FCFA', alignment: 'right' });
  });

  it('draws the grid: heavier and darker outer borders, heavier rule under the header', () => {
    const noeud = tableauDe(base);
    const layout = DISPOSITIONS_TABLEAU_PDF[noeud.layout];
    const n = noeud.table.body.length;
    expect([0, 1, 2, n].map((i) => layout.hLineWidth(i, noeud))).toEqual([0.9, 0.9, 0.65, 0.9]);
    expect([0, 1, 2, n].map((i) => layout.hLineColor(i, noeud))).toEqual(['#64748B', '#94A3B8', '#94A3B8', '#64748B']);
    expect([0, 1, 9].map((i) => layout.vLineWidth(i, noeud))).toEqual([0.9, 0.65, 0.9]);
    expect([0, 1, 9].map((i) => layout.vLineColor(i, noeud))).toEqual(['#64748B', '#94A3B8', '#64748B']);
  });

  it.each([
    [
      ['a', 'b', 'c'],
      ['50%', '50%'],
      ['*', '*', '*'],
    ],
    [
      ['a', 'b'],
      ['30%', '70%'],
      ['30%', '70%'],
    ],
    [['a', 'b'], [], ['*', '*']],
  ])('widths for headers %j and widths %j', (entetes, largeurs, attendues) => {
    expect(tableauDe({ ...base, entetes, largeursColonnes: largeurs, lignes: [], ligneTotaux: undefined }).table.widths).toEqual(attendues);
  });

  it('pads short rows and cuts long ones to the header count', () => {
    const body = tableauDe({ ...base, entetes: ['a', 'b'], lignes: [['x'], ['1', '2', '3']], alignementsCellules: undefined, ligneTotaux: undefined }).table
      .body;
    expect(body.map((ligne) => ligne.map((cellule) => cellule.text))).toEqual([
      ['a', 'b'],
      ['x', ''],
      ['1', '2'],
    ]);
  });

  it.each([
    ['landscape', 9, 8],
    ['landscape', 8, 8],
    ['landscape', 7, 8.5],
    ['portrait', 6, 8.2],
    ['portrait', 5, 9],
    ['portrait', 0, 9],
  ] as const)('font size in %s with %i columns is %f', (orientation, colonnes, taille) => {
    expect(taillePoliceTableau(orientation, colonnes)).toBe(taille);
  });

  it.each([
    ['compact', 'portrait', 3.5, 3],
    ['normal', 'portrait', 4.5, 4.8],
    ['confort', 'portrait', 7, 7.2],
    ['compact', 'landscape', 3.5, 3],
    ['normal', 'landscape', 5, 4.8],
    ['confort', 'landscape', 7.5, 7.2],
    [undefined, 'landscape', 5, 4.8],
  ] as const)('padding of density %s in %s', (densite, orientation, h, v) => {
    expect(paddingPdf(densite, orientation)).toEqual({ h, v });
  });

  it.each([
    [{ v: 'top', pad: 'confort' }, 0, 8],
    [{ v: 'bottom', pad: 'confort' }, 8, 0],
    [{ v: 'middle', pad: 'confort' }, 4, 4],
    [{ v: 'top', pad: 'compact' }, 0, 3],
    [{ v: 'bottom', pad: 'normal' }, 5, 0],
    [{ v: 'middle', pad: 'normal' }, 0, 0],
    [{}, 0, 0],
    [undefined, 0, 0],
  ] as const)('vertical margin of %j', (style, haut, bas) => {
    expect(margeVerticalePdf(style)).toEqual({ haut, bas });
  });
});

describe('page, letterhead, signature and footer', () => {
  const demande = (changements: Partial<DemandeDocument> = {}, orientation: Orientation = 'portrait') => ({
    ...demandeListe(fiches, orientation),
    titre: 'État — sélection',
    dateDocument: '20/11/2026',
    ...changements,
  });

  it.each([
    ['portrait', 399, 140, 9],
    ['landscape', 582, 204, 8.5],
  ] as const)('in %s: A4 page, margins, default text and colour bar', (orientation, marine, or, taille) => {
    const definition = definitionPdfTableau(demande({}, orientation));
    expect(definition).toMatchObject({ pageSize: 'A4', pageOrientation: orientation, pageMargins: [28, 28, 28, 42] });
    expect(definition.defaultStyle).toEqual({ font: 'Roboto', fontSize: taille, color: '#111318' });
    const barre = (definition.content[0] as { canvas: Objet[] }).canvas;
    expect(barre.map((r) => [r.x, r.w, r.h, r.color])).toEqual([
      [0, marine, 5, '#1D3F91'],
      [marine, or, 5, '#E8A808'],
    ]);
  });

  it('titles in upper case, accents included, and reads the footer as "A4 Paysage · Page 1 sur 3"', () => {
    const definition = definitionPdfTableau(demande({}, 'landscape'));
    expect(textes(definition.content)).toContain('ÉTAT — SÉLECTION');
    expect(definition.styles.titre).toEqual({ fontSize: 13.5, bold: true, color: '#111318' });
    expect(textes(noeudPiedDePage(definition.piedDePage, 1, 3))).toContain('A4 Paysage · Page 1 sur 3');
    expect(textes(noeudPiedDePage(definitionPdfTableau(demande()).piedDePage, 2, 2))).toContain('A4 Portrait · Page 2 sur 2');
  });

  it('prints the organisation lines and mentions without empty ones, the reference only when given', () => {
    const structure = { ...demande().structure, nomOrganisme: 'Agence Lumière', niveaux: ['', 'Direction', '  '], mentionsDroite: 'RCCM 01\n\nTél. 06' };
    const avec = textes(definitionPdfTableau(demande({ structure, reference: 'SCP-CTR-001' })).content);
    expect(avec.slice(0, 6)).toEqual(['Agence Lumière', 'Direction', '', 'RCCM 01', 'Tél. 06', 'Réf. : SCP-CTR-001']);
    expect(avec).toContain('Date : 20/11/2026');
    expect(textes(definitionPdfTableau(demande({ structure })).content).some((t) => t.startsWith('Réf.'))).toBe(false);
  });

  it.each([
    [
      'an empty city and function, switches on without images',
      { villeSignature: ' ', signataireFonction: '', apposerSignature: true, apposerCachet: true },
      ['Fait à ________, le 20/11/2026', 'Le Responsable', 'Signature et cachet'],
    ],
    [
      'a signatory title and name',
      { signataireTitre: 'Dr', signataireNom: 'Mbemba' },
      ['Fait à Brazzaville, le 20/11/2026', 'Le Responsable', 'Signature et cachet', 'Dr Mbemba'],
    ],
    [
      'a name alone',
      { signataireNom: 'Mbemba', signataireFonction: 'Gérante' },
      ['Fait à Brazzaville, le 20/11/2026', 'Gérante', 'Signature et cachet', 'Mbemba'],
    ],
  ])('signature block with %s', (_cas, profil, attendus) => {
    const definition = definitionPdfTableau(demande({ structure: { ...demande().structure, ...profil } }));
    const bloc = definition.content.at(-1) as Objet;
    expect(bloc).toMatchObject({ unbreakable: true, margin: [0, 22, 0, 0] });
    expect((bloc.columns as Objet[])[1].width).toBe(240);
    expect(textes(bloc).filter((t) => t !== '')).toEqual(attendus);
  });

  it.each(['portrait', 'landscape'] as const)('in %s, is plain data that crosses to the rendering worker unchanged, images included', (orientation) => {
    const structure = {
      ...demande().structure,
      afficherLogo: true,
      logoDataUrl: PNG,
      apposerSignature: true,
      signatureDataUrl: PNG,
      apposerCachet: true,
      cachetDataUrl: PNG,
    };
    for (const definition of [
      definitionPdfTableau(demande({ structure }, orientation)),
      definitionPdfTableau(construireDemandeDocument(contexteDeTest(module1, { structure }), [fiches[0]], 'Contrat CM', orientation, 'fiche')),
      definitionPdfTableau(demandeFicheVierge(module1, structure, orientation)),
    ]) {
      expect(noeuds(definition).some((n) => typeof n.image === 'string')).toBe(true);
      expect(structuredClone(definition)).toEqual(definition);
    }
  });

  it('leaves the signature block out of a document that is not signable', () => {
    const definition = definitionPdfTableau(demande({ signable: false }));
    expect(textes(definition.content).some((t) => t.startsWith('Fait à'))).toBe(false);
  });
});

describe('blank form', () => {
  it.each([
    ['portrait', 5, 12],
    ['landscape', 8, 10],
  ] as const)('in %s: %i field columns between the fixed ones, %i numbered rows', (orientation, champs, lignes) => {
    const demande = demandeFicheVierge(module1, contexteDeTest(module1).structure, orientation);
    const attendus = module1.champs
      .filter((champ) => champ.type !== 'calcule')
      .slice(0, champs)
      .map((champ) => champ.libelle);
    expect(demande.entetes).toEqual(['Repère', ...attendus, 'Reporté', 'Réf. app']);
    expect(demande.lignes).toHaveLength(lignes);
    expect(demande.lignes.at(-1)).toEqual([String(lignes), ...attendus.map(() => ''), '[ ]', '']);
    expect(demande).toMatchObject({ titre: 'Fiche de saisie vierge — ' + module1.nom, signable: false, densiteTableau: 'normal', orientation });
    expect(demande.reference).toBeUndefined();
    expect(demande.ligneTotaux).toBeUndefined();
    expect(tableauDe(demande).table.widths.every((largeur) => largeur === '*')).toBe(true);
  });
});
