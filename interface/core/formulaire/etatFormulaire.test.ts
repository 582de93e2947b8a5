import { describe, expect, it } from 'vitest';
import { module1 } from '../catalogue/module1';
import { changerChamp, formulaireEdition } from './etatFormulaire';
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
