// Module workspace, record form, date field and CSV: what the shell and the other subsystems use.
//
// The shell renders `<EspaceModule moduleId=… contexte=… />` for the selected module inside the frame's
// back stack (`FournisseurPileRetour`), and listens to its notifications (`onVueChange`,
// `onDirtyChange`, `onDonneesModifiees`). Whatever the workspace has open — an open date calendar, a
// dialog, a menu, the record form or sheet — registers its closer on that stack, so a back request
// closes it before the frame walks its history.

export { EspaceModule } from './EspaceModule';
export type { ContexteEspace, DroitsEspace, ProprietesEspace, VueEspace } from './contexte';
export { sourceLocale, MESSAGE_ENREGISTREMENT_ECHOUE, type SourceFiches, type ResultatSauvegarde, type ResultatSuppression } from '../source/source';
export { enregistrerNouvellesFiches } from '../source/enregistrementGroupe';
export { FILTRE_TOUS, normaliserRecherche, filtrerFiches, trierFiches, triApresClic, ordonnerParModification, type Tri, type SensTri } from './recherche';
export { cartesIndicateurs, fichesPourIndicateurs, type CarteIndicateur } from './indicateurs';
export { colonnesTelephone, enteteCourt, estMontantTelephone, ligneTotaux, type ColonneTelephone } from './colonnesTelephone';
export { recapitulatifWhatsApp } from './recapitulatif';
export { lireEtatListe, memoriserEtatListe, type EtatListe } from './etatListe';

export { ChampDate } from '../champ-date/ChampDate';
export { FormulaireFiche } from '../formulaire/FormulaireFiche';
export { dispositionFormulaire, placementTelephone, pourcentagesLigne, profilLargeur, POIDS_PROFIL, type PlacementChamp, type ProfilLargeur } from '../formulaire/disposition';
export { validerValeurs, valeursParDefaut } from '../formulaire/valeurs';
export { cleBrouillon } from '../formulaire/brouillon';

export { echapperCsv, decouperLigneCsv } from '../csv/echappement';
export { decouperEnregistrementsCsv } from '../csv/enregistrements';
export { construireCsv, exporterCsv, nomFichierCsv, TYPE_MEDIA_CSV } from '../csv/exportCsv';
export { importerCsv, lireCsv, lireTexteCsv, MESSAGE_CSV_ILLISIBLE, MESSAGE_CSV_VIDE, MESSAGE_IMPORT_REFUSE } from '../csv/importCsv';
