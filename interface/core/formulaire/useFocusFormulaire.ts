// Where the keyboard stands in the record form: on its first field when it opens (and when it starts
// afresh, which opens it anew), and on the first field in error after a refused save, so that the user
// reads the message and corrects the value without looking for it.

import { useEffect, useRef, type RefObject } from 'react';
import type { DefinitionModule } from '../catalogue/types';

/** The control that takes the typing in a field's case (a date field's text, not its calendar button). */
const SAISIE = 'input:not([type="hidden"]):not([tabindex="-1"]), select, textarea';

function saisieDuChamp(caseChamp: HTMLElement | undefined): HTMLInputElement | HTMLSelectElement | HTMLTextAreaElement | null {
  return caseChamp?.querySelector<HTMLInputElement | HTMLSelectElement | HTMLTextAreaElement>(SAISIE) ?? null;
}

/**
 * `cases` holds the case of each field by key; `erreurs` and `tentative` are the form's save-attempt
 * messages and counter (it grows at each refused save).
 */
export function useFocusFormulaire(
  module: DefinitionModule,
  cases: RefObject<Map<string, HTMLElement>>,
  erreurs: Readonly<Record<string, string>>,
  tentative: number,
): void {
  useEffect(() => {
    // The first field that takes typing: a computed field, read-only, is passed over.
    for (const champ of module.champs) {
      const saisie = saisieDuChamp(cases.current.get(champ.cle));
      if (saisie && !saisie.disabled && !('readOnly' in saisie && saisie.readOnly)) {
        saisie.focus();
        return;
      }
    }
    // Once, on opening: the form is mounted afresh for each opening.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, []);

  const derniereErreurs = useRef(erreurs);
  derniereErreurs.current = erreurs;
  useEffect(() => {
    if (tentative === 0) return;
    const enErreur = module.champs.find((champ) => derniereErreurs.current[champ.cle] !== undefined);
    if (enErreur) saisieDuChamp(cases.current.get(enErreur.cle))?.focus();
  }, [module, cases, tentative]);
}
