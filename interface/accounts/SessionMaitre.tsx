// What the master device's window shows once started: the owner's initialisation, the unlock screen, or the
// unlocked session, under a header, in the current account's theme and layout.

import { AccueilProvisoire } from './AccueilProvisoire';
import { useAffichage } from './affichage/useAffichage';
import { EnTeteMinimal } from './EnTeteMinimal';
import { Icone } from './Icone';
import { EcranInitialisation } from './initialisation/EcranInitialisation';
import { EcranDeverrouillage } from './session/EcranDeverrouillage';
import type { EtatDemarrage } from './session/demarrage';
import { RAISON_MANUELLE } from './session/messages';
import { useSessionMaitre } from './session/useSessionMaitre';

export function SessionMaitre({ demarrage }: { demarrage: EtatDemarrage }) {
  const session = useSessionMaitre(demarrage);
  const { compteCourant, verrouille } = session;
  const affichage = useAffichage(compteCourant?.id ?? null);

  if (!compteCourant) {
    return (
      <>
        <EnTeteMinimal compact={affichage.compact} />
        <EcranInitialisation surProprietaireCree={session.proprietaireCree} />
      </>
    );
  }
  if (verrouille) {
    return (
      <>
        <EnTeteMinimal compact={affichage.compact} />
        <EcranDeverrouillage comptes={session.comptes} raison={session.raisonVerrouillage} surDeverrouille={session.ouvrirSession} />
      </>
    );
  }
  return (
    <>
      <EnTeteMinimal compact={affichage.compact}>
        <button
          type="button"
          className="velmor-bouton-icone velmor-masque-telephone"
          aria-label="Changer de thème"
          title="Changer de thème"
          data-testid="bouton-theme"
          onClick={affichage.basculerTheme}
        >
          <Icone nom={affichage.theme === 'sombre' ? 'mode-clair' : 'mode-sombre'} />
        </button>
        <button
          type="button"
          className="velmor-bouton-icone"
          aria-label="Verrouiller la session"
          title={`Verrouiller (${compteCourant.identifiant})`}
          data-testid="bouton-verrouiller"
          onClick={() => session.verrouiller(RAISON_MANUELLE)}
        >
          <Icone nom="cadenas" />
        </button>
      </EnTeteMinimal>
      <AccueilProvisoire compte={compteCourant} structure={session.structure} />
    </>
  );
}
