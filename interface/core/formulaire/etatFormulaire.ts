// State of the record form while it is shown, and its transitions.

import type { DefinitionModule, Fiche } from '../catalogue/types';
import { versNombre } from '../valeurs/nombres';
import { estVide } from '../valeurs/vide';
import { ecrireBrouillon, effacerBrouillon, lireBrouillon } from './brouillon';
import { valeursAffichees, valeursEdition, valeursNouvelleFiche, verifierChamp, type Valeurs } from './valeurs';

export interface EtatFormulaire {
  valeurs: Valeurs;
  /** Id of the edited record; null for a new record. */
  idEdition: string | null;
  /** Version the edit started from (1 when the record has none); null for a new record. */
  versionBase: number | null;
  /** Messages of the last save attempt, by field key, each kept until its field passes its check. */
  erreurs: Record<string, string>;
  /** Number of save attempts so far: fields drop their own checks when it changes. */
  tentative: number;
  /** Changed since opened. */
  modifie: boolean;
  /** The unsaved-changes dialog is open. */
  protection: boolean;
  /**
   * A new record's form that opened over values of an earlier, unsaved form (its draft): the form says
   * so, since those values, an old code among them, would otherwise look like the defaults.
   */
  brouillonRestaure: boolean;
}

/** A new record's form: the module's draft over the defaults. */
export function formulaireNouveau(module: DefinitionModule, formation: boolean, maintenant: Date): EtatFormulaire {
  const brouillon = lireBrouillon(module.id, formation);
  return {
    valeurs: valeursNouvelleFiche(module, brouillon, maintenant),
    idEdition: null,
    versionBase: null,
    erreurs: {},
    tentative: 0,
    modifie: false,
    protection: false,
    brouillonRestaure: brouillon !== null && module.champs.some((champ) => !estVide(brouillon[champ.cle])),
  };
}

/** Drops the module's draft and starts a new record's form from the defaults (a new code, today's dates). */
export function formulaireVide(module: DefinitionModule, formation: boolean, maintenant: Date): EtatFormulaire {
  effacerBrouillon(module.id, formation);
  return formulaireNouveau(module, formation, maintenant);
}

/** An edit form of a stored record. Drafts are neither read nor written while editing. */
export function formulaireEdition(module: DefinitionModule, fiche: Readonly<Fiche>): EtatFormulaire {
  const version = versNombre(fiche.version_enregistrement);
  return {
    valeurs: valeursEdition(module, fiche),
    idEdition: String(fiche.id),
    versionBase: version && version > 0 ? version : 1,
    erreurs: {},
    tentative: 0,
    modifie: false,
    protection: false,
    brouillonRestaure: false,
  };
}

/**
 * The save attempt's messages that still hold for these values: a field that now passes the save's own
 * check loses its message at once (the user sees the fix taken), one still wrong keeps it until the next
 * save. Every shown field is checked, computed ones included, since a change may change them too.
 */
export function erreursRestantes(module: DefinitionModule, valeurs: Readonly<Valeurs>, erreurs: Readonly<Record<string, string>>): Record<string, string> {
  const cles = Object.keys(erreurs);
  if (cles.length === 0) return erreurs;
  const affichees = valeursAffichees(module, valeurs);
  const restantes: Record<string, string> = {};
  for (const cle of cles) {
    const champ = module.champs.find((candidat) => candidat.cle === cle);
    if (!champ || verifierChamp(champ, affichees[cle]) !== undefined) restantes[cle] = erreurs[cle];
  }
  return restantes;
}

/**
 * One field changed: stored, the form becomes dirty, a new record's draft is written, and the save
 * attempt's messages that the change settled are dropped.
 */
export function changerChamp(module: DefinitionModule, formation: boolean, etat: EtatFormulaire, cle: string, valeur: unknown): EtatFormulaire {
  const valeurs = { ...etat.valeurs, [cle]: valeur };
  if (etat.idEdition === null) ecrireBrouillon(module.id, formation, valeurs);
  return { ...etat, valeurs, erreurs: erreursRestantes(module, valeurs, etat.erreurs), modifie: true };
}
