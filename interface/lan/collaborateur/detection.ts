// Whether this page is a collaborator's copy of the interface, decided once at load time. The LAN server
// marks the pages it serves; the owner's own window has the host bridge. The invitation link (its path or
// its `invite` query value) is enough on its own, so that a collaborator who follows it always reaches the
// join screen, even when the server cannot be asked.

import { plateforme } from '../../bridge';
import { demanderInfo } from './api';
import type { ModeSecondaire } from './types';

export const CHEMIN_REJOINDRE = '/rejoindre-equipe';
export const META_MARQUEUR_HOTE = 'velmor-wifi-host';

export interface EnvironnementDetection {
  url?: string;
  document?: Document;
  hotePresent?: boolean;
  fetch?: typeof fetch;
}

function texteOuAbsent(valeur: unknown): string | undefined {
  return typeof valeur === 'string' ? valeur : undefined;
}

export async function detecterModeSecondaire(env: EnvironnementDetection = {}): Promise<ModeSecondaire> {
  const adresse = new URL(env.url ?? location.href, 'http://127.0.0.1/');
  const doc = env.document ?? document;
  const inviteParam = (adresse.searchParams.get('invite') ?? '').trim();
  const surCheminRejoindre = adresse.pathname.includes(CHEMIN_REJOINDRE);
  const marque = doc.querySelector(`meta[name="${META_MARQUEUR_HOTE}"]`) !== null;
  const lien = surCheminRejoindre || inviteParam !== '';
  const hote = env.hotePresent ?? plateforme().avecHote;

  if (hote && !lien) return { estSecondaire: false, inviteParam };
  if (!marque && !lien) return { estSecondaire: false, inviteParam };

  const info = await demanderInfo(env.fetch);
  if (info && info.statut >= 200 && info.statut < 300) {
    if (!info.typeContenu.includes('application/json')) return { estSecondaire: false, inviteParam };
    if (info.json?.mode_principal === true) {
      const json = info.json;
      return {
        estSecondaire: true,
        inviteParam,
        app_nom: texteOuAbsent(json.app_nom),
        app_version: texteOuAbsent(json.app_version),
        structure_nom: texteOuAbsent(json.structure_nom),
        revision: typeof json.revision === 'number' ? json.revision : undefined,
      };
    }
  }
  return { estSecondaire: lien, inviteParam };
}
