// The generated record form: one input per field, laid out in packed rows (widened where the grid is too
// narrow for a field, see ajustementColonnes.ts), computed fields live, period warnings under their field.
//
// Escape leaves the form as "Retour" does (a form with changes asks first); an open calendar or dialog
// takes the key for itself. The focus goes to the first field on opening and to the first field in error
// after a refused save (useFocusFormulaire).

import { useId, useMemo, useRef, type CSSProperties, type KeyboardEvent } from 'react';
import { NUMERO_SUPPORT } from '../../bridge';
import { ChampDate } from '../champ-date/ChampDate';
import type { DefinitionModule } from '../catalogue/types';
import { AvisBrouillon } from './AvisBrouillon';
import { ChampSaisie } from './ChampSaisie';
import { dispositionFormulaire, placementTelephone } from './disposition';
import type { EtatFormulaire } from './etatFormulaire';
import { avertissementsPeriodes } from './periodes';
import { useColonnesAjustees } from './useColonnesAjustees';
import { useFocusFormulaire } from './useFocusFormulaire';
import { valeursAffichees } from './valeurs';
import '../../styles/espace-formulaire.css';

interface Proprietes {
  module: DefinitionModule;
  etat: EtatFormulaire;
  devise: string;
  enCours: boolean;
  surChangement(cle: string, valeur: unknown): void;
  surEnregistrer(): void;
  surAnnuler(): void;
  /** Drops a restored draft and starts from the defaults; offered with the notice of a restored draft. */
  surRecommencer?: () => void;
  /** Offered for a new record outside training mode when the shell can switch to training. */
  surEntrainer?: () => void;
  horloge?: () => Date;
}

/** Percentage of a date field that no row gives a width. */
const POURCENTAGE_DATE_PAR_DEFAUT = 25;

export function FormulaireFiche({
  module,
  etat,
  devise,
  enCours,
  surChangement,
  surEnregistrer,
  surAnnuler,
  surRecommencer,
  surEntrainer,
  horloge,
}: Proprietes) {
  const disposition = useMemo(() => new Map(dispositionFormulaire(module).map((placement) => [placement.cle, placement])), [module]);
  const telephone = useMemo(() => placementTelephone(module, devise, NUMERO_SUPPORT), [module, devise]);
  const affichees = useMemo(() => valeursAffichees(module, etat.valeurs), [module, etat.valeurs]);
  const avertissements = useMemo(() => avertissementsPeriodes(module, affichees), [module, affichees]);
  const grille = useRef<HTMLDivElement>(null);
  const colonnes = useColonnesAjustees(grille, `${module.id}|${devise}`);
  const nouvelle = etat.idEdition === null;
  const cases = useRef(new Map<string, HTMLElement>());
  useFocusFormulaire(module, cases, etat.erreurs, etat.tentative);
  const id = useId();
  const avisBrouillon = nouvelle && etat.brouillonRestaure && surRecommencer !== undefined;

  const surTouche = (evenement: KeyboardEvent<HTMLFormElement>) => {
    if (evenement.key !== 'Escape' || evenement.defaultPrevented || evenement.nativeEvent.isComposing) return;
    evenement.preventDefault();
    surAnnuler();
  };

  return (
    <form
      className="velmor-formulaire velmor-carte"
      noValidate
      aria-labelledby={`${id}-titre`}
      aria-describedby={avisBrouillon ? `${id}-brouillon` : undefined}
      onKeyDown={surTouche}
      onSubmit={(evenement) => {
        evenement.preventDefault();
        surEnregistrer();
      }}
    >
      <div className="velmor-formulaire-entete">
        <h2 id={`${id}-titre`}>{`${nouvelle ? 'Enregistrer' : 'Modifier'} — ${module.objetCentral}`}</h2>
        {nouvelle && surEntrainer && (
          <button type="button" className="velmor-bouton" onClick={surEntrainer}>
            S'entraîner sur ce formulaire
          </button>
        )}
      </div>
      {avisBrouillon && <AvisBrouillon id={`${id}-brouillon`} surRecommencer={surRecommencer} />}
      <div className="velmor-formulaire-grille" ref={grille}>
        {module.champs.map((champ, position) => {
          const placement = disposition.get(champ.cle);
          const pourcentage = placement?.pourcentage ?? (champ.type === 'date' ? POURCENTAGE_DATE_PAR_DEFAUT : 100);
          const ajustees = colonnes[position];
          const style = {
            '--velmor-ratio-colonnes': pourcentage,
            ...(ajustees ? { '--velmor-colonnes-ajustees': ajustees } : {}),
          } as CSSProperties;
          const classes = ['velmor-formulaire-case'];
          if (placement?.profil === 'compact') classes.push('velmor-saisie-centree');
          if (champ.type === 'date') classes.push('velmor-formulaire-case-date');
          return (
            <div
              key={champ.cle}
              ref={(element) => {
                if (element) cases.current.set(champ.cle, element);
                else cases.current.delete(champ.cle);
              }}
              className={classes.join(' ')}
              style={style}
              data-ratio-pct={pourcentage}
              data-profil-largeur={placement?.profil}
              data-ligne-form={placement?.ligne}
              data-mob-col={telephone[champ.cle]}
            >
              {champ.type === 'date' ? (
                <ChampDate
                  champ={champ}
                  valeur={String(etat.valeurs[champ.cle] ?? '')}
                  surChangement={(valeur) => surChangement(champ.cle, valeur)}
                  erreurSauvegarde={etat.erreurs[champ.cle]}
                  tentative={etat.tentative}
                  avertissement={avertissements[champ.cle]}
                  devise={devise}
                  horloge={horloge}
                />
              ) : (
                <ChampSaisie
                  champ={champ}
                  valeur={affichees[champ.cle]}
                  surChangement={(valeur) => surChangement(champ.cle, valeur)}
                  erreur={etat.erreurs[champ.cle]}
                  devise={devise}
                />
              )}
            </div>
          );
        })}
      </div>
      <div className="velmor-formulaire-actions">
        <button type="button" className="velmor-bouton" onClick={surAnnuler}>
          Annuler
        </button>
        <button type="submit" className="velmor-bouton velmor-bouton-primaire" data-testid="bouton-enregistrer" disabled={enCours}>
          {nouvelle ? 'Enregistrer' : 'Mettre à jour'}
        </button>
      </div>
    </form>
  );
}
