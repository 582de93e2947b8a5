// One input of the generated form, chosen by the field's type (the date field has its own component).
//
// The input is named by its label alone ("Profil *"): the "?" mark that carries the hint sits beside the
// label, not in it, and is hidden from assistive technology, which reads the hint as the description.

import { useId } from 'react';
import { NUMERO_SUPPORT } from '../../bridge';
import type { DefinitionChamp } from '../catalogue/types';
import { formaterMontant } from '../valeurs/montants';
import { libelleChamp } from '../valeurs/libelles';
import { SaisieNombre } from './SaisieNombre';

interface Proprietes {
  champ: DefinitionChamp;
  valeur: unknown;
  surChangement(valeur: unknown): void;
  erreur?: string;
  devise: string;
}

function texte(valeur: unknown): string {
  return valeur === null || valeur === undefined ? '' : String(valeur);
}

export function ChampSaisie({ champ, valeur, surChangement, erreur, devise }: Proprietes) {
  const id = useId();
  const description = libelleChamp(champ, devise, NUMERO_SUPPORT);
  const libelle = champ.obligatoire ? `${description.label} *` : description.label;
  const idAide = `${id}-aide`;
  const idErreur = `${id}-erreur`;
  const decrit = erreur ? `${idAide} ${idErreur}` : idAide;
  const communs = {
    id,
    'data-testid': `champ-${champ.cle}`,
    title: description.tooltip,
    'aria-required': champ.obligatoire ? true : undefined,
    'aria-invalid': erreur ? true : undefined,
    'aria-describedby': decrit,
  } as const;

  return (
    <div className="velmor-champ">
      <div className="velmor-libelle-ligne">
        <label className="velmor-libelle" htmlFor={id} title={description.tooltip}>
          {libelle}
        </label>
        <span className="velmor-aide-marque" aria-hidden="true" title={description.hint}>
          ?
        </span>
      </div>
      <Saisie champ={champ} valeur={valeur} surChangement={surChangement} devise={devise} placeholder={description.placeholder} communs={communs} />
      <small className="velmor-aide" id={idAide}>
        {description.hint}
      </small>
      {erreur && (
        <p className="velmor-error" id={idErreur} role="alert">
          {erreur}
        </p>
      )}
    </div>
  );
}

interface ProprietesSaisie {
  champ: DefinitionChamp;
  valeur: unknown;
  surChangement(valeur: unknown): void;
  devise: string;
  placeholder: string;
  communs: Record<string, unknown>;
}

function Saisie({ champ, valeur, surChangement, devise, placeholder, communs }: ProprietesSaisie) {
  switch (champ.type) {
    case 'select':
    case 'statut': {
      const options = champ.options ?? [];
      const actuelle = texte(valeur);
      // A value that is not one of the options (an imported status, say) stays choosable, so that
      // opening and saving the record does not silently change it.
      const horsListe = actuelle !== '' && !options.includes(actuelle);
      return (
        <select {...communs} value={actuelle} onChange={(evenement) => surChangement(evenement.target.value)}>
          <option value="">Sélectionner...</option>
          {horsListe && <option value={actuelle}>{actuelle}</option>}
          {options.map((option) => (
            <option key={option} value={option}>
              {option}
            </option>
          ))}
        </select>
      );
    }
    case 'textarea':
      return <textarea {...communs} rows={3} placeholder={placeholder} value={texte(valeur)} onChange={(evenement) => surChangement(evenement.target.value)} />;
    case 'calcule':
      return <input {...communs} type="text" readOnly value={typeof valeur === 'number' ? formaterMontant(valeur, devise) : texte(valeur)} />;
    case 'entier':
    case 'montant':
      return <SaisieNombre champ={champ} valeur={valeur} surChangement={surChangement} placeholder={placeholder} communs={communs} />;
    case 'texte': {
      const telephone = champ.nature.genre === 'telephone';
      return (
        <input
          {...communs}
          type={telephone ? 'tel' : 'text'}
          inputMode={telephone ? 'tel' : undefined}
          placeholder={placeholder}
          value={texte(valeur)}
          onChange={(evenement) => surChangement(evenement.target.value)}
        />
      );
    }
    default:
      // The date field has its own component; any other type is a definition error, never a text box.
      throw new Error(`Type de champ non pris en charge par le formulaire : ${champ.type}`);
  }
}
