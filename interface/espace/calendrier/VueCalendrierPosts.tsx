// The month or week of the post calendar, drawn from the records the list would show (its search and
// status filter apply): navigation ("précédent", "suivant", "Aujourd'hui") with the French title, the
// status legend, then the month grid or the week. On the phone layout the month keeps its grid with the
// posts as status marks (a tap on a day opens its panel) and the week is a list of days, one under the
// other.

import { useMemo } from 'react';
import { type DefinitionModule, type Fiche, dateDuCalendrier, JOURS_SEMAINE } from '../../core';
import { CaseJour } from './CaseJour';
import { grilleMois, JOURS_LONGS, nomJour, semaineDe, titreMois, titreSemaine, type JourGrille } from './grille';
import { PanneauJour } from './PanneauJour';
import { legendeStatuts, postsParJour } from './posts';
import type { Calendrier } from './useCalendrier';
import '../../styles/calendrier-posts.css';

/** Lines of posts a day of the month grid has room for: the last one says "+N" when more are due. */
export const PLACE_CASE_MOIS = 3;

interface Proprietes {
  module: DefinitionModule;
  calendrier: Calendrier;
  /** The listed records: after the list's search and status filter. */
  fiches: readonly Fiche[];
  telephone: boolean;
  peutEcrire: boolean;
  horloge: () => Date;
  surOuvrir(fiche: Fiche): void;
}

export function VueCalendrierPosts({ module, calendrier, fiches, telephone, peutEcrire, horloge, surOuvrir }: Proprietes) {
  const { champs, vue, jour, aujourdhui } = calendrier;
  const { jours, sansDate } = useMemo(() => postsParJour(fiches, champs), [fiches, champs]);
  const parId = useMemo(() => new Map(fiches.map((fiche) => [String(fiche.id), fiche])), [fiches]);
  const dateAujourdhui = dateDuCalendrier(aujourdhui, aujourdhui.jour);
  const mois = vue === 'mois';
  const semaine = useMemo(() => semaineDe(jour), [jour]);
  const semaines = useMemo(() => grilleMois(jour.annee, jour.mois), [jour.annee, jour.mois]);
  const titre = mois ? titreMois(jour.annee, jour.mois) : titreSemaine(semaine);
  const unite = mois ? { precedent: 'Mois précédent', suivant: 'Mois suivant' } : { precedent: 'Semaine précédente', suivant: 'Semaine suivante' };

  const deposer = (id: string, date: string) => {
    const fiche = parId.get(id);
    if (fiche) void calendrier.deplacer(fiche, date);
  };
  const caseDe = (j: JourGrille, options: { place?: number; compact?: boolean; detaille?: boolean; intitule?: string }) => (
    <CaseJour
      key={j.date}
      module={module}
      champs={champs}
      jour={j}
      posts={jours.get(j.date) ?? []}
      aujourdhui={j.date === dateAujourdhui}
      deplacable={peutEcrire}
      surOuvrirJour={calendrier.ouvrirJour}
      surOuvrir={surOuvrir}
      surDeposer={deposer}
      {...options}
    />
  );

  return (
    <section
      className={`velmor-cal ${telephone ? 'telephone' : ''}`}
      aria-label={`Calendrier des publications — ${titre}`}
      data-testid={`calendrier-${module.id}`}
    >
      <div className="velmor-cal-navigation">
        <button type="button" className="velmor-bouton" aria-label={unite.precedent} title={unite.precedent} onClick={() => calendrier.avancer(-1)}>
          ‹
        </button>
        <h3 className="velmor-cal-titre" aria-live="polite" data-testid="titre-calendrier">
          {titre}
        </h3>
        <button type="button" className="velmor-bouton" aria-label={unite.suivant} title={unite.suivant} onClick={() => calendrier.avancer(1)}>
          ›
        </button>
        <button type="button" className="velmor-bouton" onClick={calendrier.revenirAujourdhui}>
          Aujourd'hui
        </button>
      </div>
      <ul className="velmor-cal-legende" aria-label="Légende des états">
        {legendeStatuts(module).map(({ statut, ton, marque }) => (
          <li key={statut} className={`velmor-cal-ton-${ton}`}>
            <span className="velmor-cal-marque" aria-hidden="true">
              {marque}
            </span>{' '}
            {statut}
          </li>
        ))}
      </ul>
      {sansDate > 0 && (
        <p className="velmor-cal-note" role="note">
          {sansDate === 1
            ? '1 publication sans date valide ne figure pas au calendrier (voir la liste).'
            : `${sansDate} publications sans date valide ne figurent pas au calendrier (voir la liste).`}
        </p>
      )}
      {mois ? (
        <table className={`velmor-cal-mois ${telephone ? 'compact' : ''}`} aria-label={titre}>
          <thead>
            <tr>
              {JOURS_SEMAINE.map((court, rang) => (
                <th key={court} scope="col" abbr={JOURS_LONGS[rang]}>
                  {telephone ? court : JOURS_LONGS[rang].slice(0, 3) + '.'}
                </th>
              ))}
            </tr>
          </thead>
          <tbody>
            {semaines.map((ligne) => (
              <tr key={ligne[0].date}>
                {ligne.map((j) => (
                  <td key={j.date} className={j.horsMois ? 'hors-mois' : undefined}>
                    {caseDe(j, { place: PLACE_CASE_MOIS, compact: telephone })}
                  </td>
                ))}
              </tr>
            ))}
          </tbody>
        </table>
      ) : (
        <ol className={`velmor-cal-semaine ${telephone ? 'liste' : ''}`} aria-label={titre}>
          {semaine.map((j) => (
            <li key={j.date}>{caseDe(j, { detaille: true, intitule: nomJour(j) })}</li>
          ))}
        </ol>
      )}
      {calendrier.jourOuvert && (
        <PanneauJour
          module={module}
          champs={champs}
          date={calendrier.jourOuvert}
          posts={jours.get(calendrier.jourOuvert) ?? []}
          peutEcrire={peutEcrire}
          aDeplacer={calendrier.aDeplacer}
          enCours={calendrier.enCours}
          horloge={horloge}
          surFermer={calendrier.fermerJour}
          surOuvrir={(fiche) => {
            calendrier.fermerJour();
            surOuvrir(fiche);
          }}
          surDemanderDeplacement={(fiche) => calendrier.demanderDeplacement(fiche, calendrier.jourOuvert ?? '')}
          surAnnulerDeplacement={calendrier.annulerDeplacement}
          surDeplacer={(fiche, date) => void calendrier.deplacer(fiche, date)}
        />
      )}
    </section>
  );
}
