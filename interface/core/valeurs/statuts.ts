// Colour class of a status badge, guessed from the words of the status text.

export type ClasseStatut = 'vert' | 'orange' | 'rouge' | 'gris' | '';

const REGLES: ReadonlyArray<readonly [ClasseStatut, readonly string[]]> = [
  ['vert', ['pay', 'valid', 'term', 'actif', 'service', 'confirm']],
  ['orange', ['attent', 'cours', 'bas', 'planif', 'garage', 'suivi']],
  ['rouge', ['annul', 'rejet', 'retard', 'suspend']],
  ['gris', ['archiv']],
];

/** "vert", "orange", "rouge", "gris", or empty text for the neutral badge. First matching rule wins. */
export function classeStatut(statut: unknown): ClasseStatut {
  const texte = String(statut ?? '').toLowerCase();
  for (const [classe, mots] of REGLES) {
    if (mots.some((mot) => texte.includes(mot))) return classe;
  }
  return '';
}
