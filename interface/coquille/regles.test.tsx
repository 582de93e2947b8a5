import { act, renderHook } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import { catalogueModules, ecrireDansTransaction, TABLE_META } from '../core';
import { baseVierge } from '../core/stockage/baseDeTest.test-utils';
import { permissionsDuRole, type Role } from '../accounts/identification/roles';
import { ecranAutorise } from './autorisations';
import { entreesPermises } from './entrees';
import { useNavigation } from './useNavigation';
import { creerPileRetour, FournisseurPileRetour } from '../ui/retour';
import { compteursDepuisTables, totalCompteurs } from './compteurs';
import { tableEcrans, type CleEcran } from './ecrans';
import { depilerHistorique, empilerHistorique, PLAFOND_HISTORIQUE, type Emplacement } from './historique';
import { CLE_ID_APPAREIL, idCourtAppareil, nouvelIdCourt } from '../core/stockage/idAppareil';
import { demanderRetour, EVENEMENT_RETOUR } from './retour';

const accueil: Emplacement = { ecran: 'accueil' };
const journal: Emplacement = { ecran: 'journal' };
const aide: Emplacement = { ecran: 'aide' };
const module1: Emplacement = { ecran: 'module', moduleId: 'module1' };

describe('history', () => {
  it.each<[string, Emplacement, Emplacement, number]>([
    ['same module', module1, { ecran: 'module', moduleId: 'module1' }, 0],
    ['same screen, missing and empty module id', { ecran: 'aide', moduleId: '' }, aide, 0],
    ['another module', module1, { ecran: 'module', moduleId: 'module2' }, 1],
    ['another screen', accueil, journal, 1],
  ])('%s', (_cas, courant, destination, ajoutes) => {
    const avant: Emplacement[] = [aide];
    const apres = empilerHistorique(avant, courant, destination);
    expect(apres.length).toBe(1 + ajoutes);
    expect(avant).toEqual([aide]); // never changed in place
    if (ajoutes) expect(apres.at(-1)).toEqual(courant);
  });

  it('keeps the newest 40 places after 41 moves between two secondary screens', () => {
    let historique: Emplacement[] = [];
    let courant = journal;
    for (let n = 0; n < 41; n++) {
      const destination = courant === journal ? aide : journal;
      historique = empilerHistorique(historique, courant, destination);
      courant = destination;
    }
    expect(historique.length).toBe(PLAFOND_HISTORIQUE);
    expect(historique[0]).toEqual(aide); // the first place (journal) was dropped
    expect(historique.at(-1)).toEqual(journal); // the place left by the last move
  });

  it.each<[string, Emplacement[], Emplacement, Emplacement | null, number]>([
    ['newest place of a history', [journal, module1], aide, module1, 1],
    ['home from a module with an empty history', [], module1, accueil, 0],
    ['home from a secondary screen with an empty history', [], journal, accueil, 0],
    ['nothing at home with an empty history', [], accueil, null, 0],
  ])('back: %s', (_cas, historique, courant, attendu, reste) => {
    const retour = depilerHistorique(historique, courant);
    expect(retour?.emplacement ?? null).toEqual(attendu);
    if (retour) expect(retour.historique.length).toBe(reste);
  });
});

describe('back request', () => {
  it('resets the host flag before raising the request', () => {
    let vu: boolean | undefined;
    const ecouteur = () => (vu = window.__velmorBackHandled);
    window.__velmorBackHandled = true;
    window.addEventListener(EVENEMENT_RETOUR, ecouteur);
    demanderRetour();
    window.removeEventListener(EVENEMENT_RETOUR, ecouteur);
    expect(vu).toBe(false);
  });

  it('closes what is registered on the back stack before walking the history', () => {
    const pile = creerPileRetour();
    const { result } = renderHook(() => useNavigation({ permissions: permissionsDuRole('proprietaire'), collaborateur: false, moduleInitial: 'module1' }), {
      wrapper: ({ children }) => <FournisseurPileRetour value={pile}>{children}</FournisseurPileRetour>,
    });
    act(() => result.current.ouvrirModule('module2'));
    act(() => result.current.naviguerVers('aide'));
    let fermetures = 0;
    const retirer = pile.inscrire('ecran', () => fermetures++);
    act(() => demanderRetour());
    expect([fermetures, result.current.emplacement.ecran]).toEqual([1, 'aide']);
    act(() => result.current.basculerMenu('plus'));
    act(() => demanderRetour()); // the menu outranks the screen's closer
    expect([fermetures, result.current.menu]).toEqual([1, null]);
    retirer();
    act(() => demanderRetour());
    expect(result.current.emplacement).toEqual({ ecran: 'module', moduleId: 'module2' });
  });
});

