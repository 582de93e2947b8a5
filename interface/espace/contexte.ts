// What the shell hands the module workspace, and what the workspace reports back.

import type { Structure, SourceFiches } from '../core';

/** The rights of the signed-in role that the workspace reads. */
export interface DroitsEspace {
  /** Create, edit, CSV import. */
  peutEcrire: boolean;
  /** Single and grouped deletion. */
  peutSupprimer: boolean;
}

export interface ContexteEspace {
  /** `identifiant` of the signed-in user: signs saves, deletions and journal entries. */
  utilisateur: string;
  droits: DroitsEspace;
  /** Currency shown after amounts (organisation profile). */
  devise: string;
  /** `nomOrganisme` of the organisation profile: title of WhatsApp summaries. */
  nomOrganisme: string;
  /**
   * Dialling code of the organisation's country ("+242"): put in front of a record's local number when a
   * summary is sent to it. Unknown: a summary to a local number lets the user choose the conversation.
   */
  indicatifPays?: string;
  /** The organisation profile: letterhead and signature block of documents. */
  structure?: Structure;
  /** Training mode: only training records are shown and created. */
  modeFormation: boolean;
}

export type VueEspace = 'liste' | 'formulaire' | 'fiche';

export interface ProprietesEspace {
  /** `module1` … `module5`. */
  moduleId: string;
  contexte: ContexteEspace;
  /**
   * Where records are read and saved. By default the local store (with the user and the training
   * flag); a collaborator's browser passes its own source outside training mode.
   */
  source?: SourceFiches;
  /** The form has unsaved changes (true) or not any more (false). */
  onDirtyChange?: (modifie: boolean) => void;
  /** The shown sub-view changed, with the title of the contextual bar. */
  onVueChange?: (vue: VueEspace, titre: string) => void;
  /** Records were created, changed or deleted. */
  onDonneesModifiees?: () => void;
  /** The user asks to practise this module's form in training mode. */
  onEntrainerFormulaire?: (moduleId: string) => void;
  /** Forces the phone layout on or off; by default it follows the window. */
  telephone?: boolean;
  /** Clock of default values, file names and the calendar; the system clock by default. */
  horloge?: () => Date;
}
