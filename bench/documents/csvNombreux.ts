// The CSV file of `nombre` contracts of module 1 (the example records in turn, each with its own
// number), as the workspace's export writes it: what the documents benchmark imports through the
// module's "Importer CSV" to fill the list, in the desktop window and in Chromium alike.

import { module1 } from '../../interface/core/catalogue/module1';
import { construireCsv } from '../../interface/core/csv/exportCsv';
import { fichesNombreuses } from '../../interface/documents/pdf/fichesDeTest.test-utils';

export function csvNombreux(nombre: number): string {
  return construireCsv(module1, fichesNombreuses(module1, nombre));
}
