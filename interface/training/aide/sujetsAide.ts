// The help's topics, built from the module catalogue so that a module's guide follows its definition:
// adding a required field or renaming a document changes the help with no text to keep in step.

import type { DefinitionModule } from '../../core';

/** The general topic, selected whenever the help screen opens. */
export const SUJET_PRISE_EN_MAIN = 'prise-en-main';

/** A topic is the general one or a module `id`. */
export type Sujet = typeof SUJET_PRISE_EN_MAIN | string;

/** Shown as a module's associated document when it declares none. */
export const DOCUMENT_PAR_DEFAUT = 'Document A4';

/** How many field labels step 2 lists for a module with no required field. */
const CHAMPS_SANS_OBLIGATOIRE = 4;

/** What the help shows for one module: its topic button and its guide card. */
export interface SujetModule {
  id: string;
  /** Heading and open button: the module's full name. */
  nom: string;
  /** Topic bar: the short name, or the full name when the module has none. */
  libelleBouton: string;
  icone: string;
  objetCentral: string;
  /** Name of the module's first document. */
  document: string;
  /** Labels of the fields to fill in first, in catalogue order. */
  champsARenseigner: readonly string[];
}

export function sujetModule(module: DefinitionModule): SujetModule {
  const obligatoires = module.champs.filter((champ) => champ.obligatoire);
  const champs = obligatoires.length > 0 ? obligatoires : module.champs.slice(0, CHAMPS_SANS_OBLIGATOIRE);
  return {
    id: module.id,
    nom: module.nom,
    libelleBouton: module.nomCourt.trim() || module.nom,
    icone: module.icone,
    objetCentral: module.objetCentral,
    document: module.documents[0]?.nom ?? DOCUMENT_PAR_DEFAUT,
    champsARenseigner: champs.map((champ) => champ.libelle),
  };
}

export function sujetsModules(modules: readonly DefinitionModule[]): SujetModule[] {
  return modules.map(sujetModule);
}

/** The two getting-started cards; "Paramètres" is set in bold where the second text names it. */
export const CARTES_PRISE_EN_MAIN = [
  {
    titre: 'Travail 100 % hors ligne et données locales',
    texte: [
      "Toutes vos données sont enregistrées directement sur votre appareil. Aucune connexion Internet n'est requise pour saisir, rechercher, filtrer, imprimer ou exporter vos documents PDF et CSV.",
    ],
  },
  {
    titre: 'Sauvegardes chiffrées et sécurité',
    texte: [
      'Dans ',
      { gras: 'Paramètres' },
      ', exportez régulièrement une sauvegarde chiffrée AES-256-GCM protégée par votre phrase secrète. Verrouillez votre session en un clic avec le bouton cadenas dans la barre supérieure.',
    ],
  },
] as const satisfies ReadonlyArray<{ titre: string; texte: ReadonlyArray<string | { gras: string }> }>;
