// One post in a day of the calendar: its status mark (a circle that fills up from the idea to the
// published post, so the status reads without its colour), the platform's short label and the brand.
// A click or Enter opens the record sheet; a pointer may drag it to another day.

import type { DefinitionModule, Fiche } from '../../core';
import { useCibleFocus } from '../retourFocus';
import { abregerReseau, descriptionPost, tonStatut, type ChampsCalendrier } from './posts';

/** The kind of data a dragged post carries: its record id. */
export const TYPE_GLISSER_POST = 'application/x-velmor-post';

interface Proprietes {
  module: DefinitionModule;
  champs: ChampsCalendrier;
  fiche: Fiche;
  /** The writer's pointer may drag the post to another day. */
  deplacable: boolean;
  /** Week view: room for the status in words. */
  detaille?: boolean;
  surOuvrir(fiche: Fiche): void;
}

export function PastillePost({ module, champs, fiche, deplacable, detaille = false, surOuvrir }: Proprietes) {
  const id = String(fiche.id);
  const cible = useCibleFocus(`ouvrir:${id}`);
  const { ton, marque } = tonStatut(module, fiche[champs.statut]);
  const description = descriptionPost(fiche, champs);
  return (
    <button
      ref={cible}
      type="button"
      className={`velmor-cal-post velmor-cal-ton-${ton}`}
      title={description}
      aria-label={`Ouvrir la fiche ${description}`}
      data-testid={`post-calendrier-${id}`}
      draggable={deplacable}
      onDragStart={(evenement) => {
        evenement.dataTransfer.setData(TYPE_GLISSER_POST, id);
        evenement.dataTransfer.setData('text/plain', id);
        evenement.dataTransfer.effectAllowed = 'move';
      }}
      onClick={() => surOuvrir(fiche)}
    >
      <span className="velmor-cal-marque" aria-hidden="true">
        {marque}
      </span>{' '}
      {/* Spaces, not margins, between the parts: a narrow day wraps between words, never inside one. */}
      <span className="velmor-cal-reseau">{abregerReseau(fiche[champs.reseau])}</span>{' '}
      <span className="velmor-cal-nom">{String(fiche[champs.marque] ?? '')}</span>
      {detaille && (
        <>
          {' '}
          <span className="velmor-cal-statut">{String(fiche[champs.statut] ?? '')}</span>
        </>
      )}
    </button>
  );
}
