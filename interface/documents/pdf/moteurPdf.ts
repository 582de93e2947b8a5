// The PDF engine (pdfmake) and its fonts, loaded on the first document and kept for the rest of the
// window's life. Documents are rendered in a dedicated worker: laying out a 1,000-row statement takes
// seconds, and on the page's thread the window would not redraw nor answer a click for as long.
//
// The page renders on its own thread where the worker cannot be had:
//   - no Worker at all (the unit tests and benchmarks that run in Node);
//   - a worker that fails to start: its script refused by the page's security policy or missing from the
//     build, a web view without module workers, or an engine chunk the worker could not load.
// Once a worker has failed to start, the page keeps rendering on its own: trying again at every document
// would add the failed start's wait to each.

import { ErreurVelmor } from '../../bridge';
import { creerChargeurMoteur, parDefaut, type ImporteurMoteur, type Pdfmake } from './chargeurPdfmake';
import { demarrerMoteurTravailleur, type PortTravailleur } from './travailleurPdf';
import type { DefinitionPdf, MoteurPdf } from './typesPdf';

export type { MoteurPdf } from './typesPdf';

export interface SourcesMoteur {
  /** Starts the rendering worker; absent where there is no Worker. */
  travailleur?: () => PortTravailleur;
  /** The engine on the page's own thread, loaded once (chargeurPdfmake.ts). */
  local: () => Promise<MoteurPdf>;
  delaiDemarrageMs?: number;
}

/**
 * The engine on the page's thread, given what the worker would have been given: a copy made as a
 * message copies it. A definition that could not travel to the worker (a function in it) is thus refused
 * here too, in the tests that run without a worker, and both paths render the same data.
 */
function moteurDansLaPage(moteur: MoteurPdf): MoteurPdf {
  return { famille: moteur.famille, rendre: async (definition) => moteur.rendre(structuredClone(definition)) };
}

/**
 * A loader that starts the worker once and hands every caller the same engine. A failed load is not
 * kept (the next document tries again), and a worker lost after its start is replaced on the next one.
 */
export function creerChargeurPrefere(sources: SourcesMoteur): () => Promise<MoteurPdf> {
  let chargement: Promise<MoteurPdf> | null = null;
  let travailleurIndisponible = !sources.travailleur;
  const oublier = () => {
    chargement = null;
  };
  const charger = async (): Promise<MoteurPdf> => {
    if (sources.travailleur && !travailleurIndisponible) {
      try {
        return await demarrerMoteurTravailleur(sources.travailleur, oublier, sources.delaiDemarrageMs);
      } catch (raison) {
        travailleurIndisponible = true;
        console.warn('Rendu PDF hors de la page impossible, rendu dans la page :', raison);
      }
    }
    return moteurDansLaPage(await sources.local());
  };
  return () => {
    chargement ??= charger().catch((raison: unknown) => {
      chargement = null;
      throw raison;
    });
    return chargement;
  };
}

/**
 * The engine and the fonts for the page's own thread: dynamic imports make them chunks of their own, not
 * part of the start-up bundle, fetched in parallel on the first document only.
 */
export const importerPdfmake: ImporteurMoteur = async () => {
  const [moteur, polices] = await Promise.all([import('pdfmake/build/pdfmake.js'), import('pdfmake/build/vfs_fonts.js')]);
  return [parDefaut(moteur) as Pdfmake, parDefaut(polices)];
};

// Written out in full so that the bundler finds the worker and builds it as its own entry.
const creerTravailleur =
  typeof Worker === 'undefined' ? undefined : () => new Worker(new URL('./moteurPdf.worker.ts', import.meta.url), { type: 'module' }) as PortTravailleur;

export const chargerMoteurPdf = creerChargeurPrefere({ travailleur: creerTravailleur, local: creerChargeurMoteur(importerPdfmake) });

/** The PDF of a definition, as Base64, in the engine's font family. */
export async function rendrePdfBase64(definition: DefinitionPdf | object, moteur?: MoteurPdf): Promise<string> {
  const { rendre } = moteur ?? (await chargerMoteurPdf());
  try {
    return await rendre(definition);
  } catch (raison) {
    console.error('Rendu du PDF :', raison);
    throw new ErreurVelmor("le moteur PDF n'a pas pu produire le document", { cause: raison });
  }
}
