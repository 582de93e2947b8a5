// The catalogue's example records as the store holds them (computed fields filled in, an id), and a
// workspace context, for the document tests and the documents benchmark.

import { structureParDefaut, type Structure, appliquerCalculs, type DefinitionModule, type Fiche, idExemple } from '../../core';
import { miseEnPageParDefaut, type MiseEnPageTableau } from '../mise-en-page/miseEnPage';
import type { ContexteDocument } from './demandeDocument';

export function fichesExemples(module: DefinitionModule): Fiche[] {
  return module.exemples.map((exemple, position) => ({ ...appliquerCalculs(module, exemple), id: idExemple(module.id, position + 1) }));
}

/** `nombre` records made from the examples in turn, each with its own id and number. */
export function fichesNombreuses(module: DefinitionModule, nombre: number): Fiche[] {
  const exemples = fichesExemples(module);
  const premiere = module.colonnes[0];
  return Array.from({ length: nombre }, (_, i) => {
    const exemple = exemples[i % exemples.length];
    return { ...exemple, id: `bench-${module.id}-${i + 1}`, [premiere]: `${String(exemple[premiere])}-${i + 1}` };
  });
}

export function contexteDeTest(
  module: DefinitionModule,
  changements: { structure?: Partial<Structure>; miseEnPage?: MiseEnPageTableau } = {},
): ContexteDocument {
  return {
    module,
    miseEnPage: changements.miseEnPage ?? miseEnPageParDefaut(),
    structure: { ...structureParDefaut(), ...changements.structure },
    devise: 'FCFA',
  };
}
