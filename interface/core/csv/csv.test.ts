import { beforeEach, describe, expect, it, vi } from 'vitest';
import { appliquerCalculs } from '../catalogue/catalogue';
import { module1 } from '../catalogue/module1';
import { module3 } from '../catalogue/module3';
import { module5 } from '../catalogue/module5';
import type { Fiche } from '../catalogue/types';
import { sourceLocale, type SourceFiches } from '../source/source';
import { genererExemples } from '../stockage/exemples';
import { lireFiches } from '../stockage/lecture';
import { baseVierge, journalComplet } from '../stockage/baseDeTest.test-utils';
import { decouperEnregistrementsCsv, rangsCsv } from './enregistrements';
import { decouperLigneCsv, echapperCsv } from './echappement';
import { retirerProtection } from './formules';
import { construireCsv, exporterCsv, nomFichierCsv } from './exportCsv';
import { importerCsv, lireCsv, lireTexteCsv, MESSAGE_CSV_ILLISIBLE, MESSAGE_CSV_VIDE, TAILLE_LOT_IMPORT } from './importCsv';

const LE_1ER_12_2026 = new Date(2026, 11, 1, 10, 0);
const horloge = () => LE_1ER_12_2026;

describe('cells', () => {
  it.each([
    ['Menu; boissons', '"Menu; boissons"'],
    ['Il a dit "oui"', '"Il a dit ""oui"""'],
    ['ligne 1\nligne 2', '"ligne 1\nligne 2"'],
    ['retour\r', '"retour\r"'],
    ['150000', '150000'],
    [150000, '150000'],
    [null, ''],
    [undefined, ''],
  ])('escapes %j as %j', (valeur, cellule) => {
    expect(echapperCsv(valeur)).toBe(cellule);
  });

  it.each([
    ['=1+1', "'=1+1"],
    ['@SOMME(A1)', "'@SOMME(A1)"],
    ['\t=1+1', "'\t=1+1"],
    ['\r=1+1', '"\'\r=1+1"'],
    ['+A1', "'+A1"],
    ['-A1', "'-A1"],
    ['=SOMME(A1;A2)', '"\'=SOMME(A1;A2)"'],
    ["'=1+1", "''=1+1"], // an apostrophe typed before a formula keeps its own
    ['+242 06 123 45 67', '+242 06 123 45 67'],
    ['-5000', '-5000'],
    [-5000, '-5000'],
    ['- tiret', '- tiret'],
    ['+', '+'],
    ["'texte", "'texte"],
    ['a=b', 'a=b'],
    ['\t', '\t'],
  ])('writes %j, which a spreadsheet might run, as %j', (valeur, cellule) => {
    expect(echapperCsv(valeur)).toBe(cellule);
  });

  it.each([
    ["'=1+1", '=1+1'],
    ["''=1+1", "'=1+1"],
    ["'+A1", '+A1'],
    ["'-5000", "'-5000"], // never written by the export: the apostrophe is the user's
    ["'texte", "'texte"],
    ["'", "'"],
    ['=1+1', '=1+1'],
  ])('reads the imported cell %j as %j', (cellule, valeur) => {
    expect(retirerProtection(cellule)).toBe(valeur);
  });

  it.each([
    ['a;b;c', ';', ['a', 'b', 'c']],
    [' a ; "b;c" ;', ';', ['a', 'b;c', '']],
    ['"Il a dit ""oui""";x', ';', ['Il a dit "oui"', 'x']],
    ['ab"c;d"ef;g', ';', ['abc;def', 'g']], // quotes may open and close anywhere
    ['"  espaces  "', ';', ['espaces']],
    ['1,"2,5",3', ',', ['1', '2,5', '3']],
    ['"ouvert;sans fin', ';', ['ouvert;sans fin']],
    ['', ';', ['']],
  ])('splits %j on %j', (ligne, separateur, cellules) => {
    expect(decouperLigneCsv(ligne, separateur)).toEqual(cellules);
  });
});

