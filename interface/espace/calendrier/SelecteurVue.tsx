// The switch between the list and the calendar's month or week: three buttons, the current one pressed.

import { VUES_CALENDRIER, type VueCalendrier } from './preferenceVue';

interface Proprietes {
  vue: VueCalendrier;
  surChoix(vue: VueCalendrier): void;
}

export function SelecteurVue({ vue, surChoix }: Proprietes) {
  return (
    <div className="velmor-cal-selecteur" role="group" aria-label="Affichage des publications">
      {VUES_CALENDRIER.map(({ vue: choix, libelle }) => (
        <button
          key={choix}
          type="button"
          className="velmor-bouton"
          aria-pressed={vue === choix}
          data-testid={`vue-calendrier-${choix}`}
          onClick={() => surChoix(choix)}
        >
          {libelle}
        </button>
      ))}
    </div>
  );
}
