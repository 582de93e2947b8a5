// The body of a registered screen: its component, loaded the first time the screen is opened (and kept
// for later visits), or a French message when its code cannot be loaded or fails while drawing; the
// frame around it stays usable either way.

import { Component, lazy, Suspense, type ComponentType, type ErrorInfo, type LazyExoticComponent, type ReactNode } from 'react';
import type { ContexteEcran, DeclarationEcran } from '../core';

export const MESSAGE_ECRAN_INDISPONIBLE =
  "Cet écran n'a pas pu s'ouvrir. Revenez à l'accueil puis réessayez ; si le problème persiste, redémarrez l'application.";

const composants = new Map<DeclarationEcran, LazyExoticComponent<ComponentType<ContexteEcran>>>();

function composantParesseux(declaration: DeclarationEcran) {
  let composant = composants.get(declaration);
  if (!composant) {
    composant = lazy(() => declaration.charger().then((ecran) => ({ default: ecran })));
    composants.set(declaration, composant);
  }
  return composant;
}

class BarriereEcran extends Component<{ ecran: string; children: ReactNode }, { echec: boolean }> {
  state = { echec: false };

  static getDerivedStateFromError() {
    return { echec: true };
  }

  componentDidCatch(erreur: unknown, info: ErrorInfo) {
    // The detail is for whoever reads the console; the user gets the message below.
    console.error(`Écran « ${this.props.ecran} » :`, erreur, info.componentStack);
  }

  render() {
    if (this.state.echec) {
      return (
        <p className="velmor-error" role="alert" data-testid="erreur-ecran">
          {MESSAGE_ECRAN_INDISPONIBLE}
        </p>
      );
    }
    return this.props.children;
  }
}

export function CorpsEcran({ declaration, contexte }: { declaration: DeclarationEcran; contexte: ContexteEcran }) {
  const Ecran = composantParesseux(declaration);
  return (
    <BarriereEcran ecran={declaration.ecran}>
      <Suspense
        fallback={
          <p className="velmor-chargement-ecran" role="status">
            Chargement…
          </p>
        }
      >
        <Ecran {...contexte} />
      </Suspense>
    </BarriereEcran>
  );
}
