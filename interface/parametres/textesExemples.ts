// What the example records' buttons of the settings screen say.

export const MESSAGE_ECHEC_EXEMPLES = 'Action impossible sur les exemples : ';

export function messageExemplesCrees(nombre: number): string {
  return `${nombre} exemples créés.`;
}

export function messageExemplesSupprimes(nombre: number): string {
  return `${nombre} exemples supprimés (vos fiches réelles sont préservées).`;
}
