// Which fields a list document shows as columns.

import type { DefinitionModule } from '../../core';
import { geometriePage } from '../mise-en-page/geometrie';
import type { Orientation } from '../types';

/**
 * The module's list columns; a landscape page has room for more, so further fields follow in catalogue
 * order (multi-line notes excepted: they would make every row tall) until the page's column count is
 * reached. The result never holds more columns than the orientation allows.
 */
export function colonnesDocument(module: DefinitionModule, orientation: Orientation): string[] {
  const { maxColonnes } = geometriePage(orientation);
  const colonnes = [...module.colonnes];
  if (orientation === 'landscape') {
    for (const champ of module.champs) {
      if (colonnes.length >= maxColonnes) break;
      if (champ.type === 'textarea' || colonnes.includes(champ.cle)) continue;
      colonnes.push(champ.cle);
    }
  }
  return colonnes.slice(0, maxColonnes);
}
