// Which records belong to a client. Records name the brand in free text, typed by hand in each module:
// "Maître Ludovic" on a post, "Maître Ludovic (Personnalité & Artiste)" on the contract, "MAITRE  LUDOVIC"
// in an imported file. Names that read the same once case, accents, a bracketed suffix and extra spaces
// are set aside form one group; the user then ticks which spellings of the group are the client.
// Campaigns and cash movements carry the brand inside a longer title ("Boost Extrait Single — Maître
// Ludovic"): they match when the title contains a ticked spelling or a short name the user adds.

/** Lower case, accents and other marks removed, spaces collapsed. */
function sansAccents(texte: string): string {
  // Most titles are plain ASCII: they skip the decomposition, which dominates the time of a search.
  if (/^[\x20-\x7e]*$/.test(texte)) return texte.toLowerCase();
  return texte
    .normalize('NFD')
    .replace(/\p{M}+/gu, '')
    .toLocaleLowerCase('fr-FR');
}

/** Ends with "(…)": the suffix people add to say who the brand is. Repeated suffixes all go. */
const SUFFIXE_ENTRE_PARENTHESES = /(\s*\([^()]*\))+\s*$/u;

/** The key that groups spellings of one name: "Maître  Ludovic (Artiste)" and "maitre ludovic" share it. */
export function cleNomClient(nom: string): string {
  return sansAccents(nom.replace(SUFFIXE_ENTRE_PARENTHESES, '')).replace(/\s+/g, ' ').trim();
}

/**
 * A text reduced to words for "contains" checks: lower case without accents, every run of characters that
 * is neither a letter nor a digit turned into one space, with a space at both ends so that a name is only
 * found as whole words ("Eva" is not found in "Évasion").
 */
export function motsDe(texte: string): string {
  const mots = sansAccents(texte)
    .replace(/[^\p{L}\p{N}]+/gu, ' ')
    .trim();
  return mots === '' ? '' : ` ${mots} `;
}

/** One spelling as found in the records, with how many records carry it. */
export interface Orthographe {
  texte: string;
  fiches: number;
}

/** Spellings that read the same, under the name shown to the user. */
export interface GroupeClient {
  cle: string;
  libelle: string;
  orthographes: Orthographe[];
}

const collation = new Intl.Collator('fr', { sensitivity: 'base', numeric: true });

/**
 * The distinct names found, grouped by `cleNomClient`. A group's spellings are listed most used first;
 * its label is its most used spelling without the bracketed suffix. Groups come in French alphabetical
 * order. Empty names are left out.
 */
export function grouperNomsClients(noms: Iterable<unknown>): GroupeClient[] {
  const groupes = new Map<string, Map<string, number>>();
  // Names repeat from record to record: each distinct text is reduced to its key once.
  const cles = new Map<string, string>();
  for (const brut of noms) {
    if (typeof brut !== 'string') continue;
    const texte = brut.trim().replace(/\s+/g, ' ');
    let cle = cles.get(texte);
    if (cle === undefined) cles.set(texte, (cle = cleNomClient(texte)));
    if (cle === '') continue;
    let orthographes = groupes.get(cle);
    if (!orthographes) groupes.set(cle, (orthographes = new Map()));
    orthographes.set(texte, (orthographes.get(texte) ?? 0) + 1);
  }
  const resultat: GroupeClient[] = [];
  for (const [cle, orthographes] of groupes) {
    const liste = [...orthographes].map(([texte, fiches]) => ({ texte, fiches }));
    liste.sort((a, b) => b.fiches - a.fiches || a.texte.length - b.texte.length || collation.compare(a.texte, b.texte));
    resultat.push({ cle, libelle: liste[0].texte.replace(SUFFIXE_ENTRE_PARENTHESES, '').trim() || liste[0].texte, orthographes: liste });
  }
  return resultat.sort((a, b) => collation.compare(a.libelle, b.libelle));
}

/** What the user chose for a client: the exact spellings ticked and an optional short name. */
export interface ChoixOrthographes {
  orthographes: readonly string[];
  nomCourt: string;
}

/** Shorter than this, a name would be found inside too many unrelated titles: it is not searched for. */
export const LONGUEUR_MIN_NOM_RECHERCHE = 2;

/** The two tests a record goes through, prepared once for a whole gathering. */
export interface Correspondance {
  /** A name field (contract, post, contact): equal to a ticked spelling, once spaces are tidied. */
  nomCorrespond(nom: unknown): boolean;
  /** A title (campaign, cash movement): contains a ticked spelling or the short name, as whole words. */
  titreCorrespond(titre: unknown): boolean;
}

const tidy = (texte: string) => texte.trim().replace(/\s+/g, ' ');

export function preparerCorrespondance(choix: ChoixOrthographes): Correspondance {
  const exactes = new Set(choix.orthographes.map(tidy).filter((texte) => texte !== ''));
  const recherches = new Set<string>();
  for (const texte of [...choix.orthographes, choix.nomCourt]) {
    // The spelling as ticked and the same without its suffix: a title names "Maître Ludovic", seldom
    // "Maître Ludovic (Personnalité & Artiste)".
    for (const variante of [texte, texte.replace(SUFFIXE_ENTRE_PARENTHESES, '')]) {
      const mots = motsDe(variante);
      if (mots.trim().length >= LONGUEUR_MIN_NOM_RECHERCHE) recherches.add(mots);
    }
  }
  const cherches = [...recherches];
  return {
    nomCorrespond: (nom) => typeof nom === 'string' && exactes.has(tidy(nom)),
    titreCorrespond: (titre) => {
      if (typeof titre !== 'string' || cherches.length === 0) return false;
      const mots = motsDe(titre);
      return cherches.some((cherche) => mots.includes(cherche));
    },
  };
}
