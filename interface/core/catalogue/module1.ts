// Module 1 — client contracts and monthly social media packages, with payments received.

import { compteStatut, compteTout, regleAujourdhui, regleCode, regleReste, regleTotal, sommeHorsAnnulees } from './regles';
import { MODES_PAIEMENT } from './modesPaiement';
import { TABLES_MODULES } from '../../definitions';
import { declarerModule } from './natures';
import type { DefinitionModule } from './types';

export const module1: DefinitionModule = declarerModule({
  id: 'module1',
  nom: 'Contrats clients (forfaits mensuels social media), abonnements et encaissements',
  nomCourt: 'Contrats & Forfaits',
  icone: 'calendrier',
  table: TABLES_MODULES.module1,
  objetCentral: 'Contrat CM',
  champs: [
    { cle: 'numero_contrat', libelle: 'N° contrat', type: 'texte', obligatoire: true, court: true, auto: regleCode('CON'), roleRapport: 'numero' },
    { cle: 'date_debut', libelle: 'Date début', type: 'date', obligatoire: true, court: true, auto: regleAujourdhui, roleRapport: 'dateReference' },
    { cle: 'date_renouvellement', libelle: 'Date échéance', type: 'date', obligatoire: true, court: true, auto: regleAujourdhui, roleRapport: 'dateEcheance' },
    { cle: 'nom_client', libelle: 'Marque / Personnalité', type: 'texte', obligatoire: true, roleRapport: 'nomClient' },
    {
      cle: 'plateformes_gerees',
      libelle: 'Réseaux gérés',
      type: 'select',
      obligatoire: true,
      court: true,
      options: [
        'Facebook + Instagram + WhatsApp',
        'TikTok + Instagram + Facebook',
        'Pack 4 Réseaux (FB/IG/TT/WA)',
        'Facebook + Groupe WhatsApp VIP',
        'TikTok & Reels Croissance',
      ],
    },
    {
      cle: 'forfait_mensuel',
      libelle: 'Formule CM',
      type: 'select',
      obligatoire: true,
      court: true,
      options: [
        'Pack Présence (12 posts/mois)',
        'Pack Croissance (20 posts + Reels)',
        'Pack VIP 360° + Modération 7j/7',
        'Campagne Lancement / Événement',
        'Audit & Coaching Page',
      ],
    },
    { cle: 'quantite', libelle: 'Nb mois', type: 'entier', obligatoire: true, court: true },
    { cle: 'prix_unitaire', libelle: 'Honoraires / mois', type: 'montant', obligatoire: true, court: true },
    { cle: 'montant_total', libelle: 'Total contrat', type: 'calcule', court: true, calcule: regleTotal },
    { cle: 'montant_verse', libelle: 'Encaissé', type: 'montant', obligatoire: true, court: true },
    { cle: 'reste_a_payer', libelle: 'Reste dû', type: 'calcule', court: true, calcule: regleReste },
    { cle: 'mode_paiement', libelle: 'Paiement', type: 'select', obligatoire: true, court: true, options: MODES_PAIEMENT },
    {
      cle: 'statut',
      libelle: 'Statut',
      type: 'statut',
      obligatoire: true,
      court: true,
      options: ['Actif — À jour', 'Acompte reçu', 'Renouvellement proche', 'En pause', 'Clôturé'],
    },
    {
      cle: 'observations',
      libelle:
        'Volume de posts/Reels inclus, horaires de modération inbox/commentaires et budget pub séparé',
      type: 'textarea',
    },
  ],
  colonnes: ['numero_contrat', 'date_debut', 'nom_client', 'plateformes_gerees', 'montant_total', 'reste_a_payer'],
  triDefaut: { colonne: 'date_debut', sens: 'desc' },
  indicateurs: [
    { libelle: 'Total total contrat', estMontant: true, formule: sommeHorsAnnulees('montant_total') },
    { libelle: 'Reste à recouvrer', estMontant: true, formule: sommeHorsAnnulees('reste_a_payer') },
    { libelle: 'Contrats & Forfaits (Actif — À jour)', formule: compteStatut('Actif — À jour') },
    { libelle: 'Total contrats & forfaits', formule: compteTout },
  ],
  documents: [
    {
      id: 'contrat-social-media-a4',
      nom: 'Contrat officiel de community management, forfait mensuel et facture A4',
      format: 'A4',
      signable: true,
    },
  ],
  exemples: [
    {
      numero_contrat: 'SCP-CTR-001',
      date_debut: '01/11/2026',
      date_renouvellement: '01/12/2026',
      nom_client: 'Boutique Vevar Uzov Brazza',
      plateformes_gerees: 'Facebook + Instagram + WhatsApp',
      forfait_mensuel: 'Pack Croissance (20 posts + Reels)',
      quantite: 1,
      prix_unitaire: 150000,
      montant_verse: 150000,
      mode_paiement: 'MTN Mobile Money',
      statut: 'Actif — À jour',
      observations:
        '20 visuels/carrousels + 8 Reels + animation catalogue & groupe WhatsApp VIP (480 clientes) ; rapport mensuel le 30.',
    },
    {
      numero_contrat: 'SCP-CTR-002',
      date_debut: '15/11/2026',
      date_renouvellement: '15/12/2026',
      nom_client: 'Maître Ludovic (Personnalité & Artiste)',
      plateformes_gerees: 'Pack 4 Réseaux (FB/IG/TT/WA)',
      forfait_mensuel: 'Pack VIP 360° + Modération 7j/7',
      quantite: 1,
      prix_unitaire: 220000,
      montant_verse: 120000,
      mode_paiement: 'Airtel Money',
      statut: 'Acompte reçu',
      observations:
        'Couverture coulisses, montage 3 TikToks/semaine, modération commentaires 7j/7 et animation canal WhatsApp fans.',
    },
    {
      numero_contrat: 'SCP-CTR-003',
      date_debut: '01/11/2026',
      date_renouvellement: '01/12/2026',
      nom_client: 'Restaurant Vu Dudeviv Express',
      plateformes_gerees: 'Facebook + Groupe WhatsApp VIP',
      forfait_mensuel: 'Pack Présence (12 posts/mois)',
      quantite: 1,
      prix_unitaire: 90000,
      montant_verse: 90000,
      mode_paiement: 'Espèces',
      statut: 'Renouvellement proche',
      observations:
        'Publication menus du midi + promos week-end ; +34 % de commandes WhatsApp enregistrées ce mois-ci.',
    },
  ],
});
