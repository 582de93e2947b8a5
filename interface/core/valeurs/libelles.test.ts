import { describe, expect, it } from 'vitest';
import { catalogueModules, moduleParId } from '../catalogue/catalogue';
import { declarerChamp } from '../catalogue/natures';
import type { DefinitionChamp } from '../catalogue/types';
import { formaterNumeroInternational, largeurTexteEm, libelleChamp } from './libelles';

// Compact labels that differ from the full label, with the currency "FCFA"; every other field of the
// catalogue keeps its libelle. The hint is given where it is not the type's default.
const LABELS_COMPACTS: Record<string, Record<string, [string, string?]>> = {
  module1: {
    prix_unitaire: ['Honoraires / mois (FCFA)'],
    montant_total: ['Total contrat (FCFA)'],
    montant_verse: ['Encaissé (FCFA)'],
    reste_a_payer: ['Reste dû (FCFA)'],
    observations: ['Volume de posts/Reels'],
  },
  module2: {
    prix_unitaire: ['Coût prod. unit. (FCFA)'],
    montant_total: ['Total prod. (FCFA)'],
    observations: ['Légende', 'Copywriting'],
  },
  module3: {
    quantite: ['Durée', 'Jours'],
    prix_unitaire: ['Budget / jour (FCFA)'],
    montant_total: ['Budget total (FCFA)'],
    observations: ['Portée atteinte'],
  },
  module4: {
    nom_complet: ['Nom / Marque /'],
    observations: ['Ligne éditoriale'],
  },
  module5: {
    montant: ['Montant (FCFA)'],
    observations: ['Séparation stricte'],
  },
};

function hintParDefaut(champ: DefinitionChamp, label: string): string {
  switch (champ.type) {
    case 'montant':
      return 'Chiffres uniquement (espaces auto)';
    case 'calcule':
      return 'Calcul automatique en temps réel';
    case 'select':
    case 'statut':
      return 'Choisir une option';
    case 'textarea':
      return 'Notes facultatives';
    default:
      return `Renseigner : ${label.toLowerCase()}`;
  }
}

describe('libelleChamp over the whole catalogue', () => {
  const cas = catalogueModules.flatMap((module) => module.champs.map((champ) => [module.id, champ.cle, champ] as const));
  it.each(cas)('%s.%s', (moduleId, cle, champ) => {
    const [label, hint] = LABELS_COMPACTS[moduleId][cle] ?? [champ.libelle];
    const description = libelleChamp(champ, 'FCFA', '2250700000000');
    expect(description.label).toBe(label);
    expect(description.labelComplet).toBe(champ.libelle);
    const hintAttendu = hint ?? hintParDefaut(champ, label.replace(' (FCFA)', ''));
    expect(description.hint).toBe(hintAttendu);
    expect(description.tooltip).toBe(`${champ.libelle} — ${hintAttendu}`);
  });
});

describe('libelleChamp details', () => {
  const champ = (cle: string) => moduleParId('module1')!.champs.find((c) => c.cle === cle)!;
  const champ4 = (cle: string) => moduleParId('module4')!.champs.find((c) => c.cle === cle)!;

  it('uses the organisation currency for amounts', () => {
    expect(libelleChamp(champ('montant_verse'), 'XOF').label).toBe('Encaissé (XOF)');
    expect(libelleChamp(declarerChamp({ cle: 'prix', libelle: 'Prix (FCFA)', type: 'montant' }), 'EUR').label).toBe('Prix (EUR)');
  });

  it('gives placeholders by type and key', () => {
    expect(libelleChamp(champ('prix_unitaire')).placeholder).toBe('Ex. 25 000');
    expect(libelleChamp(champ('quantite')).placeholder).toBe('Ex. 1');
    expect(libelleChamp(champ('observations')).placeholder).toBe('Précisions ou notes (facultatif)');
    expect(libelleChamp(champ('nom_client')).placeholder).toBe('Saisir marque / personnalité');
    expect(libelleChamp(champ4('telephone'), 'FCFA', '2250700000000').placeholder).toBe('Ex. +225 07 00 00 00 00');
  });

  it('estimates the width of the label as shown, with " *" when required', () => {
    const paiement = libelleChamp(champ('mode_paiement'));
    expect(paiement.largeurEmEstimee).toBe(5.32);
    expect(libelleChamp(declarerChamp({ cle: 'x', libelle: 'Paiement', type: 'texte' })).largeurEmEstimee).toBe(4.44);
  });

  it.each([
    ['module1', 'numero_contrat', true], // short text
    ['module1', 'date_debut', true],
    ['module1', 'nom_client', false], // text not marked short
    ['module1', 'plateformes_gerees', false], // an option longer than 20 characters
    ['module1', 'montant_total', false], // "Total contrat (FCFA)" is wider than 8.6 em
    ['module1', 'quantite', true],
    ['module1', 'statut', true],
    ['module1', 'observations', false],
    ['module5', 'statut', true],
  ])('%s.%s may share a phone row: %s', (moduleId, cle, attendu) => {
    const definition = moduleParId(moduleId)!.champs.find((c) => c.cle === cle)!;
    expect(libelleChamp(definition).compatibleDemiColonne).toBe(attendu);
  });

  it('drops a trailing small word when shortening by words', () => {
    const champLong = declarerChamp({ cle: 'x', libelle: 'Nombre total de visites pour la semaine', type: 'texte' });
    // "Nombre total de visites" would pass 22 characters: stop before it, then drop the trailing "de".
    expect(libelleChamp(champLong).label).toBe('Nombre total');
  });

  it('falls back on the key and ignores "(auto)" as a hint', () => {
    expect(libelleChamp(declarerChamp({ cle: 'code', libelle: '', type: 'texte' })).label).toBe('Code');
    expect(libelleChamp(declarerChamp({ cle: 'ref', libelle: 'Référence (auto)', type: 'texte' })).hint).toBe('Renseigner : référence');
  });
});

it('largeurTexteEm weighs each character by its class', () => {
  expect(largeurTexteEm('Paiement')).toBe(4.44);
  expect(largeurTexteEm('Paiement *')).toBe(5.32);
  expect(largeurTexteEm('MW@#%')).toBe(4.6);
  expect(largeurTexteEm('IÉ')).toBe(1.36);
  expect(largeurTexteEm('mw')).toBe(1.56);
  expect(largeurTexteEm("il1!.,;:'’|()[] ")).toBe(5.12);
  expect(largeurTexteEm('frtj-/')).toBe(2.52);
  expect(largeurTexteEm('é€')).toBe(1.12);
  expect(largeurTexteEm('')).toBe(0);
});

it('formaterNumeroInternational writes the support number with its country code', () => {
  expect(formaterNumeroInternational('242065001001')).toBe('+242 06 500 10 01');
  expect(formaterNumeroInternational('2250700000000')).toBe('+225 07 00 00 00 00');
  expect(formaterNumeroInternational('')).toBe('');
});
