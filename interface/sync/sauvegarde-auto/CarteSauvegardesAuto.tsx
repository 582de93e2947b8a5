// The "Sauvegardes automatiques" card of the settings screen: off, the form that turns them on; on, the
// folder, the last backup and any failure, "Sauvegarder maintenant" and "Désactiver".

import { type FormEvent, type Ref, useLayoutEffect, useRef } from 'react';
import { Icone } from '../../ui';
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

/**
 * A text area as tall as its wrapped text, again whenever the text or the area's width changes;
 * `affichee` tells when the area comes into the page.
 */
function useHauteurAuContenu(valeur: string, affichee: boolean) {
  const zone = useRef<HTMLTextAreaElement | null>(null);
  const ajuster = () => {
    const element = zone.current;
    if (!element) return;
    element.style.height = 'auto';
    element.style.height = `${element.scrollHeight + element.offsetHeight - element.clientHeight}px`;
  };
  useLayoutEffect(ajuster, [valeur, affichee]);
  useLayoutEffect(() => {
    const element = zone.current;
    if (!element || typeof ResizeObserver === 'undefined') return;
    let largeur = element.clientWidth;
    const observateur = new ResizeObserver(() => {
      if (element.clientWidth === largeur) return;
      largeur = element.clientWidth;
      ajuster();
    });
    observateur.observe(element);
    return () => observateur.disconnect();
  }, [affichee]);
  return zone;
}

export function CarteSauvegardesAuto({ surMessage, iterations, ref }: Proprietes) {
  const carte = useCarteSauvegardesAuto({ surMessage, iterations });
  const ajusterHauteur = useHauteurAuContenu(carte.dossier, carte.cle.etat === 'inactive');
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
    <section
      ref={ref}
      tabIndex={-1}
      className="velmor-carte velmor-parametres-carte velmor-sauvegarde-auto"
      aria-labelledby="titre-sauvegardes-auto"
      data-testid="carte-sauvegardes-auto"
    >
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
            {/* A text area that wraps and grows, so that a long path shows whole on a phone; Enter still submits. */}
            <textarea
              ref={ajusterHauteur}
              className="velmor-sauvegarde-auto-dossier"
              rows={1}
              spellCheck={false}
              autoComplete="off"
              placeholder={carte.dossierDefaut}
              data-testid="input-dossier-auto"
              value={carte.dossier}
              onChange={(e) => carte.saisirDossier(e.target.value.replace(/[\r\n]/g, ''))}
              onKeyDown={(e) => {
                if (e.key !== 'Enter') return;
                e.preventDefault();
                e.currentTarget.form?.requestSubmit();
              }}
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
