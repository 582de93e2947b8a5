// The day grid of the calendar panel, one row per week, and its keyboard. Only the keyboard's day is
// reached by Tab (a roving tab stop): arrows, Page Up / Page Down, Home and End move it, crossing into
// the next or previous month when they must, and Enter or Space pick it as a click does. The grid takes
// the focus when the panel opens and after each of those keys, never when the month is changed from the
// lists or the decade buttons (the focus stays on them).

import { useEffect, useRef } from 'react';
import { dateDuCalendrier, jourApresTouche, JOURS_SEMAINE, NOMS_MOIS, semainesMois, type JourCalendrier } from './calendrier';

interface Proprietes {
  /** The keyboard's day; its month is the month shown. */
  jour: JourCalendrier;
  /** The field's value, to mark its day. */
  valeur: string;
  /** Today as JJ/MM/AAAA, to mark its day. */
  aujourdhui: string;
  surJourActif(jour: JourCalendrier): void;
  surJour(date: string): void;
}

export function GrilleJours({ jour, valeur, aujourdhui, surJourActif, surJour }: Proprietes) {
  const boutonActif = useRef<HTMLButtonElement>(null);
  // The panel has just opened: its day takes the focus, as after a key.
  const focaliser = useRef(true);
  useEffect(() => {
    if (!focaliser.current) return;
    focaliser.current = false;
    boutonActif.current?.focus();
  }, [jour.annee, jour.mois, jour.jour]);

  const mois = { annee: jour.annee, mois: jour.mois };
  return (
    <div
      className="velmor-calendrier-grille"
      role="grid"
      aria-label={`${NOMS_MOIS[jour.mois - 1]} ${jour.annee}`}
      onKeyDown={(evenement) => {
        const suivant = jourApresTouche(jour, evenement.key, evenement.shiftKey);
        if (!suivant) return;
        evenement.preventDefault(); // neither the page nor the panel scrolls
        // A move stopped by the first or last year offered keeps the day, and the focus on it.
        if (suivant.annee === jour.annee && suivant.mois === jour.mois && suivant.jour === jour.jour) return;
        focaliser.current = true;
        surJourActif(suivant);
      }}
    >
      <div className="velmor-calendrier-semaine" role="row">
        {JOURS_SEMAINE.map((nom) => (
          <span key={nom} className="velmor-calendrier-jour-semaine" role="columnheader">
            {nom}
          </span>
        ))}
      </div>
      {semainesMois(mois).map((semaine, rang) => (
        <div key={rang} className="velmor-calendrier-semaine" role="row">
          {semaine.map((numero, colonne) => {
            if (numero === null) return <span key={`vide-${colonne}`} role="gridcell" />;
            const date = dateDuCalendrier(mois, numero);
            const actif = date === valeur;
            const clavier = numero === jour.jour;
            return (
              <button
                key={date}
                ref={clavier ? boutonActif : undefined}
                type="button"
                role="gridcell"
                tabIndex={clavier ? 0 : -1}
                className={actif ? 'velmor-calendrier-jour actif' : 'velmor-calendrier-jour'}
                aria-label={date}
                aria-selected={actif}
                aria-current={date === aujourdhui ? 'date' : undefined}
                onFocus={() => {
                  if (!clavier) surJourActif({ ...mois, jour: numero });
                }}
                onClick={() => surJour(date)}
              >
                {numero}
              </button>
            );
          })}
        </div>
      ))}
    </div>
  );
}
