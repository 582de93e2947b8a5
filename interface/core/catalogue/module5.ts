// Module 5 — cash book: monthly fees, client advertising budgets and net result. Every movement is a
// positive amount; there is no direction field, and "Total montant" adds all movements.

import { MODES_PAIEMENT } from './modesPaiement';
import { compteStatut, compteTout, regleAujourdhui, regleCode, sommeHorsAnnulees } from './regles';
import { TABLES_MODULES } from '../../definitions';
import { declarerModule } from './natures';
import type { DefinitionModule } from './types';

export const module5: DefinitionModule = declarerModule({
  id: 'module5',
  nom: 'Caisse social media, honoraires mensuels, budgets sponsoring et bénéfice net',
  nomCourt: 'Caisse CM',
  icone: 'banque',
  table: TABLES_MODULES.module5,
  objetCentral: 'Mouvement caisse',
  champs: [
    { cle: 'numero_piece', libelle: 'N° pièce caisse', type: 'texte', obligatoire: true, court: true, auto: regleCode('CAI'), roleRapport: 'numero' },
    { cle: 'date_operation', libelle: 'Date opération', type: 'date', obligatoire: true, court: true, auto: regleAujourdhui, roleRapport: 'dateReference' },
    {
      cle: 'type_operation',
      libelle: 'Nature',
      type: 'select',
      obligatoire: true,
      court: true,
      options: [
        'Honoraire mensuel CM',
        'Provision budget sponsoring client',
        'Prestation audit / lancement',
        'Recharge carte Visa Meta/TikTok Ads',
        'Cachet monteur / graphiste / influenceur',
        'Forfait Data 4G / Outils / Énergie',
      ],
    },
    { cle: 'libelle_operation', libelle: 'Motif & marque', type: 'texte', obligatoire: true, roleRapport: 'titreClient' },
    { cle: 'montant', libelle: 'Montant', type: 'montant', obligatoire: true, court: true },
    { cle: 'mode_paiement', libelle: 'Canal', type: 'select', obligatoire: true, court: true, options: MODES_PAIEMENT },
    { cle: 'reference_contrat', libelle: 'Réf. contrat / Ads', type: 'texte', court: true, roleRapport: 'renvoi' },
    {
      cle: 'statut',
      libelle: 'Statut',
      type: 'statut',
      obligatoire: true,
      court: true,
      options: ['Encaissée', 'Facturée', 'Rapprochée'],
    },
    {
      cle: 'observations',
      libelle: 'Séparation stricte entre vos honoraires CM et les budgets publicitaires clients',
      type: 'textarea',
    },
  ],
  colonnes: ['numero_piece', 'date_operation', 'type_operation', 'libelle_operation', 'montant', 'mode_paiement'],
  triDefaut: { colonne: 'date_operation', sens: 'desc' },
  indicateurs: [
    { libelle: 'Total montant', estMontant: true, formule: sommeHorsAnnulees('montant') },
    { libelle: 'Caisse CM (Encaissée)', formule: compteStatut('Encaissée') },
    { libelle: 'Total caisse cm', formule: compteTout },
  ],
  documents: [
    {
      id: 'bilan-caisse-cm-a4',
      nom: 'Journal de caisse et résultat net Community Manager A4',
      format: 'A4',
      signable: true,
    },
  ],
  exemples: [
    {
      numero_piece: 'CAI-SCP-001',
      date_operation: '29/11/2026',
      type_operation: 'Honoraire mensuel CM',
      libelle_operation: 'Forfait Croissance Novembre — Boutique Vevar Uzov Brazza',
      montant: 150000,
      mode_paiement: 'MTN Mobile Money',
      reference_contrat: 'SCP-CTR-001',
      statut: 'Encaissée',
      observations: 'Honoraires nets de gestion hors budget publicitaire Meta Ads.',
    },
    {
      numero_piece: 'CAI-SCP-002',
      date_operation: '28/11/2026',
      type_operation: 'Provision budget sponsoring client',
      libelle_operation: 'Provision campagne Click-to-WhatsApp 7 j — Vevar Uzov',
      montant: 56000,
      mode_paiement: 'MTN Mobile Money',
      reference_contrat: 'ADS-SCP-001',
      statut: 'Rapprochée',
      observations: 'Fonds dédiés rechargés sur carte Visa prépayée pour diffusion Meta Ads.',
    },
    {
      numero_piece: 'CAI-SCP-003',
      date_operation: '28/11/2026',
      type_operation: 'Recharge carte Visa Meta/TikTok Ads',
      libelle_operation: 'Recharge pub Meta Ads — Campagne ADS-SCP-001',
      montant: 56000,
      mode_paiement: 'Virement bancaire',
      reference_contrat: 'ADS-SCP-001',
      statut: 'Rapprochée',
      observations: 'Justificatif facturation Meta archivé pour le rapport mensuel client.',
    },
  ],
});
