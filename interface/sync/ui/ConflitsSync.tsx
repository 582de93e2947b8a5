// The conflict queue's place in the frame: the dialog over whatever screen is shown, on the back stack
// while conflicts wait (a back request forgets them, as "Reporter" does), each resolution announced and,
// once stored, followed by a recount of the home counters. The owner's machine settles a conflict in its
// own store; a collaborator's browser hands its resolver, which settles it through the LAN server.

import { useMessage, useRetour } from '../../ui';
import { fileConflits } from '../conflits/file';
import { resoudreConflit } from '../conflits/resolution';
import type { ChoixConflit, ConflitSync, ResultatSync } from '../types';
import { annonceSync } from './annonceSync';
import { ModaleConflitsSync } from './ModaleConflitsSync';
import { useFileConflits } from './useFileConflits';

interface Proprietes {
  /** The signed-in identifier, for the journal. */
  utilisateur: string;
  /** Business records changed: the frame recounts its counters. */
  surDonneesModifiees(): void;
  /**
   * Settles the first conflict and takes it off the queue once done; absent: the owner's resolution in
   * the local store.
   */
  resoudre?(conflit: ConflitSync, choix: ChoixConflit): Promise<ResultatSync>;
}

export function ConflitsSync({ utilisateur, surDonneesModifiees, resoudre: resolveur }: Proprietes) {
  const conflits = useFileConflits();
  const message = useMessage({ magasin: annonceSync });
  const vider = () => fileConflits.vider();
  useRetour(conflits.length > 0, vider, 'conflits');

  // The resolution takes the conflict off the queue once stored; a failure leaves it first, to be
  // settled again.
  const resoudre = async (conflit: ConflitSync, choix: ChoixConflit) => {
    const resultat = resolveur ? await resolveur(conflit, choix) : await resoudreConflit(conflit, choix, utilisateur);
    if (resultat.ok) {
      message.annoncerReussite(resultat.message);
      surDonneesModifiees();
    } else {
      message.annoncerEchec(resultat.message);
    }
  };

  return <ModaleConflitsSync conflits={conflits} onResoudre={resoudre} onFermer={vider} />;
}
