// The chooser of a monthly client report: the client among the names found in the records, the spellings
// of that name that are the client (ticked), a short name that finds the client inside campaign titles and
// cash movement labels, and the month. Opens on the last client reported, with the remembered choice.

import { useId, useState, type FormEvent } from 'react';
import { Dialogue, useRetour } from '../../ui';
import type { ChoixOrthographes, GroupeClient } from './correspondanceClient';
import { NOMS_MOIS, type MoisRapport } from './mois';
import './rapport-client.css';

export interface DemandeRapport extends ChoixOrthographes {
  groupe: GroupeClient;
  mois: MoisRapport;
}

interface Proprietes {
  groupes: readonly GroupeClient[];
  /** Key of the group to open on; the first group when absent or unknown. */
  groupeInitial?: string;
  moisInitial: MoisRapport;
  /** Years offered, in order. */
  annees: readonly number[];
  /** The choice to start from for a group (remembered, or every spelling ticked). */
  choixPour(groupe: GroupeClient): ChoixOrthographes;
  surGenerer(demande: DemandeRapport): void;
  surAnnuler(): void;
}

export const MESSAGE_AUCUNE_ORTHOGRAPHE = 'Cochez au moins une orthographe du client.';
export const MESSAGE_AUCUN_CLIENT = 'Aucun client trouvé : saisissez d’abord un contrat, une publication ou une fiche contact.';

const pluriel = (n: number) => (n > 1 ? `${n} fiches` : `${n} fiche`);

export function ChoixRapportClient({ groupes, groupeInitial, moisInitial, annees, choixPour, surGenerer, surAnnuler }: Proprietes) {
  const id = useId();
  const depart = groupes.find((groupe) => groupe.cle === groupeInitial) ?? groupes[0];
  const [cle, setCle] = useState(depart?.cle ?? '');
  const [choix, setChoix] = useState<ChoixOrthographes>(() => (depart ? choixPour(depart) : { orthographes: [], nomCourt: '' }));
  const [mois, setMois] = useState(moisInitial);
  const [erreur, setErreur] = useState('');
  const groupe = groupes.find((candidat) => candidat.cle === cle);
  useRetour(true, surAnnuler);

  const changerClient = (nouvelle: string) => {
    const suivant = groupes.find((candidat) => candidat.cle === nouvelle);
    setCle(nouvelle);
    setErreur('');
    if (suivant) setChoix(choixPour(suivant));
  };
  const basculer = (texte: string, coche: boolean) => {
    setErreur('');
    setChoix((avant) => ({
      ...avant,
      orthographes: coche ? [...avant.orthographes.filter((o) => o !== texte), texte] : avant.orthographes.filter((o) => o !== texte),
    }));
  };
  const soumettre = (evenement: FormEvent) => {
    evenement.preventDefault();
    if (!groupe) return;
    const orthographes = groupe.orthographes.map((o) => o.texte).filter((texte) => choix.orthographes.includes(texte));
    if (orthographes.length === 0) {
      setErreur(MESSAGE_AUCUNE_ORTHOGRAPHE);
      return;
    }
    surGenerer({ groupe, orthographes, nomCourt: choix.nomCourt.trim(), mois });
  };

  return (
    <Dialogue libelle="Rapport client mensuel" testId="choix-rapport-client" className="velmor-choix-rapport" surFermeture={surAnnuler}>
      <form onSubmit={soumettre} noValidate>
        <h2 className="velmor-dialogue-titre">Rapport client mensuel</h2>
        {groupes.length === 0 ? (
          <p role="status" data-testid="rapport-aucun-client">
            {MESSAGE_AUCUN_CLIENT}
          </p>
        ) : (
          <>
            <div className="velmor-champ">
              <label className="velmor-libelle" htmlFor={`${id}-client`}>
                Client
              </label>
              <select id={`${id}-client`} data-testid="rapport-client" data-focus-initial value={cle} onChange={(e) => changerClient(e.target.value)}>
                {groupes.map((g) => (
                  <option key={g.cle} value={g.cle}>
                    {g.libelle}
                  </option>
                ))}
              </select>
            </div>
            {groupe ? (
              <fieldset data-testid="rapport-orthographes">
                <legend>Orthographes de ce client dans les fiches</legend>
                {groupe.orthographes.map((o) => (
                  <label key={o.texte} className="velmor-choix-rapport-orthographe">
                    <input type="checkbox" checked={choix.orthographes.includes(o.texte)} onChange={(e) => basculer(o.texte, e.target.checked)} />
                    <span>{o.texte}</span>
                    <span className="velmor-choix-rapport-compte">{pluriel(o.fiches)}</span>
                  </label>
                ))}
              </fieldset>
            ) : null}
            <div className="velmor-champ">
              <label className="velmor-libelle" htmlFor={`${id}-court`}>
                Nom court dans les campagnes et la caisse
              </label>
              <input
                id={`${id}-court`}
                type="text"
                data-testid="rapport-nom-court"
                placeholder="Ex. Vevar Uzov (facultatif)"
                value={choix.nomCourt}
                aria-describedby={`${id}-court-aide`}
                onChange={(e) => setChoix((avant) => ({ ...avant, nomCourt: e.target.value }))}
              />
              <p id={`${id}-court-aide`} className="velmor-choix-rapport-aide">
                Une campagne ou un mouvement de caisse est retenu quand son intitulé contient une orthographe cochée ou ce nom court.
              </p>
            </div>
            <fieldset>
              <legend>Mois du rapport</legend>
              <div className="velmor-champ velmor-choix-rapport-mois">
                <select aria-label="Mois" data-testid="rapport-mois" value={mois.mois} onChange={(e) => setMois({ ...mois, mois: Number(e.target.value) })}>
                  {NOMS_MOIS.map((nom, i) => (
                    <option key={nom} value={i + 1}>
                      {nom}
                    </option>
                  ))}
                </select>
                <select aria-label="Année" data-testid="rapport-annee" value={mois.annee} onChange={(e) => setMois({ ...mois, annee: Number(e.target.value) })}>
                  {annees.map((annee) => (
                    <option key={annee} value={annee}>
                      {annee}
                    </option>
                  ))}
                </select>
              </div>
            </fieldset>
          </>
        )}
        {erreur !== '' && (
          <p className="velmor-error" role="alert" data-testid="rapport-erreur">
            {erreur}
          </p>
        )}
        <div className="velmor-dialogue-actions">
          <button type="button" className="velmor-bouton" onClick={surAnnuler}>
            Annuler
          </button>
          {groupes.length > 0 && (
            <button type="submit" className="velmor-bouton velmor-bouton-primaire" data-testid="generer-rapport-client">
              Générer
            </button>
          )}
        </div>
      </form>
    </Dialogue>
  );
}
