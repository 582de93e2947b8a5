// Module 2 — editorial calendar: posts, Reels, TikToks and WhatsApp statuses.

import { compteStatut, compteTout, regleAujourdhui, regleCode, regleTotal, sommeHorsAnnulees } from './regles';
import { TABLES_MODULES } from '../../definitions';
import { declarerModule } from './natures';
import type { DefinitionModule } from './types';

export const module2: DefinitionModule = declarerModule({
  id: 'module2',
  nom: 'Calendrier éditorial, planification des posts, Reels, TikTok et statuts WhatsApp',
  nomCourt: 'Calendrier Posts',
  icone: 'liste',
  table: TABLES_MODULES.module2,
  objetCentral: 'Publication',
  champs: [
    { cle: 'code_post', libelle: 'Code post', type: 'texte', obligatoire: true, court: true, auto: regleCode('CAL'), roleRapport: 'numero' },
    { cle: 'date_publication', libelle: 'Date diffusion', type: 'date', obligatoire: true, court: true, auto: regleAujourdhui, roleRapport: 'dateReference' },
    { cle: 'nom_marque', libelle: 'Marque / Page', type: 'texte', obligatoire: true, roleRapport: 'nomClient' },
    { cle: 'titre_contenu', libelle: 'Sujet & accroche', type: 'texte', obligatoire: true },
    {
      cle: 'reseau_cible',
      libelle: 'Plateforme',
      type: 'select',
      obligatoire: true,
      court: true,
      options: ['Facebook Page', 'Instagram Feed / Reels', 'TikTok Vidéo', 'WhatsApp Statut & Groupe', 'Multi-plateformes'],
    },
    {
      cle: 'format_contenu',
      libelle: 'Format',
      type: 'select',
      obligatoire: true,
      court: true,
      options: ['Vidéo courte / Reel / TikTok', 'Carrousel visuel', 'Affiche promo / Visuel HD', 'Live / Q&R Communauté', 'Sondage / Jeu concours'],
    },
    { cle: 'quantite', libelle: 'Déclinaisons', type: 'entier', obligatoire: true, court: true },
    { cle: 'prix_unitaire', libelle: 'Coût prod. unit.', type: 'montant', obligatoire: true, court: true },
    { cle: 'montant_total', libelle: 'Total prod.', type: 'calcule', court: true, calcule: regleTotal },
    {
      cle: 'statut',
      libelle: 'État',
      type: 'statut',
      obligatoire: true,
      court: true,
      options: ['Script / Idée', 'En tournage / Design', 'Validation client', 'Programmé', 'Publié & Modéré'],
    },
    {
      cle: 'observations',
      libelle: "Légende (copywriting), hashtags locaux, appel à l'action WhatsApp et heure optimale de publication",
      type: 'textarea',
    },
  ],
  colonnes: ['code_post', 'date_publication', 'nom_marque', 'reseau_cible', 'format_contenu', 'statut'],
  triDefaut: { colonne: 'date_publication', sens: 'desc' },
  indicateurs: [
    { libelle: 'Total total prod.', estMontant: true, formule: sommeHorsAnnulees('montant_total') },
    { libelle: 'Calendrier Posts (Script / Idée)', formule: compteStatut('Script / Idée') },
    { libelle: 'Total calendrier posts', formule: compteTout },
  ],
  documents: [
    {
      id: 'planning-editorial-mensuel-a4',
      nom: 'Calendrier éditorial et grille de validation publications A4',
      format: 'A4',
      signable: true,
    },
  ],
  exemples: [
    {
      code_post: 'POST-SCP-001',
      date_publication: '02/12/2026',
      nom_marque: 'Boutique Vevar Uzov Brazza',
      titre_contenu: 'Reel défilé Nouvelle Collection Fêtes — 3 looks en 25 sec',
      reseau_cible: 'Instagram Feed / Reels',
      format_contenu: 'Vidéo courte / Reel / TikTok',
      quantite: 3,
      prix_unitaire: 10000,
      statut: 'Validation client',
      observations: 'Déclinaison IG Reel + TikTok + Statut WhatsApp ; CTA direct lien commande WhatsApp ; publication 18 h 30.',
    },
    {
      code_post: 'POST-SCP-002',
      date_publication: '30/11/2026',
      nom_marque: 'Maître Ludovic',
      titre_contenu: 'Teaser coulisses studio + Challenge danse TikTok 15 sec',
      reseau_cible: 'TikTok Vidéo',
      format_contenu: 'Vidéo courte / Reel / TikTok',
      quantite: 2,
      prix_unitaire: 15000,
      statut: 'Programmé',
      observations: 'Son officiel synchronisé, sous-titres dynamiques blancs/jaunes, partage simultané dans le canal WhatsApp fans.',
    },
    {
      code_post: 'POST-SCP-003',
      date_publication: '29/11/2026',
      nom_marque: 'Restaurant Vu Dudeviv Express',
      titre_contenu: 'Carrousel Menu Grillades Dimanche + Livraison offerte Midi',
      reseau_cible: 'Multi-plateformes',
      format_contenu: 'Carrousel visuel',
      quantite: 1,
      prix_unitaire: 5000,
      statut: 'Publié & Modéré',
      observations: '4 850 vues organiques, 62 commentaires modérés en moins de 10 min et 19 paniers confirmés sur WhatsApp.',
    },
  ],
});
