// The four roles and the five permission flags each one grants. Any other role text, or none, is read as
// the most restricted role, "lecteur", label included: a damaged or newer account record never grants more.

import { DROITS_ROLES, type Permissions, type Role } from '../../definitions';

export type { Permissions, Role };

/** What the interface shows of each role; the rights themselves come from the shared definitions. */
const libellesRoles: Readonly<Record<Role, string>> = Object.freeze({
  proprietaire: 'Propriétaire',
  gestionnaire: 'Gestionnaire',
  operateur: 'Opérateur',
  lecteur: 'Lecteur',
});

/** The role as the rules read it: one of the four, "lecteur" for anything else. */
export function roleEffectif(role: unknown): Role {
  return typeof role === 'string' && Object.hasOwn(DROITS_ROLES, role) ? (role as Role) : 'lecteur';
}

export function permissionsDuRole(role: unknown): Permissions {
  return { ...DROITS_ROLES[roleEffectif(role)] };
}

export function libelleRole(role: unknown): string {
  return libellesRoles[roleEffectif(role)];
}

/** The roles the owner may give a collaborator, in the order offered, with the text of each choice. */
export const choixRolesCollaborateur: readonly { role: Role; libelle: string }[] = Object.freeze([
  { role: 'gestionnaire', libelle: 'Gestionnaire (écriture + suppression + audit)' },
  { role: 'operateur', libelle: 'Opérateur (saisie, sans suppression)' },
  { role: 'lecteur', libelle: 'Lecteur (consultation seule)' },
]);

export const ROLE_COLLABORATEUR_PAR_DEFAUT: Role = 'operateur';
