// Which sub-view the workspace shows, and what the shell is told about it. The view follows from what
// is open: a form wins over the sheet it was opened from, and with neither the list shows. The shell
// hears of every change of view with the title of its contextual bar, and of the form gaining or losing
// unsaved changes (it guards its own navigation with them).

import { useEffect, useRef, type RefObject } from 'react';
import type { DefinitionModule, Fiche, EtatFormulaire } from '../core';
import type { ProprietesEspace, VueEspace } from './contexte';
import { titreVue } from './textes';

export function vueAffichee(formulaire: EtatFormulaire | null, fiche: Fiche | null): VueEspace {
  if (formulaire) return 'formulaire';
  return fiche ? 'fiche' : 'liste';
}

/** `rappels` holds the shell's latest callbacks: they may change at every render. */
export function useSousVue(module: DefinitionModule, formulaire: EtatFormulaire | null, fiche: Fiche | null, rappels: RefObject<ProprietesEspace>): VueEspace {
  const vue = vueAffichee(formulaire, fiche);
  const edition = formulaire?.idEdition != null;
  useEffect(() => {
    rappels.current.onVueChange?.(vue, titreVue(module, vue, edition));
  }, [rappels, module, vue, edition]);

  const modifie = formulaire?.modifie === true;
  const modifieSignale = useRef(false);
  useEffect(() => {
    if (modifieSignale.current === modifie) return;
    modifieSignale.current = modifie;
    rappels.current.onDirtyChange?.(modifie);
  }, [rappels, modifie]);
  // Leaving the module with a dirty form: the shell must not keep guarding a form that is gone.
  useEffect(
    () => () => {
      if (modifieSignale.current) rappels.current.onDirtyChange?.(false);
    },
    [rappels],
  );

  return vue;
}
