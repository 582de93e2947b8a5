// The identity card: the business and the signatory printed on every A4 document. Each keystroke changes
// the profile in memory (the home title and documents made meanwhile follow it); only the button stores it.

import type { FormEvent, Ref } from 'react';
import { libellePays, mentionsPays, paysParCode, paysPrisEnCharge } from '../../core';
import type { Structure } from '../../core';
import type { Profil } from './useProfil';

type ChampTexte = 'nomOrganisme' | 'villeSignature' | 'signataireFonction' | 'signataireNom';

const CHAMPS: readonly { cle: ChampTexte; libelle: string; testId?: string; autoComplete: string }[] = [
  { cle: 'nomOrganisme', libelle: 'Entreprise *', testId: 'param-nom-org', autoComplete: 'organization' },
  { cle: 'villeSignature', libelle: 'Ville signature', autoComplete: 'address-level2' },
  { cle: 'signataireFonction', libelle: 'Fonction', autoComplete: 'organization-title' },
  { cle: 'signataireNom', libelle: 'Signataire', autoComplete: 'name' },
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
  const [nom, ...autres] = CHAMPS;
  const champ = ({ cle, libelle, testId, autoComplete }: (typeof CHAMPS)[number]) => (
    <label key={cle} className="velmor-champ">
      <span className="velmor-libelle">{libelle}</span>
      <input
        type="text"
        data-testid={testId}
        value={structure[cle]}
        autoComplete={autoComplete}
        onChange={(e) => profil.modifier({ [cle]: e.target.value })}
      />
    </label>
  );

  return (
    <section ref={ref} tabIndex={-1} className="velmor-carte velmor-parametres-carte" aria-labelledby="titre-parametres-identite">
      <h2 id="titre-parametres-identite">Identité de votre entreprise et documents A4</h2>
      <form className="velmor-parametres-grille" onSubmit={enregistrer}>
        {champ(nom)}
        <label className="velmor-champ velmor-parametres-pays">
          <span className="velmor-libelle">Pays &amp; devise</span>
          <select value={paysParCode(structure.paysCode).code} onChange={(e) => profil.modifier(champsPays(e.target.value))}>
            {paysPrisEnCharge.map((pays) => (
              <option key={pays.code} value={pays.code}>
                {libellePays(pays)}
              </option>
            ))}
          </select>
        </label>
        {autres.map(champ)}
        <label className="velmor-champ velmor-parametres-large">
          <span className="velmor-libelle">Mentions en-tête A4</span>
          <textarea rows={3} value={structure.mentionsDroite} onChange={(e) => profil.modifier({ mentionsDroite: e.target.value })} />
        </label>
        <div className="velmor-parametres-actions velmor-parametres-large">
          <button type="submit" className="velmor-bouton velmor-bouton-primaire" data-testid="btn-sauver-structure">
            Enregistrer l'identité
          </button>
        </div>
      </form>
    </section>
  );
}
