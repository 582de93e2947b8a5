// Compact labels of form fields, with their hint, placeholder, tooltip and a width estimate that decides
// whether two fields may share one row on a phone.

import type { DefinitionChamp } from '../catalogue/types';
import { DEVISE_PAR_DEFAUT, deviseChamp } from './montants';

export interface DescriptionLibelle {
  /** Compact label shown by the form (followed by " *" when required) and the record sheet. */
  label: string;
  /** The field's full `libelle`. */
  labelComplet: string;
  placeholder: string;
  hint: string;
  tooltip: string;
  /** Estimated width in em of the label as the form shows it. */
  largeurEmEstimee: number;
  /** True when the field may share a phone-width row with one other field. */
  compatibleDemiColonne: boolean;
}

const LONGUEUR_AVANT_COUPURE = 24;
const LONGUEUR_MAX_LABEL = 22;
const LARGEUR_MAX_DEMI_COLONNE_EM = 8.6;
const LONGUEUR_MAX_OPTION_DEMI_COLONNE = 20;

const GROUPE_DEVISE = /\s*\(\s*(?:FCFA|XAF|XOF|CDF|USD|EUR|F CFA)\s*\)/gi;
const GROUPE_PARENTHESES = /\s*\([^()]*\)/g;
const PETITS_MOTS = ['de', 'du', 'des', 'la', 'le', 'les', "d'", "l'", 'et', 'ou', 'en', 'à', 'pour'];
const HINTS_IGNORES = ['fcfa', 'xaf', 'xof', 'cdf', 'auto'];
const TYPES_DEMI_COLONNE = ['date', 'montant', 'entier', 'calcule', 'statut'];

function premiereMajuscule(texte: string): string {
  return texte.charAt(0).toUpperCase() + texte.slice(1);
}

/** Keeps whole words up to 22 characters, then drops one trailing small word ("de", "et", …). */
function raccourcirParMots(texte: string): string {
  let garde = '';
  for (const mot of texte.split(' ')) {
    const candidat = garde === '' ? mot : `${garde} ${mot}`;
    if (candidat.length > LONGUEUR_MAX_LABEL && garde.length >= 6) break;
    garde = candidat;
  }
  if (garde.length < 5) return texte;
  const mots = garde.split(' ');
  if (mots.length > 1 && PETITS_MOTS.includes(mots[mots.length - 1].toLowerCase())) mots.pop();
  return mots.join(' ');
}

function labelCompact(labelComplet: string): string {
  let label = labelComplet.replace(GROUPE_DEVISE, '').replace(GROUPE_PARENTHESES, '');
  if (label.length > LONGUEUR_AVANT_COUPURE) {
    const coupure = label.search(/[,;:]/);
    if (coupure >= 0) label = label.slice(0, coupure).trimEnd();
  }
  label = premiereMajuscule(label);
  if (label.length > LONGUEUR_MAX_LABEL) label = raccourcirParMots(label);
  return label;
}

function premierGroupe(texte: string): string | undefined {
  return /\(([^()]*)\)/.exec(texte)?.[1].trim();
}

function hintDuChamp(champ: DefinitionChamp, labelComplet: string, labelMinuscule: string): string {
  const groupe = premierGroupe(labelComplet);
  if (groupe && !HINTS_IGNORES.includes(groupe.toLowerCase())) return premiereMajuscule(groupe);
  switch (champ.type) {
    case 'montant':
      return 'Chiffres uniquement (espaces auto)';
    case 'calcule':
      return 'Calcul automatique en temps réel';
    case 'select':
    case 'statut':
      return 'Choisir une option';
    case 'textarea':
      return 'Notes facultatives';
    default:
      return `Renseigner : ${labelMinuscule}`;
  }
}

