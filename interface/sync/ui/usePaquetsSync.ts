// What the package buttons do: export a package; read a chosen package and show its preview; apply it
// or leave it. Every action ends with a message and none throws; while one runs the buttons wait, and a
// second click does nothing.

import { useRef, useState } from 'react';
import { useMessage, type Message } from '../../ui';
import { appliquerImportPaquet, preparerImportPaquet } from '../paquets/import';
import { exporterPaquetSync } from '../paquets/export';
import { MESSAGE_PAQUET_INVALIDE } from '../paquets/format';
import type { ApercuImport } from '../types';
import { annonceSync } from './annonceSync';

export const MESSAGE_IMPORT_ANNULE = "Import annulé : aucune fiche n'a été modifiée.";

export interface PaquetsSync {
  /** The last sync action's message (shared with the conflict dialog). */
  message: Message;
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
  const message = useMessage({ magasin: annonceSync });
  const annoncerResultat = (resultat: { ok: boolean; message: string }) =>
    resultat.ok ? message.annoncerReussite(resultat.message) : message.annoncerEchec(resultat.message);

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
    message,
    occupe,
    apercu,
    exporter: () =>
      executer(async () => {
        message.effacer();
        annoncerResultat(await exporterPaquetSync().catch(() => ({ ok: false, message: "Export impossible : le paquet n'a pas pu être préparé." })));
      }),
    choisirFichier: (fichier) =>
      executer(async () => {
        message.effacer();
        let preparation: Awaited<ReturnType<typeof preparerImportPaquet>>;
        try {
          preparation = await preparerImportPaquet(await fichier.text());
        } catch {
          preparation = { ok: false, message: MESSAGE_PAQUET_INVALIDE };
        }
        if (preparation.ok) setApercu(preparation);
        else message.annoncerEchec(preparation.message);
      }),
    appliquer: () =>
      executer(async () => {
        if (!apercu) return;
        const resultat = await appliquerImportPaquet(apercu, utilisateur).catch(() => ({ ok: false, message: MESSAGE_PAQUET_INVALIDE }));
        setApercu(null);
        annoncerResultat(resultat);
        if (resultat.ok) surDonneesModifiees();
      }),
    annuler: () => {
      if (enCours.current || !apercu) return;
      setApercu(null);
      message.annoncerReussite(MESSAGE_IMPORT_ANNULE);
    },
  };
}
