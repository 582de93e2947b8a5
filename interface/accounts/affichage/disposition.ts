// Which layout the window gets: the compact phone layout, and whether an on-screen keyboard is open.

import { conditionLargeur, HAUTEUR_PAYSAGE_TELEPHONE, LARGEUR_PAYSAGE_TELEPHONE, LARGEUR_TELEPHONE } from './constantes';

/** The window facts the layout rules read; tests pass plain values. */
export interface MesuresFenetre {
  largeur: number;
  hauteur: number;
  pointeurGrossier: boolean;
  /** Height of the visual viewport (what the on-screen keyboard leaves), when the platform reports it. */
  hauteurVisible?: number;
}

export function mesurerFenetre(fenetre: Window = window): MesuresFenetre {
  let pointeurGrossier: boolean;
  try {
    pointeurGrossier = fenetre.matchMedia?.('(pointer: coarse)').matches ?? false;
  } catch {
    pointeurGrossier = false;
  }
  return {
    largeur: fenetre.innerWidth,
    hauteur: fenetre.innerHeight,
    pointeurGrossier,
    hauteurVisible: fenetre.visualViewport?.height,
  };
}

/** A phone: at most 639 px wide, or a touch screen at most 500 px high and 920 px wide (held in landscape). */
export function estTelephoneCompact(mesures: MesuresFenetre = mesurerFenetre()): boolean {
  if (mesures.largeur < LARGEUR_TELEPHONE) return true;
  return mesures.pointeurGrossier && mesures.hauteur <= HAUTEUR_PAYSAGE_TELEPHONE && mesures.largeur <= LARGEUR_PAYSAGE_TELEPHONE;
}

/** The same rule as a media query, for the scripts that follow it with matchMedia (the form sheet writes it too). */
export const REQUETE_TELEPHONE = `${conditionLargeur(LARGEUR_TELEPHONE, 'sous')}, (pointer: coarse) and (max-height: ${HAUTEUR_PAYSAGE_TELEPHONE}px) and (max-width: ${LARGEUR_PAYSAGE_TELEPHONE}px)`;

const TYPES_SANS_CLAVIER = new Set(['checkbox', 'radio', 'range', 'file', 'button', 'submit', 'reset', 'image', 'color', 'hidden']);

/** An element that brings up the on-screen keyboard: a text-like input, a text area or a list. */
export function ouvreClavier(element: Element | null): boolean {
  if (!element) return false;
  const nom = element.tagName.toLowerCase();
  if (nom === 'textarea' || nom === 'select') return true;
  if (nom !== 'input') return false;
  return !TYPES_SANS_CLAVIER.has(((element as HTMLInputElement).type || 'text').toLowerCase());
}

/**
 * Below 640 px only: the keyboard is taken as open when the visible part of the window is less than 78 %
 * of its height, or when the focused element is one that brings it up.
 */
export function clavierEcranOuvert(mesures: MesuresFenetre, elementActif: Element | null): boolean {
  if (mesures.largeur >= LARGEUR_TELEPHONE) return false;
  if (mesures.hauteurVisible !== undefined && mesures.hauteurVisible < 0.78 * mesures.hauteur) return true;
  return ouvreClavier(elementActif);
}
