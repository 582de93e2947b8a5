// The orientation selector of one kind of document: a radio group of two buttons, "Portrait" and
// "Paysage", the chosen one in the primary look. It stores nothing itself: its owner decides what a
// change does (store the preference, re-orient an open viewer, confirm on the settings screen).
//
// Keyboard: Tab reaches the chosen button, the arrow keys move the choice, as in any radio group.

import { useRef, type KeyboardEvent } from 'react';
import type { Orientation, TypeDocument } from '../types';
import { orientationRecommandee } from './geometrie';
import '../../styles/selecteur-orientation.css';

interface Proprietes {
  valeur: Orientation;
  type: TypeDocument;
  surChangement(orientation: Orientation): void;
  /** The small form of tool bars: lower buttons, no recommendation. */
  compact?: boolean;
  /** Prefix of the test identifiers ("orientation" → "orientation-selecteur", "orientation-portrait"…). */
  prefixe?: string;
  desactive?: boolean;
}

const CHOIX: readonly { valeur: Orientation; libelle: string }[] = [
  { valeur: 'portrait', libelle: 'Portrait' },
  { valeur: 'landscape', libelle: 'Paysage' },
];

const libelleCourt = (orientation: Orientation) => (orientation === 'landscape' ? 'Paysage' : 'Portrait');

export function SelecteurOrientation({ valeur, type, surChangement, compact = false, prefixe = 'orientation', desactive = false }: Proprietes) {
  const groupe = useRef<HTMLDivElement>(null);
  const choisir = (orientation: Orientation) => {
    if (!desactive) surChangement(orientation);
  };
  const auClavier = (evenement: KeyboardEvent<HTMLDivElement>) => {
    const suivant = { ArrowRight: 1, ArrowDown: 1, ArrowLeft: -1, ArrowUp: -1 }[evenement.key];
    if (suivant === undefined || desactive) return;
    evenement.preventDefault();
    const position = CHOIX.findIndex((choix) => choix.valeur === valeur);
    const cible = CHOIX[(position + suivant + CHOIX.length) % CHOIX.length];
    surChangement(cible.valeur);
    groupe.current?.querySelector<HTMLButtonElement>(`[data-orientation="${cible.valeur}"]`)?.focus();
  };
  return (
    <div
      ref={groupe}
      role="radiogroup"
      aria-label="Orientation du document A4 (impression et PDF)"
      aria-disabled={desactive || undefined}
      className={compact ? 'velmor-selecteur-orientation compact' : 'velmor-selecteur-orientation'}
      data-testid={`${prefixe}-selecteur`}
      onKeyDown={auClavier}
    >
      <span className="velmor-selecteur-orientation-legende">Orientation :</span>
      {CHOIX.map((choix) => {
        const choisi = choix.valeur === valeur;
        return (
          <button
            key={choix.valeur}
            type="button"
            role="radio"
            aria-checked={choisi}
            tabIndex={choisi ? 0 : -1}
            disabled={desactive}
            className={choisi ? 'velmor-bouton velmor-bouton-primaire' : 'velmor-bouton'}
            data-orientation={choix.valeur}
            data-testid={`${prefixe}-${choix.valeur}`}
            onClick={() => choisir(choix.valeur)}
          >
            {choix.libelle}
          </button>
        );
      })}
      {!compact && <span className="velmor-selecteur-orientation-conseil">{`(Recommandé : ${libelleCourt(orientationRecommandee(type))})`}</span>}
    </div>
  );
}
