import { describe, expect, it } from 'vitest';
import { CHOIX_LUDOVIC, FICHES_NOVEMBRE, NOVEMBRE_2026 } from './fichesDeTest.test-utils';
import { rassemblerRapport, type RapportClient } from './rassemblerRapport';

const rapport = rassemblerRapport('Maître Ludovic', CHOIX_LUDOVIC, NOVEMBRE_2026, FICHES_NOVEMBRE);

/** Every record id the report lists, with "annulé" for those listed but left out of the sums. */
function listes(r: RapportClient): Map<string, string> {
  const ids = new Map<string, string>();
  const noter = ({ fiche, annule }: { fiche: { id?: unknown }; annule: boolean }) => ids.set(String(fiche.id), annule ? 'annulé' : 'compté');
  r.contrats.forEach(noter);
  r.publications.forEach((groupe) => groupe.publications.forEach(noter));
  r.campagnes.forEach(noter);
  r.caisse.forEach(noter);
  return ids;
}

describe('gathering a month for one client', () => {
  const ids = listes(rapport);
  it.each([
    ['contract starting mid-month', 'CTR-IN', 'compté'],
    ['contract ended the day before the month', 'CTR-AVANT', 'absent'],
    ['contract whose due date is the first day', 'CTR-CHEVAUCHE', 'compté'],
    ['cancelled contract starting the last day', 'CTR-ANNULE', 'annulé'],
    ["another brand's contract", 'CTR-AUTRE', 'absent'],
    ["post on the month's first day", 'POST-PREMIER', 'compté'],
    ["post on the month's last day, other ticked spelling", 'POST-DERNIER', 'compté'],
    ['cancelled post', 'POST-ANNULE', 'annulé'],
    ['post under a spelling left unticked', 'POST-NON-COCHE', 'absent'],
    ['post of the next month', 'POST-DECEMBRE', 'absent'],
    ['post of the previous month', 'POST-OCTOBRE', 'absent'],
    ['post with an impossible date', 'POST-DATE-ILLISIBLE', 'absent'],
    ['campaign launched near the end, running into the next month', 'ADS-FIN', 'compté'],
    ['campaign launched the month before, running into it (short name)', 'ADS-DEBUT', 'compté'],
    ['cancelled campaign', 'ADS-ANNULE', 'annulé'],
    ['campaign whose title only contains the name inside a word', 'ADS-MOT', 'absent'],
    ['campaign launched the next month', 'ADS-DECEMBRE', 'absent'],
    ['campaign ended the last day of the previous month', 'ADS-OCTOBRE', 'absent'],
    ['receipt on the first day', 'CAI-PREMIER', 'compté'],
    ["expense found by the campaign's reference, in another case", 'CAI-REF', 'compté'],
    ['expense on the last day, found by the short name', 'CAI-DERNIER', 'compté'],
    ['cancelled receipt', 'CAI-ANNULE', 'annulé'],
    ['receipt of the next month', 'CAI-DECEMBRE', 'absent'],
    ["another brand's receipt", 'CAI-AUTRE', 'absent'],
  ])('%s (%s): %s', (_cas, id, attendu) => {
    expect(ids.get(id) ?? 'absent').toBe(attendu);
  });

  it('sums only what is not cancelled: contracts, posts, days of campaigns inside the month, receipts and expenses', () => {
    expect(rapport.totaux).toEqual({
      contrats: 2,
      totalContrats: 300000,
      encaisseContrats: 200000,
      resteDu: 100000,
      publiees: 1,
      prevues: 3,
      campagnes: 2,
      // ADS-FIN: 27 to 30 November, 4 days × 5,000; ADS-DEBUT: 1 to 3 November, 3 days × 1,000.
      depensePub: 23000,
      recettes: 120000,
      depenses: 70000,
      solde: 50000,
    });
    expect(rapport.campagnes.map(({ fiche, jours, budgetMois }) => [fiche.id, jours, budgetMois])).toEqual([
      ['ADS-DEBUT', 3, 3000],
      ['ADS-ANNULE', 2, 6000],
      ['ADS-FIN', 4, 20000],
    ]);
  });

  it("groups the month's posts by status in the module's order, statuses it does not offer last", () => {
    expect(rapport.publications.map((groupe) => [groupe.statut, groupe.publications.map((p) => p.fiche.id)])).toEqual([
      ['Script / Idée', ['POST-IDEE']],
      ['Programmé', ['POST-DERNIER']],
      ['Publié & Modéré', ['POST-PREMIER']],
      ['Annulée', ['POST-ANNULE']],
    ]);
    expect(rapport.contacts.map((fiche) => fiche.id)).toEqual(['CNT-1']);
  });

  it.each([
    ['a month with nothing', { annee: 2026, mois: 1 }],
    ['a month with only a contact card and records of other brands', { annee: 2027, mois: 3 }],
  ])('%s gives an empty report, not an error', (_cas, mois) => {
    const vide = rassemblerRapport('Maître Ludovic', CHOIX_LUDOVIC, mois, FICHES_NOVEMBRE);
    expect(vide.vide).toBe(true);
    expect(vide.totaux).toMatchObject({ prevues: 0, depensePub: 0, solde: 0, resteDu: 0 });
  });

  it('takes a campaign with no duration on its launch day without budget, and a due date before the start as the start day', () => {
    const fiches = {
      ...FICHES_NOVEMBRE,
      module1: [{ id: 'C', nom_client: 'Maître Ludovic', date_debut: '30/11/2026', date_renouvellement: '01/01/2026', montant_total: 10 }],
      module3: [{ id: 'A', intitule_campagne: 'Maître Ludovic', date_lancement: '30/11/2026', quantite: 0, prix_unitaire: 9000 }],
    };
    const novembre = rassemblerRapport('Maître Ludovic', CHOIX_LUDOVIC, NOVEMBRE_2026, fiches);
    const decembre = rassemblerRapport('Maître Ludovic', CHOIX_LUDOVIC, { annee: 2026, mois: 12 }, fiches);
    expect([novembre.contrats.length, novembre.campagnes.map((c) => [c.jours, c.budgetMois])]).toEqual([1, [[0, 0]]]);
    expect([decembre.contrats.length, decembre.campagnes.length]).toEqual([0, 0]);
  });
});
