// What a monthly client report holds, gathered from the five modules' records for one client and one
// month. Pure: the records, the client's spellings and the month in, the report's data out. Names, days,
// durations and numbers are read from the fields the catalogue gives those roles (champsRapport.ts).
//
// The rules, in one place:
// - a contract runs in the month when its period, from "Date début" to "Date échéance" (both included),
//   overlaps the month; an unreadable or earlier due date makes the period the start day alone;
// - a post belongs to the month by its "Date diffusion"; posts are grouped by status in the module's
//   order, statuses outside it (a cancelled post imported by CSV) after;
// - a campaign runs from its launch date for "Durée (jours)" days; its share of the month is the days
//   inside the month times its daily budget, which is its total prorated by day;
// - a cash movement belongs to the month by its date; it is the client's when its "Motif & marque" names
//   the client, or when its "Réf. contrat / Ads" is the number of one of the client's contracts or
//   campaigns; the natures that bring money in are receipts, the others are expenses;
// - a record whose status reads "Annulé"/"Annulée" is listed, marked, and left out of every sum and count;
// - a record whose date cannot be read cannot be placed in a month and is left out.

import { champStatut, moduleParId, type Fiche, versNombre } from '../../core';
import { CHAMPS_RAPPORT, type IdModuleRapport } from './champsRapport';
import { preparerCorrespondance, type ChoixOrthographes } from './correspondanceClient';
import { bornesMois, jourDeDate, joursDansMois, type MoisRapport } from './mois';

/** The records of the five modules, by module id. */
export type FichesModules = Readonly<Record<IdModuleRapport, readonly Fiche[]>>;

export interface ContratRapport {
  fiche: Fiche;
  annule: boolean;
}
export interface PublicationRapport {
  fiche: Fiche;
  annule: boolean;
}
export interface GroupePublications {
  statut: string;
  publications: PublicationRapport[];
}
export interface CampagneRapport {
  fiche: Fiche;
  annule: boolean;
  /** Days of the campaign inside the month. */
  jours: number;
  /** Budget of those days. */
  budgetMois: number;
  /** Last day of the campaign, as a day number. */
  dernierJour: number;
}
export interface MouvementRapport {
  fiche: Fiche;
  annule: boolean;
  sens: 'recette' | 'depense';
}

export interface TotauxRapport {
  /** Contracts running in the month, cancelled ones left out. */
  contrats: number;
  totalContrats: number;
  encaisseContrats: number;
  resteDu: number;
  publiees: number;
  /** Every post of the month that is not cancelled, published ones included. */
  prevues: number;
  campagnes: number;
  depensePub: number;
  recettes: number;
  depenses: number;
  solde: number;
}

export interface RapportClient {
  client: string;
  mois: MoisRapport;
  /** The client's contact cards (module 4), whatever their date. */
  contacts: Fiche[];
  contrats: ContratRapport[];
  publications: GroupePublications[];
  campagnes: CampagneRapport[];
  caisse: MouvementRapport[];
  totaux: TotauxRapport;
  /** Nothing at all for this client in this month (contacts do not count: they have no date). */
  vide: boolean;
}

/** Cash book natures that bring money in; every other nature is an expense. */
export const NATURES_RECETTE: ReadonlySet<string> = new Set(['Honoraire mensuel CM', 'Provision budget sponsoring client', 'Prestation audit / lancement']);

/** "Annulée", "Annulé", "annulee": the status a sum leaves out. No module offers it; a CSV may bring it. */
export function estAnnule(fiche: Fiche): boolean {
  return typeof fiche.statut === 'string' && /^\s*annul/i.test(fiche.statut);
}

const nombre = (valeur: unknown): number => versNombre(valeur) ?? 0;
const texte = (valeur: unknown): string => (valeur === undefined || valeur === null ? '' : String(valeur).trim());

const ORDRE_STATUTS_POSTS: readonly string[] = (moduleParId('module2') && champStatut(moduleParId('module2')!)?.options) || [];
/** The post status that counts as published in the summary. */
export const STATUT_PUBLIE = 'Publié & Modéré';

