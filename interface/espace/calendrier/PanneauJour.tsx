// The panel of one day: every post of the day (those a full cell hides behind "+N" too), each with
// "Ouvrir la fiche" and, for writers, "Déplacer au…", whose form takes the new day in the date field.
// It is how the keyboard moves a post; Escape or the back action closes it, and a move's form first
// goes back to the day's posts.

import { useState, type FormEvent } from 'react';
import { useRetour, Dialogue } from '../../ui';
import { ChampDate, type DefinitionModule, type Fiche, MESSAGES_DATE, validerDateFr } from '../../core';
import { jourDeDate, nomJour } from './grille';
import { descriptionPost, tonStatut, type ChampsCalendrier } from './posts';

interface Proprietes {
  module: DefinitionModule;
  champs: ChampsCalendrier;
  date: string;
  posts: readonly Fiche[];
  peutEcrire: boolean;
  /** The post whose move form is shown, or null for the day's posts. */
  aDeplacer: Fiche | null;
  enCours: boolean;
  horloge: () => Date;
  surFermer(): void;
  surOuvrir(fiche: Fiche): void;
  surDemanderDeplacement(fiche: Fiche): void;
  surAnnulerDeplacement(): void;
  surDeplacer(fiche: Fiche, date: string): void;
}

export function titreJour(date: string): string {
  const jour = jourDeDate(date);
  return jour ? `Publications du ${nomJour(jour)} ${jour.annee}` : `Publications du ${date}`;
}

export function PanneauJour(p: Proprietes) {
  useRetour(true, () => (p.aDeplacer ? p.surAnnulerDeplacement() : p.surFermer()), 'menus');
  if (p.aDeplacer) return <FormulaireDeplacement key="deplacer" {...p} fiche={p.aDeplacer} />;
  const titre = titreJour(p.date);
  return (
    <Dialogue key="jour" libelle={titre} surFermeture={p.surFermer} testId="panneau-jour-calendrier" className="velmor-cal-panneau">
      <h2 className="velmor-dialogue-titre">{titre}</h2>
      {p.posts.length === 0 ? (
        <p>Aucune publication ce jour.</p>
      ) : (
        <ul className="velmor-cal-panneau-posts">
          {p.posts.map((fiche) => {
            const { ton, marque } = tonStatut(p.module, fiche[p.champs.statut]);
            const description = descriptionPost(fiche, p.champs);
            return (
              <li key={String(fiche.id)} className={`velmor-cal-ton-${ton}`}>
                <p>
                  <span className="velmor-cal-marque" aria-hidden="true">
                    {marque}
                  </span>{' '}
                  {description}
                </p>
                <div className="velmor-dialogue-actions">
                  <button type="button" className="velmor-bouton" aria-label={`Ouvrir la fiche ${description}`} onClick={() => p.surOuvrir(fiche)}>
                    Ouvrir la fiche
                  </button>
                  {p.peutEcrire && (
                    <button
                      type="button"
                      className="velmor-bouton"
                      aria-label={`Déplacer ${description} au…`}
                      data-testid={`deplacer-post-${String(fiche.id)}`}
                      onClick={() => p.surDemanderDeplacement(fiche)}
                    >
                      Déplacer au…
                    </button>
                  )}
                </div>
              </li>
            );
          })}
        </ul>
      )}
      <div className="velmor-dialogue-actions">
        <button type="button" className="velmor-bouton" onClick={p.surFermer}>
          Fermer
        </button>
      </div>
    </Dialogue>
  );
}

function FormulaireDeplacement(p: Proprietes & { fiche: Fiche }) {
  const champDate = p.module.champs.find((champ) => champ.cle === p.champs.date);
  const [date, setDate] = useState(String(p.fiche[p.champs.date] ?? ''));
  // A date that does not exist is refused here, under the field: the banner is behind the dialog.
  const [erreur, setErreur] = useState<string | undefined>();
  const [tentative, setTentative] = useState(0);
  const code = String(p.fiche[p.champs.code] ?? '').trim();
  const titre = `Déplacer ${code || 'la publication'} au…`;
  const envoyer = (evenement: FormEvent) => {
    evenement.preventDefault();
    if (p.enCours) return;
    const controle = validerDateFr(date);
    setTentative((numero) => numero + 1);
    setErreur(controle.valide ? undefined : (controle.erreur ?? MESSAGES_DATE.obligatoire));
    if (controle.valide) p.surDeplacer(p.fiche, date);
  };
  return (
    <Dialogue libelle={titre} surFermeture={p.surAnnulerDeplacement} testId="deplacement-post-calendrier" className="velmor-cal-panneau">
      <form onSubmit={envoyer}>
        <h2 className="velmor-dialogue-titre">{titre}</h2>
        <p>{descriptionPost(p.fiche, p.champs)}</p>
        {champDate && <ChampDate champ={champDate} valeur={date} surChangement={setDate} erreurSauvegarde={erreur} tentative={tentative} horloge={p.horloge} />}
        <div className="velmor-dialogue-actions">
          <button type="button" className="velmor-bouton" onClick={p.surAnnulerDeplacement}>
            Annuler
          </button>
          <button type="submit" className="velmor-bouton velmor-bouton-primaire" data-testid="confirmer-deplacement" disabled={p.enCours}>
            Déplacer
          </button>
        </div>
      </form>
    </Dialogue>
  );
}