describe('guarded screens', () => {
  const gardes: CleEcran[] = ['parametres', 'equipe', 'journal'];
  it.each<[Role, CleEcran[]]>([
    ['proprietaire', ['parametres', 'equipe', 'journal']],
    ['gestionnaire', ['journal']],
    ['operateur', []],
    ['lecteur', []],
  ])('%s may open %o of the guarded screens', (role, permis) => {
    const permissions = permissionsDuRole(role);
    expect(gardes.filter((ecran) => ecranAutorise(ecran, permissions))).toEqual(permis);
    expect(gardes.filter((ecran) => ecranAutorise(ecran, permissions, true))).toEqual([]);
    expect(ecranAutorise('aide', permissions, true) && ecranAutorise('apropos', permissions)).toBe(true);
  });

  it.each<[Role, boolean, CleEcran[]]>([
    ['proprietaire', false, ['parametres', 'equipe', 'journal', 'formation', 'aide', 'apropos']],
    ['gestionnaire', false, ['journal', 'formation', 'aide', 'apropos']],
    ['lecteur', false, ['formation', 'aide', 'apropos']],
    ['proprietaire', true, ['formation', 'aide', 'apropos']],
  ])('offers a %s (collaborator: %s) the menu entries of %o only', (role, collaborateur, offerts) => {
    expect(entreesPermises(permissionsDuRole(role), collaborateur).map((entree) => entree.ecran)).toEqual(offerts);
  });

  it('gives the bars of each screen', () => {
    expect(Object.values(tableEcrans).map((e) => [e.ecran, e.afficherBarreContextuelle, e.afficherBarreInferieure, e.afficherBoutonAccueil])).toEqual([
      ['accueil', false, true, false],
      ['module', false, true, true],
      ...['parametres', 'equipe', 'journal', 'formation', 'aide', 'apropos'].map((ecran) => [ecran, true, false, true]),
    ]);
  });
});

describe('counters', () => {
  it('count every record but training ones', () => {
    const tables = {
      [catalogueModules[0].table]: [{ id: 'a' }, { id: 'b', est_formation: false }, { id: 'c', est_formation: true }, { id: 'd', est_formation: 'true' }],
      [catalogueModules[4].table]: [{ id: 'e', est_formation: true }],
    };
    const compteurs = compteursDepuisTables(tables);
    expect(compteurs).toEqual({ module1: 3, module2: 0, module3: 0, module4: 0, module5: 0 });
    expect(totalCompteurs(compteurs)).toBe(3);
  });
});

describe('device short id', () => {
  beforeEach(baseVierge);
  afterEach(baseVierge);

  it('is drawn once, then read back the same; a damaged stored value is replaced', async () => {
    expect(nouvelIdCourt(new Uint8Array([0, 0x1f, 0xab, 0xff]))).toBe('SCP-001FABFF');
    const premier = await idCourtAppareil();
    expect(premier).toMatch(/^SCP-[0-9A-F]{8}$/);
    expect(await idCourtAppareil()).toBe(premier);

    await ecrireDansTransaction([TABLE_META], (t) => t.objectStore(TABLE_META).put({ cle: CLE_ID_APPAREIL, valeur: 'scp-1234' }));
    const remplace = await idCourtAppareil();
    expect(remplace).toMatch(/^SCP-[0-9A-F]{8}$/);
    expect(await idCourtAppareil()).toBe(remplace);
  });
});