describe('rows of an imported text', () => {
  it('keeps a quoted line break inside its cell instead of starting a row', () => {
    const texte = 'a;b\r\n1;"première\r\nseconde ""ligne"""\r\n\r\n  \n2;x\n';
    const rangs = decouperEnregistrementsCsv(texte);
    expect(rangs).toEqual(['a;b', '1;"première\r\nseconde ""ligne"""', '2;x']);
    expect(decouperLigneCsv(rangs[1], ';')).toEqual(['1', 'première\r\nseconde "ligne"']);
  });

  it('numbers each row by the line of the file it starts on', () => {
    const texte = 'a;b\r\n\r\n1;"deux\r\nlignes"\r\n  \n2;"jamais fermé\n3;z';
    expect(rangsCsv(texte)).toEqual([
      { texte: 'a;b', ligne: 1 },
      { texte: '1;"deux\r\nlignes"', ligne: 3 },
      { texte: '2;"jamais fermé', ligne: 6 },
      { texte: '3;z', ligne: 7 },
    ]);
  });

  it('cuts an unclosed quote at its own line so that the next rows still come', () => {
    expect(decouperEnregistrementsCsv('a;b\n1;"jamais fermé\n2;y\n3;z')).toEqual(['a;b', '1;"jamais fermé', '2;y', '3;z']);
  });

  it('reads UTF-8 only, without its byte-order mark', () => {
    expect(lireTexteCsv(new Uint8Array([0xef, 0xbb, 0xbf, 0x41, 0xc3, 0xa9]))).toBe('Aé');
    expect(lireTexteCsv(new Uint8Array([0x41, 0xe9, 0x3b]))).toBeNull(); // "Aé;" in Latin-1
  });
});

describe('export', () => {
  it('writes the labels, the listed records in order, CR LF and no envelope', () => {
    const fiches: Fiche[] = [
      { id: 'x', op_uuid: 'o', numero_contrat: 'C-1', quantite: 2, prix_unitaire: 150000, nom_client: 'Menu; boissons', observations: 'L1\nL2' },
      { id: 'y', numero_contrat: 'C-2', statut: 'Annulée' },
    ];
    const texte = construireCsv(module1, fiches);
    const lignes = texte.split('\r\n');
    expect(texte.startsWith('\uFEFF')).toBe(true);
    expect(lignes[0]).toBe(
      '\uFEFFN° contrat;Date début;Date échéance;Marque / Personnalité;Réseaux gérés;Formule CM;Nb mois;Honoraires / mois;' +
        'Total contrat;Encaissé;Reste dû;Paiement;Statut;Volume de posts/Reels inclus, horaires de modération inbox/commentaires et budget pub séparé',
    );
    expect(lignes[1]).toBe('C-1;;;"Menu; boissons";;;2;150000;;;;;;"L1\nL2"');
    expect(lignes[2]).toBe('C-2;;;;;;;;;;;;Annulée;');
    expect(texte.endsWith('\r\n')).toBe(false);
  });

  it('hands the bytes to the file saver under the dated name and reports the count', async () => {
    expect(nomFichierCsv('module1', LE_1ER_12_2026)).toBe('module1-01-12-2026.csv');
    const enregistrer = vi.fn(async (nom: string) => ({ ok: true, message: `Fichier enregistré dans : /Documents/${nom}`, chemin: nom }));
    const resultat = await exporterCsv(module5, [{ montant: 1 }, { montant: 2 }], LE_1ER_12_2026, enregistrer);
    const [nom, type, base64, ouvrir] = enregistrer.mock.calls[0] as unknown as [string, string, string, boolean];
    expect([nom, type, ouvrir]).toEqual(['module5-01-12-2026.csv', 'text/csv;charset=utf-8', false]);
    expect([...Buffer.from(base64, 'base64').subarray(0, 3)]).toEqual([0xef, 0xbb, 0xbf]);
    expect(resultat.message).toBe('2 ligne(s) CSV exportée(s). Fichier enregistré dans : /Documents/module5-01-12-2026.csv');

    const refus = vi.fn(async () => ({ ok: false, message: "Échec d'enregistrement Linux : disque plein" }));
    expect((await exporterCsv(module5, [{}], LE_1ER_12_2026, refus)).message).toBe("Échec d'enregistrement Linux : disque plein");
  });
});

