// The maker's images (drawn by scripts/dessiner-titres.mjs into medias/titres/), embedded in the bundle
// as data URLs: the PDF engine takes nothing else, and the titles must render without any fetch.

import cachet from '../../../medias/titres/cachet-velmor.png?inline';
import logo from '../../../medias/titres/logo-velmor.png?inline';
import signature from '../../../medias/titres/signature-velmor.png?inline';
import type { ImagesEditeur } from './types';

export const IMAGES_EDITEUR: Readonly<ImagesEditeur> = Object.freeze({ logo, signature, cachet });
