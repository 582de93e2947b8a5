// The automatic backups' triggers in the owner's window: every committed write marks the data as changed;
// a lock, the application closing (the host awaits `velmorAvantFermeture` before it quits) and an hourly
// check each ask for a backup, which runs only when data changed. Nothing runs without the native host.

import { useEffect, useRef } from 'react';

import { plateforme } from '../../bridge';
import { surDonneesChangees, type Structure } from '../../core';
import { planificateurAuto, suivreStructure } from './gestionnaire';
import { PERIODE_VERIFICATION_MS } from './planificateur';

type GlobalFermeture = { velmorAvantFermeture?: () => Promise<void> };

export function useSauvegardesAuto({ structure, verrouille }: { structure: Structure; verrouille: boolean }): void {
  const structureLue = useRef(structure);
  structureLue.current = structure;

  useEffect(() => {
    if (!plateforme().avecHote) return;
    suivreStructure(() => structureLue.current);
    const planificateur = planificateurAuto();
    const desabonner = surDonneesChangees(() => planificateur.noterChangement());
    const minuterie = setInterval(() => void planificateur.demander('horaire'), PERIODE_VERIFICATION_MS);
    const global = globalThis as GlobalFermeture;
    const avantFermeture = async () => {
      await planificateur.demander('fermeture');
    };
    global.velmorAvantFermeture = avantFermeture;
    return () => {
      desabonner();
      clearInterval(minuterie);
      if (global.velmorAvantFermeture === avantFermeture) delete global.velmorAvantFermeture;
    };
  }, []);

  const etaitVerrouille = useRef(verrouille);
  useEffect(() => {
    if (verrouille && !etaitVerrouille.current && plateforme().avecHote) void planificateurAuto().demander('verrouillage');
    etaitVerrouille.current = verrouille;
  }, [verrouille]);
}
