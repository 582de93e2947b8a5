// The masked JJ/MM/AAAA date input with its calendar panel and the platform's own date picker.
//
// The panel closes on Escape pressed anywhere in the field (the key goes no further: a form or dialog
// behind keeps it), on a press outside the field, on the back action, and when the focus leaves the field
// (Tab past the panel's last button): a panel left open would cover the next fields.

import { useEffect, useId, useRef, useState, type FocusEvent, type KeyboardEvent, type PointerEvent } from 'react';
import { Icone, useRetour } from '../../ui';
import type { DefinitionChamp } from '../catalogue/types';
import { dateDuJour, isoVersDateFr, MESSAGES_DATE, masquerDateSaisie, validerDateFr, validerDateSaisie } from '../valeurs/dates';
import { libelleChamp } from '../valeurs/libelles';
import { CalendrierDate } from './CalendrierDate';
import { DELAI_DOUBLE_TAPE_MS, jourInitial, segmentSousCurseur, type JourCalendrier } from './calendrier';
import '../../styles/espace-formulaire.css';

interface Proprietes {
  champ: DefinitionChamp;
  valeur: string;
  surChangement(valeur: string): void;
  /** Message of the last save attempt for this field. */
  erreurSauvegarde?: string;
  /** Changes at every save attempt: the field's own check gives way to the new message. */
  tentative?: number;
  /** A remark that does not stop the save (a period that ends before it starts), shown under the error. */
  avertissement?: string;
  devise?: string;
  horloge?: () => Date;
}

/**
 * The error shown is the field's own (typing, leaving, calendar) once it has checked itself since the
 * last save attempt, else the save attempt's message.
 */
