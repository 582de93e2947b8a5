// The five identity fields of the business that both the first start and the settings' identity card edit,
// and what a new country does to them there.

import { paysParCode, villeApresChangementPays, type Structure } from '../../core';

export type ValeursIdentite = Pick<Structure, 'nomOrganisme' | 'paysCode' | 'villeSignature' | 'signataireFonction' | 'signataireNom'>;
export type CleIdentite = keyof ValeursIdentite;

/** What the browser may offer to fill each typed field with (its autocomplete token). */
export const REMPLISSAGE_IDENTITE: Readonly<Record<Exclude<CleIdentite, 'paysCode'>, string>> = Object.freeze({
  nomOrganisme: 'organization',
  villeSignature: 'address-level2',
  signataireFonction: 'organization-title',
  signataireNom: 'name',
});

/**
 * A country choice: the new country's code, and the signing city moved to that country's own unless the
 * owner typed another (a business that moves from Brazzaville to Abidjan no longer signs "Fait à Brazzaville").
 */
export function choisirPays(valeurs: Pick<ValeursIdentite, 'paysCode' | 'villeSignature'>, code: string): Pick<ValeursIdentite, 'paysCode' | 'villeSignature'> {
  const nouveau = paysParCode(code);
  return { paysCode: nouveau.code, villeSignature: villeApresChangementPays(valeurs.villeSignature, paysParCode(valeurs.paysCode), nouveau) };
}
