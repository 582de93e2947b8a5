import { describe, expect, it } from 'vitest';
import { libelleRole, permissionsDuRole } from './roles';

describe('permissionsDuRole and libelleRole', () => {
  // écrire, supprimer, équipe, paramètres, audit
  it.each([
    ['proprietaire', 'Propriétaire', [true, true, true, true, true]],
    ['gestionnaire', 'Gestionnaire', [true, true, false, false, true]],
    ['operateur', 'Opérateur', [true, false, false, false, false]],
    ['lecteur', 'Lecteur', [false, false, false, false, false]],
    ['administrateur', 'Lecteur', [false, false, false, false, false]],
    ['Proprietaire', 'Lecteur', [false, false, false, false, false]],
    ['toString', 'Lecteur', [false, false, false, false, false]],
    [undefined, 'Lecteur', [false, false, false, false, false]],
    [42, 'Lecteur', [false, false, false, false, false]],
  ])('%j reads as "%s"', (role, libelle, drapeaux) => {
    const p = permissionsDuRole(role);
    expect([p.peutEcrire, p.peutSupprimer, p.peutGererEquipe, p.peutGererParametres, p.peutVoirAudit]).toEqual(drapeaux);
    expect(libelleRole(role)).toBe(libelle);
  });

  it('gives a copy that a caller cannot use to change the table', () => {
    permissionsDuRole('lecteur').peutEcrire = true;
    expect(permissionsDuRole('lecteur').peutEcrire).toBe(false);
  });
});
