// First start of the master device: the two-step card that creates the owner account and the profile.

import { useRef, useState, type FormEvent } from 'react';
import { NOM_PRODUIT } from '../../bridge';
import type { Compte } from '../identification/compte';
import { initialiserProprietaire, MESSAGE_IDENTIFIANT_PROPRIETAIRE, MESSAGE_PIN_SIX_CHIFFRES } from '../identification/proprietaire';
import { estPinValide, filtrerPin } from '../identification/validation';
import type { Structure } from '../../core';
import { ChampTexte } from '../../ui';
import { ChampsIdentite, type PresentationChamp } from '../identite/ChampsIdentite';
import { ecrireBrouillon, effacerBrouillon, lireBrouillon, type BrouillonInitialisation } from './brouillon';
import { construireStructureInitiale } from './structureInitiale';

/** The country, asked on the first step with the owner's credentials. */
const CHAMP_PAYS: readonly PresentationChamp[] = [{ cle: 'paysCode', libelle: 'Pays et devise (CFA / RDC hors ligne) *', testId: 'champ-pays' }];

/** The rest of the identity, on the second step, in packed rows of two. */
const CHAMPS_STRUCTURE: readonly PresentationChamp[] = [
  { cle: 'nomOrganisme', libelle: 'Nom de votre structure', testId: 'champ-nom-structure', classe: 'velmor-largeur-65' },
  { cle: 'villeSignature', libelle: 'Ville de signature', testId: 'champ-ville-signature', classe: 'velmor-largeur-35' },
  { cle: 'signataireNom', libelle: 'Nom complet du signataire', testId: 'champ-signataire-nom', classe: 'velmor-largeur-60' },
  { cle: 'signataireFonction', libelle: 'Fonction du signataire', testId: 'champ-signataire-fonction', classe: 'velmor-largeur-40' },
];

interface Proprietes {
  /** The owner exists and the profile is stored: the caller opens the session. */
  surProprietaireCree: (compte: Compte, structure: Structure) => void;
}

export function EcranInitialisation({ surProprietaireCree }: Proprietes) {
  const [valeurs, setValeurs] = useState<BrouillonInitialisation>(() => lireBrouillon());
  const [pin, setPin] = useState('');
  const [erreur, setErreur] = useState('');
  const [enCours, setEnCours] = useState(false);
  // Set synchronously, before React re-renders the disabled buttons: a second click in the same frame
  // must not start a second creation.
  const occupe = useRef(false);

  function modifier(partiel: Partial<BrouillonInitialisation>) {
    const suivantes = { ...valeurs, ...partiel };
    setValeurs(suivantes);
    ecrireBrouillon(suivantes);
  }

  function refuserEtape1(message: string) {
    if (valeurs.etape !== 1) modifier({ etape: 1 });
    setErreur(message);
  }

  /** Changing step leaves the previous step's message behind. */
  function allerEtape(etape: 1 | 2) {
    setErreur('');
    modifier({ etape });
  }

  /** A field's message goes as soon as the field is right. */
  function corrige(message: string, correct: boolean) {
    if (correct) setErreur((actuelle) => (actuelle === message ? '' : actuelle));
  }

  async function soumettre(evenement: FormEvent) {
    evenement.preventDefault();
    if (occupe.current) return;
    const identifiant = valeurs.identifiant.trim();
    // Both checks are about the first step's fields: the user is taken back there to mend them.
    if (!identifiant) {
      refuserEtape1(MESSAGE_IDENTIFIANT_PROPRIETAIRE);
      return;
    }
    if (!estPinValide(pin)) {
      refuserEtape1(MESSAGE_PIN_SIX_CHIFFRES);
      return;
    }
    setErreur('');
    const structure = construireStructureInitiale(valeurs);
    occupe.current = true;
    setEnCours(true);
    const resultat = await initialiserProprietaire(identifiant, pin, structure);
    occupe.current = false;
    setEnCours(false);
    if (!resultat.ok) {
      setErreur(resultat.message);
      return;
    }
    effacerBrouillon();
    surProprietaireCree(resultat.compte, structure);
  }

  const boutonCreer = (
    <button type="submit" className="velmor-bouton velmor-bouton-primaire" data-testid="bouton-creer-proprietaire" disabled={enCours} aria-busy={enCours}>
      Créer le compte et démarrer
    </button>
  );

  return (
    <main className="velmor-ecran-centre">
      <form className="velmor-carte velmor-carte-initialisation" onSubmit={soumettre} noValidate data-testid="ecran-initialisation">
        <h1 className="velmor-carte-titre">{NOM_PRODUIT}</h1>
        <p className="velmor-carte-sous-titre">Initialisation de l'appareil maître</p>

        {valeurs.etape === 1 ? (
          <div className="velmor-champs">
            <ChampTexte
              libelle="Identifiant du Propriétaire *"
              data-testid="champ-identifiant"
              value={valeurs.identifiant}
              autoComplete="username"
              autoCapitalize="none"
              spellCheck={false}
              onChange={(e) => {
                modifier({ identifiant: e.target.value });
                corrige(MESSAGE_IDENTIFIANT_PROPRIETAIRE, e.target.value.trim() !== '');
              }}
            />
            <ChampTexte
              libelle="Code PIN personnel (6 chiffres) *"
              type="password"
              data-testid="champ-pin"
              inputMode="numeric"
              pattern="[0-9]*"
              autoComplete="new-password"
              value={pin}
              onChange={(e) => {
                const saisi = filtrerPin(e.target.value);
                setPin(saisi);
                corrige(MESSAGE_PIN_SIX_CHIFFRES, estPinValide(saisi));
              }}
            />
            <ChampsIdentite champs={CHAMP_PAYS} valeurs={valeurs} modifier={modifier} />
          </div>
        ) : (
          <div className="velmor-champs velmor-champs-structure">
            <ChampsIdentite champs={CHAMPS_STRUCTURE} valeurs={valeurs} modifier={modifier} />
          </div>
        )}

        {erreur ? (
          <p className="velmor-error" role="alert">
            {erreur}
          </p>
        ) : null}
        {enCours ? (
          <p className="velmor-occupe" role="status">
            Sécurisation du code PIN…
          </p>
        ) : null}

        <div className="velmor-actions">
          {valeurs.etape === 1 ? (
            <button type="button" className="velmor-bouton" disabled={enCours} onClick={() => allerEtape(2)}>
              Configurer ma structure
            </button>
          ) : (
            <button type="button" className="velmor-bouton" disabled={enCours} onClick={() => allerEtape(1)}>
              Précédent
            </button>
          )}
          {boutonCreer}
        </div>
      </form>
    </main>
  );
}
