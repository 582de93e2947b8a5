// The WhatsApp summary of one record, and who it goes to.
//
// The summary is a bold title line, then one line per filled field. It goes to the record's own number
// when the record has one (a contact's "WhatsApp / Tél."), written as WhatsApp wants it: the international
// number in digits. Otherwise it goes to nobody in particular and the user picks the conversation:
// a client's details never leave for a number the user did not choose.

import { type DefinitionChamp, type DefinitionModule, type Fiche, texteMontant } from '../../core';

export function recapitulatifWhatsApp(module: DefinitionModule, fiche: Readonly<Fiche>, nomOrganisme: string, devise: string): string {
  const lignes = [`*${nomOrganisme} — ${module.objetCentral}*`];
  for (const champ of module.champs) {
    const valeur = fiche[champ.cle];
    if (valeur === null || valeur === undefined || String(valeur).trim() === '') continue;
    const texte = texteMontant(champ, valeur, devise) ?? String(valeur);
    lignes.push(`- ${champ.libelle} : ${texte}`);
  }
  return lignes.join('\n');
}

/** Fewer digits cannot make a phone number: the field holds a note ("à demander"), not a number. */
const CHIFFRES_MIN = 6;

/** The shortest national number of the supported countries (8 digits; the longest have 10). */
const CHIFFRES_NATIONAUX_MIN = 8;

/** A field that holds a phone or WhatsApp number, as its nature says. */
function estChampNumero(champ: DefinitionChamp): boolean {
  return champ.nature.genre === 'telephone';
}

/**
 * `saisie` as WhatsApp addresses it: the international number, digits only. A number written with "+"
 * or "00" is international already; a local one gets the organisation's dialling code (`indicatif`,
 * "+242") in front, unless it was typed with that code but without its "+". Null when the text holds
 * too few digits, or is local and the dialling code is unknown: better to let the user choose than to
 * guess a country.
 */
export function numeroInternational(saisie: string, indicatif?: string): string | null {
  const chiffres = saisie.replace(/[^0-9]/g, '');
  if (chiffres.length < CHIFFRES_MIN) return null;
  if (/^[\s(]*\+/.test(saisie)) return chiffres;
  if (chiffres.startsWith('00')) return chiffres.slice(2);
  const code = (indicatif ?? '').replace(/[^0-9]/g, '');
  if (code === '') return null;
  if (chiffres.startsWith(code) && chiffres.length >= code.length + CHIFFRES_NATIONAUX_MIN) return chiffres;
  return code + chiffres;
}

/**
 * The international number a record's summary goes to: that of its first number field holding one
 * (fields in definition order). Null when the module has no such field or the record left it empty:
 * WhatsApp then lets the user choose the conversation.
 */
export function destinataireRecapitulatif(module: DefinitionModule, fiche: Readonly<Fiche>, indicatif?: string): string | null {
  for (const champ of module.champs) {
    if (!estChampNumero(champ)) continue;
    const valeur = fiche[champ.cle];
    const numero = valeur === null || valeur === undefined ? null : numeroInternational(String(valeur), indicatif);
    if (numero !== null) return numero;
  }
  return null;
}
