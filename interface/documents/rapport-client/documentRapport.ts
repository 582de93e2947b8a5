// The report as it is drawn: texts only, in the order the page reads them. The A4 viewer, the PDF and the
// printed page all draw this one shape, so that the three never disagree on a figure or a wording.

import { type Structure, type Fiche, formaterMontant } from '../../core';
import type { AlignementHorizontal, Orientation } from '../types';
import { CHAMPS_RAPPORT } from './champsRapport';
import { cleNomClient } from './correspondanceClient';
import { cleMois, dateDeJour, libelleMois } from './mois';
import type { RapportClient } from './rassemblerRapport';

export const TITRE_RAPPORT = 'Rapport client mensuel';
export const MESSAGE_MOIS_VIDE = 'Aucune activité enregistrée pour ce client sur ce mois.';
/** After the status of a cancelled record: it is shown, but counted nowhere. */
export const MENTION_ANNULE = ' (hors totaux)';

export interface SectionRapport {
  titre: string;
  entetes: string[];
  lignes: string[][];
  alignements: AlignementHorizontal[];
  /** One per column, as "20%". */
  largeurs: string[];
  ligneTotaux?: string[];
  /** Said instead of the table when the section has no row. */
  vide: string;
  /** Quoted below the table: the results noted on campaigns. */
  notes: string[];
}

export interface DocumentRapport {
  /** "Rapport client mensuel — Maître Ludovic — Novembre 2026": the viewer's and the file's title. */
  titre: string;
  /** "Maître Ludovic — Novembre 2026". */
  sousTitre: string;
  reference: string;
  dateDocument: string;
  structure: Structure;
  orientation: Orientation;
  /** The client's contact cards, one line each. */
  contacts: string[];
  /** Label and value pairs of the summary block. */
  resume: [string, string][];
  /** Empty when the month holds nothing: `messageVide` is said instead. */
  sections: SectionRapport[];
  messageVide?: string;
}

const texte = (valeur: unknown): string => (valeur === undefined || valeur === null ? '' : String(valeur).trim());
const statut = (fiche: Fiche, annule: boolean) => texte(fiche.statut) + (annule ? MENTION_ANNULE : '');
const pluriel = (nombre: number, singulier: string, pluriel: string) => `${nombre} ${nombre > 1 ? pluriel : singulier}`;

/** "RAP-2026-11-MAITRE-LUDOVIC": upper-case words of the client's name, at most 24 characters. */
export function referenceRapport(rapport: Pick<RapportClient, 'client' | 'mois'>): string {
  const nom = cleNomClient(rapport.client)
    .replace(/[^a-z0-9]+/g, '-')
    .replace(/^-|-$/g, '')
    .slice(0, 24)
    .replace(/-$/, '');
  return `RAP-${cleMois(rapport.mois)}${nom ? '-' + nom.toUpperCase() : ''}`;
}

/** "rapport-client-maitre-ludovic-2026-11-1796097311559.pdf": the instant keeps successive saves apart. */
export function nomFichierRapport(rapport: Pick<RapportClient, 'client' | 'mois'>, maintenantMs: number): string {
  const nom =
    cleNomClient(rapport.client)
      .replace(/[^a-z0-9]+/g, '-')
      .replace(/^-|-$/g, '')
      .slice(0, 40)
      .replace(/-$/, '') || 'client';
  return `rapport-client-${nom}-${cleMois(rapport.mois)}-${Math.trunc(maintenantMs)}.pdf`;
}

export function lignesResume(rapport: RapportClient, devise: string): [string, string][] {
  const t = rapport.totaux;
  const m = (valeur: number) => formaterMontant(valeur, devise);
  return [
    ['Publications publiées / prévues', `${t.publiees} / ${t.prevues}`],
    ['Campagnes sponsorisées', `${t.campagnes} · ${m(t.depensePub)} sur le mois`],
    ['Contrats en cours', `${t.contrats} · total ${m(t.totalContrats)}`],
    ['Reste dû', m(t.resteDu)],
    ['Encaissements / dépenses', `${m(t.recettes)} / ${m(t.depenses)}`],
    ['Solde de caisse du mois', m(t.solde)],
  ];
}

