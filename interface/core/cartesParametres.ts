// The contract between the settings screen and the cards that subsystems add to it. A subsystem declares
// each of its cards as data (one `DeclarationCarte` beside the card); the settings screen lists the
// declarations in its registry, in the order the page shows them, gives every card the same context and
// one message box, and offers phone users a chip per card.

import type { ComponentType, Ref } from 'react';
import type { AffichageEcran } from './ecrans';
import type { Structure } from './structure/structure';

/** What the settings screen hands every card. A card takes what it needs and ignores the rest. */
export interface ContexteCarte {
  /** The signed-in identifier (the owner's when the session has none): the journal signs changes with it. */
  utilisateur: string;
  /** The organisation profile in memory, and its replacement (storing it is the card's business). */
  structure: Structure;
  definirStructure(structure: Structure): void;
  affichage: AffichageEcran;
  /** Business records changed: the shell recomputes its counters. */
  donneesModifiees(): void;
  /** Writes the screen's message box. */
  surMessage(message: string): void;
}

export interface DeclarationCarte {
  /** Unique among the cards. */
  cle: string;
  /** The chip that takes a phone user to the card. */
  rubrique: string;
  /** The card; its outer element takes the ref, so the chip can scroll to it and focus it. */
  Carte: ComponentType<ContexteCarte & { ref?: Ref<HTMLElement> }>;
}
