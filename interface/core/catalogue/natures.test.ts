import { describe, expect, it } from 'vitest';
import { catalogueModules } from './catalogue';
import { alignementParDefaut, declarerChamp, genreChamp, profilLargeur } from './natures';
import type { AlignementTableau, ChampEcrit, GenreChamp, NatureChamp, ProfilLargeur, RoleRapport } from './types';

type Attendu = [genre: GenreChamp, alignement: AlignementTableau, largeur: ProfilLargeur, role?: RoleRapport];

// Every field of the catalogue: what it holds, how its column aligns, how wide it is in the form, and what
// it stands for in the monthly client report. Every amount is counted in the organisation's currency.
const NATURES: Record<string, Record<string, Attendu>> = {
  module1: {
    numero_contrat: ['texte', 'center', 'modere', 'numero'],
    date_debut: ['date', 'center', 'modere', 'dateReference'],
    date_renouvellement: ['date', 'center', 'modere', 'dateEcheance'],
    nom_client: ['texte', 'left', 'etendu', 'nomClient'],
    plateformes_gerees: ['texte', 'left', 'genereux'],
    forfait_mensuel: ['texte', 'left', 'genereux'],
    quantite: ['nombre', 'right', 'compact'],
    prix_unitaire: ['montant', 'right', 'modere'],
    montant_total: ['montant', 'right', 'modere'],
    montant_verse: ['montant', 'right', 'modere'],
    reste_a_payer: ['montant', 'right', 'modere'],
    mode_paiement: ['texte', 'left', 'modere'],
    statut: ['statut', 'center', 'modere'],
    observations: ['texte', 'left', 'pleine_largeur'],
  },
  module2: {
    code_post: ['texte', 'center', 'modere', 'numero'],
    date_publication: ['date', 'center', 'modere', 'dateReference'],
    nom_marque: ['texte', 'left', 'genereux', 'nomClient'],
    titre_contenu: ['texte', 'left', 'genereux'],
    reseau_cible: ['texte', 'left', 'modere'],
    format_contenu: ['texte', 'left', 'genereux'],
    quantite: ['nombre', 'right', 'compact'],
    prix_unitaire: ['montant', 'right', 'modere'],
    montant_total: ['montant', 'right', 'modere'],
    statut: ['statut', 'center', 'modere'],
    observations: ['texte', 'left', 'pleine_largeur'],
  },
  module3: {
    code_campagne: ['texte', 'center', 'modere', 'numero'],
    date_lancement: ['date', 'center', 'modere', 'dateReference'],
    intitule_campagne: ['texte', 'left', 'etendu', 'titreClient'],
    plateforme_ads: ['texte', 'left', 'genereux'],
    ciblage_zone: ['texte', 'left', 'modere'],
    quantite: ['nombre', 'right', 'compact', 'dureeJours'],
    prix_unitaire: ['montant', 'right', 'modere'],
    montant_total: ['montant', 'right', 'modere'],
    statut: ['statut', 'center', 'modere'],
    observations: ['texte', 'left', 'pleine_largeur'],
  },
  module4: {
    code_contact: ['texte', 'center', 'modere'],
    nom_complet: ['texte', 'left', 'etendu', 'nomClient'],
    role_contact: ['texte', 'left', 'genereux'],
    telephone: ['telephone', 'left', 'modere'],
    plateformes_cles: ['texte', 'left', 'modere'],
    date_ajout: ['date', 'center', 'modere'],
    statut: ['statut', 'center', 'modere'],
    observations: ['texte', 'left', 'pleine_largeur'],
  },
  module5: {
    numero_piece: ['texte', 'center', 'modere', 'numero'],
    date_operation: ['date', 'center', 'modere', 'dateReference'],
    type_operation: ['texte', 'left', 'genereux'],
    libelle_operation: ['texte', 'left', 'etendu', 'titreClient'],
    montant: ['montant', 'right', 'modere'],
    mode_paiement: ['texte', 'left', 'modere'],
    reference_contrat: ['texte', 'center', 'modere', 'renvoi'],
    statut: ['statut', 'center', 'modere'],
    observations: ['texte', 'left', 'pleine_largeur'],
  },
};

describe('natures of the catalogue', () => {
  it('names every field of every module, and no other', () => {
    const champs = catalogueModules.flatMap((module) => module.champs.map((champ) => `${module.id}.${champ.cle}`));
    const attendus = Object.entries(NATURES).flatMap(([moduleId, natures]) => Object.keys(natures).map((cle) => `${moduleId}.${cle}`));
    expect(champs).toEqual(attendus);
  });

  it.each(catalogueModules.flatMap((module) => module.champs.map((champ) => [module.id, champ.cle, champ] as const)))('%s.%s', (moduleId, cle, champ) => {
    const [genre, alignement, largeur, role] = NATURES[moduleId][cle];
    const nature: NatureChamp = genre === 'montant' ? { genre, devise: 'organisation', alignement, largeur } : { genre, alignement, largeur };
    expect(champ.nature).toEqual(nature);
    expect(champ.roleRapport).toBe(role);
  });

  it('gives each role of the monthly report to one field per module at most', () => {
    for (const module of catalogueModules) {
      const roles = module.champs.flatMap((champ) => (champ.roleRapport ? [champ.roleRapport] : []));
      expect(new Set(roles).size, module.id).toBe(roles.length);
    }
  });
});

