// The frame's navigation state: where the user is, the history, the open menu, the module's sub-view and
// unsaved input, the pending navigation behind the unsaved-input dialog, and the back request: the
// topmost closer of the back stack first (the menus and the unsaved-input dialog register theirs here),
// the history only when nothing is open.

import { useCallback, useEffect, useRef, useState } from 'react';
import type { Permissions } from '../definitions';
import type { CleEcran } from '../core';
import { usePileRetour, useRetour } from '../ui';
import { ecranAutorise } from './autorisations';
import { depilerHistorique, empilerHistorique, type Emplacement } from './historique';
import { EVENEMENT_RETOUR } from './retour';

export type MenuOuvert = 'modules' | 'plus' | null;

interface Position {
  emplacement: Emplacement;
  historique: Emplacement[];
  /** Module of the module screen; kept while the user is elsewhere. */
  moduleSelectionne: string;
  /** Grows at every arrival: the screen's body mounts afresh (and re-reads what it shows). */
  visite: number;
}

export interface OptionsNavigation {
  permissions: Permissions;
  collaborateur: boolean;
  moduleInitial: string;
  /** Runs after each arrival, with the screen reached. */
  surArrivee?: (ecran: CleEcran) => void;
}

export interface Navigation {
  emplacement: Emplacement;
  historique: readonly Emplacement[];
  moduleSelectionne: string;
  visite: number;
  menu: MenuOuvert;
  vueModule: string;
  /** The unsaved-input dialog is open. */
  protectionOuverte: boolean;
  naviguerVers: (ecran: CleEcran, reinitialiser?: boolean) => void;
  ouvrirModule: (moduleId: string) => void;
  /** Runs `action` at once, or after "Quitter sans enregistrer" when the module form holds unsaved input. */
  garderSaisie: (action: () => void) => void;
  basculerMenu: (menu: 'modules' | 'plus') => void;
  fermerMenus: () => void;
  signalerModification: (modifie: boolean) => void;
  signalerVue: (vue: string) => void;
  continuerSaisie: () => void;
  quitterSansEnregistrer: () => void;
}

function hautDePage() {
  try {
    window.scrollTo(0, 0);
  } catch {
    // a window without scrolling (tests) has nothing to do
  }
}

export function useNavigation({ permissions, collaborateur, moduleInitial, surArrivee }: OptionsNavigation): Navigation {
  const [position, setPosition] = useState<Position>(() => ({
    emplacement: { ecran: 'accueil' },
    historique: [],
    moduleSelectionne: moduleInitial,
    visite: 0,
  }));
  const [menu, setMenu] = useState<MenuOuvert>(null);
  const [vueModule, setVueModule] = useState('liste');
  const [attente, setAttente] = useState<(() => void) | null>(null);

  // Event handlers and callbacks read the latest values, not those of the render that created them.
  const courant = useRef({ position, menu, attente, permissions, collaborateur, surArrivee });
  courant.current = { position, menu, attente, permissions, collaborateur, surArrivee };
  const modifie = useRef(false);

  const arriver = useCallback((suivante: Omit<Position, 'visite'>) => {
    modifie.current = false;
    setPosition((precedente) => ({ ...suivante, visite: precedente.visite + 1 }));
    setVueModule('liste');
    setMenu(null);
    hautDePage();
    courant.current.surArrivee?.(suivante.emplacement.ecran);
  }, []);

  const garderSaisie = useCallback((action: () => void) => {
    if (courant.current.position.emplacement.ecran === 'module' && modifie.current) {
      setMenu(null);
      setAttente(() => action);
      return;
    }
    action();
  }, []);

  const naviguerVers = useCallback(
    (ecran: CleEcran, reinitialiser = false) => {
      if (ecran === 'module') return;
      if (!ecranAutorise(ecran, courant.current.permissions, courant.current.collaborateur)) return;
      garderSaisie(() => {
        const { emplacement, historique, moduleSelectionne } = courant.current.position;
        const destination: Emplacement = { ecran };
        arriver({
          emplacement: destination,
          historique: reinitialiser || ecran === 'accueil' ? [] : empilerHistorique(historique, emplacement, destination),
          moduleSelectionne,
        });
      });
    },
    [arriver, garderSaisie],
  );

  const ouvrirModule = useCallback(
    (moduleId: string) => {
      garderSaisie(() => {
        const { emplacement, historique } = courant.current.position;
        const destination: Emplacement = { ecran: 'module', moduleId };
        arriver({ emplacement: destination, historique: empilerHistorique(historique, emplacement, destination), moduleSelectionne: moduleId });
      });
    },
    [arriver, garderSaisie],
  );

  const fermerMenus = useCallback(() => setMenu(null), []);
  const basculerMenu = useCallback((choisi: 'modules' | 'plus') => setMenu((ouvert) => (ouvert === choisi ? null : choisi)), []);
  const signalerModification = useCallback((valeur: boolean) => {
    modifie.current = valeur;
  }, []);
  const signalerVue = useCallback((vue: string) => setVueModule(vue), []);
  const continuerSaisie = useCallback(() => setAttente(null), []);
  const quitterSansEnregistrer = useCallback(() => {
    const action = courant.current.attente;
    setAttente(null);
    modifie.current = false;
    action?.();
  }, []);

  useRetour(attente !== null, continuerSaisie, 'protection');
  useRetour(menu !== null, fermerMenus, 'menus');

  const pile = usePileRetour();
  useEffect(() => {
    const surRetour = () => {
      if (pile?.fermerSommet()) return;
      const actuelle = courant.current.position;
      const retour = depilerHistorique(actuelle.historique, actuelle.emplacement);
      if (!retour) return;
      const { emplacement, historique } = retour;
      arriver({
        emplacement,
        historique,
        moduleSelectionne: emplacement.ecran === 'module' && emplacement.moduleId ? emplacement.moduleId : actuelle.moduleSelectionne,
      });
    };
    window.addEventListener(EVENEMENT_RETOUR, surRetour);
    return () => window.removeEventListener(EVENEMENT_RETOUR, surRetour);
  }, [arriver, pile]);

  return {
    emplacement: position.emplacement,
    historique: position.historique,
    moduleSelectionne: position.moduleSelectionne,
    visite: position.visite,
    menu,
    vueModule,
    protectionOuverte: attente !== null,
    naviguerVers,
    ouvrirModule,
    garderSaisie,
    basculerMenu,
    fermerMenus,
    signalerModification,
    signalerVue,
    continuerSaisie,
    quitterSansEnregistrer,
  };
}