function sectionContrats(rapport: RapportClient, devise: string): SectionRapport {
  const contrat = CHAMPS_RAPPORT.module1;
  const m = (valeur: unknown) => formaterMontant(valeur, devise);
  const t = rapport.totaux;
  return {
    titre: 'Contrats et forfaits en cours',
    entetes: ['N° contrat', 'Période', 'Formule CM', 'Honoraires / mois', 'Total contrat', 'Encaissé', 'Reste dû', 'Statut'],
    lignes: rapport.contrats.map(({ fiche, annule }) => [
      texte(fiche[contrat.numero]),
      `${texte(fiche[contrat.dateReference])} au ${texte(fiche[contrat.dateEcheance])}`,
      texte(fiche.forfait_mensuel),
      m(fiche.prix_unitaire),
      m(fiche.montant_total),
      m(fiche.montant_verse),
      m(fiche.reste_a_payer),
      statut(fiche, annule),
    ]),
    alignements: ['left', 'left', 'left', 'right', 'right', 'right', 'right', 'left'],
    largeurs: ['13%', '12%', '13%', '13%', '11%', '11%', '11%', '16%'],
    ligneTotaux: rapport.contrats.length > 1 ? ['TOTAL', '', '', '', m(t.totalContrats), m(t.encaisseContrats), m(t.resteDu), ''] : undefined,
    vide: 'Aucun contrat en cours sur ce mois.',
    notes: [],
  };
}

function sectionPublications(rapport: RapportClient): SectionRapport {
  const lignes: string[][] = [];
  for (const groupe of rapport.publications) {
    for (const { fiche, annule } of groupe.publications) {
      lignes.push([
        statut(fiche, annule),
        texte(fiche[CHAMPS_RAPPORT.module2.dateReference]),
        texte(fiche.reseau_cible),
        texte(fiche.format_contenu),
        texte(fiche.titre_contenu),
      ]);
    }
  }
  return {
    titre: 'Publications du mois par état',
    entetes: ['État', 'Date', 'Plateforme', 'Format', 'Sujet & accroche'],
    lignes,
    alignements: ['left', 'left', 'left', 'left', 'left'],
    largeurs: ['17%', '11%', '18%', '18%', '36%'],
    vide: 'Aucune publication datée de ce mois.',
    notes: [],
  };
}

function sectionCampagnes(rapport: RapportClient, devise: string): SectionRapport {
  const campagne = CHAMPS_RAPPORT.module3;
  const m = (valeur: unknown) => formaterMontant(valeur, devise);
  return {
    titre: 'Campagnes sponsorisées',
    entetes: ['Réf. campagne', 'Campagne & marque', 'Période', 'Jours du mois', 'Budget total', 'Part du mois', 'État'],
    lignes: rapport.campagnes.map(({ fiche, annule, jours, budgetMois, dernierJour }) => [
      texte(fiche[campagne.numero]),
      texte(fiche[campagne.titreClient]),
      `${texte(fiche[campagne.dateReference])} au ${dateDeJour(dernierJour)}`,
      String(jours),
      m(fiche.montant_total),
      m(budgetMois),
      statut(fiche, annule),
    ]),
    alignements: ['left', 'left', 'left', 'right', 'right', 'right', 'left'],
    largeurs: ['12%', '24%', '17%', '8%', '12%', '12%', '15%'],
    ligneTotaux: rapport.campagnes.length > 1 ? ['TOTAL', '', '', '', '', m(rapport.totaux.depensePub), ''] : undefined,
    vide: 'Aucune campagne diffusée sur ce mois.',
    notes: rapport.campagnes
      .filter(({ fiche }) => texte(fiche.observations) !== '')
      .map(({ fiche }) => `${texte(fiche[campagne.numero])} : « ${texte(fiche.observations)} »`),
  };
}

