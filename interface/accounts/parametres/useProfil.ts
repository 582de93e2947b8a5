// The profile as the settings screen edits it: keystrokes change the profile in memory only; saving the
// identity, importing an image, ticking a box or going back to handwritten signatures store the whole
// profile in memory (so a name typed but not saved is stored by the next checkbox too).

import { useRef } from 'react';
import { enregistrerStructure, MESSAGE_STRUCTURE_ENREGISTREE, type Structure } from '../../core';
import { lireImageProfil } from './imageProfil';
import { MESSAGES_PROFIL } from './textes';

/** The three images of the profile, each with the flag that an import switches on. */
export type GenreVisuel = 'logo' | 'signature' | 'cachet';

export const CHAMPS_VISUELS: Readonly<
  Record<GenreVisuel, { image: 'logoDataUrl' | 'signatureDataUrl' | 'cachetDataUrl'; drapeau: 'afficherLogo' | 'apposerSignature' | 'apposerCachet' }>
> = Object.freeze({
  logo: { image: 'logoDataUrl', drapeau: 'afficherLogo' },
  signature: { image: 'signatureDataUrl', drapeau: 'apposerSignature' },
  cachet: { image: 'cachetDataUrl', drapeau: 'apposerCachet' },
});

interface Proprietes {
  structure: Structure;
  definirStructure(structure: Structure): void;
  /** The signed-in identifier, for the journal. */
  utilisateur: string;
  surMessage(message: string): void;
}

export interface Profil {
  structure: Structure;
  /** Changes the profile in memory (identity card keystrokes); nothing is stored. */
  modifier(champs: Partial<Structure>): void;
  /** Makes the profile with these changes the one in memory, stores it and shows the message. */
  enregistrer(champs?: Partial<Structure>, message?: string): Promise<void>;
  importerVisuel(genre: GenreVisuel, fichier: Blob): Promise<void>;
  retourManuscrit(): Promise<void>;
}

export function useProfil({ structure, definirStructure, utilisateur, surMessage }: Proprietes): Profil {
  // The latest profile, ahead of the next render: two changes in a row (a keystroke then a click) must
  // build on each other, never on the profile of the last render.
  const courante = useRef(structure);
  const rendue = useRef(structure);
  if (rendue.current !== structure) {
    rendue.current = structure;
    courante.current = structure;
  }

  const modifier = (champs: Partial<Structure>) => {
    courante.current = { ...courante.current, ...champs };
    definirStructure(courante.current);
  };

  const enregistrer = async (champs: Partial<Structure> = {}, message: string = MESSAGE_STRUCTURE_ENREGISTREE) => {
    modifier(champs);
    const resultat = await enregistrerStructure(courante.current, utilisateur, message);
    surMessage(resultat.message);
  };

  const importerVisuel = async (genre: GenreVisuel, fichier: Blob) => {
    const lue = await lireImageProfil(fichier);
    if (!lue.ok) {
      surMessage(lue.message);
      return;
    }
    const { image, drapeau } = CHAMPS_VISUELS[genre];
    await enregistrer({ [image]: lue.dataUrl, [drapeau]: true }, MESSAGES_PROFIL.visuelImporte);
  };

  const retourManuscrit = () => enregistrer({ apposerSignature: false, apposerCachet: false }, MESSAGES_PROFIL.retourManuscrit);

  return { structure, modifier, enregistrer, importerVisuel, retourManuscrit };
}
