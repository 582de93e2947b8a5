import { beforeEach, describe, expect, it } from 'vitest';
import { module2 } from '../../core/catalogue/module2';
import type { Fiche } from '../../core/catalogue/types';
import { verifierJournal } from '../../core/journal/journal';
import { sourceLocale, type SourceFiches } from '../../core/source/source';
import { baseVierge, journalComplet } from '../../core/stockage/baseDeTest.test-utils';
import { genererExemples, idExemple } from '../../core/stockage/exemples';
import { lireFiche } from '../../core/stockage/lecture';
import { deplacerPost } from './deplacement';
import { champsCalendrier } from './posts';

const TABLE = module2.table;
const champs = champsCalendrier(module2)!;
const source = sourceLocale('mireille', false);
const ecrivain = { peutEcrire: true, source };

beforeEach(async () => {
  baseVierge();
  await genererExemples('mireille');
});

const exemple = async (n: number) => (await lireFiche(TABLE, idExemple('module2', n)))!;

describe('deplacerPost', () => {
  it('saves the new date as a new version with a MODIFICATION entry, the other fields kept', async () => {
    const avant = await exemple(2);
    const entrees = (await journalComplet()).length;

    const issue = await deplacerPost(module2, champs, avant, '18/11/2026', ecrivain);

    expect(issue).toMatchObject({ type: 'succes', message: 'Modifications enregistrées : publication POST-SCP-002 déplacée au 18/11/2026.' });
    const apres = (await exemple(2)) as Fiche;
    expect(apres.date_publication).toBe('18/11/2026');
    expect(apres.version_enregistrement).toBe(Number(avant.version_enregistrement) + 1);
    expect(apres.op_uuid).not.toBe(avant.op_uuid);
    const inchanges = [
      'code_post',
      'nom_marque',
      'titre_contenu',
      'reseau_cible',
      'format_contenu',
      'quantite',
      'prix_unitaire',
      'montant_total',
      'statut',
      'observations',
      'cree_le',
    ];
    expect(Object.fromEntries(inchanges.map((cle) => [cle, apres[cle]]))).toEqual(Object.fromEntries(inchanges.map((cle) => [cle, avant[cle]])));
    // Like a save from the form, the moved example becomes an ordinary record.
    expect(apres.est_exemple).toBe(false);
    const journal = await journalComplet();
    expect(journal).toHaveLength(entrees + 1);
    expect(journal[journal.length - 1]).toMatchObject({
      utilisateur: 'mireille',
      action: 'MODIFICATION',
      cible: `${TABLE}:${String(avant.id)}`,
      details: `version=${String(apres.version_enregistrement)}`,
    });
    expect((await verifierJournal()).intact).toBe(true);
  });

  it.each([
    ['a reader', { peutEcrire: false, source }, '18/11/2026', { type: 'refus', message: "Rôle Lecteur : la modification n'est pas autorisée." }],
    ['a day that does not exist', ecrivain, '31/11/2026', { type: 'refus', message: "La date 31/11/2026 n'existe pas dans le calendrier." }],
    ['the same day', ecrivain, '30/11/2026', { type: 'inchange' }],
  ])('writes nothing for %s', async (_cas, options, date, issue) => {
    const avant = await exemple(2);
    const entrees = (await journalComplet()).length;
    expect(await deplacerPost(module2, champs, avant, date, options)).toEqual(issue);
    expect(await exemple(2)).toEqual(avant);
    expect(await journalComplet()).toHaveLength(entrees);
  });

  it("sends the edited version as the base and reports the sink's refusal", async () => {
    const avant = await exemple(1);
    const appels: unknown[][] = [];
    const hote: SourceFiches = {
      ...source,
      sauvegarderFiche: async (...args) => {
        appels.push(args);
        return { ok: false, conflit: true, message: 'Conflit détecté : choisissez la version dans la fenêtre de résolution.' };
      },
    };
    const issue = await deplacerPost(module2, champs, avant, '01/12/2026', { peutEcrire: true, source: hote });
    expect(issue).toEqual({ type: 'echec', conflit: true, message: 'Conflit détecté : choisissez la version dans la fenêtre de résolution.' });
    expect(appels).toEqual([[TABLE, expect.objectContaining({ id: avant.id, date_publication: '01/12/2026' }), avant.version_enregistrement]]);
  });
});
