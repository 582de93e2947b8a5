// The current invitation (the last one made on this screen): kept for the life of the window, so that
// leaving the team screen and coming back still shows it; a reload forgets it.

import { magasinDeModule, useMagasin } from '../../ui';
import type { Invitation } from '../invitations/invitation';

const courante = magasinDeModule<Invitation | null>(() => null);

export function useInvitationCourante(): [Invitation | null, (changement: (avant: Invitation | null) => Invitation | null) => void] {
  return [useMagasin(courante), courante.modifier];
}
