// The "Sauvegardes automatiques" card of the settings screen: off, the form that turns them on; on, the
// folder, the last backup and any failure, "Sauvegarder maintenant" and "Désactiver".

import type { FormEvent, Ref } from 'react';
import { Icone } from '../../ui/Icone';
import { useEtatSauvegardeAuto } from './etat';
import { EXPLICATION, ligneDerniereSauvegarde, ligneEchec, MESSAGES_AUTO, PHRASE_CLE_CONSERVEE, TITRE_CARTE } from './messages';
import { useCarteSauvegardesAuto } from './useCarteSauvegardesAuto';
import './sauvegarde-auto.css';

interface Proprietes {
  surMessage(message: string): void;
  /** Key derivation count (the manual backup's unless a test says otherwise). */
  iterations?: number;
  ref?: Ref<HTMLElement>;
}

export function CarteSauvegardesAuto({ surMessage, iterations, ref }: Proprietes) {
  const carte = useCarteSauvegardesAuto({ surMessage, iterations });
  const { derniere, echec } = useEtatSauvegardeAuto();
  const { cle } = carte;

  const activer = (evenement: FormEvent) => {
    evenement.preventDefault();
    void carte.activer();
  };

  const boutonDesactiver = (
    <button
      type="button"
      className="velmor-bouton velmor-bouton-destructif"
      data-testid="btn-desactiver-sauvegardes-auto"
      disabled={carte.occupe}
      onClick={() => void carte.desactiver()}
    >
      Désactiver
    </button>
  );

  return (
    <section ref={ref} tabIndex={-1} className="velmor-carte velmor-parametres-carte velmor-sauvegarde-auto" aria-labelledby="titre-sauvegardes-auto" data-testid="carte-sauvegardes-auto">
      <h2 id="titre-sauvegardes-auto">{TITRE_CARTE}</h2>
      <p className="velmor-sauvegarde-auto-aide">{EXPLICATION}</p>

      {cle.etat === 'sans-hote' && <p className="velmor-sauvegarde-auto-aide">{MESSAGES_AUTO.sansHote}</p>}

      {cle.etat === 'illisible' && (
        <>
          <p className="velmor-error" role="alert" data-testid="echec-sauvegarde-auto">
            {MESSAGES_AUTO.cleIllisibleCarte}
          </p>
          <div className="velmor-parametres-actions">{boutonDesactiver}</div>
        </>
      )}

      {cle.etat === 'active' && (
        <>
          <p className="velmor-sauvegarde-auto-ligne" data-testid="dossier-sauvegardes-auto">
            {'Dossier : '}
            <span className="velmor-sauvegarde-auto-chemin">{cle.cle.dossier || carte.dossierDefaut}</span>
          </p>
          <p className="velmor-sauvegarde-auto-ligne" role="status" data-testid="statut-sauvegarde-auto">
            {derniere ? ligneDerniereSauvegarde(derniere.instant, derniere.fichier) : MESSAGES_AUTO.aucune}
          </p>
          {echec && (
            <p className="velmor-error" role="alert" data-testid="echec-sauvegarde-auto">
              {ligneEchec(echec.instant, echec.raison)}
            </p>
          )}
          <p className="velmor-sauvegarde-auto-aide">{PHRASE_CLE_CONSERVEE}</p>
          <p className="velmor-sauvegarde-auto-aide">{MESSAGES_AUTO.changerPhrase}</p>
          <div className="velmor-parametres-actions">
            <button
              type="button"
              className="velmor-bouton velmor-bouton-primaire"
              data-testid="btn-sauvegarde-auto-maintenant"
              disabled={carte.occupe}
              onClick={() => void carte.sauvegarderMaintenant()}
            >
              <Icone nom="exporter" />
              Sauvegarder maintenant
            </button>
            {boutonDesactiver}
          </div>
        </>
      )}

      {cle.etat === 'inactive' && (
        <form className="velmor-parametres-grille" onSubmit={activer} noValidate>
          <label className="velmor-champ">
            <span className="velmor-libelle">Phrase secrète *</span>
            <input
              type="password"
              autoComplete="new-password"
              placeholder="6 caractères minimum"
              data-testid="input-phrase-auto"
              value={carte.phrase}
              onChange={(e) => carte.saisirPhrase(e.target.value)}
            />
          </label>
          <label className="velmor-champ">
            <span className="velmor-libelle">Confirmer la phrase *</span>
            <input
              type="password"
              autoComplete="new-password"
              data-testid="input-phrase-auto-confirmation"
              value={carte.confirmation}
              onChange={(e) => carte.saisirConfirmation(e.target.value)}
            />
          </label>
          <label className="velmor-champ velmor-parametres-large">
            <span className="velmor-libelle">Dossier des sauvegardes</span>
            <input
              type="text"
              spellCheck={false}
              autoComplete="off"
              placeholder={carte.dossierDefaut}
              data-testid="input-dossier-auto"
              value={carte.dossier}
              onChange={(e) => carte.saisirDossier(e.target.value)}
            />
          </label>
          <p className="velmor-sauvegarde-auto-aide velmor-parametres-large">{PHRASE_CLE_CONSERVEE}</p>
          <p className="velmor-error velmor-parametres-large" role="alert" data-testid="erreur-sauvegarde-auto">
            {carte.erreur}
          </p>
          <div className="velmor-parametres-actions velmor-parametres-large">
            <button type="submit" className="velmor-bouton velmor-bouton-primaire" data-testid="btn-activer-sauvegardes-auto" disabled={carte.occupe}>
              {carte.occupe ? 'Activation…' : 'Activer'}
            </button>
          </div>
        </form>
      )}
    </section>
  );
}
