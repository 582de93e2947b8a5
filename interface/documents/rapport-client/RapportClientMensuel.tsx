// The monthly client report from start to end: the records are read, the chooser asks for the client and
// the month, the report is gathered and shown in the A4 viewer, where it is printed, saved as a PDF or
// summed up in a WhatsApp message. The choice of spellings is remembered per client for this account.

import { useEffect, useMemo, useState } from 'react';
import { type Structure, type SourceFiches, dateDuJour } from '../../core';
import { ouvrirWhatsApp, signalerEchec } from '../../bridge';
import { Dialogue, useRetour } from '../../ui';
import type { Orientation } from '../types';
import { ChoixRapportClient, type DemandeRapport } from './ChoixRapportClient';
import { documentRapport, nomFichierRapport, texteWhatsAppRapport } from './documentRapport';
import { enregistrerRapportPdf, imprimerRapport } from './genererRapportPdf';
import { anneesProposees, groupesClients, lireFichesModules } from './lectureFiches';
import { moisDe } from './mois';
import { choixInitial, dernierClient, memoriserChoix } from './preferencesRapport';
import { rassemblerRapport, type FichesModules, type RapportClient } from './rassemblerRapport';
import { VisualiseurRapport } from './VisualiseurRapport';

export interface ProprietesRapportClient {
  source: Pick<SourceFiches, 'lireFiches'>;
  structure: Structure;
  /** The account's identifier: the remembered choices are its own. */
  utilisateur: string;
  surFermer(): void;
  /** Today, replaceable in tests. */
  maintenant?: () => Date;
}

type Lecture = { etat: 'lecture' } | { etat: 'erreur'; message: string } | { etat: 'pret'; fiches: FichesModules };

export default function RapportClientMensuel({ source, structure, utilisateur, surFermer, maintenant = () => new Date() }: ProprietesRapportClient) {
  const [lecture, setLecture] = useState<Lecture>({ etat: 'lecture' });
  const [rapport, setRapport] = useState<RapportClient | null>(null);
  const [orientation, setOrientation] = useState<Orientation>('portrait');
  const [statut, setStatut] = useState('');
  const [occupe, setOccupe] = useState(false);
  const [aujourdhui] = useState(maintenant);
  const [moisChoisi, setMoisChoisi] = useState(() => moisDe(aujourdhui));

  useEffect(() => {
    let actif = true;
    lireFichesModules(source).then(
      (fiches) => actif && setLecture({ etat: 'pret', fiches }),
      (raison) => actif && setLecture({ etat: 'erreur', message: 'Lecture des fiches impossible : ' + signalerEchec('Rapport client', raison) }),
    );
    return () => {
      actif = false;
    };
  }, [source]);

  const fiches = lecture.etat === 'pret' ? lecture.fiches : null;
  const groupes = useMemo(() => (fiches ? groupesClients(fiches) : []), [fiches]);
  const annees = useMemo(() => (fiches ? anneesProposees(fiches, aujourdhui.getFullYear()) : []), [fiches, aujourdhui]);
  const devise = structure.devise;
  const document = useMemo(
    () => rapport && documentRapport(rapport, { structure, devise, dateDocument: dateDuJour(aujourdhui), orientation }),
    [rapport, structure, devise, aujourdhui, orientation],
  );

  const generer = (demande: DemandeRapport) => {
    if (!fiches) return;
    memoriserChoix(demande.groupe.cle, demande, utilisateur);
    setStatut('');
    setMoisChoisi(demande.mois);
    setRapport(rassemblerRapport(demande.groupe.libelle, demande, demande.mois, fiches));
  };

  const agir = async (enCours: string, action: () => Promise<string>, contexteEchec: string) => {
    setOccupe(true);
    setStatut(enCours);
    try {
      setStatut(await action());
    } catch (raison) {
      setStatut(`${contexteEchec} : ${signalerEchec(contexteEchec, raison)}`);
    } finally {
      setOccupe(false);
    }
  };
  const enregistrer = (ouvrirApres: boolean) =>
    document &&
    rapport &&
    void agir(
      'Enregistrement du PDF du rapport…',
      async () => {
        const resultat = await enregistrerRapportPdf(document, nomFichierRapport(rapport, maintenant().getTime()), ouvrirApres);
        return [resultat.message || (resultat.ok ? 'PDF du rapport enregistré.' : 'Échec de l’enregistrement du PDF.'), ...resultat.remarques].join(' ');
      },
      'Erreur export PDF',
    );

  if (rapport && document) {
    return (
      <VisualiseurRapport
        document={document}
        statut={statut}
        occupe={occupe}
        surOrientation={setOrientation}
        surImprimer={() => void agir('Préparation de l’impression…', async () => (await imprimerRapport(document)).message, 'Erreur impression')}
        surEnregistrer={() => enregistrer(false)}
        surOuvrirExterne={() => enregistrer(true)}
        surPartager={() =>
          void agir(
            'Ouverture de WhatsApp…',
            async () => (await ouvrirWhatsApp(texteWhatsAppRapport(rapport, devise, structure.nomOrganisme))).message,
            'Erreur WhatsApp',
          )
        }
        surFermer={() => setRapport(null)}
      />
    );
  }
  if (lecture.etat !== 'pret')
    return <AttenteRapport message={lecture.etat === 'erreur' ? lecture.message : 'Lecture des fiches des cinq modules…'} surFermer={surFermer} />;
  return (
    <ChoixRapportClient
      groupes={groupes}
      groupeInitial={dernierClient(utilisateur)}
      moisInitial={moisChoisi}
      annees={annees}
      choixPour={(groupe) => choixInitial(groupe, utilisateur)}
      surGenerer={generer}
      surAnnuler={surFermer}
    />
  );
}

function AttenteRapport({ message, surFermer }: { message: string; surFermer(): void }) {
  useRetour(true, surFermer);
  return (
    <Dialogue libelle="Rapport client mensuel" testId="choix-rapport-client" className="velmor-choix-rapport" surFermeture={surFermer}>
      <h2 className="velmor-dialogue-titre">Rapport client mensuel</h2>
      <p role="status">{message}</p>
      <div className="velmor-dialogue-actions">
        <button type="button" className="velmor-bouton" onClick={surFermer}>
          Fermer
        </button>
      </div>
    </Dialogue>
  );
}
