// The calendar panel of a date field: decade jumps, month and year lists, the day grid, and the
// "Aujourd'hui", "Système" and "Fermer" actions. It only reports choices; the field sets and checks them.
//
// Where the panel goes is the style sheet's choice: on the phone layout a sheet along the bottom of the
// window, elsewhere a panel under its field. Under its field, a panel opened near the window's right edge
// would run off it (its last days and "Fermer" out of reach): once laid out, and again when the window
// changes size, it is moved sideways just enough to lie inside the window, and the page is scrolled so
// that it is in view.

import { useEffect, useLayoutEffect, useRef, type RefObject } from 'react';
import {
  ANNEE_MAX,
  ANNEE_MIN,
  bornerAnnee,
  dateDuCalendrier,
  decalageDansFenetre,
  grilleMois,
  JOURS_SEMAINE,
  NOMS_MOIS,
  type MoisAffiche,
} from './calendrier';

interface Proprietes {
  cle: string;
  libelle: string;
  mois: MoisAffiche;
  /** The field's value, to mark its day. */
  valeur: string;
  surMois(mois: MoisAffiche): void;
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

export function CalendrierDate({ cle, libelle, mois, valeur, surMois, surJour, surAujourdhui, surSysteme, surFermer }: Proprietes) {
  const premier = useRef<HTMLSelectElement>(null);
  const panneau = useRef<HTMLDivElement>(null);
  useDansLaFenetre(panneau);
  useEffect(() => premier.current?.focus(), []);

  const cases = grilleMois(mois);
  return (
    <div
      ref={panneau}
      className="velmor-calendrier"
      role="dialog"
      aria-label={`Calendrier ${libelle}`}
      data-testid={`calendrier-popover-${cle}`}
      onKeyDown={(evenement) => {
        if (evenement.key === 'Escape') {
          // The calendar takes the Escape key: it must not close a dialog or form behind it as well.
          evenement.stopPropagation();
          evenement.preventDefault();
          surFermer();
        }
      }}
    >
      <div className="velmor-calendrier-haut">
        <button
          type="button"
          className="velmor-bouton"
          title="Reculer de 10 ans"
          data-testid={`cal-decennie-moins-${cle}`}
          onClick={() => surMois({ ...mois, annee: bornerAnnee(mois.annee - 10) })}
        >
          -10a
        </button>
        <select
          ref={premier}
          aria-label="Mois"
          data-testid={`cal-mois-${cle}`}
          value={mois.mois}
          onChange={(evenement) => surMois({ ...mois, mois: Number(evenement.target.value) })}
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
          value={mois.annee}
          onChange={(evenement) => surMois({ ...mois, annee: Number(evenement.target.value) })}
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
          onClick={() => surMois({ ...mois, annee: bornerAnnee(mois.annee + 10) })}
        >
          +10a
        </button>
      </div>
      <div className="velmor-calendrier-grille" role="grid" aria-label={`${NOMS_MOIS[mois.mois - 1]} ${mois.annee}`}>
        {JOURS_SEMAINE.map((jour) => (
          <span key={jour} className="velmor-calendrier-jour-semaine" role="columnheader">
            {jour}
          </span>
        ))}
        {cases.map((jour, position) => {
          if (jour === null) return <span key={`vide-${position}`} aria-hidden="true" />;
          const date = dateDuCalendrier(mois, jour);
          const actif = date === valeur;
          return (
            <button
              key={date}
              type="button"
              role="gridcell"
              className={actif ? 'velmor-calendrier-jour actif' : 'velmor-calendrier-jour'}
              aria-label={date}
              aria-selected={actif}
              onClick={() => surJour(date)}
            >
              {jour}
            </button>
          );
        })}
      </div>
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
