// The calendar panel of a date field: decade jumps, month and year lists, the day grid (GrilleJours, with
// its keyboard), and the "Aujourd'hui", "Système" and "Fermer" actions. It only reports choices; the
// field sets and checks them, and closes the panel (Escape, a press outside, the focus leaving the field).
//
// Where the panel goes is the style sheet's choice: on the phone layout a sheet along the bottom of the
// window, elsewhere a panel under its field. Under its field, a panel opened near the window's right edge
// would run off it (its last days and "Fermer" out of reach): once laid out, and again when the window
// changes size, it is moved sideways just enough to lie inside the window, and the page is scrolled so
// that it is in view.

import { useLayoutEffect, useRef, type RefObject } from 'react';
import { ANNEE_MAX, ANNEE_MIN, bornerAnnee, decalageDansFenetre, jourDansMois, NOMS_MOIS, type JourCalendrier } from './calendrier';
import { GrilleJours } from './GrilleJours';

interface Proprietes {
  cle: string;
  libelle: string;
  /** The keyboard's day; its month is the month shown. */
  jour: JourCalendrier;
  /** The field's value, to mark its day. */
  valeur: string;
  /** Today as JJ/MM/AAAA. */
  aujourdhui: string;
  surJourActif(jour: JourCalendrier): void;
  surJour(date: string): void;
  surAujourdhui(): void;
  surSysteme(): void;
  surFermer(): void;
}

const ANNEES = Array.from({ length: ANNEE_MAX - ANNEE_MIN + 1 }, (_, i) => ANNEE_MIN + i);

/**
 * Keeps the panel inside the window while it hangs under its field. The shift is written straight into
 * the panel's style variable, so that the page can be scrolled to the panel where it finally stands; the
 * bottom sheet, fixed to the window by the style sheet, ignores it.
 */
function useDansLaFenetre(panneau: RefObject<HTMLDivElement | null>): void {
  useLayoutEffect(() => {
    const element = panneau.current;
    if (!element) return;
    const placer = () => {
      const ancre = element.offsetParent;
      const accroche = getComputedStyle(element).position === 'absolute' && ancre !== null;
      // Measured from the field, not from the panel, so that a shift already applied does not count.
      const decalage = accroche ? decalageDansFenetre(ancre.getBoundingClientRect().left, element.offsetWidth, document.documentElement.clientWidth) : 0;
      element.style.setProperty('--velmor-decalage-calendrier', `${decalage}px`);
      return accroche;
    };
    if (placer()) element.scrollIntoView?.({ block: 'nearest', inline: 'nearest' });
    window.addEventListener('resize', placer);
    return () => window.removeEventListener('resize', placer);
  }, [panneau]);
}

export function CalendrierDate({ cle, libelle, jour, valeur, aujourdhui, surJourActif, surJour, surAujourdhui, surSysteme, surFermer }: Proprietes) {
  const panneau = useRef<HTMLDivElement>(null);
  useDansLaFenetre(panneau);
  /** Another month from the lists or the decade buttons: the same day, or that month's last. */
  const montrer = (annee: number, mois: number) => surJourActif(jourDansMois({ annee: bornerAnnee(annee), mois }, jour.jour));

  return (
    <div ref={panneau} className="velmor-calendrier" role="dialog" aria-label={`Calendrier ${libelle}`} data-testid={`calendrier-popover-${cle}`}>
      <div className="velmor-calendrier-haut">
        <button
          type="button"
          className="velmor-bouton"
          title="Reculer de 10 ans"
          data-testid={`cal-decennie-moins-${cle}`}
          onClick={() => montrer(jour.annee - 10, jour.mois)}
        >
          -10a
        </button>
        <select
          aria-label="Mois"
          data-testid={`cal-mois-${cle}`}
          value={jour.mois}
          onChange={(evenement) => montrer(jour.annee, Number(evenement.target.value))}
        >
          {NOMS_MOIS.map((nom, position) => (
            <option key={nom} value={position + 1}>
              {nom}
            </option>
          ))}
        </select>
        <select
          aria-label="Année"
          data-testid={`cal-annee-${cle}`}
          value={jour.annee}
          onChange={(evenement) => montrer(Number(evenement.target.value), jour.mois)}
        >
          {ANNEES.map((annee) => (
            <option key={annee} value={annee}>
              {annee}
            </option>
          ))}
        </select>
        <button
          type="button"
          className="velmor-bouton"
          title="Avancer de 10 ans"
          data-testid={`cal-decennie-plus-${cle}`}
          onClick={() => montrer(jour.annee + 10, jour.mois)}
        >
          +10a
        </button>
      </div>
      <GrilleJours jour={jour} valeur={valeur} aujourdhui={aujourdhui} surJourActif={surJourActif} surJour={surJour} />
      <div className="velmor-calendrier-bas">
        <button type="button" className="velmor-bouton" onClick={surAujourdhui}>
          Aujourd'hui
        </button>
        <button type="button" className="velmor-bouton" title="Sélecteur système" onClick={surSysteme}>
          Système
        </button>
        <button type="button" className="velmor-bouton" onClick={surFermer}>
          Fermer
        </button>
      </div>
    </div>
  );
}
