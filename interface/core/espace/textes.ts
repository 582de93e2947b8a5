// Texts of the workspace that depend on a count or a module.

import type { DefinitionModule } from '../catalogue/types';
import type { VueEspace } from './contexte';

export const MESSAGES_ESPACE = {
  chargement: 'Chargement des données locales...',
  lectureImpossible: 'Lecture des données locales impossible : réessayez en rouvrant le module.',
  creationRefusee: "Rôle Lecteur : la création d'enregistrements n'est pas autorisée.",
  modificationRefusee: "Rôle Lecteur : la modification n'est pas autorisée.",
  suppressionRefusee: "Votre rôle ne permet pas la suppression d'enregistrements.",
  suppressionRefuseeHote: 'Suppression refusée par l’appareil maître.',
  aucunResultat: 'Aucun résultat ne correspond à votre recherche ou à vos filtres.',
  whatsapp: 'WhatsApp ouvert avec le récapitulatif de la fiche.',
} as const;

export function texteNombreElements(nombre: number, exemples: boolean, lectureSeule: boolean): string {
  return `${nombre} ${nombre <= 1 ? 'élément' : 'éléments'}${exemples ? ' (exemples)' : ''}${lectureSeule ? ' · Lecture seule' : ''}`;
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
