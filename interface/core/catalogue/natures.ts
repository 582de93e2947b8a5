// What each field of the catalogue holds, said once. A module file writes its fields' key, label and type;
// the rules below derive from them what the type alone does not say — whether a computed field is money,
// whether a text is a phone number, how its column aligns in tables, how wide it is in the form — and
// `declarerModule` writes the result into every field as its `nature`.
//
// These word lists are the one place where a key or a label is read for its meaning. The list, the record
// sheet, the form, the documents and the WhatsApp summary read `nature` instead, so they can never
// disagree on a field; the monthly report reads the roles the module files write on their fields
// (`roleRapport`). natures.test.ts shows both for every field of the catalogue.

import type { AlignementTableau, ChampEcrit, DefinitionChamp, DefinitionModule, GenreChamp, ModuleEcrit, NatureChamp, ProfilLargeur } from './types';

// ---- genre: what the value is

/** A computed field is money when its key names a total, a remainder, a value, an amount, a cost or a receipt. */
const MOTS_MONTANT_CALCULE = ['total', 'reste', 'valeur', 'montant', 'cout', 'recette'];

/** Words of a key that name a phone or WhatsApp number: `telephone`, `tel_client`, `numero_whatsapp`. */
const MOTS_TELEPHONE: ReadonlySet<string> = new Set(['telephone', 'tel', 'whatsapp']);

/**
 * The genre of a field of type `type` under the key `cle`. Every `montant` is money, and so is a computed
 * field whose key (as written: `Total` is no `total`) names money; any other computed field is a plain
 * number. A one-line text is a phone number when a whole word of its key names one: `hotel` is no `tel`.
 */
export function genreChamp(cle: string, type: string): GenreChamp {
  switch (type) {
    case 'montant':
      return 'montant';
    case 'calcule':
      return MOTS_MONTANT_CALCULE.some((mot) => cle.includes(mot)) ? 'montant' : 'nombre';
    case 'entier':
      return 'nombre';
    case 'date':
      return 'date';
    case 'statut':
      return 'statut';
    case 'texte': {
      const mots = cle.toLowerCase().split('_');
      return mots.some((mot) => MOTS_TELEPHONE.has(mot)) ? 'telephone' : 'texte';
    }
    case 'textarea':
    case 'select':
      return 'texte';
    default:
      throw new Error(`Type de champ inconnu du catalogue : ${type}`);
  }
}

// ---- alignement: the column's default alignment in tables (tested on the key, never the label)
//
// The word lists below keep several words a line (prettier-ignore), so that each reads as one list.

// prettier-ignore
const MOTS_CALCULE_NUMERIQUE = [
  'total', 'reste', 'valeur', 'montant', 'cout', 'recette', 'solde', 'net', 'brut', 'prix', 'part', 'ecart',
  'arriere', 'avance', 'moyenne', 'note', 'taux', 'qte', 'quantite', 'nb', 'nombre',
];
// prettier-ignore
const MOTS_NUMERIQUES = [
  'montant', 'prix', 'total', 'reste', 'solde', 'tarif', 'cout', 'recette', 'salaire', 'frais', 'ecolage',
  'acompte', 'versement', 'qte', 'quantite', 'moyenne',
];
const DEBUTS_CENTRES = ['code', 'ref', 'reference', 'numero', 'num', 'matricule', 'immatriculation', 'prefixe', 'identifiant'];
const MOTS_CENTRES = ['date', 'statut', 'etat'];

function estNumerique(cle: string, type: string): boolean {
  if (type === 'montant' || type === 'decimal' || type === 'entier') return true;
  const mots = type === 'calcule' ? MOTS_CALCULE_NUMERIQUE : MOTS_NUMERIQUES;
  return mots.some((mot) => cle.includes(mot));
}

function estCentree(cle: string, type: string): boolean {
  if (type === 'date' || type === 'statut') return true;
  const debut = cle.trim();
  if (DEBUTS_CENTRES.some((mot) => debut.startsWith(mot))) return true;
  // The whole word "id" only: "id" or "id client" is an identifier, "id_client" or "idee" is not.
  if (/^id\b/.test(debut)) return true;
  return MOTS_CENTRES.some((mot) => cle.includes(mot));
}

/** Amounts and counts to the right, codes, dates and statuses centred, free text to the left. */
export function alignementParDefaut(cleColonne: string, typeChamp: string): AlignementTableau {
  const cle = cleColonne.toLowerCase();
  const type = typeChamp.toLowerCase();
  if (estNumerique(cle, type)) return 'right';
  if (estCentree(cle, type)) return 'center';
  return 'left';
}

// ---- largeur: the field's width profile in the wide-screen form

const PLEINE_LARGEUR = /observations?|commentaires?|remarques?|notes?_?long|description_?long|protocole|programme_?detail|consignes|bibliographie/i;

// prettier-ignore
const CLES_COMPACTES = new Set([
  'age', 'coefficient', 'coef', 'credit', 'credits', 'credit_ects', 'credits_ects', 'credit_valides',
  'credits_valides', 'seuil', 'seuil_alerte', 'seuil_mini', 'quantite', 'quantite_stock', 'qte', 'effectif',
  'effectif_presents', 'nouveaux_visiteurs', 'taille_foyer', 'duree', 'duree_jours', 'duree_minutes', 'heures',
  'heures_prevues', 'temps_compose', 'note', 'note_obtenue', 'note_visee', 'taux', 'pourcent', 'pourcentage',
  'rang', 'etage', 'places', 'chambres', 'pax', 'score', 'code_postal', 'cp',
]);
const CLE_NOMBRE_DE = /^(nb|nombre)_[a-z0-9_]+$/;

