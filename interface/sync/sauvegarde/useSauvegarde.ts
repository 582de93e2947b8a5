// What the backup buttons and their passphrase dialog do. The dialog opens in `export` mode, or in
// `import` mode with the chosen file's text; submitting checks the passphrase, then encrypts and saves,
// or decrypts and restores. While the work runs nothing else starts (a second click, Annuler, Escape or a
// back request do nothing), and no action throws.

import { useRef, useState } from 'react';

import { ErreurVelmor } from '../../bridge';
import { UTILISATEUR_PROPRIETAIRE, type Structure } from '../../core';
import { phraseSuffisante } from './chiffrement';
import { exporterSauvegarde } from './export';
import { MESSAGE_ECHEC_SAUVEGARDE, MESSAGE_PHRASE_COURTE, MESSAGE_RESTAURATION_INVALIDE, messageRestauration } from './messages';
import { restaurerDepuisTexte } from './restauration';

export type ModeSauvegarde = 'export' | 'import';

export interface ProprietesSauvegarde {
  structure: Structure;
  utilisateur: string;
  surMessage(texte: string): void;
  surRestauree(structure: Structure | null): void;
}

export interface EtatSauvegarde {
  mode: ModeSauvegarde | null;
  phrase: string;
  erreur: string;
  occupe: boolean;
  ouvrirExport(): void;
  choisirFichier(fichier: File): Promise<void>;
  saisirPhrase(phrase: string): void;
  confirmer(): Promise<void>;
  annuler(): void;
}

export function useSauvegarde({ structure, utilisateur, surMessage, surRestauree }: ProprietesSauvegarde): EtatSauvegarde {
  const [mode, setMode] = useState<ModeSauvegarde | null>(null);
  const [phrase, setPhrase] = useState('');
  const [erreur, setErreur] = useState('');
  const [occupe, setOccupe] = useState(false);
  const texteFichier = useRef('');
  // The state above lags one render behind a double click; this does not.
  const enCours = useRef(false);

  const ouvrir = (nouveau: ModeSauvegarde, texte: string) => {
    texteFichier.current = texte;
    setPhrase('');
    setErreur('');
    setMode(nouveau);
  };
  const fermer = () => {
    texteFichier.current = '';
    setPhrase('');
    setErreur('');
    setMode(null);
  };

  const exporter = async () => {
    try {
      const resultat = await exporterSauvegarde(structure, phrase);
      fermer();
      surMessage(resultat.message);
    } catch (raison) {
      if (!(raison instanceof ErreurVelmor)) console.error('Sauvegarde chiffrée :', raison);
      setErreur(raison instanceof ErreurVelmor ? raison.message : MESSAGE_ECHEC_SAUVEGARDE);
    }
  };

  const restaurer = async () => {
    try {
      const resultat = await restaurerDepuisTexte(texteFichier.current, phrase, utilisateur || UTILISATEUR_PROPRIETAIRE);
      fermer();
      surRestauree(resultat.structure);
      surMessage(messageRestauration(resultat.tables, resultat.fiches));
    } catch {
      setErreur(MESSAGE_RESTAURATION_INVALIDE);
    }
  };

  return {
    mode,
    phrase,
    erreur,
    occupe,
    ouvrirExport: () => {
      if (!enCours.current) ouvrir('export', '');
    },
    choisirFichier: async (fichier) => {
      if (enCours.current) return;
      let texte: string;
      try {
        texte = await fichier.text();
      } catch {
        surMessage(MESSAGE_RESTAURATION_INVALIDE);
        return;
      }
      ouvrir('import', texte);
    },
    saisirPhrase: (valeur) => {
      setPhrase(valeur);
      setErreur('');
    },
    confirmer: async () => {
      if (enCours.current || mode === null) return;
      if (!phraseSuffisante(phrase)) {
        setErreur(MESSAGE_PHRASE_COURTE);
        return;
      }
      enCours.current = true;
      setOccupe(true);
      setErreur('');
      try {
        await (mode === 'export' ? exporter() : restaurer());
      } finally {
        enCours.current = false;
        setOccupe(false);
      }
    },
    annuler: () => {
      if (!enCours.current) fermer();
    },
  };
}
