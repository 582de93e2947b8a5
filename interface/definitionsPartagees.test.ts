import { readFileSync } from 'node:fs';
import { resolve } from 'node:path';
import { describe, expect, it } from 'vitest';
import { permissionsDuRole } from './accounts/identification/roles';
import { HOTE_WHATSAPP, NOM_PRODUIT, NUMERO_SUPPORT } from './bridge/parametres';
import { catalogueModules } from './core/catalogue/catalogue';
import { IDENTIFIANT_PAQUET } from './core/stockage/schema';

// The same file the host's own test reads: both sides must find what it says.
const fichier = JSON.parse(readFileSync(resolve(import.meta.dirname, '../definitions/partagees.json'), 'utf8'));

describe('definitions shared with the host', () => {
  it('give the interface its identity, tables, rights and WhatsApp settings', () => {
    expect([NOM_PRODUIT, fichier.produit.version, IDENTIFIANT_PAQUET]).toEqual(['VELMOR Studio CM Pro', '1.0.1', 'com.velmor.studio_cm']);
    expect(fichier.produit.nom).toBe(NOM_PRODUIT);
    expect(fichier.produit.identifiant).toBe(IDENTIFIANT_PAQUET);

    const tables = catalogueModules.map((module) => [module.id, module.table]);
    expect(tables).toEqual(Object.entries(fichier.tables_modules));
    expect(tables.map(([, table]) => table)).toEqual([
      'contrats_social_media',
      'calendrier_editorial_cm',
      'campagnes_ads_cm',
      'marques_partenaires_cm',
      'caisse_studio_cm',
    ]);

    for (const role of Object.keys(fichier.roles)) expect(permissionsDuRole(role)).toEqual(fichier.roles[role]);
    expect(Object.keys(fichier.roles)).toEqual(['proprietaire', 'gestionnaire', 'operateur', 'lecteur']);

    expect([HOTE_WHATSAPP, NUMERO_SUPPORT]).toEqual([fichier.whatsapp.hote, fichier.whatsapp.numero_support]);
    expect([HOTE_WHATSAPP, NUMERO_SUPPORT]).toEqual(['wa.me', '2250700000000']);
  });
});
