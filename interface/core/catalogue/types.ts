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

/**
 * What a field's value is, beyond its type: whether a computed field is money, whether a text is a phone
 * number. Every reader (list, record sheet, form, CSV, documents, WhatsApp summary) goes by it.
 */
export const GENRES_CHAMP = [
  'montant', // money, counted in the currency of its `devise` rule: shown with it, summed in totals, sorted as a number
  'nombre', // a number that is not money (a count, a duration): shown as it is
  'telephone', // a phone or WhatsApp number: telephone keyboard in the form, recipient of the record's summary
  'date', // a JJ/MM/AAAA date
  'statut', // the module's status, shown as a coloured badge
  'texte', // anything else: free text, notes, one of a list of options
] as const;

export type GenreChamp = (typeof GENRES_CHAMP)[number];

/** The currency an amount is counted in. */
export const DEVISES_MONTANT = [
  'organisation', // the organisation profile's `devise` ("FCFA" when none): a suffix only, nothing is converted
] as const;

export type DeviseMontant = (typeof DEVISES_MONTANT)[number];

/** Horizontal alignment of a field's column in the tables of the list, the PDF and the printed page. */
export const ALIGNEMENTS_TABLEAU = [
  'left', // free text
  'center', // codes, references, dates and statuses
  'right', // amounts and counts
] as const;

export type AlignementTableau = (typeof ALIGNEMENTS_TABLEAU)[number];

/** How much of a row a field takes in the wide-screen form (the weights live with the form's layout). */
export const PROFILS_LARGEUR = [
  'pleine_largeur', // notes: a row of its own
  'etendu', // a person's name, a title, a reason
  'genereux', // a place, an organisation, a choice among long options, a text without a shorter profile
  'modere', // codes, dates, amounts, phone numbers, short choices, texts marked `court`
  'compact', // a small count (a quantity, a duration, an age): its input centres the digits
] as const;

export type ProfilLargeur = (typeof PROFILS_LARGEUR)[number];

/** What a field stands for in the monthly client report, which gathers five modules' records by them. */
export const ROLES_RAPPORT = [
  'nomClient', // the client's whole name: the names offered in the report's choice, and what ties a record to the client
  'titreClient', // a title that names the client among other words (a campaign, the reason of a cash movement)
  'dateReference', // the day that places the record in a month: a contract's start, a post's release, a campaign's launch, a movement's day
  'dateEcheance', // the last day of a period that starts on the reference day (a contract's due date)
  'dureeJours', // the number of days a period lasts from the reference day (a campaign's duration)
  'numero', // the record's own number: what other records cite, and the order of the records of one day
  'renvoi', // the number of the contract or campaign a record belongs to (a cash movement's reference)
] as const;

export type RoleRapport = (typeof ROLES_RAPPORT)[number];

/** Money carries its currency rule; no other genre has a currency. */
interface GenreMontant {
  readonly genre: 'montant';
  readonly devise: DeviseMontant;
}
interface AutreGenre {
  readonly genre: Exclude<GenreChamp, 'montant'>;
}

interface PlaceChamp {
  /** Default alignment of the field's column; a module's table layout may override it. */
  readonly alignement: AlignementTableau;
  /** Width profile of the field in the wide-screen form. */
  readonly largeur: ProfilLargeur;
}

/** What a field holds and how it is laid out, derived once from the field as written (natures.ts). */
export type NatureChamp = (GenreMontant | AutreGenre) & PlaceChamp;

/** A field as a module definition writes it. */
export interface ChampEcrit {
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
  /** What the field stands for in the monthly client report; absent when the report does not read it. */
  readonly roleRapport?: RoleRapport;
}

/** A field as every reader gets it: as written, with its nature. */
export interface DefinitionChamp extends ChampEcrit {
  /** Said once for every reader: none of them reads a key or a label for its meaning. */
  readonly nature: NatureChamp;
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

/** A module as its file writes it: fields without their nature, which the catalogue derives. */
export type ModuleEcrit = Omit<DefinitionModule, 'champs'> & { readonly champs: readonly ChampEcrit[] };
