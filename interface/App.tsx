// The interface's top level: the loading text while the start-up runs, then the master device's session
// (owner's initialisation, unlock screen or unlocked session).
import { useEffect, useState } from 'react';
import { SessionMaitre } from './coquille/SessionMaitre';
import { demarrerAppareilMaitre, type EtatDemarrage } from './accounts/session/demarrage';
import { signalerEchec } from './bridge/texteEchec';
import { NOM_PRODUIT } from './bridge/parametres';

/** The start-up work done before the first screen: open the store, read the accounts and the profile. */
export type Demarrage = () => Promise<EtatDemarrage>;

export const TEXTE_CHARGEMENT = `Chargement de ${NOM_PRODUIT}...`;

type Etat = { phase: 'chargement' } | { phase: 'pret'; demarrage: EtatDemarrage } | { phase: 'echec'; message: string };

export default function App({ demarrer = demarrerAppareilMaitre }: { demarrer?: Demarrage }) {
  const [etat, setEtat] = useState<Etat>({ phase: 'chargement' });

  useEffect(() => {
    let actif = true;
    demarrer().then(
      (demarrage) => actif && setEtat({ phase: 'pret', demarrage }),
      (raison: unknown) => actif && setEtat({ phase: 'echec', message: signalerEchec('Démarrage', raison) }),
    );
    return () => {
      actif = false;
    };
  }, [demarrer]);

  if (etat.phase === 'chargement') {
    return (
      <p className="velmor-chargement" role="status">
        {TEXTE_CHARGEMENT}
      </p>
    );
  }
  if (etat.phase === 'echec') {
    return (
      <p className="velmor-chargement velmor-erreur" role="alert">
        {'Échec du démarrage : ' + etat.message}
      </p>
    );
  }
  return <SessionMaitre demarrage={etat.demarrage} />;
}
