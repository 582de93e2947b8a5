// Host commands by name, typed by the shared definitions: a command the host does not declare, an argument
// missing, misnamed or of another kind does not compile, and the result has the kind the command declares.

import type { CommandeHote, ResultatHote } from '../definitions';
import { plateforme } from './choixPlateforme';
import type { ReponseHote } from './hote';
import type { ArgumentsAppel } from './plateforme';

/** Runs `commande` on the chosen platform. Never throws; without a host it answers "Hôte natif indisponible". */
export function appeler<C extends CommandeHote>(commande: C, ...valeurs: ArgumentsAppel<C>): Promise<ReponseHote<ResultatHote<C>>> {
  return plateforme().appeler(commande, ...valeurs);
}
