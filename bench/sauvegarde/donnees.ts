// What the backup benchmark puts in a profile, the same in the desktop window and in Chromium: records
// made from the catalogue's examples (so that their size is a real record's), spread over the five
// tables. Runs in Node and in the benchmark's page alike (the logo is made in png.ts, on the Node side).

import { appliquerCalculs, catalogueModules } from '../../interface/core/catalogue/catalogue';

/** Record n of the table at `position` in the catalogue, each one different, as a user stored it. */
export function ficheMesure(position: number, n: number): Record<string, unknown> {
  const module = catalogueModules[position];
  const exemple = module.exemples[n % module.exemples.length];
  const instant = new Date(Date.UTC(2026, 0, 1) + n * 60_000).toISOString();
  return {
    ...appliquerCalculs(module, exemple),
    id: `m${position + 1}-${String(n).padStart(6, '0')}-4000-8000-000000000000`,
    op_uuid: `op-${position}-${n}`,
    version_enregistrement: 1 + (n % 4),
    cree_le: instant,
    modifie_le: instant,
    est_exemple: false,
    est_formation: false,
  };
}

/** `nombre` records spread evenly over the five tables, by table name. */
export function fichesParTable(nombre: number): Record<string, Record<string, unknown>[]> {
  const parTable = Object.fromEntries(catalogueModules.map((module) => [module.table, [] as Record<string, unknown>[]]));
  for (let i = 0; i < nombre; i++) {
    const position = i % catalogueModules.length;
    parTable[catalogueModules[position].table].push(ficheMesure(position, Math.floor(i / catalogueModules.length)));
  }
  return parTable;
}
