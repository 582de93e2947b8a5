// The interface's top level: the loading text while the start-up runs, then either a collaborator's
// session (the page was served by the owner's LAN server to a browser) or the master device's session
// (owner's initialisation, unlock screen or unlocked session).
import { useEffect, useState } from 'react';
import { SessionMaitre, SessionCollaborateur } from './coquille';
import { demarrerAppareilMaitre, type EtatDemarrage } from './accounts';
import { signalerEchec, NOM_PRODUIT } from './bridge';
import { detecterModeSecondaire, type ModeSecondaire } from './lan';

/** The start-up work done before the first screen: open the store, read the accounts and the profile. */
export type Demarrage = () => Promise<EtatDemarrage>;

/** Whether the page is a collaborator's copy, decided before anything else. */
export type Detection = () => Promise<ModeSecondaire>;

export const TEXTE_CHARGEMENT = `Chargement de ${NOM_PRODUIT}...`;

type Etat =
  | { phase: 'chargement' }
  | { phase: 'collaborateur'; mode: ModeSecondaire }
  | { phase: 'pret'; demarrage: EtatDemarrage }
  | { phase: 'echec'; message: string };

const detecterParDefaut: Detection = () => detecterModeSecondaire();

export default function App({ demarrer = demarrerAppareilMaitre, detecter = detecterParDefaut }: { demarrer?: Demarrage; detecter?: Detection }) {
  const [etat, setEtat] = useState<Etat>({ phase: 'chargement' });

  useEffect(() => {
    let actif = true;
    // A collaborator's browser never opens (nor creates) the owner's store: the owner's start-up only runs
    // once the page is known to be the owner's.
    const demarrage = async (): Promise<Etat> => {
      const mode = await detecter();
      if (mode.estSecondaire) return { phase: 'collaborateur', mode };
      return { phase: 'pret', demarrage: await demarrer() };
    };
    demarrage().then(
      (suivant) => actif && setEtat(suivant),
      (raison: unknown) => actif && setEtat({ phase: 'echec', message: signalerEchec('Démarrage', raison) }),
    );
    return () => {
      actif = false;
    };
  }, [demarrer, detecter]);

  const chargement = (
    <p className="velmor-chargement" role="status">
      {TEXTE_CHARGEMENT}
    </p>
  );
  if (etat.phase === 'chargement') return chargement;
  if (etat.phase === 'echec') {
    return (
      <p className="velmor-chargement velmor-erreur" role="alert">
        {'Échec du démarrage : ' + etat.message}
      </p>
    );
  }
  if (etat.phase === 'collaborateur') return <SessionCollaborateur mode={etat.mode} chargement={chargement} />;
  return <SessionMaitre demarrage={etat.demarrage} />;
}
