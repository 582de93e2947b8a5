// The conflict queue's place in the owner's frame: the dialog over whatever screen is shown, on the back
// stack while conflicts wait (a back request forgets them, as "Reporter" does), each resolution
// announced and, once stored, followed by a recount of the home counters.

import { useRetour } from '../../ui/retour';
import { fileConflits, resoudreConflit, type ChoixConflit, type ConflitSync } from '../index';
import { annoncerSync } from './annonceSync';
import { ModaleConflitsSync } from './ModaleConflitsSync';
import { useFileConflits } from './useFileConflits';

interface Proprietes {
  /** The signed-in identifier, for the journal. */
  utilisateur: string;
  /** Business records changed: the frame recounts its counters. */
  surDonneesModifiees(): void;
}

export function ConflitsSync({ utilisateur, surDonneesModifiees }: Proprietes) {
  const conflits = useFileConflits();
  const vider = () => fileConflits.vider();
  useRetour(conflits.length > 0, vider, 'conflits');

  // The resolution takes the conflict off the queue once stored; a failure leaves it first, to be
  // settled again.
  const resoudre = async (conflit: ConflitSync, choix: ChoixConflit) => {
    const resultat = await resoudreConflit(conflit, choix, utilisateur);
    annoncerSync(resultat.message, !resultat.ok);
    if (resultat.ok) surDonneesModifiees();
  };

  return <ModaleConflitsSync conflits={conflits} onResoudre={resoudre} onFermer={vider} />;
}
