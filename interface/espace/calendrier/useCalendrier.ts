// The post calendar's state in the workspace: the view chosen (remembered per account), the day the
// month or week is shown around, the day whose posts are opened in a panel, the post being moved, and
// the move itself. It lives as long as the module's screen, so that a sheet opened from the calendar
// comes back to the same month or week.

import { useRef, useState } from 'react';
import type { DefinitionModule, Fiche, SourceFiches } from '../../core';
import type { DroitsEspace } from '../contexte';
import type { SuitesAction } from '../actions/suitesAction';
import { MESSAGES_ESPACE } from '../textes';
import { deplacerPost } from './deplacement';
import { decalerJours, jourApresMois, jourDe, type JourCalendrier } from './grille';
import { champsCalendrier, type ChampsCalendrier } from './posts';
import { lireVueCalendrier, memoriserVueCalendrier, type VueCalendrier } from './preferenceVue';

export interface Calendrier {
  champs: ChampsCalendrier;
  vue: VueCalendrier;
  choisirVue(vue: VueCalendrier): void;
  /** The day the month or the week is shown around. */
  jour: JourCalendrier;
  aujourdhui: JourCalendrier;
  /** The previous (-1) or next (+1) month or week, following the view. */
  avancer(sens: -1 | 1): void;
  revenirAujourdhui(): void;
  /** JJ/MM/AAAA of the day whose posts the panel lists, or null. */
  jourOuvert: string | null;
  ouvrirJour(date: string): void;
  fermerJour(): void;
  /** The post whose "Déplacer au…" form is shown in the panel, or null. */
  aDeplacer: Fiche | null;
  demanderDeplacement(fiche: Fiche, date: string): void;
  annulerDeplacement(): void;
  /** A move is being saved. */
  enCours: boolean;
  /** Saves the post on `date`; the panel closes once it is saved. */
  deplacer(fiche: Fiche, date: string): Promise<void>;
}

interface Parametres {
  module: DefinitionModule;
  utilisateur: string;
  droits: DroitsEspace;
  source: SourceFiches;
  horloge: () => Date;
  suites: SuitesAction;
  effacerMessage(): void;
}

/** null for a module without a calendar view. */
export function useCalendrier({ module, utilisateur, droits, source, horloge, suites, effacerMessage }: Parametres): Calendrier | null {
  const champs = champsCalendrier(module);
  const [vue, setVue] = useState(() => (champs ? lireVueCalendrier(module.id, utilisateur) : 'liste'));
  const [jour, setJour] = useState(() => jourDe(horloge()));
  const [jourOuvert, setJourOuvert] = useState<string | null>(null);
  const [aDeplacer, setADeplacer] = useState<Fiche | null>(null);
  const [enCours, setEnCours] = useState(false);
  const lance = useRef(false);
  if (!champs) return null;

  const aujourdhui = jourDe(horloge());
  const fermerJour = () => {
    setJourOuvert(null);
    setADeplacer(null);
  };

  const deplacer = async (fiche: Fiche, date: string) => {
    if (lance.current) return;
    lance.current = true;
    setEnCours(true);
    effacerMessage();
    try {
      const issue = await deplacerPost(module, champs, fiche, date, { peutEcrire: droits.peutEcrire, source });
      switch (issue.type) {
        case 'inchange':
          fermerJour();
          break;
        case 'refus':
        case 'echec':
          // The panel would hide the banner that says why; after a conflict the conflict dialog takes over.
          fermerJour();
          suites.annoncerEchec(issue.message);
          break;
        case 'succes':
          await suites.recharger();
          suites.annoncerReussite(issue.message);
          fermerJour();
          suites.signalerModification();
          break;
      }
    } finally {
      lance.current = false;
      setEnCours(false);
    }
  };

  return {
    champs,
    vue,
    choisirVue: (choisie) => {
      setVue(choisie);
      memoriserVueCalendrier(module.id, utilisateur, choisie);
    },
    jour,
    aujourdhui,
    avancer: (sens) => setJour((avant) => (vue === 'semaine' ? decalerJours(avant, 7 * sens) : jourApresMois(avant, sens))),
    revenirAujourdhui: () => setJour(jourDe(horloge())),
    jourOuvert,
    ouvrirJour: (date) => {
      effacerMessage();
      setADeplacer(null);
      setJourOuvert(date);
    },
    fermerJour,
    aDeplacer,
    demanderDeplacement: (fiche, date) => {
      if (!droits.peutEcrire) {
        suites.annoncerEchec(MESSAGES_ESPACE.modificationRefusee);
        return;
      }
      setJourOuvert(date);
      setADeplacer(fiche);
    },
    annulerDeplacement: () => setADeplacer(null),
    enCours,
    deplacer,
  };
}
