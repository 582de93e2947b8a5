// Sending a record's summary to WhatsApp from its sheet: to the record's own number when it has one, else
// to the conversation the user picks in WhatsApp.
//
// When WhatsApp cannot open (no program for its links on this computer, a window the browser blocked),
// the banner says so as a failure and the summary is offered for copying, so the user can still paste it
// into a conversation by hand. The summary stays on offer exactly as long as that failure is the banner's
// message: closing the message, or starting another action, takes both away.

import { useRef, useState } from 'react';
import { ouvrirWhatsApp } from '../../bridge';
import type { DefinitionModule, Fiche } from '../../core';
import type { ContexteEspace } from '../contexte';
import { destinataireRecapitulatif, recapitulatifWhatsApp } from './recapitulatif';
import type { SuitesAction } from './suitesAction';
import { MESSAGES_ESPACE } from '../textes';
import type { Annonce } from '../../ui';

export interface EnvoiWhatsApp {
  /** The summary to copy by hand while the banner reports that WhatsApp did not open; null otherwise. */
  recapitulatifACopier: string | null;
  /** Opens WhatsApp with the summary of `fiche`; a second request while one runs does nothing. */
  envoyer(fiche: Fiche): Promise<void>;
}

export function useEnvoiWhatsApp(
  module: DefinitionModule,
  contexte: Pick<ContexteEspace, 'nomOrganisme' | 'devise' | 'indicatifPays'>,
  suites: Pick<SuitesAction, 'annoncerReussite' | 'annoncerEchec'>,
  annonce: Annonce | null,
): EnvoiWhatsApp {
  const [nonEnvoye, setNonEnvoye] = useState<string | null>(null);
  const enCours = useRef(false);

  const envoyer = async (fiche: Fiche) => {
    if (enCours.current) return;
    enCours.current = true;
    try {
      const recapitulatif = recapitulatifWhatsApp(module, fiche, contexte.nomOrganisme, contexte.devise);
      const numero = destinataireRecapitulatif(module, fiche, contexte.indicatifPays);
      const resultat = await ouvrirWhatsApp(recapitulatif, numero);
      if (resultat.ok) {
        setNonEnvoye(null);
        suites.annoncerReussite(MESSAGES_ESPACE.whatsapp);
        return;
      }
      // The user reads what to do next; the reason (the host's or the browser's) is for whoever diagnoses.
      console.error('Ouverture de WhatsApp :', resultat.message);
      setNonEnvoye(recapitulatif);
      suites.annoncerEchec(MESSAGES_ESPACE.whatsappEchec);
    } finally {
      enCours.current = false;
    }
  };

  const echecAffiche = annonce?.issue === 'echec' && annonce.texte === MESSAGES_ESPACE.whatsappEchec;
  return { recapitulatifACopier: echecAffiche ? nonEnvoye : null, envoyer };
}
