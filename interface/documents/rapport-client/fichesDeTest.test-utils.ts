// A small set of records around November 2026 for the report's tests: the client "Maître Ludovic" under
// two spellings, records on the month's first and last days and just outside, cancelled ones, campaigns
// across both edges of the month, and a neighbouring brand that must stay out.

import type { Fiche } from '../../core';
import type { FichesModules } from './rassemblerRapport';

const ML = 'Maître Ludovic';
const ML_SUFFIXE = 'Maître Ludovic (Personnalité & Artiste)';

export const CHOIX_LUDOVIC = { orthographes: [ML_SUFFIXE, ML], nomCourt: 'Ludo' };
export const NOVEMBRE_2026 = { annee: 2026, mois: 11 };

const contrat = (numero: string, nom: string, debut: string, echeance: string, total: number, verse: number, statut = 'Acompte reçu'): Fiche => ({
  id: numero,
  numero_contrat: numero,
  nom_client: nom,
  date_debut: debut,
  date_renouvellement: echeance,
  forfait_mensuel: 'Pack VIP 360° + Modération 7j/7',
  quantite: 1,
  prix_unitaire: total,
  montant_total: total,
  montant_verse: verse,
  reste_a_payer: Math.max(0, total - verse),
  statut,
});
const post = (code: string, nom: string, date: string, statut: string): Fiche => ({
  id: code,
  code_post: code,
  nom_marque: nom,
  date_publication: date,
  titre_contenu: 'Sujet ' + code,
  reseau_cible: 'TikTok Vidéo',
  format_contenu: 'Vidéo courte / Reel / TikTok',
  statut,
});
const campagne = (
  code: string,
  titre: string,
  lancement: string,
  jours: number,
  parJour: number,
  statut = 'Active — En diffusion',
  observations = '',
): Fiche => ({
  id: code,
  code_campagne: code,
  intitule_campagne: titre,
  date_lancement: lancement,
  quantite: jours,
  prix_unitaire: parJour,
  montant_total: jours * parJour,
  statut,
  observations,
});
const mouvement = (numero: string, date: string, nature: string, libelle: string, montant: number, reference = '', statut = 'Encaissée'): Fiche => ({
  id: numero,
  numero_piece: numero,
  date_operation: date,
  type_operation: nature,
  libelle_operation: libelle,
  montant,
  reference_contrat: reference,
  statut,
});

export const FICHES_NOVEMBRE: FichesModules = {
  module1: [
    contrat('CTR-IN', ML_SUFFIXE, '15/11/2026', '15/12/2026', 220000, 120000),
    contrat('CTR-AVANT', ML, '01/09/2026', '31/10/2026', 90000, 0),
    contrat('CTR-CHEVAUCHE', ML, '01/10/2026', '01/11/2026', 80000, 80000, 'Clôturé'),
    contrat('CTR-ANNULE', ML, '30/11/2026', '30/12/2026', 50000, 0, 'Annulée'),
    contrat('CTR-AUTRE', 'Boutique Vevar Uzov Brazza', '01/11/2026', '01/12/2026', 150000, 150000),
  ],
  module2: [
    post('POST-PREMIER', ML, '01/11/2026', 'Publié & Modéré'),
    post('POST-DERNIER', ML_SUFFIXE, '30/11/2026', 'Programmé'),
    post('POST-IDEE', ML, '12/11/2026', 'Script / Idée'),
    post('POST-ANNULE', ML, '20/11/2026', 'Annulée'),
    post('POST-NON-COCHE', 'MAITRE LUDOVIC', '15/11/2026', 'Publié & Modéré'),
    post('POST-DECEMBRE', ML, '01/12/2026', 'Publié & Modéré'),
    post('POST-OCTOBRE', ML, '31/10/2026', 'Publié & Modéré'),
    post('POST-DATE-ILLISIBLE', ML, '31/11/2026', 'Publié & Modéré'),
  ],
  module3: [
    campagne('ADS-FIN', 'Boost Extrait Single — Maître Ludovic', '27/11/2026', 10, 5000, 'Active — En diffusion', '64 200 vues cumulées en 3 jours.'),
    campagne('ADS-DEBUT', 'Teaser concert — Ludo', '25/10/2026', 10, 1000, 'Terminée — Bilan envoyé'),
    campagne('ADS-ANNULE', 'Relance — Maître Ludovic', '10/11/2026', 2, 3000, 'Annulée'),
    campagne('ADS-MOT', 'Promo Maître Ludovicienne', '10/11/2026', 5, 1000),
    campagne('ADS-DECEMBRE', 'Boost — Maître Ludovic', '01/12/2026', 5, 1000),
    campagne('ADS-OCTOBRE', 'Boost — Maître Ludovic', '22/10/2026', 10, 1000),
  ],
  module4: [
    { id: 'CNT-1', nom_complet: ML_SUFFIXE, role_contact: 'Personnalité publique / Artiste', telephone: '+242 06 500 10 09', plateformes_cles: 'TikTok 85k' },
    { id: 'CNT-2', nom_complet: 'Murielle K.', role_contact: 'Influenceur / Créateur local' },
  ],
  module5: [
    mouvement('CAI-PREMIER', '01/11/2026', 'Honoraire mensuel CM', 'Honoraires novembre — Maître Ludovic', 120000),
    mouvement('CAI-REF', '28/11/2026', 'Recharge carte Visa Meta/TikTok Ads', 'Recharge pub Meta', 20000, 'ads-fin', 'Rapprochée'),
    mouvement('CAI-DERNIER', '30/11/2026', 'Cachet monteur / graphiste / influenceur', 'Cachet monteur — Ludo', 50000),
    mouvement('CAI-ANNULE', '15/11/2026', 'Honoraire mensuel CM', 'Honoraire — Maître Ludovic', 99999, '', 'Annulée'),
    mouvement('CAI-DECEMBRE', '01/12/2026', 'Honoraire mensuel CM', 'Honoraire — Maître Ludovic', 70000),
    mouvement('CAI-AUTRE', '10/11/2026', 'Honoraire mensuel CM', 'Forfait — Boutique Vevar Uzov Brazza', 150000, 'CTR-AUTRE'),
  ],
};
