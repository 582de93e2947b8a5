// Records of the report benchmark: `nombre` records per module over 40 brands and the 24 months of 2025
// and 2026. One brand in ten records is "Maître Ludovic", under two spellings, so that its monthly report
// holds about forty rows per module: the heavy case of a busy client.

import type { Fiche } from '../../interface/core/catalogue/types';
import type { FichesModules } from '../../interface/documents/rapport-client/rassemblerRapport';

const deux = (n: number) => String(n).padStart(2, '0');
const NATURES = [
  'Honoraire mensuel CM',
  'Recharge carte Visa Meta/TikTok Ads',
  'Provision budget sponsoring client',
  'Cachet monteur / graphiste / influenceur',
];
const ETATS_POSTS = ['Script / Idée', 'En tournage / Design', 'Validation client', 'Programmé', 'Publié & Modéré'];

function marque(i: number): string {
  if (i % 10 === 0) return i % 20 === 0 ? 'Maître Ludovic' : 'Maître Ludovic (Personnalité & Artiste)';
  return `Marque ${i % 40} Brazza`;
}
function date(i: number): string {
  const mois = i % 24;
  return `${deux(1 + (i % 28))}/${deux(1 + (mois % 12))}/${2025 + Math.floor(mois / 12)}`;
}

export function fichesNombreuses(nombre: number): FichesModules {
  const pour = (creer: (i: number) => Fiche) => Array.from({ length: nombre }, (_, i) => ({ id: `bench-${i}`, ...creer(i) }));
  return {
    module1: pour((i) => ({
      numero_contrat: `CON-${i}`,
      nom_client: marque(i),
      date_debut: date(i),
      date_renouvellement: date(i + 1),
      forfait_mensuel: 'Pack Présence (12 posts/mois)',
      prix_unitaire: 90000,
      montant_total: 90000,
      montant_verse: 40000,
      reste_a_payer: 50000,
      statut: 'Actif — À jour',
    })),
    module2: pour((i) => ({
      code_post: `CAL-${i}`,
      nom_marque: marque(i),
      date_publication: date(i),
      titre_contenu: `Reel coulisses ${i}`,
      reseau_cible: 'TikTok Vidéo',
      format_contenu: 'Vidéo courte / Reel / TikTok',
      statut: ETATS_POSTS[i % ETATS_POSTS.length],
    })),
    module3: pour((i) => ({
      code_campagne: `CAM-${i}`,
      intitule_campagne: `Boost ${i} — ${marque(i)}`,
      date_lancement: date(i),
      quantite: 7,
      prix_unitaire: 5000,
      montant_total: 35000,
      statut: 'Active — En diffusion',
      observations: `${i * 3} conversations WhatsApp démarrées.`,
    })),
    module4: pour((i) => ({ code_contact: `MAR-${i}`, nom_complet: marque(i), telephone: '+242 06 500 10 01', role_contact: 'Marque / Entreprise cliente' })),
    module5: pour((i) => ({
      numero_piece: `CAI-${i}`,
      date_operation: date(i),
      type_operation: NATURES[i % NATURES.length],
      libelle_operation: `Mouvement ${i} — ${marque(i)}`,
      montant: 10000 + (i % 7) * 1000,
      statut: 'Encaissée',
    })),
  };
}