function placeholderDuChamp(champ: DefinitionChamp, labelMinuscule: string, numeroSupport: string): string {
  if (champ.type === 'montant') return 'Ex. 25 000';
  if (champ.type === 'entier') return 'Ex. 1';
  if (champ.nature.genre === 'telephone') return `Ex. ${formaterNumeroInternational(numeroSupport)}`;
  if (champ.type === 'textarea') return 'Précisions ou notes (facultatif)';
  return `Saisir ${labelMinuscule}`;
}

/**
 * A phone number given as digits with its country code: "+CCC NN NNN NN NN" for a 9-digit national
 * number, otherwise the national number in pairs ("+225 07 00 00 00 00").
 */
export function formaterNumeroInternational(chiffres: string): string {
  const net = chiffres.replace(/\D/g, '');
  if (net.length <= 3) return net === '' ? '' : `+${net}`;
  const [indicatif, national] = [net.slice(0, 3), net.slice(3)];
  if (national.length === 9) {
    return `+${indicatif} ${national.slice(0, 2)} ${national.slice(2, 5)} ${national.slice(5, 7)} ${national.slice(7)}`;
  }
  return `+${indicatif} ${national.match(/\d{1,2}/g)!.join(' ')}`;
}

/**
 * The compact label of a field and what goes with it. `numeroSupport` is the support line's number
 * (digits, country code first), used as the example of phone fields.
 */
export function libelleChamp(champ: DefinitionChamp, devise: string = DEVISE_PAR_DEFAUT, numeroSupport = ''): DescriptionLibelle {
  const labelComplet = (champ.libelle || champ.cle).trim();
  const labelMots = labelCompact(labelComplet);
  const labelMinuscule = labelMots.toLowerCase();
  // An amount's label names its currency: "Encaissé (FCFA)".
  const deviseMontant = deviseChamp(champ, devise);
  const label = deviseMontant === null ? labelMots : `${labelMots} (${deviseMontant})`;
  const hint = hintDuChamp(champ, labelComplet, labelMinuscule);
  const largeurEmEstimee = largeurTexteEm(champ.obligatoire ? `${label} *` : label);
  const optionsCourtes = champ.type === 'select' && (champ.options ?? []).every((option) => option.length <= LONGUEUR_MAX_OPTION_DEMI_COLONNE);
  const typeCompatible = TYPES_DEMI_COLONNE.includes(champ.type) || optionsCourtes || (champ.type === 'texte' && champ.court === true);
  return {
    label,
    labelComplet,
    placeholder: placeholderDuChamp(champ, labelMinuscule, numeroSupport),
    hint,
    tooltip: `${labelComplet} — ${hint}`,
    largeurEmEstimee,
    compatibleDemiColonne: typeCompatible && largeurEmEstimee <= LARGEUR_MAX_DEMI_COLONNE_EM,
  };
}

// Character weights in hundredths of an em, by class, first matching class wins.
const LARGES = new Set(['M', 'W', '@', '#', '%']);
const MAJUSCULES_ACCENTUEES = new Set([...'ÀÂÄÇÉÈÊËÎÏÔÖÙÛÜ']);
const MOYENNES_LARGES = new Set(['m', 'w']);
const ETROITES = new Set([..."ilI1!.,;:'’|()[] "]);
const MINCES = new Set([...'frtj-/']);

function poidsCaractere(caractere: string): number {
  if (LARGES.has(caractere)) return 92;
  if ((caractere >= 'A' && caractere <= 'Z') || MAJUSCULES_ACCENTUEES.has(caractere)) return 68;
  if (MOYENNES_LARGES.has(caractere)) return 78;
  if (ETROITES.has(caractere)) return 32;
  if (MINCES.has(caractere)) return 42;
  return 56;
}

/** Estimated width of a text in em, to two decimals ("Paiement" 4.44, "Paiement *" 5.32). */
export function largeurTexteEm(texte: string): number {
  let centiemes = 0;
  for (const caractere of texte) centiemes += poidsCaractere(caractere);
  return centiemes / 100;
}