/** A sink that keeps what it is given, one record at a time (as a collaborator's source would). */
function sourceMemoire(refuser: (fiche: Fiche) => boolean = () => false): SourceFiches & { recues: Fiche[] } {
  const recues: Fiche[] = [];
  return {
    recues,
    lireFiches: async () => recues,
    sauvegarderFiche: async (_table, fiche) => {
      if (refuser(fiche)) return { ok: false, message: 'refusée' };
      recues.push(fiche);
      return { ok: true, fiche };
    },
    supprimerFiches: async () => ({ ok: true }),
  };
}

describe('import', () => {
  it.each([
    ['', MESSAGE_CSV_VIDE],
    ['\uFEFF', MESSAGE_CSV_VIDE],
    ['N° contrat;Nb mois\r\n\r\n   \r\n', MESSAGE_CSV_VIDE],
    ['colonne inconnue;autre\n1;2', MESSAGE_CSV_ILLISIBLE],
  ])('refuses %j with its message', async (texte, message) => {
    const source = sourceMemoire();
    expect(await importerCsv(module1, texte, source, { horloge })).toEqual({ importees: 0, message });
    expect(source.recues).toEqual([]);
  });

  it('maps keys or labels in any case, reads numbers, fills auto values and recomputes totals', async () => {
    const texte = ['NUMERO_CONTRAT,nb mois,prix_unitaire,Total contrat,statut,id', 'C-9,3,"90 000",1,Annulée,ancien-id', ',abc,"1 234,5"'].join('\n');
    expect(lireCsv(module1, texte)).toMatchObject({ ok: true, separateur: ',' });
    const source = sourceMemoire();
    const resultat = await importerCsv(module1, texte, source, { horloge });
    expect(resultat).toMatchObject({
      importees: 2,
      message:
        '2 ligne(s) importée(s) depuis le fichier CSV. Ligne 3 : « Nb mois » abc non repris (nombre en chiffres attendu) ;' +
        ' « Honoraires / mois » 1 234,5 non repris (nombre entier attendu, sans décimales) ; « Statut » manquant.',
    });
    const [premiere, seconde] = source.recues;
    expect(premiere).toMatchObject({ numero_contrat: 'C-9', quantite: 3, prix_unitaire: 90000, montant_total: 270000, statut: 'Annulée' });
    expect(premiere).not.toHaveProperty('id');
    expect(premiere).toMatchObject({ date_debut: '01/12/2026', reste_a_payer: 270000, est_exemple: false });
    // A short row: an empty code gets a new one; a count in letters and an amount with decimals are not taken.
    expect(seconde.numero_contrat).toMatch(/^CON-2026-\d{4}$/);
    expect(seconde).toMatchObject({ quantite: '', prix_unitaire: '', montant_total: 0 });
    expect(seconde).not.toHaveProperty('nom_client');
    expect(seconde).not.toHaveProperty('statut');
  });

  it('goes on after a refused row and does not count it', async () => {
    const source = sourceMemoire((fiche) => fiche.numero_contrat === 'B');
    const resultat = await importerCsv(module1, 'numero_contrat\nA\nB\nC', source, { horloge });
    expect(resultat.importees).toBe(2);
    expect(resultat.message).toBe('2 ligne(s) importée(s) depuis le fichier CSV. Ligne 3 : non importée (refusée).');
    expect(source.recues.map((fiche) => fiche.numero_contrat)).toEqual(['A', 'C']);
  });

  it('imports a very long line as one value', async () => {
    const long = 'x'.repeat(2_000_000);
    const source = sourceMemoire();
    await importerCsv(module1, `numero_contrat;observations\nC-1;"${long}"`, source, { horloge });
    expect(source.recues[0].observations).toBe(long);
  });

  it('keeps every row and names, by line of the file, what was kept as written, unreadable or missing', async () => {
    const texte = [
      'N° contrat;Date début;Date échéance;Marque / Personnalité;Nb mois',
      'A-1;01/12/2026;01/01/2027;Kanza;1',
      '',
      'A-2;2027-01-05;01/01/2027;"Boutique',
      'sur deux lignes";2',
      'A-3;01/12/2026;31/02/2027;;deux',
      'A-4',
    ].join('\r\n');
    const source = sourceMemoire();
    const resultat = await importerCsv(module1, texte, source, { horloge });
    expect(resultat.message).toBe(
      '4 ligne(s) importée(s) depuis le fichier CSV.' +
        ' Ligne 4 : « Date début » importée telle quelle (2027-01-05, format attendu JJ/MM/AAAA).' +
        ' Ligne 6 : « Date échéance » importée telle quelle (31/02/2027, date impossible) ; « Nb mois » deux non repris (nombre en chiffres attendu) ;' +
        ' « Marque / Personnalité » manquant.' +
        ' Ligne 7 : « Marque / Personnalité », « Nb mois » manquants.',
    );
    expect(source.recues.map((fiche) => [fiche.date_debut, fiche.date_renouvellement, fiche.quantite])).toEqual([
      ['01/12/2026', '01/01/2027', 1],
      ['2027-01-05', '01/01/2027', 2],
      ['01/12/2026', '31/02/2027', ''],
      ['01/12/2026', '01/12/2026', undefined],
    ]);
  });

  it('names the first five rows to check and counts the others', async () => {
    const lignes = Array.from({ length: 8 }, (_, n) => `C-${n};2027-01-0${n + 1}`);
    const resultat = await importerCsv(module1, ['numero_contrat;date_debut', ...lignes].join('\n'), sourceMemoire(), { horloge });
    expect(resultat.aVerifier?.map((ligne) => ligne.ligne)).toEqual([2, 3, 4, 5, 6, 7, 8, 9]);
    expect(resultat.message.startsWith('8 ligne(s) importée(s) depuis le fichier CSV. Ligne 2 : ')).toBe(true);
    expect(
      resultat.message.endsWith(
        ' Ligne 6 : « Date début » importée telle quelle (2027-01-05, format attendu JJ/MM/AAAA). … et 3 autre(s) ligne(s) à vérifier.',
      ),
    ).toBe(true);
    expect(resultat.message).not.toContain('Ligne 7');
  });
});

