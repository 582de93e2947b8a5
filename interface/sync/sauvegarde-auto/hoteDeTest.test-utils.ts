// For tests only: the host's automatic-backup commands over one folder held in memory, each call recorded.

import { vi } from 'vitest';
import { installerHote, retirerHote } from '../../bridge/hote.test-utils';

export const DOSSIER_DEFAUT = '/home/awa/Documents/VELMOR Studio CM Pro/Sauvegardes';

export interface HoteDeTest {
  /** File name → the Base64 content written. */
  fichiers: Map<string, string>;
  /** The key file's text, null when none is kept. */
  cle: string | null;
  /** Command → the error text it fails with. */
  refus: Map<string, string>;
  invoquer: ReturnType<typeof vi.fn<(commande: string, args: Record<string, unknown>) => Promise<string | null>>>;
  /** The arguments of each call of `commande`, in order. */
  appels(commande: string): Record<string, unknown>[];
}

export function installerHoteDeTest(): HoteDeTest {
  const hote: HoteDeTest = {
    fichiers: new Map(),
    cle: null,
    refus: new Map(),
    invoquer: vi.fn(async (commande: string, args: Record<string, unknown>) => {
      const refus = hote.refus.get(commande);
      if (refus !== undefined) throw refus;
      switch (commande) {
        case 'dossier_sauvegardes_auto_defaut':
          return DOSSIER_DEFAUT;
        case 'ecrire_sauvegarde_auto':
          hote.fichiers.set(String(args.nomFichier), String(args.contenuBase64));
          return `${args.dossier || DOSSIER_DEFAUT}/${args.nomFichier}`;
        case 'lister_sauvegardes_auto':
          return JSON.stringify([...hote.fichiers.keys()].filter((nom) => nom.startsWith('VELMOR-auto-')));
        case 'supprimer_sauvegardes_auto': {
          const noms = JSON.parse(String(args.noms)) as string[];
          for (const nom of noms) hote.fichiers.delete(nom);
          return String(noms.length);
        }
        case 'enregistrer_cle_sauvegarde_auto':
          hote.cle = String(args.contenu);
          return null;
        case 'lire_cle_sauvegarde_auto':
          return hote.cle;
        case 'effacer_cle_sauvegarde_auto':
          hote.cle = null;
          return null;
        default:
          throw `Commande inconnue : ${commande}`;
      }
    }),
    appels: (commande) => hote.invoquer.mock.calls.filter(([nom]) => nom === commande).map(([, args]) => args),
  };
  installerHote({ invoquer: hote.invoquer });
  return hote;
}

export function retirerHoteDeTest(): void {
  retirerHote();
}
