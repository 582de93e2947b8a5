import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { creerChargeurPrefere, rendrePdfBase64 } from './moteurPdf';
import { repondreDemande, type DemandeMoteur, type ReponseMoteur } from './serviceMoteurPdf';
import type { PortTravailleur } from './travailleurPdf';
import type { MoteurPdf } from './typesPdf';

type Definition = { titre: string; attenteMs?: number };

/** An engine that answers "<family>:<title>", after `attenteMs` when asked, and fails on the title "casse". */
const moteur = (famille: string): MoteurPdf => ({
  famille,
  rendre: async (definition) => {
    const { titre, attenteMs = 0 } = definition as Definition;
    await new Promise((fin) => setTimeout(fin, attenteMs));
    if (titre === 'casse') throw new Error('Malformed table row');
    return `${famille}:${titre}`;
  },
});

type Comportement = 'repond' | 'script-introuvable' | 'moteur-introuvable' | 'muet';

/** A worker run in this thread by the real answering code, with the copy a message makes. */
class TravailleurFactice implements PortTravailleur {
  readonly ecouteurs = new Map<string, ((evenement: never) => void)[]>();
  termine = false;

  constructor(
    private readonly comportement: Comportement,
    private readonly charger: () => Promise<MoteurPdf>,
  ) {}

  postMessage(demande: DemandeMoteur): void {
    const copie = structuredClone(demande);
    setTimeout(async () => {
      if (this.termine || this.comportement === 'muet') return;
      if (this.comportement === 'script-introuvable') return this.emettre('error', { message: 'Failed to fetch a worker script' });
      const reponse: ReponseMoteur = await repondreDemande(copie, this.charger);
      if (!this.termine) this.emettre('message', { data: reponse });
    });
  }

  addEventListener(type: string, ecouteur: (evenement: never) => void): void {
    this.ecouteurs.set(type, [...(this.ecouteurs.get(type) ?? []), ecouteur]);
  }

  terminate(): void {
    this.termine = true;
  }

  emettre(type: string, evenement: unknown): void {
    for (const ecouteur of this.ecouteurs.get(type) ?? []) ecouteur(evenement as never);
  }
}

function installation(comportement: Comportement | 'constructeur-refuse', delaiDemarrageMs?: number) {
  const travailleurs: TravailleurFactice[] = [];
  const moteurTravailleur = moteur('Roboto');
  const chargerDansTravailleur =
    comportement === 'moteur-introuvable' ? () => Promise.reject(new Error('Failed to fetch dynamically imported module')) : async () => moteurTravailleur;
  const local = vi.fn(async () => moteur('Page'));
  const charger = creerChargeurPrefere({
    travailleur: () => {
      if (comportement === 'constructeur-refuse') throw new DOMException('Refused by the content security policy', 'SecurityError');
      const travailleur = new TravailleurFactice(comportement, chargerDansTravailleur);
      travailleurs.push(travailleur);
      return travailleur;
    },
    local,
    delaiDemarrageMs,
  });
  return { charger, local, travailleurs };
}

beforeEach(() => {
  vi.spyOn(console, 'warn').mockImplementation(() => {});
  vi.spyOn(console, 'error').mockImplementation(() => {});
});
afterEach(() => {
  vi.restoreAllMocks();
});

describe('rendering in the worker', () => {
  it('starts one worker for every document and hands each answer to its own caller', async () => {
    const { charger, local, travailleurs } = installation('repond');
    const [premier, second] = await Promise.all([charger(), charger()]);
    expect(second).toBe(premier);
    expect(premier.famille).toBe('Roboto');
    const lent = rendrePdfBase64({ titre: 'lent', attenteMs: 30 }, premier);
    const vite = rendrePdfBase64({ titre: 'vite' }, premier);
    expect(await Promise.all([lent, vite])).toEqual(['Roboto:lent', 'Roboto:vite']);
    expect(travailleurs).toHaveLength(1);
    expect(local).not.toHaveBeenCalled();
  });

  it("reports the engine's failure on one document and keeps the worker for the next", async () => {
    const { charger, travailleurs } = installation('repond');
    await expect(rendrePdfBase64({ titre: 'casse' }, await charger())).rejects.toThrow("le moteur PDF n'a pas pu produire le document");
    expect(await rendrePdfBase64({ titre: 'suite' }, await charger())).toBe('Roboto:suite');
    expect(travailleurs).toHaveLength(1);
    expect(travailleurs[0].termine).toBe(false);
  });

  it('refuses a definition that cannot be copied to the worker, and the worker goes on', async () => {
    const moteurPdf = await installation('repond').charger();
    await expect(rendrePdfBase64({ titre: 'a', footer: () => 'page' }, moteurPdf)).rejects.toThrow("le moteur PDF n'a pas pu produire le document");
    expect(await rendrePdfBase64({ titre: 'b' }, moteurPdf)).toBe('Roboto:b');
  });

  it('rejects the documents in flight when the worker stops, and starts another for the next document', async () => {
    const { charger, travailleurs } = installation('repond');
    const enCours = rendrePdfBase64({ titre: 'long', attenteMs: 50 }, await charger());
    travailleurs[0].emettre('error', { message: 'out of memory' });
    await expect(enCours).rejects.toThrow("le moteur PDF n'a pas pu produire le document");
    expect(travailleurs[0].termine).toBe(true);
    expect(await rendrePdfBase64({ titre: 'suivant' }, await charger())).toBe('Roboto:suivant');
    expect(travailleurs).toHaveLength(2);
  });
});

describe('rendering in the page when the worker cannot be had', () => {
  it.each([
    ['the worker is refused at creation', 'constructeur-refuse'],
    ['its script cannot be fetched', 'script-introuvable'],
    ['it cannot load the engine', 'moteur-introuvable'],
    ['it never answers', 'muet'],
  ] as const)('%s: the page loads the engine and renders, and does not try the worker again', async (_cas, comportement) => {
    const { charger, local, travailleurs } = installation(comportement, 20);
    const moteurPdf = await charger();
    expect(await rendrePdfBase64({ titre: 'a' }, moteurPdf)).toBe('Page:a');
    expect(await charger()).toBe(moteurPdf);
    expect(local).toHaveBeenCalledTimes(1);
    expect(travailleurs.every((travailleur) => travailleur.termine)).toBe(true);
    expect(travailleurs.length).toBeLessThanOrEqual(1);
  });

  it('does not keep a failed load in the page: the next document tries again, without the worker', async () => {
    const { charger, local, travailleurs } = installation('script-introuvable');
    local.mockRejectedValueOnce(new Error("le moteur PDF n'a pas pu être chargé"));
    await expect(charger()).rejects.toThrow("le moteur PDF n'a pas pu être chargé");
    expect((await charger()).famille).toBe('Page');
    expect(local).toHaveBeenCalledTimes(2);
    expect(travailleurs).toHaveLength(1);
  });

  it('gives the page engine the copy a worker would get: a definition with a function is refused there too', async () => {
    const moteurPdf = await creerChargeurPrefere({ local: async () => moteur('Page') })();
    await expect(rendrePdfBase64({ titre: 'a', footer: () => 'page' }, moteurPdf)).rejects.toThrow("le moteur PDF n'a pas pu produire le document");
    expect(await rendrePdfBase64({ titre: 'a' }, moteurPdf)).toBe('Page:a');
  });
});
