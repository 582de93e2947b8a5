// The button-styled file picker: a label drawn as a button around a hidden file input, so the whole
// button opens the system's picker and the keyboard reaches it as an input. The input is emptied as soon
// as a file is chosen, so that choosing the same file again is a new choice (a corrected CSV, a backup
// restored twice).

import { Icone } from './Icone';
import '../styles/bouton-fichier.css';

interface Proprietes {
  /** The button's text. */
  libelle: string;
  /** Types offered by the picker (the input's `accept`). */
  accept: string;
  /** The input's `data-testid`. */
  testId: string;
  /** The label's `data-testid`, when a test looks at the button itself. */
  testIdBouton?: string;
  icone?: string;
  /** While an action runs: the picker waits, and the button looks it. */
  inactif?: boolean;
  surFichier(fichier: File): void;
}

export function BoutonFichier({ libelle, accept, testId, testIdBouton, icone = 'importer', inactif, surFichier }: Proprietes) {
  return (
    <label className={`velmor-bouton velmor-bouton-fichier${inactif ? ' inactif' : ''}`} data-testid={testIdBouton}>
      <Icone nom={icone} taille={18} />
      {libelle}
      <input
        type="file"
        className="velmor-espace-masque"
        accept={accept}
        disabled={inactif}
        data-testid={testId}
        onChange={(evenement) => {
          const fichier = evenement.target.files?.[0];
          evenement.target.value = '';
          if (fichier) surFichier(fichier);
        }}
      />
    </label>
  );
}
