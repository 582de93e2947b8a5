// The validation card: the owner types a code a collaborator read out, and the screen checks it against
// the invitations of this device.

import { useId, type FormEvent } from 'react';
import { filtrerPin } from '../../accounts';

interface Proprietes {
  code: string;
  surCode(code: string): void;
  surValider(): void;
}

export function CarteValidation({ code, surCode, surValider }: Proprietes) {
  const id = useId();
  const soumettre = (evenement: FormEvent) => {
    evenement.preventDefault();
    surValider();
  };
  return (
    <section className="velmor-carte velmor-equipe-carte" aria-labelledby={`${id}-titre`}>
      <h2 id={`${id}-titre`}>Vérifier un code d'invitation (15 minutes)</h2>
      <form className="velmor-equipe-validation" onSubmit={soumettre} noValidate>
        <div className="velmor-champ">
          <label className="velmor-libelle" htmlFor={id}>
            Code d'invitation
          </label>
          <input
            id={id}
            type="text"
            inputMode="numeric"
            autoComplete="off"
            placeholder="Code à 6 chiffres"
            data-testid="input-rejoindre-code"
            value={code}
            // Digits only, six at most: the same rule as a PIN field.
            onChange={(evenement) => surCode(filtrerPin(evenement.target.value))}
          />
        </div>
        <button type="submit" className="velmor-bouton velmor-bouton-primaire" data-testid="btn-valider-code">
          Valider l'invitation
        </button>
      </form>
    </section>
  );
}
