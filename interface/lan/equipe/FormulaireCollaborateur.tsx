// The creation card: a collaborator's account (full name, identifier, initial password and PIN, role),
// the WhatsApp number the invitation goes to and the Wi-Fi name the invitation tells them to join.

import { useId, type FormEvent, type ReactNode } from 'react';
import { choixRolesCollaborateur, roleEffectif } from '../../accounts';
import type { FormulaireCollaborateur as Formulaire, ValeursCollaborateur } from './useFormulaireCollaborateur';

interface Proprietes {
  formulaire: Formulaire;
  /** A creation is deriving its hashes: the button waits, so one click makes one account. */
  enCours: boolean;
  surCreer(): void;
}

function Champ({ id, libelle, large = false, children }: { id: string; libelle: string; large?: boolean; children: ReactNode }) {
  return (
    <div className={large ? 'velmor-champ velmor-equipe-champ-large' : 'velmor-champ'}>
      <label className="velmor-libelle" htmlFor={id}>
        {libelle}
      </label>
      {children}
    </div>
  );
}

export function FormulaireCollaborateur({ formulaire, enCours, surCreer }: Proprietes) {
  const base = useId();
  const id = (champ: keyof ValeursCollaborateur) => `${base}-${champ}`;
  const { valeurs, modifier } = formulaire;
  const texte = (champ: Exclude<keyof ValeursCollaborateur, 'role'>) => ({
    id: id(champ),
    value: valeurs[champ],
    onChange: (evenement: { target: { value: string } }) => modifier(champ, evenement.target.value),
  });
  const soumettre = (evenement: FormEvent) => {
    evenement.preventDefault();
    if (!enCours) surCreer();
  };

  return (
    <section className="velmor-carte velmor-equipe-carte" aria-labelledby="titre-equipe-creation">
      <h2 id="titre-equipe-creation">Créer un collaborateur &amp; générer son invitation (15 min)</h2>
      <form className="velmor-equipe-formulaire" onSubmit={soumettre} noValidate>
        <Champ id={id('nomComplet')} libelle="Nom complet *">
          <input type="text" autoComplete="off" data-testid="collab-nom" {...texte('nomComplet')} />
        </Champ>
        <Champ id={id('identifiant')} libelle="Identifiant *">
          <input type="text" autoComplete="off" autoCapitalize="none" spellCheck={false} data-testid="collab-id" {...texte('identifiant')} />
        </Champ>
        <Champ id={id('motDePasse')} libelle="Mot de passe *">
          <input type="password" autoComplete="new-password" placeholder="6 caractères min." data-testid="collab-mdp" {...texte('motDePasse')} />
        </Champ>
        <Champ id={id('pin')} libelle="PIN (6 chiffres) *">
          <input type="password" inputMode="numeric" autoComplete="off" data-testid="collab-pin" {...texte('pin')} />
        </Champ>
        <Champ id={id('role')} libelle="Rôle" large>
          <select
            id={id('role')}
            data-testid="collab-role"
            value={valeurs.role}
            onChange={(evenement) => modifier('role', roleEffectif(evenement.target.value))}
          >
            {choixRolesCollaborateur.map((choix) => (
              <option key={choix.role} value={choix.role}>
                {choix.libelle}
              </option>
            ))}
          </select>
        </Champ>
        <Champ id={id('telephoneWhatsapp')} libelle="N° WhatsApp">
          <input type="tel" autoComplete="off" data-testid="collab-whatsapp" {...texte('telephoneWhatsapp')} />
        </Champ>
        <Champ id={id('nomWifi')} libelle="Nom Wi-Fi">
          <input type="text" autoComplete="off" data-testid="collab-wifi" {...texte('nomWifi')} />
        </Champ>
        <div className="velmor-equipe-actions-formulaire">
          <button type="submit" className="velmor-bouton velmor-bouton-primaire" data-testid="btn-creer-collab" disabled={enCours}>
            Créer collaborateur &amp; invitation 15 min
          </button>
        </div>
      </form>
    </section>
  );
}
