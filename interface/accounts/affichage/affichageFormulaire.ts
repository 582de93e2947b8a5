// Form display preferences: field height and gap between label and field, remembered per layout (normal or
// compact phone) and per account, applied as two style variables on the root element.

import { ecrireCle, lireJson, stockagePersistant, type AffichageFormulaire, type StockageCleValeur } from '../../core';
import { estTelephoneCompact } from './disposition';

const VERSION_SCHEMA = 2;
export const HAUTEUR_MIN = 40;
export const HAUTEUR_MAX = 56;
export const ECART_MIN = 2;
export const ECART_MAX = 16;

export const AFFICHAGE_NORMAL_PAR_DEFAUT: Readonly<AffichageFormulaire> = Object.freeze({ hauteurChampPx: 44, espacementLibellePx: 8 });
export const AFFICHAGE_COMPACT_PAR_DEFAUT: Readonly<AffichageFormulaire> = Object.freeze({ hauteurChampPx: 40, espacementLibellePx: 2 });

export function affichageParDefaut(compact: boolean): AffichageFormulaire {
  return { ...(compact ? AFFICHAGE_COMPACT_PAR_DEFAUT : AFFICHAGE_NORMAL_PAR_DEFAUT) };
}

/** The layout's key, suffixed with the account id when one is given. */
export function cleAffichage(compact: boolean, compteId?: string | null): string {
  const base = compact ? 'velmor-form-affichage-android' : 'velmor-form-affichage';
  return compteId ? `${base}-${compteId}` : base;
}

interface AffichageStocke {
  hauteurChampPx?: unknown;
  espacementLibellePx?: unknown;
  personnaliseParUtilisateur?: unknown;
}

function borner(valeur: number, min: number, max: number): number {
  return Math.min(max, Math.max(min, Math.round(valeur)));
}

function valeurOuDefaut(valeur: unknown, defaut: number): number {
  const nombre = Number(valeur);
  return Number.isFinite(nombre) && nombre !== 0 ? nombre : defaut;
}

export function bornerAffichage(affichage: AffichageFormulaire): AffichageFormulaire {
  return {
    hauteurChampPx: borner(valeurOuDefaut(affichage.hauteurChampPx, HAUTEUR_MIN), HAUTEUR_MIN, HAUTEUR_MAX),
    espacementLibellePx: borner(valeurOuDefaut(affichage.espacementLibellePx, ECART_MIN), ECART_MIN, ECART_MAX),
  };
}

/** The stored object for this layout: the account's own when readable, else the layout's last one. */
function lireStocke(stockage: StockageCleValeur | null, compact: boolean, compteId?: string | null): AffichageStocke | null {
  const candidats = compteId ? [cleAffichage(compact, compteId), cleAffichage(compact)] : [cleAffichage(compact)];
  for (const cle of candidats) {
    const lu = lireJson(stockage, cle);
    if (lu && typeof lu === 'object' && !Array.isArray(lu)) return lu as AffichageStocke;
  }
  return null;
}

function ecrireStocke(
  stockage: StockageCleValeur | null,
  compact: boolean,
  compteId: string | null | undefined,
  affichage: AffichageFormulaire,
  personnalise: boolean,
): void {
  const texte = JSON.stringify({
    hauteurChampPx: affichage.hauteurChampPx,
    espacementLibellePx: affichage.espacementLibellePx,
    personnaliseParUtilisateur: personnalise,
    versionSchema: VERSION_SCHEMA,
  });
  ecrireCle(stockage, cleAffichage(compact), texte);
  if (compteId) ecrireCle(stockage, cleAffichage(compact, compteId), texte);
}

/**
 * The pair for an account in the current layout. In the compact layout a stored 44 / 8 that the user did
 * not choose (the normal layout's defaults carried over) becomes the compact defaults, written back.
 */
export function lireAffichageFormulaire(
  compteId?: string | null,
  compact: boolean = estTelephoneCompact(),
  stockage: StockageCleValeur | null = stockagePersistant(),
): AffichageFormulaire {
  const defaut = affichageParDefaut(compact);
  const stocke = lireStocke(stockage, compact, compteId);
  if (!stocke) return defaut;
  if (
    compact &&
    stocke.hauteurChampPx === AFFICHAGE_NORMAL_PAR_DEFAUT.hauteurChampPx &&
    stocke.espacementLibellePx === AFFICHAGE_NORMAL_PAR_DEFAUT.espacementLibellePx &&
    stocke.personnaliseParUtilisateur !== true
  ) {
    ecrireStocke(stockage, compact, compteId, defaut, false);
    return defaut;
  }
  return bornerAffichage({
    hauteurChampPx: valeurOuDefaut(stocke.hauteurChampPx, defaut.hauteurChampPx),
    espacementLibellePx: valeurOuDefaut(stocke.espacementLibellePx, defaut.espacementLibellePx),
  });
}

export interface OptionsApplication {
  compact?: boolean;
  /** Set by the settings screen when the user moves a slider; otherwise the stored flag is kept. */
  personnalise?: boolean;
  stockage?: StockageCleValeur | null;
  racine?: HTMLElement;
}

/** Sets `--velmor-field-height` and `--velmor-label-gap` and remembers the pair for the layout and the account. */
export function appliquerAffichageFormulaire(affichage: AffichageFormulaire, compteId?: string | null, options: OptionsApplication = {}): AffichageFormulaire {
  const compact = options.compact ?? estTelephoneCompact();
  const stockage = options.stockage === undefined ? stockagePersistant() : options.stockage;
  const racine = options.racine ?? document.documentElement;
  const borne = bornerAffichage(affichage);
  racine.style.setProperty('--velmor-field-height', `${borne.hauteurChampPx}px`);
  racine.style.setProperty('--velmor-label-gap', `${borne.espacementLibellePx}px`);
  const personnalise = options.personnalise ?? lireStocke(stockage, compact, compteId)?.personnaliseParUtilisateur === true;
  ecrireStocke(stockage, compact, compteId, borne, personnalise);
  return borne;
}
