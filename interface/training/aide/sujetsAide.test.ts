import { describe, expect, it } from 'vitest';
import { catalogueModules, moduleParId } from '../../core/catalogue/catalogue';
import type { DefinitionModule } from '../../core/catalogue/types';
import { sujetModule } from './sujetsAide';

const module = (id: string) => moduleParId(id)!;

describe('help topics from the catalogue', () => {
  it.each([
    ['module1', 11, 'N° contrat', 'Statut'],
    ['module2', 9, 'Code post', 'État'],
    ['module3', 8, 'Réf. campagne', 'État diffusion'],
    ['module4', 7, 'N° fiche', 'Statut'],
    ['module5', 7, 'N° pièce caisse', 'Statut'],
  ])('%s lists its %i required fields from "%s" to "%s"', (id, nombre, premier, dernier) => {
    const champs = sujetModule(module(id)).champsARenseigner;
    expect(champs).toHaveLength(nombre);
    expect([champs[0], champs[champs.length - 1]]).toEqual([premier, dernier]);
    const obligatoires = module(id)
      .champs.filter((c) => c.obligatoire)
      .map((c) => c.libelle);
    expect(champs).toEqual(obligatoires);
  });

  it('names each module by its short name, its first document and its central object', () => {
    expect(catalogueModules.map(sujetModule).map((s) => [s.libelleBouton, s.objetCentral, s.document])).toEqual(
      catalogueModules.map((m) => [m.nomCourt, m.objetCentral, m.documents[0].nom]),
    );
  });

  const nu: DefinitionModule = {
    ...module('module4'),
    nomCourt: '',
    documents: [],
    champs: module('module4').champs.map(({ obligatoire: _, ...champ }) => champ),
  };

  it.each([
    ['no document', 'document', 'Document A4'],
    ['no short name', 'libelleBouton', module('module4').nom],
    [
      'no required field',
      'champsARenseigner',
      module('module4')
        .champs.slice(0, 4)
        .map((c) => c.libelle),
    ],
  ] as const)('falls back for a module with %s', (_, cle, attendu) => {
    expect(sujetModule(nu)[cle]).toEqual(attendu);
  });
});
