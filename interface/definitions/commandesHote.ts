// The native host's commands as the interface may call them: each command's name, its named arguments with
// their kinds, and the kind of its result. They are written in definitions/partagees.json ("commandes_hote"),
// which the host's command table is tested against. A JSON import gives TypeScript the names but widens
// the kinds to plain strings, so the kinds are declared once more here; the compiler holds the names of
// this declaration to the file's, and commandesHote.test.ts holds its kinds to the file's.

import definitions from '../../definitions/partagees.json';

/** Kinds of an argument, as the host checks them. */
interface ValeursArguments {
  /** A JSON string. */
  texte: string;
  /** JSON true or false. */
  booleen: boolean;
  /** A JSON integer from 0 to 65535. */
  port: number;
}

/** Kinds of a result, as the bridge hands it over. */
interface ValeursResultats {
  /** The command gives nothing back. */
  rien: null;
  /** Always a text (a path, a count). */
  texte: string;
  /** A text, or nothing (say, no key kept). */
  texte_ou_rien: string | null;
  /** One JSON document as text, which the caller reads. */
  json: string;
}

export type GenreArgument = keyof ValeursArguments;
export type GenreResultat = keyof ValeursResultats;

type CommandesDuFichier = typeof definitions.commandes_hote;

/** The file's commands, each with the file's argument names; extra or missing names do not compile. */
type FormeDuFichier = {
  readonly [C in keyof CommandesDuFichier]: {
    readonly arguments: { readonly [A in keyof CommandesDuFichier[C]['arguments']]: GenreArgument };
    readonly resultat: GenreResultat;
  };
};

export const COMMANDES_HOTE = {
  enregistrer_fichier_local: {
    arguments: { dossierApp: 'texte', nomFichier: 'texte', contenuBase64: 'texte', ouvrirApres: 'booleen' },
    resultat: 'texte',
  },
  ouvrir_url_externe: { arguments: { url: 'texte' }, resultat: 'rien' },
  demarrer_serveur_wifi: { arguments: { port: 'port', snapshotJson: 'texte' }, resultat: 'json' },
  arreter_serveur_wifi: { arguments: {}, resultat: 'rien' },
  etat_serveur_wifi: { arguments: {}, resultat: 'json' },
  maj_snapshot_wifi: { arguments: { snapshotJson: 'texte' }, resultat: 'json' },
  tirer_mutations_wifi: { arguments: {}, resultat: 'json' },
  revoquer_session_wifi: { arguments: { token: 'texte' }, resultat: 'rien' },
  dossier_sauvegardes_auto_defaut: { arguments: {}, resultat: 'texte' },
  ecrire_sauvegarde_auto: { arguments: { dossier: 'texte', nomFichier: 'texte', contenuBase64: 'texte' }, resultat: 'texte' },
  lister_sauvegardes_auto: { arguments: { dossier: 'texte' }, resultat: 'json' },
  // The bridge's arguments have no list kind: the names travel as one JSON array text.
  supprimer_sauvegardes_auto: { arguments: { dossier: 'texte', noms: 'texte' }, resultat: 'texte' },
  enregistrer_cle_sauvegarde_auto: { arguments: { contenu: 'texte' }, resultat: 'rien' },
  lire_cle_sauvegarde_auto: { arguments: {}, resultat: 'texte_ou_rien' },
  effacer_cle_sauvegarde_auto: { arguments: {}, resultat: 'rien' },
} as const satisfies FormeDuFichier;

type Contrat = typeof COMMANDES_HOTE;

/** A host command's name. */
export type CommandeHote = keyof Contrat;

/** The named arguments of command `C`, each of the type its kind says. */
export type ArgumentsHote<C extends CommandeHote> = {
  [A in keyof Contrat[C]['arguments']]: ValeursArguments[Contrat[C]['arguments'][A] & GenreArgument];
};

/** What command `C` gives back when it succeeds. */
export type ResultatHote<C extends CommandeHote> = ValeursResultats[Contrat[C]['resultat']];
