// Writes the snapshot used by the LAN benchmark: one collaborator account and `nombre` records spread
// over the five module tables, shaped like the interface's records.
// Usage: node snapshot_bench.mjs FICHIER [NOMBRE]
import { writeFileSync } from 'node:fs';

const [fichier, nombreTexte = '10000'] = process.argv.slice(2);
const nombre = Number.parseInt(nombreTexte, 10);
const tables = ['contrats_social_media', 'calendrier_editorial_cm', 'campagnes_ads_cm', 'marques_partenaires_cm', 'caisse_studio_cm'];
const contenu = Object.fromEntries(tables.map((t) => [t, []]));
for (let i = 0; i < nombre; i += 1) {
  const table = tables[i % tables.length];
  contenu[table].push({
    id: `bench-${i.toString().padStart(6, '0')}-0000-4000-8000-000000000000`,
    op_uuid: `op-${i}`,
    version_enregistrement: 1 + (i % 7),
    cree_le: '2026-03-14T09:26:53.589Z',
    modifie_le: '2026-03-15T10:00:00.000Z',
    est_exemple: false,
    est_formation: false,
    numero_piece: `PC-2026-${i}`,
    date_operation: '14/03/2026',
    libelle_operation: `Opération de caisse numéro ${i} — règlement client`,
    nom_client: `Client ${i % 300}`,
    montant: 15000 + (i % 1000) * 250,
    statut: i % 3 === 0 ? 'Payé' : 'En attente',
    observations: 'Saisie de référence pour la mesure du serveur Wi-Fi local.',
  });
}
const snapshot = {
  app_nom: 'VELMOR Studio CM Pro',
  app_version: '1.0.1',
  identifiant_paquet: 'com.velmor.studio_cm',
  structure: { nomOrganisme: 'Agence Bench' },
  comptes: [
    {
      id: 'bench-compte',
      identifiant: 'bench',
      nom_complet: 'Compte de mesure',
      role: 'gestionnaire',
      sel_hex: '0'.repeat(32),
      pin_hash_hex: 'a'.repeat(64),
      mot_de_passe_hash_hex: 'b'.repeat(64),
      actif: true,
      premier_acces: false,
    },
  ],
  invitations: [],
  tables: contenu,
  tombstones: [],
};
writeFileSync(fichier, JSON.stringify(snapshot));
