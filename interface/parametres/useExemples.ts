// Generating and clearing the catalogue's example records from the settings screen; the home counters are
// recounted after either, whether it succeeded or stopped half-way (writes already made stay).

import { useState } from 'react';
import { signalerEchec } from '../bridge';
import { effacerExemples, genererExemples } from '../core';
import { MESSAGE_ECHEC_EXEMPLES, messageExemplesCrees, messageExemplesSupprimes } from './textesExemples';

interface Proprietes {
  /** The signed-in identifier: the examples and the journal are signed with it. */
  utilisateur: string;
  donneesModifiees(): void;
  surMessage(message: string): void;
}

export function useExemples({ utilisateur, donneesModifiees, surMessage }: Proprietes) {
  // One action at a time: a second click while the first runs would only report 0.
  const [occupe, setOccupe] = useState(false);

  const executer = async (action: (utilisateur: string) => Promise<number>, message: (nombre: number) => string) => {
    setOccupe(true);
    try {
      surMessage(message(await action(utilisateur)));
    } catch (raison) {
      surMessage(MESSAGE_ECHEC_EXEMPLES + signalerEchec('Exemples', raison));
    } finally {
      setOccupe(false);
      donneesModifiees();
    }
  };

  return {
    occupe,
    generer: () => executer(genererExemples, messageExemplesCrees),
    effacer: () => executer(effacerExemples, messageExemplesSupprimes),
  };
}