export function rassemblerRapport(client: string, choix: ChoixOrthographes, mois: MoisRapport, fiches: FichesModules): RapportClient {
  const correspondance = preparerCorrespondance(choix);
  const { premier, dernier } = bornesMois(mois);
  const dansMois = (jour: number | null): jour is number => jour !== null && jour >= premier && jour <= dernier;
  // Dates are read once per record and every cheap test (the date) runs before the costly one (a
  // title searched for the client's names): ten thousand records per module stay well under a second.
  const parJour = <T extends { jour: number; reference: string }>(a: T, b: T) => a.jour - b.jour || a.reference.localeCompare(b.reference, 'fr');
  const { module1: contrat, module2: post, module3: campagne, module4: contact, module5: mouvement } = CHAMPS_RAPPORT;

  const contacts = fiches.module4.filter((fiche) => correspondance.nomCorrespond(fiche[contact.nomClient]));

  const contrats: (ContratRapport & { jour: number; reference: string })[] = [];
  for (const fiche of fiches.module1) {
    const debut = jourDeDate(fiche[contrat.dateReference]);
    if (debut === null || debut > dernier) continue;
    const echeance = jourDeDate(fiche[contrat.dateEcheance]);
    const fin = echeance !== null && echeance >= debut ? echeance : debut;
    if (fin < premier || !correspondance.nomCorrespond(fiche[contrat.nomClient])) continue;
    contrats.push({ fiche, annule: estAnnule(fiche), jour: debut, reference: texte(fiche[contrat.numero]) });
  }
  contrats.sort(parJour);

  const publicationsMois: (PublicationRapport & { jour: number; reference: string })[] = [];
  for (const fiche of fiches.module2) {
    const jour = jourDeDate(fiche[post.dateReference]);
    if (dansMois(jour) && correspondance.nomCorrespond(fiche[post.nomClient]))
      publicationsMois.push({ fiche, annule: estAnnule(fiche), jour, reference: texte(fiche[post.numero]) });
  }
  publicationsMois.sort(parJour);
  const parStatut = new Map<string, PublicationRapport[]>();
  for (const statut of ORDRE_STATUTS_POSTS) parStatut.set(statut, []);
  for (const { fiche, annule } of publicationsMois) {
    const statut = texte(fiche.statut) || 'Sans état';
    if (!parStatut.has(statut)) parStatut.set(statut, []);
    parStatut.get(statut)!.push({ fiche, annule });
  }
  const publications = [...parStatut].filter(([, liste]) => liste.length > 0).map(([statut, liste]) => ({ statut, publications: liste }));

  const campagnes: (CampagneRapport & { jour: number; reference: string })[] = [];
  for (const fiche of fiches.module3) {
    const lancement = jourDeDate(fiche[campagne.dateReference]);
    if (lancement === null || lancement > dernier) continue;
    const duree = Math.max(0, Math.floor(nombre(fiche[campagne.dureeJours])));
    // A campaign without a duration is placed on its launch day, with no budget.
    const dernierJour = lancement + Math.max(duree, 1) - 1;
    if (dernierJour < premier || !correspondance.titreCorrespond(fiche[campagne.titreClient])) continue;
    const jours = duree === 0 ? 0 : joursDansMois(lancement, dernierJour, mois);
    campagnes.push({
      fiche,
      annule: estAnnule(fiche),
      jours,
      budgetMois: jours * nombre(fiche.prix_unitaire),
      dernierJour,
      jour: lancement,
      reference: texte(fiche[campagne.numero]),
    });
  }
  campagnes.sort(parJour);

  // A movement's "Réf. contrat / Ads" names a contract or a campaign of the client, whatever its month.
  const cle = (valeur: unknown) => texte(valeur).toLocaleUpperCase('fr-FR');
  const caisseMois = fiches.module5.map((fiche) => ({ fiche, jour: jourDeDate(fiche[mouvement.dateReference]) })).filter(({ jour }) => dansMois(jour));
  const referencesCherchees = new Set(caisseMois.map(({ fiche }) => cle(fiche[mouvement.renvoi])).filter((reference) => reference !== ''));
  const referencesClient = new Set<string>();
  if (referencesCherchees.size > 0) {
    for (const fiche of fiches.module1) {
      const reference = cle(fiche[contrat.numero]);
      if (referencesCherchees.has(reference) && correspondance.nomCorrespond(fiche[contrat.nomClient])) referencesClient.add(reference);
    }
    for (const fiche of fiches.module3) {
      const reference = cle(fiche[campagne.numero]);
      if (referencesCherchees.has(reference) && correspondance.titreCorrespond(fiche[campagne.titreClient])) referencesClient.add(reference);
    }
  }
  const caisse = caisseMois
    .filter(({ fiche }) => referencesClient.has(cle(fiche[mouvement.renvoi])) || correspondance.titreCorrespond(fiche[mouvement.titreClient]))
    .map(({ fiche, jour }) => ({
      fiche,
      annule: estAnnule(fiche),
      sens: NATURES_RECETTE.has(texte(fiche.type_operation)) ? ('recette' as const) : ('depense' as const),
      jour: jour!,
      reference: texte(fiche[mouvement.numero]),
    }))
    .sort(parJour);

  const valides = <T extends { annule: boolean }>(liste: readonly T[]) => liste.filter((element) => !element.annule);
  const somme = <T>(liste: readonly T[], valeur: (element: T) => number) => liste.reduce((total, element) => total + valeur(element), 0);
  const contratsValides = valides(contrats);
  const publicationsValides = valides(publicationsMois);
  const mouvementsValides = valides(caisse);
  const recettes = somme(
    mouvementsValides.filter((m) => m.sens === 'recette'),
    (m) => nombre(m.fiche.montant),
  );
  const depenses = somme(
    mouvementsValides.filter((m) => m.sens === 'depense'),
    (m) => nombre(m.fiche.montant),
  );
  const totaux: TotauxRapport = {
    contrats: contratsValides.length,
    totalContrats: somme(contratsValides, (c) => nombre(c.fiche.montant_total)),
    encaisseContrats: somme(contratsValides, (c) => nombre(c.fiche.montant_verse)),
    resteDu: somme(contratsValides, (c) => nombre(c.fiche.reste_a_payer)),
    publiees: publicationsValides.filter((p) => texte(p.fiche.statut) === STATUT_PUBLIE).length,
    prevues: publicationsValides.length,
    campagnes: valides(campagnes).length,
    depensePub: somme(valides(campagnes), (c) => c.budgetMois),
    recettes,
    depenses,
    solde: recettes - depenses,
  };

  return {
    client,
    mois,
    contacts,
    contrats: contrats.map(({ fiche, annule }) => ({ fiche, annule })),
    publications,
    campagnes: campagnes.map(({ fiche, annule, jours, budgetMois, dernierJour }) => ({ fiche, annule, jours, budgetMois, dernierJour })),
    caisse: caisse.map(({ fiche, annule, sens }) => ({ fiche, annule, sens })),
    totaux,
    vide: contrats.length === 0 && publicationsMois.length === 0 && campagnes.length === 0 && caisse.length === 0,
  };
}
