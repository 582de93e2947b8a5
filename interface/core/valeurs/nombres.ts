// Numbers typed into integer and amount inputs or imported from a CSV cell, and numbers read back from
// stored records.
//
// Integers and amounts are whole numbers: a FCFA amount has no cents, a duration counts whole days. What
// the user types is therefore read strictly, and anything that would have to be guessed at is refused
// rather than turned into another number: "1 500,50" is not 150 050, "0,5" is not 5, "1e3" is not 13.

const ESPACES = /[\s\u00a0\u202f]/g;

/** Most digits a typed number may have: every integer up to this length is held exactly. */
export const CHIFFRES_MAX = 15;

/** Why a typed number is refused. */
export type RefusNombre =
  /** A "," or a "." that is a decimal separator ("1,5", "1500.50"). */
  | 'decimales'
  /** Letters or signs that are not part of a number ("dix", "1e3", "1-2"). */
  | 'illisible'
  /** More than `CHIFFRES_MAX` digits. */
  | 'trop_long';

/** What a number input or cell holds. */
export type LectureNombre = { etat: 'vide' } | { etat: 'nombre'; nombre: number } | { etat: 'refuse'; motif: RefusNombre };

const VIDE: LectureNombre = { etat: 'vide' };
const refus = (motif: RefusNombre): LectureNombre => ({ etat: 'refuse', motif });

/** A "." between groups of exactly three digits separates thousands, as in "1.500.000". */
const GROUPES_POINTES = /^\d{1,3}(\.\d{3})+$/;

/**
 * Reads a whole number as the user writes it. Spaces (regular, no-break, narrow no-break) may separate
 * thousands anywhere, and so may "." between groups of three digits ("150.000" is 150000); a leading "-"
 * makes it negative. A "," is always a decimal separator, and so is a "." anywhere else: a number with a
 * fraction is refused, never rounded nor read without its separator. A value that is already a number
 * (a stored record's) is taken as it is.
 */
export function lireNombreSaisie(valeur: unknown): LectureNombre {
  if (valeur === null || valeur === undefined) return VIDE;
  if (typeof valeur === 'number') return Number.isFinite(valeur) ? { etat: 'nombre', nombre: valeur } : refus('illisible');
  const net = String(valeur).replace(ESPACES, '');
  if (net === '') return VIDE;
  const negatif = net.startsWith('-');
  const corps = negatif ? net.slice(1) : net;
  if (!/^[0-9.,]*\d[0-9.,]*$/.test(corps)) return refus('illisible');
  let chiffres: string;
  if (/^\d+$/.test(corps)) chiffres = corps;
  else if (GROUPES_POINTES.test(corps)) chiffres = corps.replace(/\./g, '');
  else return refus('decimales');
  if (chiffres.replace(/^0+/, '').length > CHIFFRES_MAX) return refus('trop_long');
  const nombre = Number(chiffres);
  return { etat: 'nombre', nombre: negatif && nombre !== 0 ? -nombre : nombre };
}

/** Message under an integer or amount input whose text is refused; an amount names its currency. */
export function messageNombreRefuse(motif: RefusNombre, type: string, devise: string): string {
  const montant = type === 'montant';
  switch (motif) {
    case 'decimales':
      return montant ? `Montant en ${devise} : saisissez un nombre entier, sans décimales.` : 'Nombre entier attendu, sans décimales.';
    case 'illisible':
      return montant ? 'Saisissez un nombre en chiffres (ex. 25 000).' : 'Saisissez un nombre en chiffres (ex. 12).';
    case 'trop_long':
      return `Nombre trop long : ${CHIFFRES_MAX} chiffres au plus.`;
  }
}

/**
 * A stored value read as a number: a finite number as it is, a text holding a number (surrounding
 * spaces allowed), anything else null. Records may carry numbers as text (CSV imports, peers), so every
 * rule that computes with a field goes through here.
 */
export function versNombre(valeur: unknown): number | null {
  if (typeof valeur === 'number') return Number.isFinite(valeur) ? valeur : null;
  if (typeof valeur !== 'string') return null;
  const texte = valeur.trim();
  if (texte === '') return null;
  const nombre = Number(texte);
  return Number.isFinite(nombre) ? nombre : null;
}

/** Digits of an integer grouped by three from the right, separated by a regular space. */
export function grouperChiffres(entierPositif: number): string {
  const chiffres = BigInt(Math.trunc(entierPositif)).toString();
  return chiffres.replace(/\B(?=(\d{3})+(?!\d))/g, ' ');
}

/**
 * What a number input shows: raw text while it has the focus (the user edits plain digits), otherwise
 * integers and amounts with their digits grouped by three ("150000" shows "150 000"); the fraction of a
 * stored number is dropped, not rounded. Text that does not read as a number is shown exactly as it was
 * typed, so that the field never shows a number it does not hold.
 */
export function formaterNombreSaisie(valeur: unknown, type: string, focalise: boolean): string {
  if (valeur === null || valeur === undefined || valeur === '') return '';
  const texte = String(valeur);
  if (focalise || (type !== 'entier' && type !== 'montant')) return texte;
  const lecture = lireNombreSaisie(valeur);
  if (lecture.etat !== 'nombre') return texte;
  return (lecture.nombre < 0 ? '-' : '') + grouperChiffres(Math.abs(lecture.nombre));
}
