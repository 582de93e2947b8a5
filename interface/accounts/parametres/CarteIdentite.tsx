// The identity card: the business and the signatory printed on every A4 document. Each keystroke changes
// the profile in memory (the home title and documents made meanwhile follow it); only the button stores it.

import type { FormEvent, Ref } from 'react';
import { mentionsPays, paysParCode, type Structure } from '../../core';
import { ChampLibelle } from '../../ui';
import { ChampsIdentite, type PresentationChamp } from '../identite/ChampsIdentite';
import type { ValeursIdentite } from '../identite/valeursIdentite';
import type { Profil } from './useProfil';

/** The card's identity fields, in its order and words; the country takes two columns of the grid from 640 px. */
const CHAMPS: readonly PresentationChamp[] = [
  { cle: 'nomOrganisme', libelle: 'Entreprise *', testId: 'param-nom-org' },
  { cle: 'paysCode', libelle: 'Pays & devise', classe: 'velmor-parametres-pays' },
  { cle: 'villeSignature', libelle: 'Ville signature' },
  { cle: 'signataireFonction', libelle: 'Fonction' },
  { cle: 'signataireNom', libelle: 'Signataire' },
];

/** A country choice: its code, its displayed currency, and mentions rewritten from it (what was typed is replaced). */
export function champsPays(code: string): Pick<Structure, 'paysCode' | 'devise' | 'mentionsDroite'> {
  const pays = paysParCode(code);
  return { paysCode: pays.code, devise: pays.deviseAffichee, mentionsDroite: mentionsPays(pays) };
}

interface Proprietes {
  profil: Profil;
  ref?: Ref<HTMLElement>;
}

export function CarteIdentite({ profil, ref }: Proprietes) {
  const { structure } = profil;
  const enregistrer = (evenement: FormEvent) => {
    evenement.preventDefault();
    void profil.enregistrer();
  };
  // The profile carries the country's currency and mentions besides its code: a country choice brings them too.
  const modifier = (champs: Partial<ValeursIdentite>) =>
    profil.modifier(champs.paysCode === undefined ? champs : { ...champs, ...champsPays(champs.paysCode) });

  return (
    <section ref={ref} tabIndex={-1} className="velmor-carte velmor-parametres-carte" aria-labelledby="titre-parametres-identite">
      <h2 id="titre-parametres-identite">Identité de votre entreprise et documents A4</h2>
      <form className="velmor-parametres-grille" onSubmit={enregistrer}>
        <ChampsIdentite champs={CHAMPS} valeurs={structure} modifier={modifier} />
        <ChampLibelle libelle="Mentions en-tête A4" classe="velmor-parametres-large">
          <textarea rows={3} value={structure.mentionsDroite} onChange={(e) => profil.modifier({ mentionsDroite: e.target.value })} />
        </ChampLibelle>
        <div className="velmor-parametres-actions velmor-parametres-large">
          <button type="submit" className="velmor-bouton velmor-bouton-primaire" data-testid="btn-sauver-structure">
            Enregistrer l'identité
          </button>
        </div>
      </form>
    </section>
  );
}
