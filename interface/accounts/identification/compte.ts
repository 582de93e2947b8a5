// Account records of the `comptes` table and how they are read back.

import { lireDansTransaction, TABLE_COMPTES } from '../../core';
import type { Role } from './roles';

export interface Compte {
  /** Random UUID v4. */
  id: string;
  /** Login name; matched ignoring case. The owner's keeps its case, a collaborator's is lower case. */
  identifiant: string;
  /** Copy of the identifier at creation. */
  nom_affiche: string;
  /** Name shown in banners, tables and messages. */
  nom_complet: string;
  /** One of the four roles; any other text is read as "lecteur" by the permission rules. */
  role: Role | string;
  /** 32 lower-case hexadecimal characters; one salt for both hashes of the account. */
  sel_hex: string;
  pin_hash_hex: string;
  /** Collaborators only. */
  mot_de_passe_hash_hex?: string;
  /** False once revoked. */
  actif: boolean;
  /** Collaborators only: the initial credentials must be replaced at the first network sign-in. */
  premier_acces?: boolean;
  /** Collaborators only; may be empty. */
  telephone_whatsapp?: string;
  /** ISO 8601 UTC with milliseconds. */
  cree_le: string;
}

function texte(valeur: unknown): string {
  return typeof valeur === 'string' ? valeur : valeur === undefined || valeur === null ? '' : String(valeur);
}

/**
 * An account record as the interface uses it. Records also arrive from the LAN server; one with a missing
 * or wrongly typed text field must not break the start or the unlock screen, so text fields read as text.
 * The role is kept as stored: the permission rules read an unknown role as "lecteur". Only an explicit
 * `false` revokes.
 */
export function compteLu(brut: unknown): Compte {
  const source = (brut && typeof brut === 'object' ? brut : {}) as Record<string, unknown>;
  return {
    ...(source as Partial<Compte>),
    id: texte(source.id),
    identifiant: texte(source.identifiant),
    nom_affiche: texte(source.nom_affiche),
    nom_complet: texte(source.nom_complet),
    role: texte(source.role),
    sel_hex: texte(source.sel_hex),
    pin_hash_hex: texte(source.pin_hash_hex),
    actif: source.actif !== false,
    cree_le: texte(source.cree_le),
  };
}

/**
 * Every account of the store, oldest first. Keys are random, so key order would put a collaborator before
 * the owner about half the time, and the unlock screen offers the first active account: creation order
 * keeps the owner, made at the first start, at the head of every list.
 */
export async function lireComptes(): Promise<Compte[]> {
  const bruts = await lireDansTransaction([TABLE_COMPTES], (transaction) => transaction.objectStore(TABLE_COMPTES).getAll());
  // ISO 8601 UTC instants compare as text; the id settles equal instants so the order never changes.
  return bruts.map(compteLu).sort((a, b) => a.cree_le.localeCompare(b.cree_le) || a.id.localeCompare(b.id));
}

/** Identifiers are compared ignoring case (and surrounding blanks). */
export function memeIdentifiant(a: string, b: string): boolean {
  return a.trim().toLowerCase() === b.trim().toLowerCase();
}

/** The account with this identifier, active or not, ignoring case. */
export function compteParIdentifiant(comptes: readonly Compte[], identifiant: string): Compte | undefined {
  return comptes.find((compte) => memeIdentifiant(compte.identifiant, identifiant));
}
