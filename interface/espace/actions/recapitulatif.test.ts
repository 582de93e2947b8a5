// Who a record's WhatsApp summary goes to: the record's own number, as WhatsApp addresses it, or nobody in
// particular (null: the user picks the conversation).

import { describe, expect, it } from 'vitest';
import { module1 } from '../../core/catalogue/module1';
import { module4 } from '../../core/catalogue/module4';
import { declarerChamp } from '../../core/catalogue/natures';
import type { DefinitionModule, Fiche } from '../../core/catalogue/types';
import { destinataireRecapitulatif } from './recapitulatif';

/** A module of another kind: a `hotel` field is no phone number; the WhatsApp number comes second. */
const sejours: DefinitionModule = {
  ...module4,
  champs: [
    declarerChamp({ cle: 'hotel', libelle: 'Hôtel', type: 'texte' }),
    declarerChamp({ cle: 'tel_fixe', libelle: 'Tél. fixe', type: 'texte' }),
    declarerChamp({ cle: 'telephone_whatsapp', libelle: 'N° WhatsApp', type: 'texte' }),
  ],
};

describe('recipient of a record summary', () => {
  it.each<[string, DefinitionModule, Fiche, string | undefined, string | null]>([
    ['an international number', module4, { telephone: '+225 07 00 00 00 00' }, '+242', '2250700000000'],
    ['an international number in brackets', module4, { telephone: '(+33) 6 12 34 56 78' }, '+242', '33612345678'],
    ['an international number written with 00', module4, { telephone: '00225 07 00 00 00 00' }, '+242', '2250700000000'],
    ["a local number, with the organisation's code", module4, { telephone: '06 500 10 01' }, '+242', '242065001001'],
    ['a local number in another country', module4, { telephone: '77 123 45 67' }, '+221', '221771234567'],
    ['a number with its code but without "+"', module4, { telephone: '242 06 500 10 01' }, '+242', '242065001001'],
    ['a local number while the country is unknown', module4, { telephone: '06 500 10 01' }, undefined, null],
    ['no number field filled', module4, { nom_complet: 'Kanza' }, '+242', null],
    ['a number field left empty', module4, { telephone: '   ' }, '+242', null],
    ['a note instead of a number', module4, { telephone: 'à demander' }, '+242', null],
    ['too few digits to be a number', module4, { telephone: '+242 06' }, '+242', null],
    ['a module without a number field', module1, { nom_client: 'Kanza', numero_contrat: '0650010001' }, '+242', null],
    ['a word that only contains "tel"', sejours, { hotel: '06 500 10 01' }, '+242', null],
    ['the first number field holding one', sejours, { tel_fixe: '', telephone_whatsapp: '+225 05 11 22 33 44' }, '+242', '2250511223344'],
  ])('%s', (_cas, module, fiche, indicatif, attendu) => {
    expect(destinataireRecapitulatif(module, fiche, indicatif)).toBe(attendu);
  });
});
