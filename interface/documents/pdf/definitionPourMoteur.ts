// What the engine is given for a definition: the definition as it was built (plain data, so that it can
// travel to the rendering worker), set in the family the engine loaded, with the footer function made
// from its description. The named table layouts are registered with the engine when it loads.

import { noeudPiedDePage } from './piedDePagePdf';
import type { DefinitionPdf } from './typesPdf';

export function definitionPourMoteur(definition: DefinitionPdf | object, famille: string): object {
  const { piedDePage, ...reste } = definition as Partial<DefinitionPdf>;
  const avecPolice = reste.defaultStyle ? { ...reste, defaultStyle: { ...reste.defaultStyle, font: famille } } : reste;
  if (!piedDePage) return avecPolice;
  return { ...avecPolice, footer: (page: number, pages: number) => noeudPiedDePage(piedDePage, page, pages) };
}
