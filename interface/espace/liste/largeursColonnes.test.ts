// The list's column widths: what each column holds, codes, dates, amounts and numbers never narrower
// than their widest value (example badge and totals row included), free text capped, and the same
// widths whatever the order of the rows.

import { describe, expect, it } from 'vitest';
import { appliquerCalculs, catalogueModules } from '../../core/catalogue/catalogue';
import { module1 } from '../../core/catalogue/module1';
import { module3 } from '../../core/catalogue/module3';
import type { Fiche } from '../../core/catalogue/types';
import { colonnesBureau } from './colonnesBureau';
import { colonnesTelephone } from './colonnesTelephone';
import { COLONNE_ACTIONS, COLONNE_MENU, COLONNES_CHOIX, LARGEUR_MIN_TEXTE_EM, largeursColonnes, type LargeurColonne } from './largeursColonnes';
import { largeurTexteEm } from './mesureTexte';

const contrat = (valeurs: Fiche): Fiche => appliquerCalculs(module1, { quantite: 1, statut: 'Actif — À jour', ...valeurs });

const contrats: Fiche[] = [
  contrat({
    id: 'a',
    numero_contrat: 'CON-7',
    date_debut: '01/11/2026',
    nom_client: 'Kanza',
    plateformes_gerees: 'TikTok',
    prix_unitaire: 5,
    montant_verse: 0,
  }),
  contrat({
    id: 'b',
    numero_contrat: 'CON-2026-004512',
    date_debut: '1/1/2026',
    nom_client: 'Maître Ludovic (Personnalité & Artiste) et son équipe de tournée',
    plateformes_gerees: 'Pack 4 Réseaux (FB/IG/TT/WA)',
    prix_unitaire: 123456789,
    montant_verse: 0,
  }),
  contrat({
    id: 'c',
    numero_contrat: 'CON-8',
    date_debut: '',
    nom_client: 'Vevar',
    plateformes_gerees: 'Facebook',
    prix_unitaire: 150000,
    montant_verse: 150000,
  }),
];

function largeurs(listees: readonly Fiche[], disposition: 'bureau' | 'telephone' = 'bureau', module = module1) {
  const colonnes = disposition === 'bureau' ? colonnesBureau(module) : colonnesTelephone(module);
  const resultat = largeursColonnes(module, colonnes, listees, 'FCFA', disposition);
  return { ...resultat, de: (cle: string): LargeurColonne => resultat.colonnes[colonnes.findIndex((colonne) => colonne.cle === cle)] };
}

describe('column natures', () => {
  it('mark the first column as the code, then dates, amounts, numbers, statuses and free text', () => {
    const attendu: Record<string, string[]> = {
      module1: ['code', 'date', 'texte', 'texte', 'montant', 'montant'],
      module2: ['code', 'date', 'texte', 'texte', 'texte', 'statut'],
      module3: ['code', 'date', 'texte', 'texte', 'nombre', 'montant'],
      module4: ['code', 'texte', 'texte', 'texte', 'texte', 'statut'],
      module5: ['code', 'date', 'texte', 'texte', 'montant', 'texte'],
    };
    for (const module of catalogueModules) {
      expect(
        colonnesBureau(module).map((colonne) => colonne.nature),
        module.id,
      ).toEqual(attendu[module.id]);
    }
    expect(colonnesTelephone(module1).map((colonne) => colonne.nature)).toEqual(['code', 'date', 'montant']);
  });
});