function sectionCaisse(rapport: RapportClient, devise: string): SectionRapport {
  const mouvement = CHAMPS_RAPPORT.module5;
  const m = (valeur: unknown) => formaterMontant(valeur, devise);
  const t = rapport.totaux;
  return {
    titre: 'Caisse du mois',
    entetes: ['N° pièce', 'Date', 'Nature', 'Motif & marque', 'Encaissement', 'Dépense', 'Statut'],
    lignes: rapport.caisse.map(({ fiche, annule, sens }) => [
      texte(fiche[mouvement.numero]),
      texte(fiche[mouvement.dateReference]),
      texte(fiche.type_operation),
      texte(fiche[mouvement.titreClient]),
      sens === 'recette' ? m(fiche.montant) : '',
      sens === 'depense' ? m(fiche.montant) : '',
      statut(fiche, annule),
    ]),
    alignements: ['left', 'left', 'left', 'left', 'right', 'right', 'left'],
    largeurs: ['11%', '11%', '17%', '23%', '13%', '12%', '13%'],
    ligneTotaux: rapport.caisse.length > 0 ? ['TOTAL', '', '', 'Solde du mois : ' + m(t.solde), m(t.recettes), m(t.depenses), ''] : undefined,
    vide: 'Aucun mouvement de caisse sur ce mois.',
    notes: [],
  };
}

function ligneContact(fiche: Fiche): string {
  return [texte(fiche[CHAMPS_RAPPORT.module4.nomClient]), texte(fiche.role_contact), texte(fiche.telephone), texte(fiche.plateformes_cles)]
    .filter((partie) => partie !== '')
    .join(' · ');
}

/** Contact cards shown at most; a client with more is told how many more there are. */
export const CONTACTS_MAX = 3;

function lignesContacts(fiches: readonly Fiche[]): string[] {
  const lignes = [...new Set(fiches.map(ligneContact).filter((ligne) => ligne !== ''))];
  if (lignes.length <= CONTACTS_MAX) return lignes;
  const autres = lignes.length - CONTACTS_MAX;
  return [...lignes.slice(0, CONTACTS_MAX), `… et ${autres} autre${autres > 1 ? 's' : ''} fiche${autres > 1 ? 's' : ''} contact`];
}

export interface ContexteRapport {
  structure: Structure;
  devise: string;
  dateDocument: string;
  orientation: Orientation;
}

export function documentRapport(rapport: RapportClient, contexte: ContexteRapport): DocumentRapport {
  const sousTitre = `${rapport.client} — ${libelleMois(rapport.mois)}`;
  return {
    titre: `${TITRE_RAPPORT} — ${sousTitre}`,
    sousTitre,
    reference: referenceRapport(rapport),
    dateDocument: contexte.dateDocument,
    structure: contexte.structure,
    orientation: contexte.orientation,
    contacts: lignesContacts(rapport.contacts),
    resume: lignesResume(rapport, contexte.devise),
    sections: rapport.vide
      ? []
      : [
          sectionContrats(rapport, contexte.devise),
          sectionPublications(rapport),
          sectionCampagnes(rapport, contexte.devise),
          sectionCaisse(rapport, contexte.devise),
        ],
    messageVide: rapport.vide ? MESSAGE_MOIS_VIDE : undefined,
  };
}

/** The short text handed to WhatsApp: the summary's figures, never a whole table. */
export function texteWhatsAppRapport(rapport: RapportClient, devise: string, organisme: string): string {
  const t = rapport.totaux;
  const m = (valeur: number) => formaterMontant(valeur, devise);
  const lignes = [`*${TITRE_RAPPORT} — ${rapport.client}*`, `${libelleMois(rapport.mois)}${organisme.trim() ? ' · ' + organisme.trim() : ''}`, ''];
  if (rapport.vide) {
    lignes.push(MESSAGE_MOIS_VIDE);
  } else {
    lignes.push(
      `• Publications : ${t.publiees} publiée${t.publiees > 1 ? 's' : ''} sur ${t.prevues} prévue${t.prevues > 1 ? 's' : ''}`,
      `• Sponsoring : ${pluriel(t.campagnes, 'campagne', 'campagnes')}, ${m(t.depensePub)} de budget sur le mois`,
      `• Caisse : ${m(t.recettes)} encaissés, ${m(t.depenses)} dépensés, solde ${m(t.solde)}`,
      `• Reste dû sur les contrats : ${m(t.resteDu)}`,
    );
  }
  lignes.push('', 'Le rapport détaillé en PDF vous est transmis à part.');
  return lignes.join('\n');
}