export function ChampDate({ champ, valeur, surChangement, erreurSauvegarde, tentative = 0, avertissement, devise, horloge = () => new Date() }: Proprietes) {
  const cle = champ.cle;
  const obligatoire = champ.obligatoire === true;
  const { label } = libelleChamp(champ, devise);
  const id = useId();
  const idErreur = `${id}-erreur`;
  const idAvertissement = `${id}-avertissement`;
  const racine = useRef<HTMLDivElement>(null);
  const saisie = useRef<HTMLInputElement>(null);
  const selecteur = useRef<HTMLInputElement>(null);
  const boutonCalendrier = useRef<HTMLButtonElement>(null);
  const dernierTape = useRef(-Infinity);
  // undefined: no own check since the last save attempt; null: checked, nothing to report.
  const [erreurPropre, setErreurPropre] = useState<string | null | undefined>(undefined);
  // The calendar's keyboard day while the panel is open; null when closed.
  const [jourCalendrier, setJourCalendrier] = useState<JourCalendrier | null>(null);

  useEffect(() => setErreurPropre(undefined), [tentative]);

  const ouvert = jourCalendrier !== null;
  const fermer = (rendreFocus = true) => {
    setJourCalendrier(null);
    if (rendreFocus) boutonCalendrier.current?.focus();
  };

  // An open panel is the first thing a back request closes, before any dialog or form behind it. Like a
  // press outside, back leaves the focus where it is: the user's attention has moved away from the field.
  useRetour(ouvert, () => fermer(false), 'calendrier');

  useEffect(() => {
    if (!ouvert) return;
    const surPression = (evenement: MouseEvent) => {
      if (racine.current && !racine.current.contains(evenement.target as Node)) setJourCalendrier(null);
    };
    document.addEventListener('mousedown', surPression);
    return () => document.removeEventListener('mousedown', surPression);
  }, [ouvert]);

  const erreur = erreurPropre !== undefined ? erreurPropre : erreurSauvegarde || null;
  const decrit = [erreur ? idErreur : '', avertissement ? idAvertissement : ''].filter(Boolean).join(' ') || undefined;

  const surTouche = (evenement: KeyboardEvent<HTMLDivElement>) => {
    if (!ouvert || evenement.key !== 'Escape') return;
    evenement.stopPropagation();
    evenement.preventDefault();
    // From the typed text the focus stays where it is; from the panel it goes back to the button that opened it.
    fermer(evenement.target !== saisie.current);
  };

  /** The focus went to another control of the page (not merely out of the window: no next control then). */
  const surSortie = (evenement: FocusEvent<HTMLDivElement>) => {
    const suivant = evenement.relatedTarget;
    if (ouvert && suivant instanceof Node && !evenement.currentTarget.contains(suivant)) setJourCalendrier(null);
  };

  const choisir = (date: string) => {
    surChangement(date);
    setErreurPropre(validerDateFr(date).erreur ?? null);
    fermer();
  };

  const selectionnerSegment = () => {
    const input = saisie.current;
    if (!input) return;
    const [debut, fin] = segmentSousCurseur(input.selectionStart ?? 0);
    input.setSelectionRange(debut, fin);
  };

  const surTape = (evenement: PointerEvent<HTMLInputElement>) => {
    if (evenement.pointerType === 'mouse') return; // the mouse has its double-click
    if (evenement.timeStamp - dernierTape.current <= DELAI_DOUBLE_TAPE_MS) {
      selectionnerSegment();
      dernierTape.current = -Infinity;
    } else {
      dernierTape.current = evenement.timeStamp;
    }
  };

  const ouvrirSysteme = () => {
    const input = selecteur.current;
    if (!input) return;
    input.value = validerDateFr(valeur).iso ?? '';
    try {
      input.showPicker();
    } catch {
      input.focus(); // no picker on this platform: the focused date input takes the keyboard instead
    }
  };

  return (
    <div className="velmor-champ velmor-champ-date" ref={racine} onKeyDown={surTouche} onBlur={surSortie}>
      <label className="velmor-libelle" htmlFor={`${id}-saisie`}>
        {obligatoire ? `${label} *` : label}
      </label>
      <div className="velmor-date-ligne">
        <input
          id={`${id}-saisie`}
          ref={saisie}
          type="text"
          inputMode="numeric"
          autoComplete="off"
          placeholder="JJ/MM/AAAA"
          maxLength={10}
          data-testid={`champ-${cle}`}
          data-date-fr="1"
          aria-required={obligatoire ? true : undefined}
          aria-invalid={erreur ? true : undefined}
          aria-describedby={decrit}
          value={valeur}
          onChange={(evenement) => {
            const masque = masquerDateSaisie(evenement.target.value);
            surChangement(masque);
            setErreurPropre(validerDateSaisie(masque, obligatoire).erreur ?? null);
          }}
          onBlur={() => {
            if (valeur.trim() === '') setErreurPropre(obligatoire ? MESSAGES_DATE.obligatoire : null);
            else setErreurPropre(validerDateFr(valeur).erreur ?? null);
          }}
          onDoubleClick={selectionnerSegment}
          onPointerUp={surTape}
        />
        <button
          ref={boutonCalendrier}
          type="button"
          className="velmor-bouton velmor-date-bouton"
          title="Choisir dans le calendrier (sélection directe année / décennie)"
          aria-label={`Ouvrir le calendrier pour ${champ.libelle}`}
          aria-expanded={ouvert}
          data-testid={`calendrier-${cle}`}
          onClick={() => (ouvert ? fermer() : setJourCalendrier(jourInitial(valeur, horloge(), validerDateFr(valeur).valide)))}
        >
          <Icone nom="calendrier" />
        </button>
        <input
          ref={selecteur}
          type="date"
          className="velmor-date-systeme"
          tabIndex={-1}
          aria-hidden="true"
          data-testid={`datepicker-${cle}`}
          onChange={(evenement) => {
            if (evenement.target.value) choisir(isoVersDateFr(evenement.target.value));
          }}
        />
        {ouvert && (
          <CalendrierDate
            cle={cle}
            libelle={champ.libelle}
            jour={jourCalendrier}
            valeur={valeur}
            aujourdhui={dateDuJour(horloge())}
            surJourActif={setJourCalendrier}
            surJour={choisir}
            surAujourdhui={() => {
              surChangement(dateDuJour(horloge()));
              setErreurPropre(null);
              fermer();
            }}
            surSysteme={ouvrirSysteme}
            surFermer={() => fermer()}
          />
        )}
      </div>
      {(erreur || avertissement) && (
        <div className="velmor-champ-messages">
          {erreur && (
            <p className="velmor-error" id={idErreur} data-testid={`erreur-date-${cle}`} role="alert">
              {erreur}
            </p>
          )}
          {avertissement && (
            <p className="velmor-avertissement" id={idAvertissement} data-testid={`avertissement-date-${cle}`} role="status">
              {avertissement}
            </p>
          )}
        </div>
      )}
    </div>
  );
}
