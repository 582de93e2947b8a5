// What the calendar shows of a post, as data: which module has a calendar and through which fields,
// the posts of each day, the platform's short label, the status's tone and mark, and how many posts a
// cell shows before "+N".

import { champStatut, type DefinitionModule, type Fiche, validerDateFr } from '../../core';

/** The fields through which a module's records are placed and drawn on the calendar. */
export interface ChampsCalendrier {
  date: string;
  marque: string;
  reseau: string;
  statut: string;
  /** The record's code, named in labels and messages. */
  code: string;
}

/** Only the post calendar has a calendar view; the other modules keep their list alone. */
const CALENDRIERS: Readonly<Record<string, ChampsCalendrier>> = {
  module2: { date: 'date_publication', marque: 'nom_marque', reseau: 'reseau_cible', statut: 'statut', code: 'code_post' },
};

export function champsCalendrier(module: DefinitionModule): ChampsCalendrier | null {
  return CALENDRIERS[module.id] ?? null;
}

const texte = (valeur: unknown) => (valeur === null || valeur === undefined ? '' : String(valeur).trim());

/**
 * The posts of each day, keyed JJ/MM/AAAA, in the order given (the list's sort). A post whose date is
 * not a valid JJ/MM/AAAA date has no day: it goes to `sansDate`, which the calendar counts aloud.
 */
export function postsParJour(fiches: readonly Fiche[], champs: ChampsCalendrier): { jours: Map<string, Fiche[]>; sansDate: number } {
  const jours = new Map<string, Fiche[]>();
  let sansDate = 0;
  for (const fiche of fiches) {
    const date = texte(fiche[champs.date]);
    if (!validerDateFr(date).valide) {
      sansDate++;
      continue;
    }
    const dujour = jours.get(date);
    if (dujour) dujour.push(fiche);
    else jours.set(date, [fiche]);
  }
  return { jours, sansDate };
}

const RESEAUX: readonly (readonly [RegExp, string])[] = [
  [/^facebook/i, 'FB'],
  [/^instagram/i, 'IG'],
  [/^tiktok/i, 'TT'],
  [/^whatsapp/i, 'WA'],
  [/^multi/i, 'Multi'],
];

/** The platform as a cell has room for it: "IG", "TT"…; another text keeps its first word, cut to 6 letters. */
export function abregerReseau(reseau: unknown): string {
  const valeur = texte(reseau);
  const connu = RESEAUX.find(([motif]) => motif.test(valeur));
  if (connu) return connu[1];
  return (valeur.split(/\s+/)[0] ?? '').slice(0, 6);
}

/**
 * Marks of the statuses in the order the module lists them, from the idea to the published post: a
 * circle that fills up, so that a status reads without its colour.
 */
const MARQUES = ['○', '◔', '◑', '◕', '●'] as const;

export interface TonStatut {
  /** 1 to 5 following the module's status options; 0 for a status the module does not list. */
  ton: number;
  marque: string;
}

export function tonStatut(module: DefinitionModule, statut: unknown): TonStatut {
  const rang = (champStatut(module)?.options ?? []).indexOf(texte(statut));
  return rang < 0 || rang >= MARQUES.length ? { ton: 0, marque: '?' } : { ton: rang + 1, marque: MARQUES[rang] };
}

/** The legend: each status option with its tone and mark. */
export function legendeStatuts(module: DefinitionModule): (TonStatut & { statut: string })[] {
  return (champStatut(module)?.options ?? []).map((statut) => ({ statut, ...tonStatut(module, statut) }));
}

/**
 * How many of a day's `nombre` posts a cell with room for `place` lines draws: all of them when they fit,
 * else one line fewer than the room, the last line then saying "+N" for the rest.
 */
export function partageCase(nombre: number, place: number): { montres: number; autres: number } {
  if (nombre <= place) return { montres: nombre, autres: 0 };
  const montres = Math.max(0, place - 1);
  return { montres, autres: nombre - montres };
}

/** "POST-SCP-002 · Maître Ludovic · TT · Programmé": the full description of a post, for titles and labels. */
export function descriptionPost(fiche: Fiche, champs: ChampsCalendrier): string {
  return [fiche[champs.code], fiche[champs.marque], fiche[champs.reseau], fiche[champs.statut]]
    .map(texte)
    .filter((partie) => partie !== '')
    .join(' · ');
}
