// Texts of the workspace that depend on a count or a module.

import type { DefinitionModule } from '../core';
import type { VueEspace } from './contexte';
import type { SensTri } from './liste/recherche';

export const MESSAGES_ESPACE = {
  chargement: 'Chargement des données locales...',
  lectureImpossible: 'Lecture des données locales impossible : réessayez en rouvrant le module.',
  creationRefusee: "Rôle Lecteur : la création d'enregistrements n'est pas autorisée.",
  modificationRefusee: "Rôle Lecteur : la modification n'est pas autorisée.",
  suppressionRefusee: "Votre rôle ne permet pas la suppression d'enregistrements.",
  suppressionRefuseeHote: "Suppression refusée par l'appareil maître.",
  aucunResultat: 'Aucun résultat ne correspond à votre recherche ou à vos filtres.',
  whatsapp: 'WhatsApp ouvert avec le récapitulatif de la fiche.',
  whatsappEchec: "WhatsApp n'a pas pu s'ouvrir sur cet ordinateur : copiez le récapitulatif ci-dessous et collez-le dans votre conversation.",
} as const;

export type Disposition = 'bureau' | 'telephone';

/** The sorted column's header ends with its direction. */
export const MARQUES_TRI: Record<Disposition, Record<SensTri, string>> = {
  bureau: { asc: ' [A-Z]', desc: ' [Z-A]' },
  telephone: { asc: ' ▲', desc: ' ▼' },
};

/** The badge that starts the first cell of an example record. */
export const BADGES_EXEMPLE: Record<Disposition, string> = { bureau: 'EXEMPLE', telephone: 'EX' };

function exemples(nombre: number): string {
  return `${nombre} ${nombre <= 1 ? 'exemple' : 'exemples'}`;
}

/**
 * The count under the module's name: every listed record, examples included. When examples and real
 * records are mixed it says how many are examples, since the indicators leave those out.
 */
export function texteNombreElements(nombre: number, nombreExemples: number, lectureSeule: boolean): string {
  const tousExemples = nombre > 0 && nombreExemples === nombre;
  const melange = nombreExemples > 0 && nombreExemples < nombre;
  return (
    `${nombre} ${nombre <= 1 ? 'élément' : 'éléments'}` +
    (tousExemples ? ' (exemples)' : '') +
    (melange ? ` · dont ${exemples(nombreExemples)}` : '') +
    (lectureSeule ? ' · Lecture seule' : '')
  );
}

/**
 * The caption under the indicator cards, only when the listed records mix examples and real ones (the
 * cards then count the real ones only); empty otherwise.
 */
export function texteIndicateursHorsExemples(nombre: number, nombreExemples: number): string {
  if (nombreExemples <= 0 || nombreExemples >= nombre) return '';
  return `Indicateurs calculés hors exemples (${exemples(nombreExemples)} ${nombreExemples <= 1 ? 'listé' : 'listés'}).`;
}

export function texteSuppressionFaite(nombre: number): string {
  return `${nombre} élément(s) supprimé(s) définitivement.`;
}

export function texteSelection(nombre: number): string {
  return `${nombre} élément(s) sélectionné(s)`;
}

export function texteAucunElement(module: DefinitionModule): string {
  return `Aucun élément enregistré dans ${module.nom}.`;
}

/** Title of the shell's contextual bar for the shown sub-view. */
export function titreVue(module: DefinitionModule, vue: VueEspace, edition: boolean): string {
  if (vue === 'formulaire') return `${edition ? 'Modifier' : 'Nouveau'} — ${module.objetCentral}`;
  if (vue === 'fiche') return `Fiche — ${module.objetCentral}`;
  return module.nom;
}
