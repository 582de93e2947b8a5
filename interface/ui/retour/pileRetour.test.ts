import { describe, expect, it } from 'vitest';
import { creerPileRetour, type RangRetour } from './pileRetour';

/** Registers one closer per rank, in the given order; each closer withdraws itself, as an owner does. */
function ouvrir(ordre: RangRetour[]) {
  const pile = creerPileRetour();
  const fermes: RangRetour[] = [];
  for (const rang of ordre) {
    const retirer = pile.inscrire(rang, () => {
      fermes.push(rang);
      retirer();
    });
  }
  return { pile, fermes };
}

describe('back stack', () => {
  it.each<[string, RangRetour[]]>([
    ['opened in the chain order', ['calendrier', 'protection', 'phrase-secrete', 'conflits', 'menus', 'ecran']],
    ['opened in the reverse order', ['ecran', 'menus', 'conflits', 'phrase-secrete', 'protection', 'calendrier']],
    ['opened in a mixed order', ['menus', 'calendrier', 'ecran', 'protection', 'conflits', 'phrase-secrete']],
  ])('closes one thing per request in the chain order whatever the opening order (%s)', (_cas, ordre) => {
    const { pile, fermes } = ouvrir(ordre);
    expect(pile.sommet()).toBe('calendrier');
    while (pile.fermerSommet());
    expect(fermes).toEqual(['calendrier', 'protection', 'phrase-secrete', 'conflits', 'menus', 'ecran']);
    expect(pile.sommet()).toBeNull();
  });

  it('closes the newest first within one rank, and says when nothing is open', () => {
    const pile = creerPileRetour();
    const fermes: string[] = [];
    const retirerFiche = pile.inscrire('ecran', () => fermes.push('fiche'));
    const retirerDialogue = pile.inscrire('ecran', () => fermes.push('dialogue'));
    expect(pile.fermerSommet()).toBe(true);
    retirerDialogue();
    expect(pile.fermerSommet()).toBe(true);
    retirerFiche();
    expect(pile.fermerSommet()).toBe(false);
    expect(fermes).toEqual(['dialogue', 'fiche']);
  });

  it('finds again a closer that declined to close (a form that asks first)', () => {
    const pile = creerPileRetour();
    let demandes = 0;
    pile.inscrire('ecran', () => demandes++);
    pile.fermerSommet();
    pile.fermerSommet();
    expect(demandes).toBe(2);
  });
});
