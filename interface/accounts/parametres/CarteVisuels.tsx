// The visuals card: logo, signature and stamp, each with its picker, the checkbox that puts it on the
// PDFs, and its preview; and the way back to signing documents by hand.

import type { Ref } from 'react';
import { BoutonFichier } from '../../ui';
import { TYPES_IMAGES_ACCEPTES } from './imageProfil';
import { CHAMPS_VISUELS, type GenreVisuel, type Profil } from './useProfil';

const LIGNES: readonly { genre: GenreVisuel; importer: string; case: string; idCase: string; apercu: string; largeurMax: number }[] = [
  { genre: 'logo', importer: 'Importer mon logo', case: 'Afficher mon logo sur les PDF', idCase: 'case-afficher-logo', apercu: 'Aperçu logo', largeurMax: 80 },
  {
    genre: 'signature',
    importer: 'Importer ma signature',
    case: 'Apposer ma signature',
    idCase: 'case-apposer-signature',
    apercu: 'Aperçu signature',
    largeurMax: 80,
  },
  { genre: 'cachet', importer: 'Importer mon cachet', case: 'Apposer mon cachet', idCase: 'case-apposer-cachet', apercu: 'Aperçu cachet', largeurMax: 44 },
];

const HAUTEUR_APERCU_PX = 34;

interface Proprietes {
  profil: Profil;
  ref?: Ref<HTMLElement>;
}

export function CarteVisuels({ profil, ref }: Proprietes) {
  const { structure } = profil;
  return (
    <section ref={ref} tabIndex={-1} className="velmor-carte velmor-parametres-carte" aria-labelledby="titre-parametres-visuels">
      <h2 id="titre-parametres-visuels">Logo, signature et cachet client sur vos documents A4 (UNI-17)</h2>
      {LIGNES.map((ligne) => {
        const { image, drapeau } = CHAMPS_VISUELS[ligne.genre];
        const source = structure[image];
        return (
          <div key={ligne.genre} className="velmor-parametres-visuel">
            <BoutonFichier
              libelle={ligne.importer}
              accept={TYPES_IMAGES_ACCEPTES}
              testId={`input-${ligne.genre}`}
              surFichier={(fichier) => void profil.importerVisuel(ligne.genre, fichier)}
            />
            <label className="velmor-parametres-case">
              <input
                type="checkbox"
                data-testid={ligne.idCase}
                checked={structure[drapeau]}
                onChange={(e) => void profil.enregistrer({ [drapeau]: e.target.checked })}
              />
              {ligne.case}
            </label>
            {source && (
              <img
                className="velmor-parametres-apercu"
                src={source}
                alt={ligne.apercu}
                title={ligne.apercu}
                data-testid={`apercu-${ligne.genre}`}
                style={{ height: HAUTEUR_APERCU_PX, maxWidth: ligne.largeurMax }}
              />
            )}
          </div>
        );
      })}
      <div className="velmor-parametres-actions">
        <button type="button" className="velmor-bouton" data-testid="btn-retour-manuscrit" onClick={() => void profil.retourManuscrit()}>
          Retour au manuscrit
        </button>
      </div>
    </section>
  );
}
