// The interface's top level: a loading text while the start-up runs, then the home screen.
import { useEffect, useState } from 'react';
import { texteErreur } from './bridge/hote';
import { NOM_PRODUIT } from './bridge/parametres';

/** The start-up work done before the first screen (store, accounts, profile); nothing yet. */
export type Demarrage = () => Promise<void>;

const demarrageInitial: Demarrage = async () => undefined;

type Etat = { phase: 'chargement' } | { phase: 'pret' } | { phase: 'echec'; message: string };

export default function App({ demarrer = demarrageInitial }: { demarrer?: Demarrage }) {
  const [etat, setEtat] = useState<Etat>({ phase: 'chargement' });

  useEffect(() => {
    let actif = true;
    demarrer().then(
      () => actif && setEtat({ phase: 'pret' }),
      (raison: unknown) => actif && setEtat({ phase: 'echec', message: texteErreur(raison) }),
    );
    return () => {
      actif = false;
    };
  }, [demarrer]);

  if (etat.phase === 'chargement') {
    return (
      <p className="velmor-chargement" role="status">
        Chargement…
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
  return <AccueilProvisoire />;
}

/** Stands in for the home dashboard until the application shell exists. */
function AccueilProvisoire() {
  return (
    <main className="velmor-accueil-provisoire" data-testid="accueil-provisoire">
      <img src="/medias/logos/logo-studio-cm-hdr.svg" alt={'Logo HDR ' + NOM_PRODUIT} width={96} height={96} />
      <h1>{NOM_PRODUIT}</h1>
    </main>
  );
}
