// How one value of a record is shown in the list and on the sheet.

import { type DefinitionChamp, type Fiche, libelleFiche, texteMontant, classeStatut } from '../../core';

export function texteValeur(valeur: unknown): string {
  return valeur === null || valeur === undefined ? '' : String(valeur);
}

/**
 * What names a row's buttons to assistive technology ("Ouvrir CON-2026-0001", "Modifier …"): the value
 * of the row's first column, else the record's label.
 */
export function nomLigne(fiche: Fiche, premiereColonne: string | undefined): string {
  const premier = premiereColonne === undefined ? '' : texteValeur(fiche[premiereColonne]).trim();
  return premier !== '' ? premier : libelleFiche(fiche);
}

/** The text a list cell shows: an amount with the currency, anything else as it is (a status too). */
export function texteCellule(champ: DefinitionChamp | undefined, cle: string, fiche: Fiche, devise: string): string {
  const valeur = fiche[cle];
  return texteMontant(champ, valeur, devise) ?? texteValeur(valeur);
}

/** A status badge coloured by its text. */
export function BadgeStatut({ statut }: { statut: unknown }) {
  const texte = texteValeur(statut);
  if (texte === '') return null;
  return <span className={`velmor-badge ${classeStatut(texte)}`.trim()}>{texte}</span>;
}

/** A list cell's content: status badge, amount with the currency, or the text. */
export function ContenuCellule({ champ, cle, fiche, devise }: { champ: DefinitionChamp | undefined; cle: string; fiche: Fiche; devise: string }) {
  if (champ?.type === 'statut') return <BadgeStatut statut={fiche[cle]} />;
  return <>{texteCellule(champ, cle, fiche, devise)}</>;
}
