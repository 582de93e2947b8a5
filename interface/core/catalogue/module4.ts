// Module 4 — network of client brands, personalities, influencers and creative partners.

import { compteStatut, compteTout, regleAujourdhui, regleCode } from './regles';
import { TABLES_MODULES } from '../../definitions';
import { declarerModule } from './natures';
import type { DefinitionModule } from './types';

export const module4: DefinitionModule = declarerModule({
  id: 'module4',
  nom: 'Répertoire marques clientes, personnalités, influenceurs et partenaires créatifs',
  nomCourt: 'Marques & Réseau',
  icone: 'equipe',
  table: TABLES_MODULES.module4,
  objetCentral: 'Fiche contact',
  champs: [
    { cle: 'code_contact', libelle: 'N° fiche', type: 'texte', obligatoire: true, court: true, auto: regleCode('MAR') },
    { cle: 'nom_complet', libelle: 'Nom / Marque / Influenceur', type: 'texte', obligatoire: true, roleRapport: 'nomClient' },
    {
      cle: 'role_contact',
      libelle: 'Profil',
      type: 'select',
      obligatoire: true,
      court: true,
      options: [
        'Marque / Entreprise cliente',
        'Personnalité publique / Artiste',
        'Influenceur / Créateur local',
        'Monteur vidéo / Graphiste partenaire',
        'Gestionnaire média / Presse',
      ],
    },
    { cle: 'telephone', libelle: 'WhatsApp / Tél.', type: 'texte', obligatoire: true, court: true },
    { cle: 'plateformes_cles', libelle: 'Pages / Communauté', type: 'texte', obligatoire: true, court: true },
    { cle: 'date_ajout', libelle: 'Date ajout', type: 'date', obligatoire: true, court: true, auto: regleAujourdhui },
    {
      cle: 'statut',
      libelle: 'Statut',
      type: 'statut',
      obligatoire: true,
      court: true,
      options: ['Client actif', 'VIP Prioritaire', 'Partenaire fiable', 'Prospect devis envoyé'],
    },
    {
      cle: 'observations',
      libelle: 'Ligne éditoriale, accès Business Manager, tarif influenceur ou créneaux de validation',
      type: 'textarea',
    },
  ],
  colonnes: ['code_contact', 'nom_complet', 'role_contact', 'telephone', 'plateformes_cles', 'statut'],
  triDefaut: { colonne: 'nom_complet', sens: 'asc' },
  indicateurs: [
    { libelle: 'Marques & Réseau (Client actif)', formule: compteStatut('Client actif') },
    { libelle: 'Total marques & réseau', formule: compteTout },
  ],
  documents: [
    {
      id: 'repertoire-marques-influenceurs-a4',
      nom: 'Répertoire officiel des marques clientes, influenceurs et partenaires A4',
      format: 'A4',
      signable: true,
    },
  ],
  exemples: [
    {
      code_contact: 'CNT-SCP-001',
      nom_complet: 'Boutique Vevar Uzov Brazza (Gérante Josiane T.)',
      role_contact: 'Marque / Entreprise cliente',
      telephone: '+242 06 500 10 01',
      plateformes_cles: 'FB 18k · IG 9,4k · Groupe WA VIP 480',
      date_ajout: '05/04/2026',
      statut: 'Client actif',
      observations: 'Validation hebdomadaire chaque dimanche soir ; adore les Reels dynamiques essayage et lives vente Flash.',
    },
    {
      code_contact: 'CNT-SCP-002',
      nom_complet: 'Murielle K. (Influenceuse Lifestyle & Mode)',
      role_contact: 'Influenceur / Créateur local',
      telephone: '+242 06 500 10 02',
      plateformes_cles: 'TikTok 85k · Instagram 42k · Snap',
      date_ajout: '12/06/2026',
      statut: 'Partenaire fiable',
      observations: "Tarif partenariat : 40 000 FCFA / Reel + 3 stories WhatsApp/IG ; taux d'engagement local très élevé.",
    },
    {
      code_contact: 'CNT-SCP-003',
      nom_complet: 'Gaston Montages (Monteur Reels & TikTok)',
      role_contact: 'Monteur vidéo / Graphiste partenaire',
      telephone: '+242 05 500 10 03',
      plateformes_cles: 'CapCut Pro / Premiere · Livraison 24 h',
      date_ajout: '19/02/2026',
      statut: 'Partenaire fiable',
      observations: 'Forfait 5 000 FCFA / vidéo courte sous-titrée ; idéal en renfort lors des pics de fin de mois.',
    },
  ],
});
