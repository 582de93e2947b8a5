// What the master device's window shows once started: the owner's initialisation, the unlock screen, or the
// unlocked session in the application's frame, in the current account's theme and layout.

import { useAffichage, EnTeteMinimal, EcranInitialisation, EcranDeverrouillage, type EtatDemarrage, useSessionMaitre, lireComptes } from '../accounts';
import { Coquille } from './Coquille';
import { ServeurWifiProvider } from '../lan';
import { useSauvegardesAuto } from '../sync';

export function SessionMaitre({ demarrage }: { demarrage: EtatDemarrage }) {
  const session = useSessionMaitre(demarrage);
  const { compteCourant, definirComptes } = session;
  // The automatic backups follow the whole window's life: a lock is one of their moments.
  useSauvegardesAuto({ structure: session.structure, verrouille: session.verrouille });
  // Team sharing lives above the unlock screen: a running server keeps taking collaborators' changes in
  // while the session is locked.
  return (
    <ServeurWifiProvider
      utilisateur={compteCourant?.identifiant}
      structure={session.structure}
      rechargerComptes={() => lireComptes().then(definirComptes, () => undefined)}
    >
      <EcranSession session={session} />
    </ServeurWifiProvider>
  );
}

function EcranSession({ session }: { session: ReturnType<typeof useSessionMaitre> }) {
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
  return <Coquille session={session} affichage={affichage} />;
}
