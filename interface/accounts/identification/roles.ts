// The four roles and the five permission flags each one grants. Any other role text, or none, is read as
// the most restricted role, "lecteur", label included: a damaged or newer account record never grants more.

export type Role = 'proprietaire' | 'gestionnaire' | 'operateur' | 'lecteur';

export interface Permissions {
  peutEcrire: boolean;
  peutSupprimer: boolean;
  peutGererEquipe: boolean;
  peutGererParametres: boolean;
  peutVoirAudit: boolean;
}

interface DefinitionRole {
  libelle: string;
  permissions: Permissions;
}

const roles: Readonly<Record<Role, DefinitionRole>> = Object.freeze({
  proprietaire: {
    libelle: 'Propriétaire',
    permissions: { peutEcrire: true, peutSupprimer: true, peutGererEquipe: true, peutGererParametres: true, peutVoirAudit: true },
  },
  gestionnaire: {
    libelle: 'Gestionnaire',
    permissions: { peutEcrire: true, peutSupprimer: true, peutGererEquipe: false, peutGererParametres: false, peutVoirAudit: true },
  },
  operateur: {
    libelle: 'Opérateur',
    permissions: { peutEcrire: true, peutSupprimer: false, peutGererEquipe: false, peutGererParametres: false, peutVoirAudit: false },
  },
  lecteur: {
    libelle: 'Lecteur',
    permissions: { peutEcrire: false, peutSupprimer: false, peutGererEquipe: false, peutGererParametres: false, peutVoirAudit: false },
  },
});

/** The role as the rules read it: one of the four, "lecteur" for anything else. */
export function roleEffectif(role: unknown): Role {
  return typeof role === 'string' && Object.hasOwn(roles, role) ? (role as Role) : 'lecteur';
}

export function permissionsDuRole(role: unknown): Permissions {
  return { ...roles[roleEffectif(role)].permissions };
}

export function libelleRole(role: unknown): string {
  return roles[roleEffectif(role)].libelle;
}

/** The roles the owner may give a collaborator, in the order offered, with the text of each choice. */
export const choixRolesCollaborateur: readonly { role: Role; libelle: string }[] = Object.freeze([
  { role: 'gestionnaire', libelle: 'Gestionnaire (écriture + suppression + audit)' },
  { role: 'operateur', libelle: 'Opérateur (saisie, sans suppression)' },
  { role: 'lecteur', libelle: 'Lecteur (consultation seule)' },
]);

export const ROLE_COLLABORATEUR_PAR_DEFAUT: Role = 'operateur';
