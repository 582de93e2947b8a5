// Layout thresholds shared by every screen (window widths in CSS pixels). The style sheets use the same
// values in their media queries: a media condition cannot read a CSS custom property, so each sheet writes
// the number itself, in the form `conditionLargeur` gives, and seuilsMedia.test.ts holds every @media rule
// of every sheet to these constants.

/** Below this width the smallest phone adjustments apply (logo 26 px). */
export const LARGEUR_TRES_PETITE = 360;
/** Below this width the tightest form adjustments apply. */
export const LARGEUR_PETITE = 381;
/** Below this width: the phone layout (bottom bar, contextual bar, no side bar). */
export const LARGEUR_TELEPHONE = 640;
/** From this width form rows keep their packed percentages. */
export const LARGEUR_FORMULAIRE_LARGE = 768;
/** From this width: the desktop layout (side bar with full names, 15 px type). */
export const LARGEUR_BUREAU = 1024;

/** A phone held in landscape: coarse pointer, window at most this high and this wide. */
export const HAUTEUR_PAYSAGE_TELEPHONE = 500;
export const LARGEUR_PAYSAGE_TELEPHONE = 920;

/**
 * A threshold as a media condition: "(min-width: 640px)" from it, "(max-width: 639.98px)" below it. Below is
 * 0.02 px under the threshold, not 1 px: a zoomed or scaled window can be 639.5 px wide, and it must fall on
 * the same side for every sheet and script (the scripts' rule is width < 640), never between a 639 px and a 640 px rule.
 */
export function conditionLargeur(seuil: number, cote: 'des' | 'sous'): string {
  return cote === 'des' ? `(min-width: ${seuil}px)` : `(max-width: ${seuil - 0.02}px)`;
}

/** Classes the interface toggles on the root element. */
export const CLASSE_TELEPHONE_COMPACT = 'velmor-apk-phone';
export const CLASSE_CLAVIER_OUVERT = 'velmor-kb-open';
