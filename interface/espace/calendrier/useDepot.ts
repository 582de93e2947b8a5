// A day as the place a dragged post is dropped on: it accepts only a post of this calendar (not a file
// or a text dragged in from elsewhere), shows that it would take it while the post hovers over it, and
// hands the post's id over on the drop.

import { useState, type DragEvent } from 'react';
import { TYPE_GLISSER_POST } from './PastillePost';

export interface Depot {
  survole: boolean;
  gestionnaires: {
    onDragOver(evenement: DragEvent): void;
    onDragLeave(evenement: DragEvent): void;
    onDrop(evenement: DragEvent): void;
  };
}

export function useDepot(actif: boolean, surDeposer: (id: string) => void): Depot {
  const [survole, setSurvole] = useState(false);
  const accepte = (evenement: DragEvent) => actif && [...(evenement.dataTransfer?.types ?? [])].includes(TYPE_GLISSER_POST);
  return {
    survole,
    gestionnaires: {
      onDragOver: (evenement) => {
        if (!accepte(evenement)) return;
        evenement.preventDefault(); // this is what lets the drop happen here
        evenement.dataTransfer.dropEffect = 'move';
        setSurvole(true);
      },
      onDragLeave: (evenement) => {
        // Leaving for one of the day's own posts is not leaving the day.
        if (evenement.relatedTarget instanceof Node && evenement.currentTarget.contains(evenement.relatedTarget)) return;
        setSurvole(false);
      },
      onDrop: (evenement) => {
        setSurvole(false);
        if (!accepte(evenement)) return;
        evenement.preventDefault();
        const id = evenement.dataTransfer.getData(TYPE_GLISSER_POST);
        if (id) surDeposer(id);
      },
    },
  };
}
