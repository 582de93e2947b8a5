// The places of the interface's frame and what each one asks of the frame. Only the title and the three
// bar/button flags drive the frame; the other fields describe each screen's role and exits and are kept
// with the table as documentation that travels with the code. Home and the module screen are the frame's
// own; every secondary screen comes from its declaration in the registry.

import type { CleEcran, DeclarationEcran } from '../core';
import { registreEcrans } from './registre';

export type { CleEcran };

export type BarreCadre = 'superieure' | 'inferieure' | 'contextuelle';

export interface DefinitionEcran {
  ecran: CleEcran;
  role: 'racine' | 'module_principal' | 'secondaire';
  titreDefaut: string;
  estSecondaire: boolean;
  protectionSaisie: boolean;
  barresRequises: readonly BarreCadre[];
  afficherBarreContextuelle: boolean;
  afficherBarreInferieure: boolean;
  afficherBoutonAccueil: boolean;
  pointsEntree: readonly string[];
  destinationsSortie: readonly string[];
  comportementRetour: string;
  comportementFermer: string;
}

function secondaire({ ecran, titre, pointsEntree, destinationsSortie, comportementRetour }: DeclarationEcran): DefinitionEcran {
  return {
    ecran,
    role: 'secondaire',
    titreDefaut: titre,
    estSecondaire: true,
    protectionSaisie: false,
    barresRequises: ['superieure', 'contextuelle'],
    afficherBarreContextuelle: true,
    afficherBarreInferieure: false,
    afficherBoutonAccueil: true,
    pointsEntree,
    destinationsSortie,
    comportementRetour,
    comportementFermer: "Revient à l'écran précédent",
  };
}

export const tableEcrans: Readonly<Record<CleEcran, DefinitionEcran>> = Object.freeze<Record<CleEcran, DefinitionEcran>>({
  accueil: {
    ecran: 'accueil',
    role: 'racine',
    titreDefaut: 'Tableau de bord',
    estSecondaire: false,
    protectionSaisie: false,
    barresRequises: ['superieure', 'inferieure'],
    afficherBarreContextuelle: false,
    afficherBarreInferieure: true,
    afficherBoutonAccueil: false,
    pointsEntree: ['demarrage', 'menu_modules', 'menu_plus', 'bouton_accueil'],
    destinationsSortie: ['module', 'parametres', 'equipe', 'journal', 'formation', 'aide', 'apropos'],
    comportementRetour: 'Aucun bouton Retour fictif à la racine',
    comportementFermer: 'N/A (racine)',
  },
  module: {
    ecran: 'module',
    role: 'module_principal',
    titreDefaut: 'Module métier',
    estSecondaire: false,
    protectionSaisie: true,
    barresRequises: ['superieure', 'inferieure'],
    afficherBarreContextuelle: false,
    afficherBarreInferieure: true,
    afficherBoutonAccueil: true,
    pointsEntree: ['barre_inferieure', 'menu_modules', 'menu_plus', 'accueil'],
    destinationsSortie: ['formulaire', 'fiche', 'apercu_pdf', 'accueil', 'precedent'],
    comportementRetour: "Dépile l'historique réel ou ferme la sous-vue (formulaire/fiche/PDF) avec conservation du contexte",
    comportementFermer: 'Ferme la sous-vue active sans perte silencieuse',
  },
  ...(Object.fromEntries(registreEcrans.map((declaration) => [declaration.ecran, secondaire(declaration)])) as Record<
    Exclude<CleEcran, 'accueil' | 'module'>,
    DefinitionEcran
  >),
});