describe('number cells', () => {
  const DECIMALES = 'nombre entier attendu, sans décimales';
  const CHIFFRES = 'nombre en chiffres attendu';
  // Cell as written in the file; value stored (empty: not taken); why it was not taken.
  const CAS: Array<[string, number | '', string | null]> = [
    ['1 500,50', '', DECIMALES],
    ['1500.50', '', DECIMALES],
    ['0,5', '', DECIMALES],
    ['1,5', '', DECIMALES],
    ['1e3', '', CHIFFRES],
    ['dix', '', CHIFFRES],
    ['1 500', 1500, null],
    ['1\u00a0500', 1500, null],
    ['150.000', 150000, null],
    ['-5000', -5000, null],
    ['', 0, null],
    ['  25 000 ', 25000, null],
  ];

  it.each(CAS)('stores the amount %j as %j, and says why when it is not taken', async (cellule, stocke, raison) => {
    const source = sourceMemoire();
    const resultat = await importerCsv(module5, `N° pièce caisse;Montant\nP-1;${cellule}`, source, { horloge });
    expect(source.recues[0].montant).toBe(stocke);
    const remarque = raison === null ? '' : ` Ligne 2 : « Montant » ${cellule.replace(/\s+/g, ' ')} non repris (${raison}).`;
    expect(resultat.message).toBe(`1 ligne(s) importée(s) depuis le fichier CSV.${remarque}`);
  });

  it.each(CAS)('stores the duration %j as %j, and never computes a budget from a number not taken', async (cellule, stocke, raison) => {
    const source = sourceMemoire();
    const resultat = await importerCsv(module3, `Durée (jours);Budget / jour\n${cellule};8000`, source, { horloge });
    expect(source.recues[0]).toMatchObject({ quantite: stocke, prix_unitaire: 8000, montant_total: Math.max(0, Number(stocke) * 8000) });
    const remarque = raison === null ? '' : ` Ligne 2 : « Durée (jours) » ${cellule} non repris (${raison}).`;
    expect(resultat.message).toBe(`1 ligne(s) importée(s) depuis le fichier CSV.${remarque}`);
  });
});