describe('column widths', () => {
  it.each([
    ['numero_contrat', 'CON-2026-004512'],
    ['date_debut', '01/11/2026'],
    ['montant_total', '123 456 789 FCFA'],
    ['reste_a_payer', '123 456 789 FCFA'],
  ])('give %s the room of its widest value %j, and a fixed width', (cle, plusLarge) => {
    const colonne = largeurs(contrats).de(cle);
    expect(colonne.souple).toBe(false);
    expect(colonne.em).toBeGreaterThanOrEqual(largeurTexteEm(plusLarge));
    expect(colonne.px).toBeGreaterThanOrEqual(16); // the cell's padding
  });

  it('count the example badge in the first column, wider on the desktop than on a phone', () => {
    // Pixels at a table font of 16 px.
    const px = ({ em, px: pixels }: { em: number; px: number }) => em * 16 + pixels;
    const exemple = { ...contrats[0], est_exemple: true }; // "CON-7"
    for (const [disposition, badge, taille] of [
      ['bureau', 'EXEMPLE', 0.7],
      ['telephone', 'EX', 0.7 / 0.9],
    ] as const) {
      const seul = largeurs([exemple], disposition).de('numero_contrat');
      // Badge text, its padding and the gap after it, then the code, in the cell's padding.
      expect(px(seul), disposition).toBeGreaterThanOrEqual(largeurTexteEm(badge, true) * taille * 16 + 16 + largeurTexteEm('CON-7') * 16 + 16);
      // A short code behind the badge, a long one without it: the column holds both.
      const melange = largeurs([exemple, contrats[1]], disposition).de('numero_contrat');
      expect(px(melange), disposition).toBeGreaterThanOrEqual(Math.max(px(seul), px(largeurs([contrats[1]], disposition).de('numero_contrat'))));
    }
    const avecBadge = (disposition: 'bureau' | 'telephone') =>
      px(largeurs([exemple], disposition).de('numero_contrat')) - px(largeurs([contrats[0]], disposition).de('numero_contrat'));
    expect(avecBadge('telephone')).toBeLessThan(avecBadge('bureau'));
  });

  it('cap long free text at the shared minimum and keep short free text at its own width', () => {
    const { de } = largeurs(contrats);
    expect(de('nom_client')).toEqual({ em: LARGEUR_MIN_TEXTE_EM, px: 16, souple: true });
    expect(de('plateformes_gerees')).toEqual({ em: LARGEUR_MIN_TEXTE_EM, px: 16, souple: true });
    // "TikTok" and "Facebook" under "Réseaux gérés": nothing to share, nothing to cut.
    const court = largeurs([contrats[0], contrats[2]]).de('plateformes_gerees');
    expect(court.souple).toBe(false);
    expect(court.em).toBeGreaterThanOrEqual(largeurTexteEm('Facebook'));
    expect(court.em).toBeLessThanOrEqual(LARGEUR_MIN_TEXTE_EM);
  });

  it('leave room for the widest word of the header and its sort marker', () => {
    const campagne = appliquerCalculs(module3, { id: 'c1', code_campagne: 'C', date_lancement: '01/11/2026', quantite: 3, prix_unitaire: 1 });
    const duree = largeurs([campagne], 'bureau', module3).de('quantite'); // "Durée (jours)" over the value 3
    expect(duree.em).toBeGreaterThanOrEqual(largeurTexteEm('(jours)', true) * 0.85);
    expect(duree.em).toBeGreaterThanOrEqual(largeurTexteEm('[Z-A]', true) * 0.85);
    expect(largeurs([campagne], 'bureau', module3).de('code_campagne').em).toBeGreaterThanOrEqual(largeurTexteEm('campagne', true) * 0.85);
  });

  it('fit the phone totals row, whose sums outgrow every listed amount', () => {
    const grands = [contrat({ id: 'x', prix_unitaire: 999999 }), contrat({ id: 'y', prix_unitaire: 999999 })];
    const total = largeurs(grands, 'telephone').de('montant_total');
    // The phone table is drawn at 0.9rem: its widths are in em of that font.
    expect(total.em).toBeGreaterThanOrEqual(largeurTexteEm('1 999 998 FCFA', true));
    expect(largeurs(grands, 'bureau').de('montant_total').em).toBeLessThan(largeurTexteEm('1 999 998 FCFA', true));
  });

  it('stay the same whatever the order of the listed records', () => {
    const exemples = [...contrats, { ...contrats[2], id: 'e', est_exemple: true }];
    for (const disposition of ['bureau', 'telephone'] as const) {
      const { colonnes, minimum } = largeurs([...exemples].reverse(), disposition);
      const avant = largeurs(exemples, disposition);
      expect({ colonnes, minimum }).toEqual({ colonnes: avant.colonnes, minimum: avant.minimum });
    }
  });

  it('give the table the sum of its columns as its minimum width', () => {
    for (const [disposition, fin] of [
      ['bureau', COLONNE_ACTIONS],
      ['telephone', COLONNE_MENU],
    ] as const) {
      const { colonnes, minimum } = largeurs(contrats, disposition);
      const somme = [COLONNES_CHOIX[disposition], ...colonnes, fin].reduce((total, colonne) => ({ em: total.em + colonne.em, px: total.px + colonne.px }), {
        em: 0,
        px: 0,
      });
      expect(minimum.em).toBeCloseTo(somme.em, 9);
      expect(minimum.px).toBe(somme.px);
    }
  });
});
