// Module workspace, record form, date field and CSV: what the shell and the other subsystems use.
//
// The shell renders `<EspaceModule moduleId=… contexte=… />` for the selected module, listens to its
// notifications (`onVueChange`, `onDirtyChange`, `onDonneesModifiees`), and on its back action
// dispatches the cancellable window event `velmor-back-module` (after `velmor-back-cal` when
// `calendrierOuvert()`): a cancelled event means the workspace closed one of its own sub-views.

export { EspaceModule, EVENEMENT_RETOUR_MODULE } from './EspaceModule';
export type { ContexteEspace, DroitsEspace, ProprietesEspace, VueEspace } from './contexte';
export { sourceLocale, MESSAGE_ENREGISTREMENT_ECHOUE, type SourceFiches, type ResultatSauvegarde, type ResultatSuppression } from './source';
export { enregistrerNouvellesFiches } from './enregistrementGroupe';
export { FILTRE_TOUS, normaliserRecherche, filtrerFiches, trierFiches, triApresClic, ordonnerParModification, type Tri, type SensTri } from './recherche';
export { cartesIndicateurs, fichesPourIndicateurs, type CarteIndicateur } from './indicateurs';
export { colonnesTelephone, enteteCourt, estMontantTelephone, ligneTotaux, type ColonneTelephone } from './colonnesTelephone';
export { recapitulatifWhatsApp } from './recapitulatif';
export { lireEtatListe, memoriserEtatListe, type EtatListe } from './etatListe';

export { calendrierOuvert, ChampDate, EVENEMENT_RETOUR_CALENDRIER } from '../champ-date/ChampDate';
export { FormulaireFiche } from '../formulaire/FormulaireFiche';
export { dispositionFormulaire, placementTelephone, pourcentagesLigne, profilLargeur, POIDS_PROFIL, type PlacementChamp, type ProfilLargeur } from '../formulaire/disposition';
export { validerValeurs, valeursParDefaut } from '../formulaire/valeurs';
export { cleBrouillon } from '../formulaire/brouillon';

export { echapperCsv, decouperLigneCsv } from '../csv/echappement';
export { decouperEnregistrementsCsv } from '../csv/enregistrements';
export { construireCsv, exporterCsv, nomFichierCsv, TYPE_MEDIA_CSV } from '../csv/exportCsv';
export { importerCsv, lireCsv, lireTexteCsv, MESSAGE_CSV_ILLISIBLE, MESSAGE_CSV_VIDE, MESSAGE_IMPORT_REFUSE } from '../csv/importCsv';
