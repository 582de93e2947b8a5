// The collaborator's way in: an invitation code from the owner, then the sign-in, which on a first access
// also replaces the initial password and PIN. Shown under the minimal header while nobody is signed in.

import { useEffect, useRef, type FormEvent, type InputHTMLAttributes, type Ref } from 'react';
import { LOGO_APPLICATION } from '../../accounts';
import { NOM_PRODUIT } from '../../bridge';
import { Icone } from '../../ui';
import type { SaisieConnexion } from './premierAcces';
import { useRejoindre, type ProprietesRejoindre } from './useRejoindre';
import '../../styles/rejoindre.css';

const ICONE_APPLICATION = '/medias/logos/favicon.svg';
const RESEAU_PAR_DEFAUT = "Réseau Wi-Fi local de l'équipe";

/** A labelled field; digits-only fields get the numeric keypad. */
function Champ({ libelle, ...entree }: { libelle: string } & InputHTMLAttributes<HTMLInputElement> & { ref?: Ref<HTMLInputElement> }) {
  return (
    <label className="velmor-champ">
      <span className="velmor-libelle">{libelle}</span>
      <input {...entree} />
    </label>
  );
}

const CHIFFRES = { inputMode: 'numeric', pattern: '[0-9]*' } as const;

export function EcranRejoindreEquipe(p: ProprietesRejoindre) {
  const r = useRejoindre(p);
  const { nature, saisie } = r;
  const occupe = r.occupation !== null;
  const premierChampSecret = useRef<HTMLInputElement>(null);

  // After a join the identifier is filled in: the cursor goes to the first secret to type.
  useEffect(() => {
    if (r.identifiantFige) premierChampSecret.current?.focus();
  }, [r.identifiantFige]);

  const champ = (nom: keyof SaisieConnexion) => ({
    value: saisie[nom],
    onChange: (evenement: { target: { value: string } }) => r.modifierSaisie(nom, evenement.target.value),
  });

  function soumettre(action: () => Promise<void>) {
    return (evenement: FormEvent) => {
      evenement.preventDefault();
      void action();
    };
  }

  return (
    <main className="velmor-ecran-centre">
      <section className="velmor-carte velmor-carte-rejoindre" data-testid="ecran-rejoindre-equipe" aria-labelledby="titre-rejoindre">
        <div className="velmor-connexion-logos">
          <img className="velmor-rejoindre-icone-app" src={ICONE_APPLICATION} alt="" width={44} height={44} />
          <img className="velmor-connexion-logo" src={LOGO_APPLICATION} alt="" width={50} height={50} />
        </div>
        <h1 className="velmor-connexion-titre" id="titre-rejoindre">
          {r.onglet === 'invitation' ? "Rejoindre l'équipe" : 'Connexion collaborateur'}
        </h1>
        <p className="velmor-connexion-raison">{`${NOM_PRODUIT} · ${p.mode.structure_nom || RESEAU_PAR_DEFAUT}`}</p>

        <div className="velmor-rejoindre-onglets" role="group" aria-label="Mode d'accès">
          <button
            type="button"
            className="velmor-bouton velmor-rejoindre-onglet"
            data-testid="onglet-rejoindre-invite"
            aria-pressed={r.onglet === 'invitation'}
            disabled={occupe}
            onClick={r.choisirInvitation}
          >
            <Icone nom="equipe" taille={18} />
            Code d'invitation (15 min)
          </button>
          <button
            type="button"
            className="velmor-bouton velmor-rejoindre-onglet"
            data-testid="onglet-connexion-directe"
            aria-pressed={r.onglet === 'connexion'}
            disabled={occupe}
            onClick={r.choisirConnexionDirecte}
          >
            <Icone nom="cadenas" taille={18} />
            Connexion directe
          </button>
        </div>

        <p className="velmor-rejoindre-info" data-testid="info-rejoindre" role="status">
          {r.info}
        </p>
        <p className="velmor-error velmor-rejoindre-erreur" data-testid="erreur-rejoindre" role="alert">
          {r.erreur}
        </p>

        {r.onglet === 'invitation' ? (
          <form className="velmor-champs" data-testid="form-rejoindre-code" onSubmit={soumettre(r.validerCode)} noValidate>
            <p className="velmor-rejoindre-texte">
              Saisissez le code d'invitation à 6 chiffres (valable 15 minutes) communiqué par le Propriétaire de l'appareil maître.
            </p>
            <Champ
              libelle="Code d'invitation à 6 chiffres *"
              type="text"
              data-testid="wifi-input-code"
              className="velmor-rejoindre-code"
              inputMode="numeric"
              pattern="[0-9]*"
              autoComplete="one-time-code"
              placeholder="000000"
              value={r.code}
              onChange={(e) => r.modifierCode(e.target.value)}
            />
            <button
              type="submit"
              className="velmor-bouton velmor-bouton-primaire velmor-bouton-large"
              data-testid="btn-verifier-invitation-wifi"
              disabled={occupe}
              aria-busy={r.occupation === 'code'}
            >
              {r.occupation === 'code' ? 'Vérification en cours...' : "Valider le code d'invitation"}
            </button>
          </form>
        ) : (
          <form className="velmor-champs" data-testid="form-connexion-collaborateur" onSubmit={soumettre(r.seConnecter)} noValidate>
            {r.nomInvite ? (
              <p className="velmor-rejoindre-texte">
                Collaborateur : <strong>{r.nomInvite}</strong>
              </p>
            ) : null}
            <Champ
              libelle="Identifiant collaborateur *"
              type="text"
              data-testid="wifi-login-identifiant"
              autoComplete="username"
              autoCapitalize="none"
              spellCheck={false}
              readOnly={r.identifiantFige}
              {...champ('identifiant')}
            />
            {nature.aMotDePasse ? (
              <Champ
                ref={premierChampSecret}
                libelle={nature.premierAcces ? 'Mot de passe initial (remis par le Propriétaire) *' : 'Mot de passe personnel *'}
                type="password"
                data-testid="wifi-login-mdp"
                autoComplete="current-password"
                {...champ('motDePasse')}
              />
            ) : null}
            <Champ
              ref={nature.aMotDePasse ? undefined : premierChampSecret}
              libelle={nature.premierAcces ? 'Code PIN initial à 6 chiffres *' : 'Code PIN personnel à 6 chiffres *'}
              type="password"
              data-testid="wifi-login-pin"
              autoComplete="current-password"
              placeholder="••••••"
              {...CHIFFRES}
              {...champ('pin')}
            />
            {nature.premierAcces ? (
              <fieldset className="velmor-rejoindre-premier-acces" data-testid="bloc-personnalisation-premier-acces">
                <legend>Premier accès — Personnalisation obligatoire</legend>
                <Champ
                  libelle="Nouveau mot de passe personnel (6+ car.) *"
                  type="password"
                  data-testid="wifi-new-mdp"
                  autoComplete="new-password"
                  {...champ('nouveauMotDePasse')}
                />
                <Champ
                  libelle="Confirmer le nouveau mot de passe *"
                  type="password"
                  data-testid="wifi-new-mdp-confirm"
                  autoComplete="new-password"
                  {...champ('confirmationMotDePasse')}
                />
                <Champ
                  libelle="Nouveau PIN (6 chiffres) *"
                  type="password"
                  data-testid="wifi-new-pin"
                  autoComplete="off"
                  {...CHIFFRES}
                  {...champ('nouveauPin')}
                />
                <Champ
                  libelle="Confirmer le nouveau PIN *"
                  type="password"
                  data-testid="wifi-new-pin-confirm"
                  autoComplete="off"
                  {...CHIFFRES}
                  {...champ('confirmationPin')}
                />
              </fieldset>
            ) : null}
            <button
              type="submit"
              className="velmor-bouton velmor-bouton-primaire velmor-bouton-large"
              data-testid="btn-connexion-collaborateur-wifi"
              disabled={occupe}
              aria-busy={r.occupation === 'connexion'}
            >
              <Icone nom="cadenas" />
              {r.occupation === 'connexion'
                ? 'Authentification sécurisée...'
                : nature.premierAcces
                  ? "Enregistrer mes accès et ouvrir l'application"
                  : "Se connecter à l'équipe"}
            </button>
          </form>
        )}
      </section>
    </main>
  );
}
