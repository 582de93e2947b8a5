// Records core: module catalogue, value formats, local store with its record operations, audit journal.
//
// At start-up the interface calls `ouvrirBase()` once (before reading accounts); every operation below
// uses that same connection.

export * from './catalogue/types';
export { catalogueModules, tablesModules, moduleParId, moduleParTable, estTableModule, champStatut, champDuRole, type valeurAuto, appliquerCalculs } from './catalogue/catalogue';
export type { STATUT_ANNULE, lireOperande } from './catalogue/regles';

export * from './valeurs/dates';
export { versNombre, type lireNombreSaisie, type formaterNombreSaisie } from './valeurs/nombres';
export { type DEVISE_PAR_DEFAUT, formaterMontant, estChampMontant, deviseChamp, texteMontant } from './valeurs/montants';
export { libelleChamp, type largeurTexteEm, formaterNumeroInternational, type DescriptionLibelle } from './valeurs/libelles';
export { classeStatut, type ClasseStatut } from './valeurs/statuts';
export { libelleFiche } from './valeurs/fiche';

export { uuid } from './identifiants';
export { instantIso } from './horloge';

export { ouvrirBase, type fermerBase, ecrireDansTransaction, lireDansTransaction } from './stockage/base';
export type { Base, TransactionEcriture, TransactionLecture } from './stockage/base';
export * from './stockage/schema';
export * from './stockage/types';
export { CLE_TOMBSTONES, type PLAFOND_TOMBSTONES } from './stockage/listeTombstones';
export { enregistrerFiche } from './stockage/enregistrement';
export { supprimerFiches } from './stockage/suppression';
export { lireTombstones, type fusionnerTombstones, type appliquerTombstones } from './stockage/tombstones';
export { genererExemples, effacerExemples, idExemple } from './stockage/exemples';
export { lireFiches, lireFiche } from './stockage/lecture';

export * from './journal/types';
export { ajouterJournal, verifierJournal, type lireEntreesRecentes } from './journal/journal';
export type { empreinteSha256, EMPREINTE_ORIGINE } from './journal/empreinte';

export { ChampDate } from './champ-date/ChampDate';
export { JOURS_SEMAINE, NOMS_MOIS, dateDuCalendrier, grilleMois, jourDansMois, joursDansMois, type JourCalendrier } from './champ-date/calendrier';
export type { decouperLigneCsv, echapperCsv } from './csv/echappement';
export type { decouperEnregistrementsCsv } from './csv/enregistrements';
export { type TYPE_MEDIA_CSV, type construireCsv, exporterCsv, type nomFichierCsv } from './csv/exportCsv';
export { MESSAGE_CSV_ILLISIBLE, type MESSAGE_CSV_VIDE, MESSAGE_IMPORT_REFUSE, importerCsv, type lireCsv, lireTexteCsv } from './csv/importCsv';
export type { AffichageEcran, AffichageFormulaire, CleEcran, ContexteEcran, DeclarationEcran, LibellesEntree } from './ecrans';
export { DialogueProtection } from './formulaire/DialogueProtection';
export { FormulaireFiche } from './formulaire/FormulaireFiche';
export type { cleBrouillon } from './formulaire/brouillon';
export type { POIDS_PROFIL, dispositionFormulaire, placementTelephone, pourcentagesLigne, PlacementChamp } from './formulaire/disposition';
export { enregistrerFormulaire } from './formulaire/enregistrerFormulaire';
export { changerChamp, formulaireEdition, formulaireNouveau, formulaireVide, type EtatFormulaire } from './formulaire/etatFormulaire';
export { ficheDepuisValeurs, valeursAffichees, valeursEdition, type valeursParDefaut, type validerValeurs } from './formulaire/valeurs';
export { ecranJournal } from './journal-ecran/ecran';
export { chainerEntree, lireQueueJournal } from './journal/journal';
export type { enregistrerNouvellesFiches } from './source/enregistrementGroupe';
export { MESSAGE_ENREGISTREMENT_ECHOUE, sourceLocale, type ResultatSauvegarde, type ResultatSuppression, type SourceFiches } from './source/source';
export { type signalerDonneesChangees, surDonneesChangees } from './stockage/donneesChangees';
export { type estIdCourtAppareil, idCourtAppareil } from './stockage/idAppareil';
export { fusionnerListes, lireListeTombstones } from './stockage/listeTombstones';
export { ecrireListe, lireListeStockee, magasinMeta } from './stockage/magasinTombstones';
export { ecrireCle, lireCle, lireJson, retirerCle, stockageFenetre, stockagePersistant, type StockageCleValeur } from './stockage/stockageNavigateur';
export { exigerTableModule } from './stockage/tables';
export * from './structure/pays';
export { CLE_STRUCTURE, MESSAGE_STRUCTURE_ENREGISTREE, ecrireStructure, enregistrerStructure, lireStructure, type ResultatStructure } from './structure/stockageStructure';
export * from './structure/structure';
export type { ContexteCarte, DeclarationCarte } from './cartesParametres';
