// The orientation card: the default page orientation of record sheets, lists and blank forms on this
// machine. The preferences are read when the card mounts, that is at every visit of the settings screen,
// so a choice made meanwhile in a module shows here.

import { useState, type Ref } from 'react';
import { SelecteurOrientation } from './SelecteurOrientation';
import { lireOrientations, memoriserOrientation, retablirOrientations } from './stockagePreferences';
import { DOCUMENTS_ORIENTATION, MESSAGE_ORIENTATIONS_RETABLIES, messageOrientation } from './textesOrientation';

interface Proprietes {
  surMessage(message: string): void;
  ref?: Ref<HTMLElement>;
}

export function CarteOrientation({ surMessage, ref }: Proprietes) {
  const [preferences, setPreferences] = useState(() => lireOrientations());
  return (
    <section
      ref={ref}
      tabIndex={-1}
      className="velmor-carte velmor-parametres-carte"
      aria-labelledby="titre-parametres-orientation"
      data-testid="bloc-orientation-parametres"
    >
      <h2 id="titre-parametres-orientation">Orientation A4 par défaut des documents</h2>
      {DOCUMENTS_ORIENTATION.map(({ type, libelle }) => (
        <div key={type} className="velmor-parametres-orientation">
          <span className="velmor-libelle">{libelle}</span>
          <SelecteurOrientation
            valeur={preferences[type]}
            type={type}
            prefixe={`param-orientation-${type}`}
            surChangement={(orientation) => {
              setPreferences(memoriserOrientation(type, orientation));
              surMessage(messageOrientation(type, orientation));
            }}
          />
        </div>
      ))}
      <div className="velmor-parametres-actions">
        <button
          type="button"
          className="velmor-bouton"
          data-testid="btn-reset-orientations"
          onClick={() => {
            setPreferences(retablirOrientations());
            surMessage(MESSAGE_ORIENTATIONS_RETABLIES);
          }}
        >
          Rétablir les orientations recommandées
        </button>
      </div>
    </section>
  );
}
