// The calendar panel of a date field: decade jumps, month and year lists, the day grid, and the
// "Aujourd'hui", "Système" and "Fermer" actions. It only reports choices; the field sets and checks them.

import { useEffect, useRef } from 'react';
import {
  ANNEE_MAX,
  ANNEE_MIN,
  bornerAnnee,
  dateDuCalendrier,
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

export function CalendrierDate({ cle, libelle, mois, valeur, surMois, surJour, surAujourdhui, surSysteme, surFermer }: Proprietes) {
  const premier = useRef<HTMLSelectElement>(null);
  useEffect(() => premier.current?.focus(), []);

  const cases = grilleMois(mois);
  return (
    <div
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
