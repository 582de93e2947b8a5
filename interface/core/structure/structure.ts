// The organisation profile: who uses the application, printed on every document and shown on the home.

import { mentionsPays, PAYS_PAR_DEFAUT } from './pays';

export interface Structure {
  nomOrganisme: string;
  /** Extra header lines under the name on documents; no screen edits them. */
  niveaux: string[];
  paysCode: string;
  /** Displayed currency of the country, shown after amounts. */
  devise: string;
  /** Several lines, printed at the top right of documents. */
  mentionsDroite: string;
  villeSignature: string;
  signataireTitre: string;
  signataireNom: string;
  signataireFonction: string;
  afficherLogo: boolean;
  apposerSignature: boolean;
  apposerCachet: boolean;
  /** Images as data URLs (PNG, JPEG or WebP in Base64). */
  logoDataUrl?: string;
  signatureDataUrl?: string;
  cachetDataUrl?: string;
}

/** The profile in force before the owner's initialisation stores the first one. */
export function structureParDefaut(): Structure {
  return {
    nomOrganisme: 'Mon Entreprise',
    niveaux: [],
    paysCode: PAYS_PAR_DEFAUT.code,
    devise: PAYS_PAR_DEFAUT.deviseAffichee,
    mentionsDroite: mentionsPays(PAYS_PAR_DEFAUT),
    villeSignature: 'Brazzaville',
    signataireTitre: '',
    signataireNom: '',
    signataireFonction: 'Le Responsable',
    afficherLogo: false,
    apposerSignature: false,
    apposerCachet: false,
  };
}

const CHAMPS_TEXTE = [
  'nomOrganisme',
  'paysCode',
  'devise',
  'mentionsDroite',
  'villeSignature',
  'signataireTitre',
  'signataireNom',
  'signataireFonction',
] as const;
const CHAMPS_BOOLEENS = ['afficherLogo', 'apposerSignature', 'apposerCachet'] as const;
const CHAMPS_IMAGES = ['logoDataUrl', 'signatureDataUrl', 'cachetDataUrl'] as const;

/**
 * The profile in memory for whatever was read (store, backup, LAN snapshot): the defaults overlaid with
 * the fields read. A field of the wrong type counts as missing, so that a damaged or partial profile can
 * never put a number where the screens and documents expect text; fields this version does not know are
 * kept as they are, so that a newer profile read by an older installation loses nothing when stored back.
 */
export function superposerStructure(lue: unknown): Structure {
  const resultat = structureParDefaut();
  if (!lue || typeof lue !== 'object' || Array.isArray(lue)) return resultat;
  const source = lue as Record<string, unknown>;
  const cible = resultat as unknown as Record<string, unknown>;
  const connus = new Set<string>([...CHAMPS_TEXTE, ...CHAMPS_BOOLEENS, ...CHAMPS_IMAGES, 'niveaux']);
  for (const [cle, valeur] of Object.entries(source)) {
    if (!connus.has(cle) && cle !== '__proto__' && valeur !== undefined) cible[cle] = valeur;
  }
  for (const cle of CHAMPS_TEXTE) {
    if (typeof source[cle] === 'string') cible[cle] = source[cle];
  }
  for (const cle of CHAMPS_BOOLEENS) {
    if (typeof source[cle] === 'boolean') cible[cle] = source[cle];
  }
  for (const cle of CHAMPS_IMAGES) {
    if (typeof source[cle] === 'string') cible[cle] = source[cle];
  }
  if (Array.isArray(source.niveaux)) {
    resultat.niveaux = source.niveaux.filter((ligne): ligne is string => typeof ligne === 'string');
  }
  return resultat;
}
