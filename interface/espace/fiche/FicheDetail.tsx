// The read-only record sheet. It takes the focus on its heading as it opens (the control that opened it
// has left the page with the list), so that the keyboard and a screen reader start at the sheet's top.

import { useEffect, useRef } from 'react';
import { champStatut, type DefinitionChamp, type DefinitionModule, type Fiche, libelleChamp, texteMontant } from '../../core';
import { BadgeStatut, texteValeur } from '../liste/cellules';
import { SelecteurOrientation } from '../../documents';
import type { DroitsEspace } from '../contexte';
import type { ActionsDocuments } from '../actions/useActionsDocuments';
import '../../styles/espace-fiche.css';

interface Proprietes {
  module: DefinitionModule;
  fiche: Fiche;
  droits: DroitsEspace;
  devise: string;
  telephone: boolean;
  documents: ActionsDocuments;
  surRetour(): void;
  surSupprimer(): void;
  surModifier(): void;
  surWhatsApp(): void;
}

/** A value longer than this takes the whole width of the sheet. */
const LONGUEUR_DEMI_LARGEUR = 26;

function valeurAffichee(champ: DefinitionChamp, fiche: Fiche, devise: string): string {
  const valeur = fiche[champ.cle];
  const montant = texteMontant(champ, valeur, devise);
  if (montant !== null) return montant;
  const texte = texteValeur(valeur);
  return texte === '' ? '—' : texte;
}

export function FicheDetail({ module, fiche, droits, devise, telephone, documents, surRetour, surSupprimer, surModifier, surWhatsApp }: Proprietes) {
  const premier = texteValeur(fiche[module.colonnes[0]]);
  const reference = premier !== '' ? premier : String(fiche.id ?? '').slice(0, 8);
  const statut = champStatut(module);
  const titre = useRef<HTMLHeadingElement>(null);
  useEffect(() => titre.current?.focus(), []);
  return (
    <article className="velmor-fiche velmor-carte" data-testid={`fiche-${module.id}`}>
      <header className="velmor-fiche-entete">
        <div>
          <h2 ref={titre} tabIndex={-1}>{`Fiche ${module.objetCentral} — ${reference}`}</h2>
          <p className="velmor-fiche-version">{`Version ${texteValeur(fiche.version_enregistrement)}`}</p>
          {statut && texteValeur(fiche[statut.cle]) !== '' && <BadgeStatut statut={fiche[statut.cle]} />}
        </div>
        {!telephone && (
          <button type="button" className="velmor-bouton" onClick={surRetour}>
            Retour à la liste
          </button>
        )}
      </header>
      <dl className="velmor-fiche-champs">
        {module.champs.map((champ) => {
          const texte = valeurAffichee(champ, fiche, devise);
          const pleine = champ.type === 'textarea' || texte.length > LONGUEUR_DEMI_LARGEUR;
          return (
            <div key={champ.cle} className={pleine ? 'velmor-fiche-champ pleine' : 'velmor-fiche-champ'}>
              <dt>{libelleChamp(champ, devise).label}</dt>
              <dd>{champ.type === 'statut' && texte !== '—' ? <BadgeStatut statut={fiche[champ.cle]} /> : texte}</dd>
            </div>
          );
        })}
      </dl>
      <div className="velmor-fiche-actions">
        {droits.peutSupprimer && (
          <button type="button" className="velmor-bouton velmor-bouton-destructif" data-testid={`supprimer-fiche-${module.id}`} onClick={surSupprimer}>
            Supprimer
          </button>
        )}
        {droits.peutEcrire && (
          <button type="button" className="velmor-bouton" data-testid={`modifier-fiche-${module.id}`} onClick={surModifier}>
            Modifier
          </button>
        )}
        <button type="button" className="velmor-bouton" onClick={surWhatsApp}>
          WhatsApp
        </button>
        <SelecteurOrientation
          compact
          type="fiche"
          prefixe="orientation-fiche"
          valeur={documents.orientationFiche.valeur}
          surChangement={documents.orientationFiche.changer}
        />
        <button type="button" className="velmor-bouton" disabled={!documents.apercuFiche.disponible} onClick={() => documents.apercuFiche.lancer(fiche)}>
          Aperçu
        </button>
        <button
          type="button"
          className="velmor-bouton"
          data-testid={`imprimer-${module.id}`}
          disabled={!documents.imprimerFiche.disponible}
          onClick={() => documents.imprimerFiche.lancer(fiche)}
        >
          Imprimer
        </button>
        <button
          type="button"
          className="velmor-bouton"
          data-testid={`pdf-${module.id}`}
          disabled={!documents.pdfFiche.disponible}
          onClick={() => documents.pdfFiche.lancer(fiche)}
        >
          {telephone ? 'PDF interne' : 'Exporter PDF'}
        </button>
      </div>
    </article>
  );
}
