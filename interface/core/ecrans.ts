// The contract between the application shell and the screens that subsystems add to it. A subsystem
// declares each of its screens as data (one `DeclarationEcran` in its own folder); the shell lists the
// declarations in its registry and does the rest: menu and side-bar entries, who may open the screen,
// whether a collaborator's browser offers it, and loading its code the first time it is opened.

import type { ComponentType } from 'react';
import type { Structure } from './structure/structure';
import type { Permissions, Role } from '../definitions';

/** The places of the frame: home, the module screen, and the six secondary screens. */
export type CleEcran = 'accueil' | 'module' | 'parametres' | 'equipe' | 'journal' | 'formation' | 'aide' | 'apropos';

/** What the shell hands every screen it shows. A screen takes what it needs and ignores the rest. */
export interface ContexteEcran {
  /** The signed-in account. */
  utilisateur: { identifiant: string; nomComplet: string; role: Role };
  permissions: Permissions;
  /** The page runs in a collaborator's browser rather than on the owner's machine. */
  collaborateur: boolean;
  modeFormation: boolean;
  /** Goes to a screen (refused silently when the role may not open it); `reinitialiser` empties the history. */
  naviguerVers(ecran: CleEcran, reinitialiser?: boolean): void;
  ouvrirModule(moduleId: string): void;
  /** Switches training mode on and opens the module, to practise on training records. */
  demarrerPratique(moduleId: string): void;
  /** Business records changed: the shell recomputes its counters (and publishes them when sharing). */
  donneesModifiees(): void;
  /** The organisation profile in memory (home title, documents, backups read it). */
  structure: Structure;
  /** Replaces the profile in memory; storing it is the caller's business. No-op in a collaborator's browser. */
  definirStructure(structure: Structure): void;
  /** The window's layout and the account's form display preferences, as the shell applies them. */
  affichage: AffichageEcran;
}

/** How a screen shows in the menus and side bar. */
export interface LibellesEntree {
  /** Module menu ("Administration & Outils"). */
  menu: string;
  /** "Plus" menu. */
  plus: string;
  /** Side bar; absent: no side-bar entry. */
  laterale?: string;
}

export interface DeclarationEcran {
  ecran: CleEcran;
  /** Title of the contextual bar. */
  titre: string;
  /** Name of its icon in the interface's set (icones/<name>.svg). */
  icone: string;
  libelles: LibellesEntree;
  /** The permission a role needs to open it; absent: every role may. */
  permission?: keyof Permissions;
  /** Offered in a collaborator's browser. */
  collaborateur: boolean;
  /**
   * Loads the screen's component the first time it is opened, so its code (and its libraries) stay out
   * of the start-up bundle.
   */
  charger: () => Promise<ComponentType<ContexteEcran>>;
  /** Where the screen is reached from and where it leads (kept with the screen table as documentation). */
  pointsEntree: readonly string[];
  destinationsSortie: readonly string[];
  comportementRetour: string;
}

/** The form display preferences of an account: field height and gap between label and field. */
export interface AffichageFormulaire {
  hauteurChampPx: number;
  espacementLibellePx: number;
}

/** The window's layout and the account's form display preferences, as the shell applies them. */
export interface AffichageEcran {
  /** The compact phone layout is on. */
  compact: boolean;
  affichageFormulaire: AffichageFormulaire;
  /** Applies new preferences; `personnalise` remembers them for the account. */
  definirAffichageFormulaire: (affichage: AffichageFormulaire, personnalise?: boolean) => void;
}
