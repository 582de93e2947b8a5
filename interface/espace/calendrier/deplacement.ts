// Moving a post to another day: the edit the form would make by changing the date alone, saved through
// the same record sink (a new version and a journal entry on this device; a mutation with its base
// version in a collaborator's browser). As with a save from the form, a moved example becomes an
// ordinary record.

import {
  type DefinitionModule,
  type Fiche,
  ficheDepuisValeurs,
  valeursAffichees,
  valeursEdition,
  MESSAGE_ENREGISTREMENT_ECHOUE,
  type SourceFiches,
  validerDateFr,
  versNombre,
} from '../../core';
import { MESSAGES_ESPACE } from '../textes';
import type { ChampsCalendrier } from './posts';

export type IssueDeplacement =
  /** Nothing to save: the post is already on that day. */
  | { type: 'inchange' }
  /** Refused before anything was sent: the role, or a date that does not exist. */
  | { type: 'refus'; message: string }
  | { type: 'echec'; message: string; conflit: boolean }
  | { type: 'succes'; message: string; fiche?: Fiche };

export function messageDeplacement(code: unknown, date: string): string {
  const nom = String(code ?? '').trim();
  return `Modifications enregistrées : publication ${nom ? `${nom} ` : ''}déplacée au ${date}.`;
}

export async function deplacerPost(
  module: DefinitionModule,
  champs: ChampsCalendrier,
  fiche: Readonly<Fiche>,
  date: string,
  options: { peutEcrire: boolean; source: SourceFiches },
): Promise<IssueDeplacement> {
  if (!options.peutEcrire) return { type: 'refus', message: MESSAGES_ESPACE.modificationRefusee };
  const nouvelle = date.trim();
  const controle = validerDateFr(nouvelle);
  if (!controle.valide) return { type: 'refus', message: controle.erreur ?? MESSAGE_ENREGISTREMENT_ECHOUE };
  if (String(fiche[champs.date] ?? '').trim() === nouvelle) return { type: 'inchange' };

  const valeurs = valeursAffichees(module, { ...valeursEdition(module, fiche), [champs.date]: nouvelle });
  const deplacee = ficheDepuisValeurs(module, valeurs, String(fiche.id));
  const version = versNombre(fiche.version_enregistrement);
  const resultat = await options.source.sauvegarderFiche(module.table, deplacee, version && version > 0 ? version : 1);
  if (!resultat.ok) return { type: 'echec', message: resultat.message || MESSAGE_ENREGISTREMENT_ECHOUE, conflit: resultat.conflit === true };
  return { type: 'succes', message: resultat.message || messageDeplacement(fiche[champs.code], nouvelle), fiche: resultat.fiche };
}
