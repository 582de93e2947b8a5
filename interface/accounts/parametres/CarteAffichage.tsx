// The display card: field height and label gap for this account (applied and remembered at each move),
// the live preview, then the actions the settings screen puts beside the reset button (the encrypted
// backups and the example records, which belong to other subsystems).

import type { ReactNode, Ref } from 'react';
import type { AffichageEcran, AffichageFormulaire } from '../../core';
import { affichageParDefaut, ECART_MAX, ECART_MIN, HAUTEUR_MAX, HAUTEUR_MIN } from '../affichage/affichageFormulaire';
import { libelleCurseur } from './textes';

const CURSEURS: readonly { cle: keyof AffichageFormulaire; nom: string; min: number; max: number; testId: string }[] = [
  { cle: 'hauteurChampPx', nom: 'Hauteur', min: HAUTEUR_MIN, max: HAUTEUR_MAX, testId: 'slider-hauteur-champs' },
  { cle: 'espacementLibellePx', nom: 'Écart libellé', min: ECART_MIN, max: ECART_MAX, testId: 'slider-espacement-libelle' },
];

interface Proprietes {
  affichage: AffichageEcran;
  /** Further buttons of the card's action row, after the reset. */
  children?: ReactNode;
  ref?: Ref<HTMLElement>;
}

export function CarteAffichage({ affichage, children, ref }: Proprietes) {
  const { compact, affichageFormulaire, definirAffichageFormulaire } = affichage;

  return (
    <section ref={ref} tabIndex={-1} className="velmor-carte velmor-parametres-carte" aria-labelledby="titre-parametres-affichage">
      <h2 id="titre-parametres-affichage">Affichage des formulaires, sauvegardes chiffrées et exemples</h2>
      <div className="velmor-parametres-grille">
        {CURSEURS.map((curseur) => (
          <label key={curseur.cle} className="velmor-champ">
            <span className="velmor-libelle">{libelleCurseur(curseur.nom, affichageFormulaire[curseur.cle], compact)}</span>
            <input
              type="range"
              min={curseur.min}
              max={curseur.max}
              step={1}
              value={affichageFormulaire[curseur.cle]}
              data-testid={curseur.testId}
              onChange={(e) => definirAffichageFormulaire({ ...affichageFormulaire, [curseur.cle]: Number(e.target.value) }, true)}
            />
          </label>
        ))}
      </div>
      <div className="velmor-parametres-apercu-formulaire">
        <h3>Aperçu immédiat (mémorisé pour votre compte)</h3>
        <label className="velmor-champ">
          <span className="velmor-libelle">Exemple de libellé</span>
          {/* A text area that wraps: on a phone the sentence does not fit one line of an input. */}
          <textarea
            className="velmor-parametres-apercu-champ"
            readOnly
            rows={compact ? 2 : 1}
            value={compact ? 'Saisie 40 dp / 2 dp — compacte et confortable' : 'Saisie confortable 16 px — hauteur et espacement appliqués'}
          />
        </label>
      </div>
      <div className="velmor-parametres-actions">
        <button
          type="button"
          className="velmor-bouton"
          data-testid="btn-reset-reglages-form"
          onClick={() => definirAffichageFormulaire(affichageParDefaut(compact), false)}
        >
          {compact ? 'Rétablir par défaut (40 dp / 2 dp)' : 'Rétablir les valeurs par défaut'}
        </button>
        {children}
      </div>
    </section>
  );
}
