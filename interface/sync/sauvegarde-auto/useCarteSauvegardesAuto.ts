// What the "Sauvegardes automatiques" card does: read whether a key is kept, turn the backups on (the
// passphrase typed twice, a folder, the key derived once and handed to the host, then a first backup at
// once), run one now, and turn them off (the key erased). No action throws; messages go to the settings
// screen's message box, refusals under the form.

import { useEffect, useRef, useState } from 'react';
import { plateforme, texteEchec } from '../../bridge';
import { phraseSuffisante } from '../sauvegarde/chiffrement';
import { MESSAGE_PHRASE_COURTE } from '../sauvegarde/messages';
import { creerCleAuto, lireCleAuto, type CleSauvegardeAuto } from './cle';
import { effacerEtatAuto, lireEtatAuto } from './etat';
import { planificateurAuto } from './gestionnaire';
import { dossierParDefaut, effacerCleHote, enregistrerCleHote, lireCleHote } from './hoteAuto';
import { MESSAGES_AUTO, ligneDerniereSauvegarde, ligneEchec, raisonHote } from './messages';
import type { ResultatSauvegardeAuto } from './sauvegardeAuto';

export type EtatCle = { etat: 'lecture' } | { etat: 'sans-hote' } | { etat: 'inactive' } | { etat: 'illisible' } | { etat: 'active'; cle: CleSauvegardeAuto };

/** An absolute path on Linux or Windows; "" leaves the host's default folder. */
export function dossierAdmis(dossier: string): boolean {
  return dossier === '' || /^(\/|[A-Za-z]:[\\/]|\\\\)/.test(dossier);
}

/** The settings box's text for the outcome of a backup asked from the card, as the status recorded it. */
function texteResultat(resultat: ResultatSauvegardeAuto | null): string {
  const { derniere, echec } = lireEtatAuto();
  if (resultat?.etat === 'reussie' && derniere) return ligneDerniereSauvegarde(derniere.instant, derniere.fichier);
  if (resultat?.etat === 'echec' && echec) return ligneEchec(echec.instant, echec.raison);
  return '';
}

export function useCarteSauvegardesAuto({ surMessage, iterations }: { surMessage(message: string): void; iterations?: number }) {
  const [cle, setCle] = useState<EtatCle>({ etat: 'lecture' });
  const [dossierDefaut, setDossierDefaut] = useState('');
  const [phrase, setPhrase] = useState('');
  const [confirmation, setConfirmation] = useState('');
  const [dossier, setDossier] = useState('');
  const [erreur, setErreur] = useState('');
  const [occupe, setOccupe] = useState(false);
  // The state lags one render behind a double click; this does not.
  const enCours = useRef(false);

  useEffect(() => {
    let actif = true;
    if (!plateforme().avecHote) {
      setCle({ etat: 'sans-hote' });
      return;
    }
    void (async () => {
      const [lue, defaut] = await Promise.all([lireCleHote(), dossierParDefaut()]);
      if (!actif) return;
      setDossierDefaut(defaut ?? '');
      setDossier((saisi) => saisi || (defaut ?? ''));
      if (lue.ok && lue.valeur === null) setCle({ etat: 'inactive' });
      else {
        const lueCle = lue.ok && lue.valeur !== null ? lireCleAuto(lue.valeur) : null;
        setCle(lueCle ? { etat: 'active', cle: lueCle } : { etat: 'illisible' });
      }
    })();
    return () => {
      actif = false;
    };
  }, []);

  const occuper = async (travail: () => Promise<void>) => {
    if (enCours.current) return;
    enCours.current = true;
    setOccupe(true);
    try {
      await travail();
    } catch (raison) {
      surMessage(`${MESSAGES_AUTO.activationImpossible} (${texteEchec(raison)}).`);
    } finally {
      enCours.current = false;
      setOccupe(false);
    }
  };

  const activer = () => {
    if (enCours.current) return;
    const choisi = dossier.trim();
    if (!phraseSuffisante(phrase)) return setErreur(MESSAGE_PHRASE_COURTE);
    if (phrase !== confirmation) return setErreur(MESSAGES_AUTO.phrasesDifferentes);
    if (!dossierAdmis(choisi)) return setErreur(MESSAGES_AUTO.dossierRelatif);
    setErreur('');
    return occuper(async () => {
      const nouvelle = await creerCleAuto(phrase, choisi, iterations);
      const gardee = await enregistrerCleHote(JSON.stringify(nouvelle));
      if (!gardee.ok) {
        surMessage(`${MESSAGES_AUTO.activationImpossible} (${raisonHote(gardee.erreur)}).`);
        return;
      }
      setPhrase('');
      setConfirmation('');
      setCle({ etat: 'active', cle: nouvelle });
      effacerEtatAuto();
      surMessage(MESSAGES_AUTO.activees + texteResultat(await planificateurAuto().demander('activation')));
    });
  };

  const sauvegarderMaintenant = () =>
    occuper(async () => {
      surMessage(texteResultat(await planificateurAuto().demander('manuelle')) || MESSAGES_AUTO.aucune);
    });

  const desactiver = () =>
    occuper(async () => {
      const effacee = await effacerCleHote();
      if (!effacee.ok) {
        surMessage(`${MESSAGES_AUTO.desactivationImpossible} (${raisonHote(effacee.erreur)}).`);
        return;
      }
      effacerEtatAuto();
      setCle({ etat: 'inactive' });
      surMessage(MESSAGES_AUTO.desactivees);
    });

  return {
    cle,
    dossierDefaut,
    phrase,
    confirmation,
    dossier,
    erreur,
    occupe,
    saisirPhrase: (valeur: string) => {
      setPhrase(valeur);
      setErreur('');
    },
    saisirConfirmation: (valeur: string) => {
      setConfirmation(valeur);
      setErreur('');
    },
    saisirDossier: (valeur: string) => {
      setDossier(valeur);
      setErreur('');
    },
    activer,
    sauvegarderMaintenant,
    desactiver,
  };
}
