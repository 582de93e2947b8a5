// Records core: module catalogue, value formats, local store with its record operations, audit journal.
//
// At start-up the interface calls `ouvrirBase()` once (before reading accounts); every operation below
// uses that same connection.

export * from './catalogue/types';
export { catalogueModules, tablesModules, moduleParId, moduleParTable, estTableModule, champStatut, valeurAuto, appliquerCalculs } from './catalogue/catalogue';
export { STATUT_ANNULE, lireOperande } from './catalogue/regles';

export * from './valeurs/dates';
export { versNombre, lireNombreSaisie, formaterNombreSaisie } from './valeurs/nombres';
export { DEVISE_PAR_DEFAUT, formaterMontant, estChampMontant } from './valeurs/montants';
export { libelleChamp, largeurTexteEm, formaterNumeroInternational, type DescriptionLibelle } from './valeurs/libelles';
export { classeStatut, type ClasseStatut } from './valeurs/statuts';
export { libelleFiche } from './valeurs/fiche';

export { uuid } from './identifiants';
export { instantIso } from './horloge';

export { ouvrirBase, fermerBase, ecrireDansTransaction, lireDansTransaction } from './stockage/base';
export type { Base, TransactionEcriture, TransactionLecture } from './stockage/base';
export * from './stockage/schema';
export * from './stockage/types';
export { CLE_TOMBSTONES, PLAFOND_TOMBSTONES } from './stockage/listeTombstones';
export { enregistrerFiche } from './stockage/enregistrement';
export { supprimerFiches } from './stockage/suppression';
export { lireTombstones, fusionnerTombstones, appliquerTombstones } from './stockage/tombstones';
export { genererExemples, effacerExemples, idExemple } from './stockage/exemples';
export { lireFiches, lireFiche } from './stockage/lecture';

export * from './journal/types';
export { ajouterJournal, verifierJournal, lireEntreesRecentes } from './journal/journal';
export { empreinteSha256, EMPREINTE_ORIGINE } from './journal/empreinte';
