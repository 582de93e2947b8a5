// What the interface and the native host must agree on, read from the one file both sides build from
// (definitions/partagees.json at the project's root; the host embeds the same file). Change a value there,
// never here.

import definitions from '../../definitions/partagees.json';

/** The four roles. */
export type Role = keyof typeof definitions.roles;

/** The five permission flags a role grants. */
export interface Permissions {
  peutEcrire: boolean;
  peutSupprimer: boolean;
  peutGererEquipe: boolean;
  peutGererParametres: boolean;
  peutVoirAudit: boolean;
}

/** Product identity: name, version, package identifier, publisher. */
export const PRODUIT: Readonly<{ nom: string; version: string; identifiant: string; editeur: string }> = Object.freeze({ ...definitions.produit });

/** The five module tables, by module id. */
export const TABLES_MODULES: Readonly<Record<'module1' | 'module2' | 'module3' | 'module4' | 'module5', string>> = Object.freeze({
  ...definitions.tables_modules,
});

/** The permission flags of each role; the host reads the same rights for collaborators' changes. */
export const DROITS_ROLES: Readonly<Record<Role, Readonly<Permissions>>> = Object.freeze({ ...definitions.roles });

/** Host name of WhatsApp's click-to-chat service: links are "https://" + this + "/" + number. */
export const HOTE_WHATSAPP: string = definitions.whatsapp.hote;

/** International number of the support line, digits only: the recipient when the caller gives none. */
export const NUMERO_SUPPORT: string = definitions.whatsapp.numero_support;

/**
 * Who issues the training titles and speaks on the about screen: the maker, not the user's organisation.
 * Build-time texts; the maker word is `PRODUIT.editeur` and the support line `NUMERO_SUPPORT`.
 */
export const EDITEUR: Readonly<{ slogan: string; ville: string; fonctionSignataire: string; nomSignataire: string; portail: string }> = Object.freeze({
  slogan: definitions.editeur.slogan,
  ville: definitions.editeur.ville,
  fonctionSignataire: definitions.editeur.fonction_signataire,
  nomSignataire: definitions.editeur.nom_signataire,
  portail: definitions.editeur.portail,
});
