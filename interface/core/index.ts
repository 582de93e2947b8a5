// Records core: module catalogue, value formats, local store with its record operations, audit journal.
//
// At start-up the interface calls `ouvrirBase()` once (before reading accounts); every operation below
// uses that same connection.

export * from './catalogue/types';
export {
  catalogueModules,
  tablesModules,
  moduleParId,
  moduleParTable,
  estTableModule,
  champStatut,
  champDuRole,
  appliquerCalculs,
} from './catalogue/catalogue';
export * from './valeurs/dates';
export { versNombre } from './valeurs/nombres';
export { formaterMontant, estChampMontant, deviseChamp, texteMontant } from './valeurs/montants';
export { libelleChamp, formaterNumeroInternational } from './valeurs/libelles';
export { classeStatut } from './valeurs/statuts';
export { libelleFiche } from './valeurs/fiche';

export { uuid } from './identifiants';
export { instantIso } from './horloge';

export { ouvrirBase, ecrireDansTransaction, lireDansTransaction } from './stockage/base';
export type { TransactionEcriture } from './stockage/base';
export * from './stockage/schema';
export * from './stockage/types';
export { CLE_TOMBSTONES } from './stockage/listeTombstones';
export { enregistrerFiche } from './stockage/enregistrement';
export { supprimerFiches } from './stockage/suppression';
export { lireTombstones } from './stockage/tombstones';
export { genererExemples, effacerExemples, idExemple } from './stockage/exemples';
export { lireFiches, lireFiche } from './stockage/lecture';

export * from './journal/types';
export { ajouterJournal, verifierJournal } from './journal/journal';
export { ChampDate } from './champ-date/ChampDate';
export { JOURS_SEMAINE, NOMS_MOIS, dateDuCalendrier, grilleMois, jourDansMois, joursDansMois, type JourCalendrier } from './champ-date/calendrier';
export { exporterCsv } from './csv/exportCsv';
export { MESSAGE_CSV_ILLISIBLE, MESSAGE_IMPORT_REFUSE, importerCsv, lireTexteCsv } from './csv/importCsv';
export type { AffichageEcran, AffichageFormulaire, CleEcran, ContexteEcran, DeclarationEcran } from './ecrans';
export { DialogueProtection } from './formulaire/DialogueProtection';
export { FormulaireFiche } from './formulaire/FormulaireFiche';
export { enregistrerFormulaire } from './formulaire/enregistrerFormulaire';
export { changerChamp, formulaireEdition, formulaireNouveau, formulaireVide, type EtatFormulaire } from './formulaire/etatFormulaire';
export { ficheDepuisValeurs, valeursAffichees, valeursEdition } from './formulaire/valeurs';
export { ecranJournal } from './journal-ecran/ecran';
export { chainerEntree, lireQueueJournal } from './journal/journal';
export { MESSAGE_ENREGISTREMENT_ECHOUE, sourceLocale, type SourceFiches } from './source/source';
export { surDonneesChangees } from './stockage/donneesChangees';
export { idCourtAppareil } from './stockage/idAppareil';
export { fusionnerListes, lireListeTombstones } from './stockage/listeTombstones';
export { ecrireListe, lireListeStockee, magasinMeta } from './stockage/magasinTombstones';
export { ecrireCle, lireCle, lireJson, retirerCle, stockageFenetre, stockagePersistant, type StockageCleValeur } from './stockage/stockageNavigateur';
export { exigerTableModule } from './stockage/tables';
export * from './structure/pays';
export { CLE_STRUCTURE, MESSAGE_STRUCTURE_ENREGISTREE, ecrireStructure, enregistrerStructure, lireStructure } from './structure/stockageStructure';
export * from './structure/structure';
export type { ContexteCarte, DeclarationCarte } from './cartesParametres';
