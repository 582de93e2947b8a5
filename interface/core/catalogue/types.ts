// Shape of a module definition. The five modules are plain data of these types; one generic engine
// (store schema, workspace, form, CSV, documents, training, help) is driven by them.

/** A business record as stored: the module's fields plus the envelope (see stockage/types.ts). */
export type Fiche = Record<string, unknown>;

/** Every field type the engine knows. A type outside this list is an error, never a silent text box. */
export const TYPES_CHAMP = [
  'texte', // one-line text
  'textarea', // multi-line text, always full width
  'date', // JJ/MM/AAAA text
  'select', // one of `options`
  'statut', // one of `options`; the module's status (exactly one per module)
  'entier', // number, not negative
  'montant', // number in the organisation's currency, not negative
  'calcule', // number, read-only, recomputed by the field's `calcule` rule
] as const;

export type TypeChamp = (typeof TYPES_CHAMP)[number];

/** Produces the value of a field for a new record, at the given instant. */
export type RegleAuto = (maintenant: Date) => string;

/** Computes a `calcule` field from the record's other fields. */
export type RegleCalcul = (fiche: Readonly<Fiche>) => number;

/** Computes a KPI over the list of records the workspace shows. */
export type Formule = (fiches: ReadonlyArray<Readonly<Fiche>>) => number;

export interface DefinitionChamp {
  /** Property name in the stored record, snake_case. */
  readonly cle: string;
  /** Full label: record sheet, CSV header, PDF columns, WhatsApp summary. Forms show a compact form. */
  readonly libelle: string;
  readonly type: TypeChamp;
  /** The form refuses to save while the field is empty. Absent = false. */
  readonly obligatoire?: boolean;
  /** Short field, for the form layout. Absent = false. */
  readonly court?: boolean;
  /** Value of the field for a new record. */
  readonly auto?: RegleAuto;
  /** Choices of a `select` or `statut` field, in display order. */
  readonly options?: readonly string[];
  /** Rule of a `calcule` field. */
  readonly calcule?: RegleCalcul;
}

export interface DefinitionIndicateur {
  /** Card label. */
  readonly libelle: string;
  /** True: shown in the amount format with the currency; absent: a plain number. */
  readonly estMontant?: boolean;
  readonly formule: Formule;
}

export interface DocumentModule {
  readonly id: string;
  /** Only the first document's name is displayed (help, training quiz). */
  readonly nom: string;
  readonly format: 'A4';
  readonly signable: boolean;
}

export interface DefinitionModule {
  /** `module1` … `module5`: screen state, data-testid values, file names, example ids, layout prefs. */
  readonly id: string;
  /** Full name: list title, dashboard, help, training. */
  readonly nom: string;
  /** Short name where space is short (phone layout, quick access, menus). */
  readonly nomCourt: string;
  /** Icon file `icones/<icone>.svg`. */
  readonly icone: string;
  /** Name of the module's table in the local store. */
  readonly table: string;
  /** Name of one record ("Nouveau — …", "Fiche — …", document titles). */
  readonly objetCentral: string;
  /** Business fields in form, sheet, CSV and WhatsApp order. */
  readonly champs: readonly DefinitionChamp[];
  /** List columns (first six shown); the first four also index the store table. */
  readonly colonnes: readonly string[];
  readonly triDefaut: { readonly colonne: string; readonly sens: 'asc' | 'desc' };
  readonly indicateurs: readonly DefinitionIndicateur[];
  readonly documents: readonly DocumentModule[];
  /** Example records, business fields only; computed fields are filled in by the generation. */
  readonly exemples: readonly Fiche[];
}
