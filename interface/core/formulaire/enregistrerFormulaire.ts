// Saving the form: the role check, the field checks, then the record handed to the sink.

import type { DefinitionModule, Fiche } from '../catalogue/types';
import { MESSAGE_ENREGISTREMENT_ECHOUE, type SourceFiches } from '../source/source';
import { effacerBrouillon } from './brouillon';
import type { EtatFormulaire } from './etatFormulaire';
import { ficheDepuisValeurs, valeursAffichees, validerValeurs } from './valeurs';

export const MESSAGE_LECTEUR_ENREGISTREMENT = 'Rôle Lecteur : enregistrement refusé (lecture seule).';
export const MESSAGE_FICHE_CREEE = 'Enregistrement créé avec succès.';
export const MESSAGE_FICHE_MODIFIEE = 'Modifications enregistrées.';

export type IssueEnregistrement =
  | { type: 'refus'; message: string }
  | { type: 'invalide'; erreurs: Record<string, string> }
  | { type: 'echec'; message: string; conflit: boolean }
  | { type: 'succes'; message: string; fiche?: Fiche };

export async function enregistrerFormulaire(
  module: DefinitionModule,
  etat: EtatFormulaire,
  options: {
    peutEcrire: boolean;
    formation: boolean;
    source: SourceFiches;
    /** The organisation's currency, named by the message of an amount typed with decimals; "FCFA" by default. */
    devise?: string;
  },
): Promise<IssueEnregistrement> {
  if (!options.peutEcrire) return { type: 'refus', message: MESSAGE_LECTEUR_ENREGISTREMENT };
  const affichees = valeursAffichees(module, etat.valeurs);
  const erreurs = validerValeurs(module, affichees, options.devise);
  if (Object.keys(erreurs).length > 0) return { type: 'invalide', erreurs };

  const nouvelle = etat.idEdition === null;
  const fiche = ficheDepuisValeurs(module, affichees, etat.idEdition ?? undefined);
  const resultat = await options.source.sauvegarderFiche(module.table, fiche, etat.versionBase ?? undefined);
  if (!resultat.ok) {
    return { type: 'echec', message: resultat.message || MESSAGE_ENREGISTREMENT_ECHOUE, conflit: resultat.conflit === true };
  }
  if (nouvelle) effacerBrouillon(module.id, options.formation);
  return {
    type: 'succes',
    message: resultat.message || (nouvelle ? MESSAGE_FICHE_CREEE : MESSAGE_FICHE_MODIFIEE),
    fiche: resultat.fiche,
  };
}