describe('round trip through the local store', () => {
  beforeEach(() => baseVierge());

  it('creates a copy of every exported record with new ids, recomputed fields and one journal entry each', async () => {
    await genererExemples('mireille');
    const exemples = await lireFiches(module1.table);
    const multiligne = { ...exemples[0], observations: 'Ligne 1\nLigne 2; avec "guillemets"', montant_total: 1 };
    const texte = construireCsv(module1, [multiligne, exemples[1], exemples[2]]);

    const source = sourceLocale('mireille', false);
    const progression: number[] = [];
    const resultat = await importerCsv(module1, texte, source, { horloge, surProgression: (faites) => progression.push(faites) });
    expect(resultat.message).toBe('3 ligne(s) importée(s) depuis le fichier CSV.');
    expect(progression.at(-1)).toBe(3);

    const apres = await lireFiches(module1.table);
    const copies = apres.filter((fiche) => fiche.est_exemple === false);
    expect(copies).toHaveLength(3);
    const copie = copies.find((fiche) => fiche.numero_contrat === 'SCP-CTR-001')!;
    expect(copie.id).not.toBe(exemples[0].id);
    expect(copie).toMatchObject({
      observations: 'Ligne 1\nLigne 2; avec "guillemets"',
      montant_total: 150000,
      version_enregistrement: 1,
      est_formation: false,
    });
    const creations = (await journalComplet()).filter((entree) => entree.action === 'CREATION');
    expect(creations.map((entree) => entree.cible).sort()).toEqual(copies.map((fiche) => `${module1.table}:${fiche.id}`).sort());
  });

  it('gives back the same records, formulas and apostrophes included, after an export and an import', async () => {
    const hostiles: Fiche[] = [
      { ...module1.exemples[0], nom_client: '=HYPERLINK("http://exemple.test";"clic")', observations: '@SOMME(1;2)\n-suite' },
      { ...module1.exemples[1], numero_contrat: '+A1', mode_paiement: "'=déjà protégé", statut: "'texte" },
      { ...module1.exemples[2], nom_client: '-x', observations: '+242 06 123 45 67', montant_verse: -5000 },
    ];
    const originales = [...module1.exemples, ...hostiles].map((fiche) => appliquerCalculs(module1, fiche));
    const source = sourceMemoire();
    const resultat = await importerCsv(module1, construireCsv(module1, originales), source, { horloge });
    expect(resultat.message).toBe('6 ligne(s) importée(s) depuis le fichier CSV.');
    const metier = (fiche: Fiche) => module1.champs.map((champ) => fiche[champ.cle]);
    expect(source.recues.map(metier)).toEqual(originales.map(metier));
  });

  it('stops with its message when the store fails, keeping the rows saved before', async () => {
    const lignes = Array.from({ length: 2 * TAILLE_LOT_IMPORT + 10 }, (_, n) => `C-${n}`);
    const source = sourceLocale('mireille', false);
    let lots = 0;
    const enPanne: SourceFiches = {
      ...source,
      sauvegarderNouvellesFiches: async (table, fiches) =>
        ++lots === 2 ? fiches.map(() => ({ ok: false, panne: true })) : source.sauvegarderNouvellesFiches!(table, fiches),
    };
    const resultat = await importerCsv(module1, ['numero_contrat', ...lignes].join('\n'), enPanne, { horloge });
    expect(resultat).toEqual({ importees: TAILLE_LOT_IMPORT, message: MESSAGE_CSV_ILLISIBLE });
    expect(await lireFiches(module1.table)).toHaveLength(TAILLE_LOT_IMPORT);
  });

  it('creates training records without journal entries in training mode', async () => {
    await importerCsv(module1, 'numero_contrat\nF-1', sourceLocale('mireille', true), { horloge });
    expect(await lireFiches(module1.table)).toMatchObject([{ numero_contrat: 'F-1', est_formation: true }]);
    expect(await journalComplet()).toEqual([]);
  });
});
