// The phone list: at most three columns, with short headers, their alignment, and the totals row.

import { champStatut, type DefinitionChamp, type DefinitionModule, type Fiche, estChampMontant, formaterMontant, versNombre } from '../../core';
import { natureColonne, type NatureColonne } from './natureColonne';

export type Alignement = 'gauche' | 'centre' | 'droite';

/** One column of a list, desktop or phone. */
export interface ColonneListe {
  cle: string;
  /** Header text: the field's label on the desktop, its short form on a phone. */
  entete: string;
  alignement: Alignement;
  /** What the column holds: how wide it is drawn and whether it may be cut short. */
  nature: NatureColonne;
  /** Summed in the phone's totals row (the desktop list has none). */
  estMontant: boolean;
}

export type ColonneTelephone = ColonneListe;

/** Short header of a phone column, from the field's full label. */
export function enteteCourt(libelle: string): string {
  const label = libelle.replace(/\s*\([^()]*\)/g, '').trim();
  const minuscule = label.toLowerCase();
  if (/^num[eé]ro/.test(minuscule) || minuscule.includes('n°')) return 'Réf.';
  if (minuscule.startsWith('statut')) return 'Statut';
  if (minuscule.startsWith('date')) return 'Date';
  if (minuscule.startsWith('montant')) return 'Montant';
  if (label.length <= 13) return label;
  const premierMot = label.split(/\s+/)[0];
  if (premierMot.length >= 4 && premierMot.length <= 13) return premierMot;
  return label.slice(0, 12);
}

/** Amounts and integers to the right, statuses and dates centred, anything else to the left. */
export function alignementChamp(champ: DefinitionChamp | undefined): Alignement {
  if (!champ) return 'gauche';
  if (estChampMontant(champ) || champ.type === 'entier') return 'droite';
  if (champ.type === 'statut' || champ.type === 'date') return 'centre';
  return 'gauche';
}

/** The columns of the phone list, in the order shown. */
export function colonnesTelephone(module: DefinitionModule): ColonneTelephone[] {
  const champ = (cle: string) => module.champs.find((candidat) => candidat.cle === cle);
  const colonnes = module.colonnes;
  if (colonnes.length === 0) return [];
  const statut = champStatut(module);
  const s = colonnes.find((cle) => statut !== undefined && cle === statut.cle);
  const a = colonnes.find((cle, position) => position > 0 && estChampMontant(champ(cle)));
  const cible = s !== undefined ? 2 : 3;

  const prises = [colonnes[0]];
  for (const cle of colonnes.slice(1)) {
    if (prises.length >= cible) break;
    if (cle === s || cle === a) continue;
    prises.push(cle);
  }
  if (a !== undefined && !prises.includes(a)) {
    if (prises.length < cible) prises.push(a);
    else if (prises.length >= 2) prises[prises.length - 1] = a;
  }
  if (s !== undefined && !prises.includes(s)) prises.push(s);

  return prises.map((cle, position) => {
    const definition = champ(cle);
    return {
      cle,
      entete: enteteCourt(definition?.libelle ?? cle),
      alignement: alignementChamp(definition),
      nature: natureColonne(definition, position),
      estMontant: estChampMontant(definition),
    };
  });
}

/**
 * The totals row under the phone list: "Total (<n>)" then, per amount column, the sum of the listed
 * values to the cent (unreadable values skipped). None when the list is empty or no column is an amount.
 */
export function ligneTotaux(colonnes: readonly ColonneTelephone[], listees: readonly Fiche[], devise: string): string[] | null {
  if (listees.length === 0 || !colonnes.some((colonne) => colonne.estMontant)) return null;
  return colonnes.map((colonne, position) => {
    if (colonne.estMontant) {
      let somme = 0;
      for (const fiche of listees) somme += versNombre(fiche[colonne.cle]) ?? 0;
      return formaterMontant(Math.round(somme * 100) / 100, devise);
    }
    return position === 0 ? `Total (${listees.length})` : '';
  });
}
