// The unlock screen: choose or type an account, type its six-digit PIN.

import { useEffect, useRef, useState, type FormEvent } from 'react';
import { NOM_PRODUIT } from '../../bridge';
import { TitreAjuste } from '../affichage/TitreAjuste';
import { LOGO_APPLICATION } from '../EnTeteMinimal';
import { Icone } from '../../ui';
import { MARQUE_DEVERROUILLAGE, marquerAffichage } from '../marquesAffichage';
import type { Compte } from '../identification/compte';
import { filtrerPin } from '../identification/validation';
import { controlerSaisieDeverrouillage, pinCorrespond } from './deverrouillage';
import { ERREUR_PIN_INCORRECT, RAISON_PAR_DEFAUT } from './messages';

interface Proprietes {
  comptes: readonly Compte[];
  raison: string;
  surDeverrouille: (compte: Compte) => void;
}

/** The status beside the six dots. */
export function texteEtatPin(chiffres: number, verification: boolean): string {
  if (verification) return 'Vérification sécurisée…';
  if (chiffres === 0) return 'Saisissez vos 6 chiffres';
  if (chiffres < 6) return `${chiffres} / 6 chiffres saisis`;
  return 'PIN complet — prêt à déverrouiller';
}

export function EcranDeverrouillage({ comptes, raison, surDeverrouille }: Proprietes) {
  const actifs = comptes.filter((compte) => compte.actif);
  const [identifiant, setIdentifiant] = useState(() => (actifs[0] ?? comptes[0])?.identifiant ?? '');
  const [pin, setPin] = useState('');
  const [erreur, setErreur] = useState('');
  const [verification, setVerification] = useState(false);
  const occupe = useRef(false);
  const champPin = useRef<HTMLInputElement>(null);
  const monte = useRef(true);
  useEffect(() => {
    monte.current = true;
    marquerAffichage(MARQUE_DEVERROUILLAGE);
    return () => {
      monte.current = false;
    };
  }, []);

  async function soumettre(evenement: FormEvent) {
    evenement.preventDefault();
    if (occupe.current) return;
    const controle = controlerSaisieDeverrouillage(comptes, identifiant, pin);
    if ('erreur' in controle) {
      setErreur(controle.erreur);
      return;
    }
    occupe.current = true;
    setVerification(true);
    const correct = await pinCorrespond(controle.compte, pin);
    occupe.current = false;
    if (!monte.current) return;
    setVerification(false);
    if (!correct) {
      setErreur(ERREUR_PIN_INCORRECT);
      setPin('');
      champPin.current?.focus();
      return;
    }
    setErreur('');
    surDeverrouille(controle.compte);
  }

  function changerIdentifiant(valeur: string) {
    setIdentifiant(valeur);
    setErreur('');
  }

  return (
    <main className="velmor-ecran-centre">
      <form className="velmor-carte velmor-carte-connexion" onSubmit={soumettre} noValidate data-testid="ecran-connexion">
        <div className="velmor-connexion-logos">
          <img className="velmor-connexion-logo" src={LOGO_APPLICATION} alt="" width={50} height={50} />
        </div>
        <TitreAjuste balise="h1" className="velmor-connexion-titre" texte={NOM_PRODUIT} minPx={14} maxPx={20} />
        <p className="velmor-connexion-raison">{raison || RAISON_PAR_DEFAUT}</p>

        <div className="velmor-champs">
          <label className="velmor-champ">
            <span className="velmor-libelle">Compte *</span>
            {actifs.length > 1 ? (
              <select data-testid="login-identifiant" value={identifiant} onChange={(e) => changerIdentifiant(e.target.value)}>
                {actifs.map((compte) => (
                  <option key={compte.id} value={compte.identifiant}>
                    {`${compte.nom_complet} (${compte.identifiant})`}
                  </option>
                ))}
              </select>
            ) : (
              <input
                type="text"
                data-testid="login-identifiant"
                value={identifiant}
                autoComplete="username"
                autoCapitalize="none"
                spellCheck={false}
                onChange={(e) => changerIdentifiant(e.target.value)}
              />
            )}
          </label>
          <label className="velmor-champ">
            <span className="velmor-libelle">Code PIN (6 chiffres) *</span>
            <input
              ref={champPin}
              type="password"
              data-testid="login-pin"
              inputMode="numeric"
              pattern="[0-9]*"
              autoComplete="current-password"
              placeholder="••••••"
              value={pin}
              onChange={(e) => {
                setPin(filtrerPin(e.target.value));
                setErreur('');
              }}
            />
          </label>
        </div>

        <div className="velmor-pin-etat">
          <span className="velmor-pin-points" aria-hidden="true">
            {[1, 2, 3, 4, 5, 6].map((position) => (
              <span key={position} className={pin.length >= position ? 'velmor-pin-point velmor-pin-point-plein' : 'velmor-pin-point'} />
            ))}
          </span>
          <span className="velmor-pin-texte" data-testid="login-pin-etat">
            {texteEtatPin(pin.length, verification)}
          </span>
        </div>

        <p className="velmor-error" role="alert">
          {erreur}
        </p>

        <button
          type="submit"
          className="velmor-bouton velmor-bouton-primaire velmor-bouton-large"
          data-testid="bouton-deverrouiller"
          disabled={verification}
          aria-busy={verification}
        >
          <Icone nom="cadenas" />
          {verification ? 'Vérification...' : "Déverrouiller l'application"}
        </button>
      </form>
    </main>
  );
}