describe('genre of a field', () => {
  it('money: every montant, and computed totals, remainders, values, costs and receipts', () => {
    const cas: Array<[string, string, boolean]> = [
      ['prix_unitaire', 'montant', true],
      ['montant_verse', 'montant', true],
      ['montant', 'montant', true],
      ['montant_total', 'calcule', true],
      ['reste_a_payer', 'calcule', true],
      ['cout_estime', 'calcule', true],
      ['recette_jour', 'calcule', true],
      ['Total', 'calcule', false], // case-sensitive
      ['quantite', 'entier', false],
      ['montant_total', 'texte', false],
      ['nb_jours', 'calcule', false],
    ];
    for (const [cle, type, attendu] of cas) expect(genreChamp(cle, type) === 'montant', `${cle} ${type}`).toBe(attendu);
  });

  it.each<[string, string, GenreChamp]>([
    ['nb_jours', 'calcule', 'nombre'],
    ['quantite', 'entier', 'nombre'],
    // A phone number: a one-line text whose key holds one of the words as a whole word.
    ['telephone', 'texte', 'telephone'],
    ['tel_fixe', 'texte', 'telephone'],
    ['numero_whatsapp', 'texte', 'telephone'],
    ['Telephone_Client', 'texte', 'telephone'],
    ['hotel', 'texte', 'texte'],
    ['telecopie', 'texte', 'texte'],
    ['notes_whatsapp', 'textarea', 'texte'],
    ['operateur_tel', 'select', 'texte'],
    ['date_debut', 'date', 'date'],
    ['statut', 'statut', 'statut'],
  ])('%s (%s) is %s', (cle, type, genre) => {
    expect(genreChamp(cle, type)).toBe(genre);
  });

  it('refuses a field type the engine does not know', () => {
    expect(() => genreChamp('taux', 'decimal')).toThrow('Type de champ inconnu du catalogue : decimal');
  });

  it('carries the currency rule on money only', () => {
    expect(declarerChamp({ cle: 'prix', libelle: 'Prix', type: 'montant' }).nature).toMatchObject({ genre: 'montant', devise: 'organisation' });
    expect(declarerChamp({ cle: 'nb', libelle: 'Nombre', type: 'entier' }).nature).not.toHaveProperty('devise');
  });
});

describe('default horizontal alignment of a column', () => {
  it.each<[string, string, AlignementTableau]>([
    // Numeric by type, by key for computed columns, by key for any other type.
    ['reste_a_payer', 'calcule', 'right'],
    ['quantite', 'entier', 'right'],
    ['taux_engagement', 'decimal', 'right'],
    ['budget', 'montant', 'right'],
    ['nb_publications', 'calcule', 'right'],
    ['prix_unitaire', 'texte', 'right'],
    ['frais_dossier', 'texte', 'right'],
    ['Montant_Verse', 'TEXTE', 'right'],
    // "nb" and "note" make a computed column numeric but not a text column.
    ['nb_posts', 'texte', 'left'],
    ['note_interne', 'textarea', 'left'],
    // Centred: dates, statuses, codes and references, the whole word id.
    ['numero_contrat', 'texte', 'center'],
    ['code_post', 'texte', 'center'],
    ['reference_contrat', 'texte', 'center'],
    ['date_debut', 'date', 'center'],
    ['statut', 'statut', 'center'],
    ['identifiant_client', 'texte', 'center'],
    ['  Matricule', 'texte', 'center'],
    ['id', 'texte', 'center'],
    ['derniere_date_contact', 'texte', 'center'],
    ['etat_materiel', 'texte', 'center'],
    // Left: free text, and an id followed by an underscore.
    ['id_client', 'texte', 'left'],
    ['nom_client', 'texte', 'left'],
    ['telephone', 'texte', 'left'],
    ['mode_paiement', 'select', 'left'],
    ['', '', 'left'],
  ])('%s (%s) → %s', (cle, type, attendu) => {
    expect(alignementParDefaut(cle, type)).toBe(attendu);
  });
});

describe('width profile of a field in the form', () => {
  it.each<[Partial<ChampEcrit>, string]>([
    [{ cle: 'remarque', type: 'texte' }, 'pleine_largeur'],
    [{ cle: 'nombre_places', type: 'texte' }, 'compact'],
    [{ cle: 'x', libelle: "Âge de l'enfant", type: 'texte' }, 'compact'],
    [{ cle: 'budget_annuel', type: 'entier' }, 'genereux'],
    [{ cle: 'kilometrage', type: 'entier' }, 'modere'],
    [{ cle: 'ref_interne', type: 'texte' }, 'modere'],
    [{ cle: 'categorie', type: 'select', options: ['A'] }, 'genereux'],
    [{ cle: 'couleur', type: 'select', options: ['Rouge'] }, 'modere'],
    [{ cle: 'lieu_rdv', type: 'texte' }, 'genereux'],
    [{ cle: 'contact', libelle: 'Téléphone fixe', type: 'texte' }, 'modere'],
    [{ cle: 'marque', type: 'texte', court: true }, 'modere'],
    [{ cle: 'marque', type: 'texte' }, 'genereux'],
  ])('gives %j the profile %s', (champ, profil) => {
    expect(profilLargeur({ libelle: '', ...champ } as ChampEcrit)).toBe(profil);
  });
});
