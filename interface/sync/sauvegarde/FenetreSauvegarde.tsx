// The passphrase dialog of the backup (`export`) and of the restore (`import`).

import { useId, type FormEvent } from 'react';
import { Dialogue } from '../../ui';
import type { ModeSauvegarde } from './useSauvegarde';
import './sauvegarde.css';

interface Proprietes {
  mode: ModeSauvegarde;
  phrase: string;
  erreur: string;
  occupe: boolean;
  surSaisie(phrase: string): void;
  surConfirmer(): void;
  surAnnuler(): void;
}

const TEXTES: Record<ModeSauvegarde, { titre: string; confirmer: string; enCours: string }> = {
  export: { titre: 'Exporter une sauvegarde chiffrée', confirmer: 'Chiffrer et enregistrer', enCours: 'Chiffrement en cours…' },
  import: { titre: 'Restaurer une sauvegarde chiffrée', confirmer: 'Déchiffrer et restaurer', enCours: 'Déchiffrement en cours…' },
};

export function FenetreSauvegarde({ mode, phrase, erreur, occupe, surSaisie, surConfirmer, surAnnuler }: Proprietes) {
  const id = useId();
  const textes = TEXTES[mode];
  const soumettre = (evenement: FormEvent) => {
    evenement.preventDefault();
    surConfirmer();
  };
  return (
    <Dialogue libelle="Sauvegarde chiffrée AES-256-GCM" testId="modal-sauvegarde" className="velmor-sauvegarde" surFermeture={surAnnuler}>
      <form onSubmit={soumettre} noValidate>
        <h2 className="velmor-dialogue-titre">{textes.titre}</h2>
        <p className="velmor-sauvegarde-aide">Chiffrement local AES-256-GCM (PBKDF2 600 000 itérations). Conservez soigneusement cette phrase secrète.</p>
        <div className="velmor-champ">
          <label className="velmor-libelle" htmlFor={`${id}-phrase`}>
            Phrase secrète *
          </label>
          <input
            id={`${id}-phrase`}
            type="password"
            autoComplete={mode === 'export' ? 'new-password' : 'current-password'}
            placeholder="6 caractères minimum"
            data-testid="input-phrase-sauvegarde"
            data-focus-initial
            value={phrase}
            readOnly={occupe}
            aria-invalid={erreur !== ''}
            aria-describedby={erreur ? `${id}-erreur` : undefined}
            onChange={(evenement) => surSaisie(evenement.target.value)}
          />
        </div>
        {erreur !== '' && (
          <p id={`${id}-erreur`} className="velmor-error velmor-sauvegarde-erreur" role="alert" data-testid="erreur-sauvegarde">
            {erreur}
          </p>
        )}
        <p className="velmor-sauvegarde-etat" role="status" data-testid="etat-sauvegarde">
          {occupe ? textes.enCours : ''}
        </p>
        <div className="velmor-dialogue-actions">
          <button type="button" className="velmor-bouton" disabled={occupe} onClick={surAnnuler}>
            Annuler
          </button>
          <button type="submit" className="velmor-bouton velmor-bouton-primaire" disabled={occupe} data-testid="confirmer-sauvegarde">
            {textes.confirmer}
          </button>
        </div>
      </form>
    </Dialogue>
  );
}
