// The title shown in the training screen before download: a preview card in the maker's name and the
// button that saves the official PDF. Closed by its button, Escape, a click outside or a back request.

import { useState } from 'react';
import { Dialogue, useRetour } from '../../ui';
import { genererTitrePdf } from './genererTitrePdf';
import { IDENTITE_EDITEUR as E } from './identiteEditeur';
import { IMAGES_EDITEUR } from './imagesEditeur';
import { declarationEcran, enteteTitre, libelleFenetreTitre, lieuEtDateTitre } from './textesTitre';
import type { TitreFormation } from './types';
import '../../styles/titres.css';

interface Proprietes {
  titre: TitreFormation;
  surFermer(): void;
  /** Shows a text in the training screen's message box. */
  surMessage(texte: string): void;
}

const texteErreur = (raison: unknown): string => (raison instanceof Error ? raison.message : String(raison));

export function FenetreTitre({ titre, surFermer, surMessage }: Proprietes) {
  const [occupe, setOccupe] = useState(false);
  const [message, setMessage] = useState('');
  useRetour(true, surFermer);

  const telechargerPdf = async () => {
    setOccupe(true);
    let texte: string;
    try {
      const resultat = await genererTitrePdf(titre);
      texte = resultat.message || 'Titre PDF généré.';
    } catch (raison) {
      texte = 'Erreur export PDF : ' + texteErreur(raison);
    }
    setOccupe(false);
    setMessage(texte);
    surMessage(texte);
  };

  return (
    <Dialogue libelle="Titre officiel VELMOR" testId="fenetre-titre" className="velmor-titre" surFermeture={surFermer}>
      <div className="velmor-titre-barre">
        <h2 className="velmor-dialogue-titre">{libelleFenetreTitre(titre.typeTitre)}</h2>
        <button type="button" className="velmor-bouton" onClick={surFermer}>
          Fermer
        </button>
      </div>
      <div className="velmor-titre-carte">
        <div className="velmor-titre-bande" aria-hidden="true" />
        <div className="velmor-titre-entete">
          <div>
            <div className="velmor-titre-marque">{E.motMarque}</div>
            <div className="velmor-titre-slogan">{E.slogan}</div>
            <div className="velmor-titre-support">{E.whatsapp}</div>
          </div>
          <img className="velmor-titre-logo" src={IMAGES_EDITEUR.logo} alt={`Logo officiel ${E.motMarque}`} />
          <div className="velmor-titre-reference">
            <div>
              <strong>Réf. :</strong> {titre.reference}
            </div>
            <div>Réussite : {titre.dateReussite}</div>
            <div>Délivré le : {titre.dateDelivrance}</div>
          </div>
        </div>
        <h3 className="velmor-titre-intitule">{enteteTitre(titre.typeTitre)}</h3>
        <p className="velmor-titre-apprenant">{titre.apprenant}</p>
        <p className="velmor-titre-declaration">{declarationEcran(titre)}</p>
        <div className="velmor-titre-signature">
          <div className="velmor-titre-lieu">{lieuEtDateTitre(titre)}</div>
          <div className="velmor-titre-pour">POUR {E.motMarque}</div>
          <div className="velmor-titre-fonction">{E.fonctionSignataire}</div>
          <div className="velmor-titre-images">
            <img className="velmor-titre-image-signature" src={IMAGES_EDITEUR.signature} alt={`Signature de ${E.nomSignataire}`} />
            <img className="velmor-titre-image-cachet" src={IMAGES_EDITEUR.cachet} alt={`Cachet circulaire officiel ${E.motMarque}`} />
          </div>
          <div className="velmor-titre-filet" aria-hidden="true" />
          <div className="velmor-titre-nom">{E.nomSignataire}</div>
        </div>
      </div>
      <p className="velmor-titre-message" role="status">
        {message}
      </p>
      <div className="velmor-dialogue-actions">
        <button
          type="button"
          className="velmor-bouton velmor-bouton-primaire"
          data-testid="telecharger-titre-pdf"
          data-focus-initial
          disabled={occupe}
          onClick={() => void telechargerPdf()}
        >
          {occupe ? 'Génération du PDF…' : 'Télécharger en PDF officiel'}
        </button>
      </div>
    </Dialogue>
  );
}
