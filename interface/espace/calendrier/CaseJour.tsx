// One day of the month grid or of the week: its number (a button that opens the day's panel, where every
// post can be opened or moved with the keyboard), its posts, "+N" when they do not all fit, today
// marked, and the drop of a dragged post. The compact form (the phone's month) draws the posts as their
// status marks only, and the whole day is the button.

import type { DefinitionModule, Fiche } from '../../core';
import type { JourGrille } from './grille';
import { PastillePost } from './PastillePost';
import { partageCase, tonStatut, type ChampsCalendrier } from './posts';
import { useDepot } from './useDepot';

interface Proprietes {
  module: DefinitionModule;
  champs: ChampsCalendrier;
  jour: JourGrille;
  posts: readonly Fiche[];
  aujourdhui: boolean;
  /** Lines of posts the day has room for; all of them when absent. */
  place?: number;
  compact?: boolean;
  detaille?: boolean;
  /** The day's heading, when it is not the day's number alone (the week's "lundi 16 novembre"). */
  intitule?: string;
  deplacable: boolean;
  surOuvrirJour(date: string): void;
  surOuvrir(fiche: Fiche): void;
  surDeposer(id: string, date: string): void;
}

function nombrePublications(nombre: number): string {
  return nombre === 0 ? 'aucune publication' : `${nombre} ${nombre === 1 ? 'publication' : 'publications'}`;
}

export function CaseJour(p: Proprietes) {
  const { jour, posts, compact = false } = p;
  const depot = useDepot(p.deplacable, (id) => p.surDeposer(id, jour.date));
  const { montres, autres } = partageCase(posts.length, compact ? 3 : (p.place ?? posts.length));
  const classes = ['velmor-cal-jour', jour.horsMois ? 'hors-mois' : '', p.aujourdhui ? 'aujourdhui' : '', depot.survole ? 'survol' : '']
    .filter(Boolean)
    .join(' ');
  const etiquette = `${jour.date}${p.aujourdhui ? " (aujourd'hui)" : ''} : ${nombrePublications(posts.length)}`;

  return (
    <div
      className={classes}
      data-date={jour.date}
      data-testid={`jour-calendrier-${jour.date}`}
      aria-current={p.aujourdhui ? 'date' : undefined}
      {...depot.gestionnaires}
    >
      <button type="button" className="velmor-cal-numero" aria-label={etiquette} title={etiquette} onClick={() => p.surOuvrirJour(jour.date)}>
        {p.intitule ?? jour.jour}
      </button>
      {compact ? (
        posts.length > 0 && (
          <span className="velmor-cal-marques" aria-hidden="true">
            {posts.slice(0, montres).map((fiche) => {
              const { ton, marque } = tonStatut(p.module, fiche[p.champs.statut]);
              return (
                <span key={String(fiche.id)} className={`velmor-cal-ton-${ton}`}>
                  {marque}
                </span>
              );
            })}
            {autres > 0 && <span>{`+${autres}`}</span>}
          </span>
        )
      ) : (
        <>
          {montres > 0 && (
            <ul className="velmor-cal-posts">
              {posts.slice(0, montres).map((fiche) => (
                <li key={String(fiche.id)}>
                  <PastillePost module={p.module} champs={p.champs} fiche={fiche} deplacable={p.deplacable} detaille={p.detaille} surOuvrir={p.surOuvrir} />
                </li>
              ))}
            </ul>
          )}
          {autres > 0 && (
            <button
              type="button"
              className="velmor-cal-plus"
              aria-label={`${autres} autres publications le ${jour.date}`}
              onClick={() => p.surOuvrirJour(jour.date)}
            >
              {`+${autres}`}
            </button>
          )}
        </>
      )}
    </div>
  );
}
