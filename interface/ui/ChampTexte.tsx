// The labelled field of every form: the name above the control, both inside one label, so that a click on
// the name reaches the control and a screen reader announces the name with it. The block's look comes
// from the classes velmor-champ (the block, its spacing and the control's height) and velmor-libelle (the name).

import type { InputHTMLAttributes, ReactNode, Ref } from 'react';

interface ProprietesLibelle {
  libelle: string;
  /** Classes added to the block: its share of a packed row, its place in a grid. */
  classe?: string;
}

/** Any control (a list, a text area) with its name above it. */
export function ChampLibelle({ libelle, classe, children }: ProprietesLibelle & { children: ReactNode }) {
  return (
    <label className={classe ? `velmor-champ ${classe}` : 'velmor-champ'}>
      <span className="velmor-libelle">{libelle}</span>
      {children}
    </label>
  );
}

type ProprietesEntree = InputHTMLAttributes<HTMLInputElement> & { ref?: Ref<HTMLInputElement> };

/** A one-line input with its name above it; every other property is the input's own (a text input unless `type` says otherwise). */
export function ChampTexte({ libelle, classe, type = 'text', ...entree }: ProprietesLibelle & ProprietesEntree) {
  return (
    <ChampLibelle libelle={libelle} classe={classe}>
      <input type={type} {...entree} />
    </ChampLibelle>
  );
}
