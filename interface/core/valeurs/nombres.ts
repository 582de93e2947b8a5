// Numbers typed into integer and amount inputs, and numbers read back from stored records.

const ESPACES = /[ \u00a0\u202f]/g;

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
 * Reads what the user typed in a number input. Spaces (regular, no-break, narrow no-break) are ignored
 * and the first "," is a decimal point. Without `decimal`, only digits and "-" are kept, so "12,5" in an
 * integer or amount field reads 125. Returns empty text when nothing readable remains.
 */
export function lireNombreSaisie(texte: unknown, decimal: boolean): number | '' {
  if (texte === null || texte === undefined) return '';
  const net = String(texte).replace(ESPACES, '').replace(',', '.');
  const garde = net.replace(decimal ? /[^0-9.-]/g : /[^0-9-]/g, '');
  if (garde === '' || garde === '-' || garde === '.' || garde === '-.') return '';
  const nombre = Number(garde);
  return Number.isFinite(nombre) ? nombre : '';
}

/**
 * What a number input shows: raw text while it has the focus (the user edits plain digits), otherwise
 * integers and amounts with their digits grouped by three ("150000" shows "150 000"); the fraction is
 * dropped, not rounded. Text that is not a number is shown as it was.
 */
export function formaterNombreSaisie(valeur: unknown, type: string, focalise: boolean): string {
  if (valeur === null || valeur === undefined || valeur === '') return '';
  const texte = String(valeur);
  if (focalise) return texte;
  const net = texte.replace(ESPACES, '').replace(',', '.');
  const nombre = net === '' ? NaN : Number(net);
  if (!Number.isFinite(nombre)) return texte;
  if (type !== 'entier' && type !== 'montant') return texte;
  return (nombre < 0 ? '-' : '') + grouperChiffres(Math.abs(nombre));
}
