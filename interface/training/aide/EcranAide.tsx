// The offline help: a getting-started topic and one guide per module, generated from the catalogue,
// with shortcuts to the course and to each module. It reads and writes no stored data. The topic is
// screen state: each visit mounts the screen afresh, so it always opens on "Prise en main".

import { Fragment, useMemo, useState, type ReactNode } from 'react';
import { catalogueModules, type DefinitionModule, type ContexteEcran } from '../../core';
import { Icone } from '../../ui';
import { NOM_PRODUIT, SUPPORT_AFFICHE } from '../apropos/identite';
import { CARTES_PRISE_EN_MAIN, SUJET_PRISE_EN_MAIN, sujetsModules, type Sujet, type SujetModule } from './sujetsAide';
import '../../styles/aide.css';

type Proprietes = Pick<ContexteEcran, 'ouvrirModule' | 'naviguerVers'> & {
  /** The modules to guide, in catalogue order. */
  modules?: readonly DefinitionModule[];
};

export function EcranAide({ ouvrirModule, naviguerVers, modules = catalogueModules }: Proprietes) {
  const [sujet, setSujet] = useState<Sujet>(SUJET_PRISE_EN_MAIN);
  const sujets = useMemo(() => sujetsModules(modules), [modules]);
  const choisi = sujets.find((s) => s.id === sujet);

  return (
    <section className="velmor-carte velmor-aide" data-testid="ecran-aide" aria-labelledby="titre-aide">
      <div className="velmor-aide-entete">
        <div>
          <h2 id="titre-aide">Aide interactive hors ligne — {NOM_PRODUIT}</h2>
          <p className="velmor-aide-sous-titre">
            Guide pas-à-pas disponible sans Internet · Assistance WhatsApp : <strong>{SUPPORT_AFFICHE}</strong>
          </p>
        </div>
        <button type="button" className="velmor-bouton velmor-bouton-primaire" data-testid="ouvrir-formation-aide" onClick={() => naviguerVers('formation')}>
          <Icone nom="formation" taille={18} />
          Ouvrir la Formation
        </button>
      </div>

      <div className="velmor-aide-sujets" role="group" aria-label="Sujets d'aide">
        <BoutonSujet actif={sujet === SUJET_PRISE_EN_MAIN} testId="sujet-aide-prise-en-main" surClic={() => setSujet(SUJET_PRISE_EN_MAIN)}>
          Prise en main
        </BoutonSujet>
        {sujets.map((s) => (
          <BoutonSujet key={s.id} actif={sujet === s.id} testId={`sujet-aide-${s.id}`} surClic={() => setSujet(s.id)}>
            <Icone nom={s.icone} taille={18} />
            {s.libelleBouton}
          </BoutonSujet>
        ))}
      </div>

      {choisi ? <GuideModule sujet={choisi} ouvrir={() => ouvrirModule(choisi.id)} /> : <PriseEnMain />}
    </section>
  );
}

function BoutonSujet({ actif, testId, surClic, children }: { actif: boolean; testId: string; surClic(): void; children: ReactNode }) {
  return (
    <button
      type="button"
      className={actif ? 'velmor-bouton velmor-bouton-primaire' : 'velmor-bouton'}
      aria-pressed={actif}
      data-testid={testId}
      onClick={surClic}
    >
      {children}
    </button>
  );
}

function PriseEnMain() {
  return (
    <div className="velmor-aide-contenu">
      {CARTES_PRISE_EN_MAIN.map((carte, index) => (
        <article key={carte.titre} className="velmor-carte velmor-aide-carte">
          <h3>
            {index + 1}. {carte.titre}
          </h3>
          <p>
            {carte.texte.map((morceau, n) => (
              <Fragment key={n}>{typeof morceau === 'string' ? morceau : <strong>{morceau.gras}</strong>}</Fragment>
            ))}
          </p>
        </article>
      ))}
    </div>
  );
}

function GuideModule({ sujet, ouvrir }: { sujet: SujetModule; ouvrir(): void }) {
  return (
    <div className="velmor-aide-contenu">
      <article className="velmor-carte velmor-aide-carte" data-testid="guide-module-aide">
        <h3>Module : {sujet.nom}</h3>
        <p>
          Objet géré : <strong>{sujet.objetCentral}</strong> · Document associé : <strong>{sujet.document}</strong>.
        </p>
        <ol className="velmor-aide-etapes">
          <li>
            Touchez le bouton carré <strong>« + »</strong> en haut à droite de la liste pour ouvrir le formulaire de création.
          </li>
          <li>
            Renseignez les champs obligatoires : <strong>{sujet.champsARenseigner.join(', ')}</strong>.
          </li>
          <li>
            Cliquez sur <strong>Ouvrir</strong> sur n'importe quelle ligne pour consulter la fiche complète, modifier, partager sur WhatsApp, afficher l'
            <strong>Aperçu A4</strong>, <strong>Imprimer</strong> ou <strong>Exporter en PDF</strong>.
          </li>
          <li>
            Utilisez <strong>Fiche vierge</strong> pour imprimer un relevé papier à remplir sur le terrain puis reporter sans doublon, ou <strong>CSV</strong>{' '}
            pour exporter / importer vos tableaux.
          </li>
        </ol>
        <button type="button" className="velmor-bouton velmor-bouton-primaire" data-testid="ouvrir-module-aide" onClick={ouvrir}>
          <Icone nom={sujet.icone} taille={18} /> Ouvrir {sujet.nom}
        </button>
      </article>
    </div>
  );
}