/** Integer keys that hold large quantities (money, distances, surfaces): not compact. */
// prettier-ignore
const ENTIERS_LARGES = [
  'kilometr', 'compteur', 'annee', 'surface', 'superficie', 'montant', 'prix', 'cout', 'valeur', 'budget',
  'solde', 'reste', 'verse', 'attendu', 'salaire', 'loyer', 'taxe',
];

const CLE_REFERENCE = /^(code|ref|reference|numero|num|matricule)(_|$)/;

// prettier-ignore
const MOTS_PERSONNE = [
  'nom_complet', 'nom_prenom', 'client_nom', 'patient_nom', 'conducteur_nom', 'nom_patient', 'nom_client',
  'nom_fidele', 'nom_organisme', 'nom_structure', 'signataire_nom', 'chauffeur', 'beneficiaire', 'employe',
  'salarie', 'fidele', 'responsable', 'prescripteur', 'enseignant', 'designation', 'intitule', 'libelle', 'motif',
  'sujet', 'theme', 'objet', 'formation', 'matiere', 'medicament', 'article', 'prestation', 'evenement', 'email',
  'courriel',
];

/** Places and organisations: long values. */
// prettier-ignore
const MOTS_LIEU = [
  'adresse', 'rue', 'avenue', 'boulevard', 'voie', 'lieu', 'emplacement', 'etablissement', 'universite', 'centre',
  'organisme', 'prestataire', 'fournisseur', 'grossiste', 'bailleur', 'compagnie', 'hotel', 'destination',
  'consulat', 'departement', 'ministere', 'classe_therapeutique', 'categorie', 'rubrique', 'poste', 'volet', 'bloc',
  'service', 'guichet', 'chapitre', 'procedure', 'itineraire', 'trajet', 'bien', 'logement', 'immeuble', 'fonction',
  'signataire_fonction', 'mutuelle', 'entite',
];

// prettier-ignore
const MOTS_MODERES = [
  'ville', 'commune', 'localite', 'quartier', 'cellule', 'pays', 'zone', 'telephone', 'tel', 'whatsapp', 'date',
  'statut', 'etat', 'mode_', 'sens', 'type_', 'session', 'serie', 'niveau', 'salle', 'amphi', 'rayon', 'creneau',
  'plaque', 'immatriculation', 'lot', 'code', 'ref', 'reference', 'numero', 'num', 'matricule', 'civilite', 'sexe',
  'genre', 'pin', 'identifiant', 'kilometr', 'surface', 'superficie',
];

const LONGUEUR_OPTION_GENEREUSE = 24;

function sansAccents(texte: string): string {
  const decompose = texte.normalize('NFD');
  return decompose.replace(/[\u0300-\u036f]/g, '').toLowerCase();
}

/** The label holds `mot` as a whole word (accents and case ignored). */
function labelContientMot(libelle: string, mot: string): boolean {
  return new RegExp(`(?<![\\p{L}\\p{N}])${sansAccents(mot)}(?![\\p{L}\\p{N}])`, 'u').test(sansAccents(libelle));
}

function contientUn(cle: string, mots: readonly string[]): boolean {
  return mots.some((mot) => cle.includes(mot));
}

/** The width profile of a field: the first rule that applies. */
export function profilLargeur(champ: Pick<ChampEcrit, 'cle' | 'libelle' | 'type' | 'options' | 'court'>): ProfilLargeur {
  const cle = champ.cle.toLowerCase();
  const libelle = champ.libelle ?? '';
  if (champ.type === 'textarea' || PLEINE_LARGEUR.test(cle)) return 'pleine_largeur';
  if (CLES_COMPACTES.has(cle) || CLE_NOMBRE_DE.test(cle) || labelContientMot(libelle, 'age')) return 'compact';
  if (champ.type === 'entier' && !contientUn(cle, ENTIERS_LARGES)) return 'compact';
  if (champ.type === 'date' || champ.type === 'montant' || champ.type === 'calcule' || champ.type === 'statut') return 'modere';
  if (CLE_REFERENCE.test(cle)) return 'modere';
  if (champ.type === 'select') {
    const plusLongue = Math.max(0, ...(champ.options ?? []).map((option) => option.length));
    return plusLongue > LONGUEUR_OPTION_GENEREUSE || contientUn(cle, MOTS_LIEU) ? 'genereux' : 'modere';
  }
  if (contientUn(cle, MOTS_PERSONNE) || sansAccents(libelle).includes('nom complet')) return 'etendu';
  if (contientUn(cle, MOTS_LIEU) || labelContientMot(libelle, 'adresse')) return 'genereux';
  if (contientUn(cle, MOTS_MODERES) || ['ville', 'commune', 'localite', 'telephone'].some((mot) => labelContientMot(libelle, mot))) {
    return 'modere';
  }
  if (champ.court) return 'modere';
  return 'genereux';
}

// ---- the declaration

/** The field as written, with its nature. Every amount is counted in the organisation's currency. */
export function declarerChamp(champ: ChampEcrit): DefinitionChamp {
  const genre = genreChamp(champ.cle, champ.type);
  const place = { alignement: alignementParDefaut(champ.cle, champ.type), largeur: profilLargeur(champ) };
  const nature: NatureChamp = genre === 'montant' ? { genre, devise: 'organisation', ...place } : { genre, ...place };
  return { ...champ, nature };
}

/** The module as written, each field with its nature. */
export function declarerModule(module: ModuleEcrit): DefinitionModule {
  return { ...module, champs: module.champs.map(declarerChamp) };
}
