// What the package buttons do: export a package; read a chosen package and show its preview; apply it
// or leave it. Every action ends with a message and none throws; while one runs the buttons wait, and a
// second click does nothing.

import { useRef, useState } from 'react';
import { appliquerImportPaquet, preparerImportPaquet } from '../paquets/import';
import { exporterPaquetSync } from '../paquets/export';
import { MESSAGE_PAQUET_INVALIDE } from '../paquets/format';
import type { ApercuImport } from '../types';
import { annoncerSync, effacerAnnonceSync } from './annonceSync';

export const MESSAGE_IMPORT_ANNULE = "Import annulé : aucune fiche n'a été modifiée.";

export interface PaquetsSync {
  /** An export, a reading or an import is running. */
  occupe: boolean;
  /** The preview waiting for "Appliquer" or "Annuler", or null. */
  apercu: ApercuImport | null;
  exporter(): Promise<void>;
  choisirFichier(fichier: File): Promise<void>;
  appliquer(): Promise<void>;
  annuler(): void;
}

export function usePaquetsSync(utilisateur: string, surDonneesModifiees: () => void): PaquetsSync {
  const [occupe, setOccupe] = useState(false);
  const [apercu, setApercu] = useState<ApercuImport | null>(null);
  // The state above lags one render behind a double click; this does not.
  const enCours = useRef(false);

  const executer = async (action: () => Promise<void>) => {
    if (enCours.current) return;
    enCours.current = true;
    setOccupe(true);
    try {
      await action();
    } finally {
      enCours.current = false;
      setOccupe(false);
    }
  };

  return {
    occupe,
    apercu,
    exporter: () =>
      executer(async () => {
        effacerAnnonceSync();
        const resultat = await exporterPaquetSync().catch(() => ({ ok: false, message: 'Export impossible : le paquet n\'a pas pu être préparé.' }));
        annoncerSync(resultat.message, !resultat.ok);
      }),
    choisirFichier: (fichier) =>
      executer(async () => {
        effacerAnnonceSync();
        let preparation: Awaited<ReturnType<typeof preparerImportPaquet>>;
        try {
          preparation = await preparerImportPaquet(await fichier.text());
        } catch {
          preparation = { ok: false, message: MESSAGE_PAQUET_INVALIDE };
        }
        if (preparation.ok) setApercu(preparation);
        else annoncerSync(preparation.message, true);
      }),
    appliquer: () =>
      executer(async () => {
        if (!apercu) return;
        const resultat = await appliquerImportPaquet(apercu, utilisateur).catch(() => ({ ok: false, message: MESSAGE_PAQUET_INVALIDE }));
        setApercu(null);
        annoncerSync(resultat.message, !resultat.ok);
        if (resultat.ok) surDonneesModifiees();
      }),
    annuler: () => {
      if (enCours.current || !apercu) return;
      setApercu(null);
      annoncerSync(MESSAGE_IMPORT_ANNULE);
    },
  };
}
