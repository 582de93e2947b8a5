import { beforeEach, describe, expect, it } from 'vitest';
import { module1 } from '../catalogue/module1';
import { cleBrouillon } from './brouillon';
import { changerChamp, formulaireEdition, formulaireNouveau, formulaireVide } from './etatFormulaire';
import { validerValeurs, valeursAffichees } from './valeurs';

const CONTRAT = {
  id: 'c-1',
  numero_contrat: 'C-1',
  date_debut: '31/02/2026',
  date_renouvellement: '01/12/2026',
  nom_client: '',
  plateformes_gerees: 'Facebook + Instagram + WhatsApp',
  forfait_mensuel: 'Audit & Coaching Page',
  quantite: 1,
  prix_unitaire: 1000,
  montant_verse: -5,
  mode_paiement: 'Espèces',
  statut: 'En pause',
};

/** The edit form of CONTRAT just after a refused save. */
function apresTentative() {
  const etat = formulaireEdition(module1, CONTRAT);
  return { ...etat, erreurs: validerValeurs(module1, valeursAffichees(module1, etat.valeurs)), tentative: 1 };
}

describe("a save attempt's messages while the user corrects the form", () => {
  it('starts from one message per wrong field', () => {
    expect(Object.keys(apresTentative().erreurs)).toEqual(['date_debut', 'nom_client', 'montant_verse']);
  });

  it.each<[string, unknown, string[]]>([
    ['nom_client', 'Kanza', ['date_debut', 'montant_verse']],
    ['nom_client', '   ', ['date_debut', 'nom_client', 'montant_verse']],
    ['date_debut', '28/02/2026', ['nom_client', 'montant_verse']],
    ['date_debut', '28/02', ['date_debut', 'nom_client', 'montant_verse']],
    ['montant_verse', 0, ['date_debut', 'nom_client']],
    ['montant_verse', -1, ['date_debut', 'nom_client', 'montant_verse']],
    ['observations', 'autre chose', ['date_debut', 'nom_client', 'montant_verse']],
  ])('after %s becomes %j, keeps the messages of %j', (cle, valeur, restantes) => {
    const avant = apresTentative();
    const apres = changerChamp(module1, false, avant, cle, valeur);
    expect(Object.keys(apres.erreurs)).toEqual(restantes);
    for (const restante of restantes) expect(apres.erreurs[restante]).toBe(avant.erreurs[restante]);
  });
});

describe('the draft a new form opens over', () => {
  beforeEach(() => localStorage.clear());
  const le20Novembre = new Date(2026, 10, 20);
  const cle = cleBrouillon('module1', false);

  it.each<[string, string | null, boolean]>([
    ['no draft', null, false],
    ['a draft with typed values', JSON.stringify({ numero_contrat: 'CON-2025-0042', nom_client: 'Brouillon test' }), true],
    ['a draft of empty values only', JSON.stringify({ nom_client: '', quantite: '' }), false],
    ['a draft of keys the module does not have', JSON.stringify({ autre: 'x' }), false],
    ['an unreadable draft', '{pas du json', false],
  ])('%s: restored %s', (_cas, brouillon, restaure) => {
    if (brouillon !== null) localStorage.setItem(cle, brouillon);
    expect(formulaireNouveau(module1, false, le20Novembre).brouillonRestaure).toBe(restaure);
  });

  it('starts afresh on request: the draft is dropped, a new code and today come back', () => {
    localStorage.setItem(cle, JSON.stringify({ numero_contrat: 'CON-2025-0042', nom_client: 'Brouillon test', date_debut: '01/01/2025' }));
    expect(formulaireNouveau(module1, false, le20Novembre).valeurs).toMatchObject({ numero_contrat: 'CON-2025-0042', date_debut: '01/01/2025' });
    const vide = formulaireVide(module1, false, le20Novembre);
    expect(localStorage.getItem(cle)).toBeNull();
    expect(vide.brouillonRestaure).toBe(false);
    expect(vide.valeurs).toMatchObject({ nom_client: '', date_debut: '20/11/2026' });
    expect(vide.valeurs.numero_contrat).toMatch(/^CON-2026-\d{4}$/);
  });

  it("leaves the training mode's draft alone", () => {
    localStorage.setItem(cleBrouillon('module1', true), JSON.stringify({ nom_client: 'Exercice' }));
    formulaireVide(module1, false, le20Novembre);
    expect(formulaireNouveau(module1, true, le20Novembre).brouillonRestaure).toBe(true);
  });
});
