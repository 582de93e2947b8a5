// Module 3 — sponsored campaigns (Meta Ads, TikTok Ads): budgets and results.

import { compteStatut, compteTout, regleAujourdhui, regleCode, regleTotal, sommeHorsAnnulees } from './regles';
import { TABLES_MODULES } from '../../definitions';
import { declarerModule } from './natures';
import type { DefinitionModule } from './types';

export const module3: DefinitionModule = declarerModule({
  id: 'module3',
  nom: 'Campagnes sponsoring (Meta Ads, TikTok Ads), budgets pub et performances',
  nomCourt: 'Sponsoring & Ads',
  icone: 'inventaire',
  table: TABLES_MODULES.module3,
  objetCentral: 'Campagne Ads',
  champs: [
    { cle: 'code_campagne', libelle: 'Réf. campagne', type: 'texte', obligatoire: true, court: true, auto: regleCode('CAM'), roleRapport: 'numero' },
    { cle: 'date_lancement', libelle: 'Date lancement', type: 'date', obligatoire: true, court: true, auto: regleAujourdhui, roleRapport: 'dateReference' },
    { cle: 'intitule_campagne', libelle: 'Campagne & marque', type: 'texte', obligatoire: true, roleRapport: 'titreClient' },
    {
      cle: 'plateforme_ads',
      libelle: 'Régie Ads',
      type: 'select',
      obligatoire: true,
      court: true,
      options: [
        'Meta Ads (Facebook + Instagram)',
        'TikTok Promote / Ads',
        'Click-to-WhatsApp Meta',
        'Boost Publication Facebook',
        'Partenariat Influenceur local',
      ],
    },
    { cle: 'ciblage_zone', libelle: 'Audience & zone', type: 'texte', obligatoire: true, court: true },
    { cle: 'quantite', libelle: 'Durée (jours)', type: 'entier', obligatoire: true, court: true, roleRapport: 'dureeJours' },
    { cle: 'prix_unitaire', libelle: 'Budget / jour', type: 'montant', obligatoire: true, court: true },
    { cle: 'montant_total', libelle: 'Budget total', type: 'calcule', court: true, calcule: regleTotal },
    {
      cle: 'statut',
      libelle: 'État diffusion',
      type: 'statut',
      obligatoire: true,
      court: true,
      options: ['En préparation', 'Active — En diffusion', 'Optimisation en cours', 'Terminée — Bilan envoyé'],
    },
    {
      cle: 'observations',
      libelle: 'Portée atteinte, clics, conversations WhatsApp démarrées, coût par résultat et carte prépayée',
      type: 'textarea',
    },
  ],
  colonnes: ['code_campagne', 'date_lancement', 'intitule_campagne', 'plateforme_ads', 'quantite', 'montant_total'],
  triDefaut: { colonne: 'date_lancement', sens: 'desc' },
  indicateurs: [
    { libelle: 'Total budget total', estMontant: true, formule: sommeHorsAnnulees('montant_total') },
    { libelle: 'Sponsoring & Ads (En préparation)', formule: compteStatut('En préparation') },
    { libelle: 'Total sponsoring & ads', formule: compteTout },
  ],
  documents: [
    {
      id: 'rapport-performance-ads-a4',
      nom: 'Rapport officiel de campagne sponsoring et performances social media A4',
      format: 'A4',
      signable: true,
    },
  ],
  exemples: [
    {
      code_campagne: 'ADS-SCP-001',
      date_lancement: '25/11/2026',
      intitule_campagne: 'Click-to-WhatsApp Robes Fêtes — Vevar Uzov',
      plateforme_ads: 'Click-to-WhatsApp Meta',
      ciblage_zone: 'Brazzaville & Pointe-Noire · Femmes 22–45 ans',
      quantite: 7,
      prix_unitaire: 8000,
      statut: 'Active — En diffusion',
      observations: '18 400 personnes touchées, 94 conversations WhatsApp initiées (595 FCFA/lead) ; ROI très rentable.',
    },
    {
      code_campagne: 'ADS-SCP-002',
      date_lancement: '27/11/2026',
      intitule_campagne: 'Boost Extrait Single — Maître Ludovic',
      plateforme_ads: 'TikTok Promote / Ads',
      ciblage_zone: "Congo, RDC, Cameroun & Côte d'Ivoire · 18–35 ans",
      quantite: 10,
      prix_unitaire: 5000,
      statut: 'Active — En diffusion',
      observations: '64 200 vues cumulées en 3 jours, +1 480 nouveaux abonnés TikTok et 310 vidéos reprises avec le son.',
    },
    {
      code_campagne: 'ADS-SCP-003',
      date_lancement: '20/11/2026',
      intitule_campagne: 'Promo Menu Express Midi — Vu Dudeviv',
      plateforme_ads: 'Meta Ads (Facebook + Instagram)',
      ciblage_zone: 'Centre-Ville & Poto-Poto (rayon 5 km) · Actifs 25–50 ans',
      quantite: 5,
      prix_unitaire: 6000,
      statut: 'Terminée — Bilan envoyé',
      observations: 'Budget 30 000 FCFA intégralement consommé ; 78 commandes générées sur la semaine (+235 000 FCFA de CA client).',
    },
  ],
});
