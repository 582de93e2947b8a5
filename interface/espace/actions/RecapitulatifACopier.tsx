// The summary that WhatsApp could not receive, offered for copying: the text, read-only, and a "Copier le
// récapitulatif" button. The button writes the clipboard when the page may (a secure page, after a
// click); where it may not (a collaborator's browser over plain HTTP has no clipboard access) or the
// write is refused, it selects the text instead, so that Ctrl+C or the phone's own copy takes it.

import { useId, useRef, useState } from 'react';
import { ecrirePressePapiers } from '../../bridge';
import '../../styles/espace-whatsapp.css';

type Copie = 'copiee' | 'selectionnee';

const TEXTES_COPIE: Readonly<Record<Copie, string>> = {
  copiee: 'Récapitulatif copié : collez-le dans votre conversation WhatsApp.',
  selectionnee: 'Récapitulatif sélectionné : copiez-le (Ctrl+C) puis collez-le dans votre conversation WhatsApp.',
};

/** The most lines the text area shows before it scrolls. */
const LIGNES_MAX = 10;

export function RecapitulatifACopier({ texte }: { texte: string }) {
  const id = useId();
  const zone = useRef<HTMLTextAreaElement>(null);
  // What the last copy did, for the text it copied: a new summary starts without a note.
  const [copie, setCopie] = useState<{ texte: string; etat: Copie } | null>(null);

  const copier = async () => {
    if (await ecrirePressePapiers(texte)) {
      setCopie({ texte, etat: 'copiee' });
      return;
    }
    zone.current?.focus();
    zone.current?.select();
    setCopie({ texte, etat: 'selectionnee' });
  };
  const etat = copie?.texte === texte ? copie.etat : null;

  return (
    <div className="velmor-recapitulatif-a-copier" data-testid="recapitulatif-a-copier">
      <div className="velmor-champ">
        <label className="velmor-libelle" htmlFor={id}>
          Récapitulatif de la fiche
        </label>
        <textarea id={id} ref={zone} readOnly value={texte} rows={Math.min(LIGNES_MAX, texte.split('\n').length)} />
      </div>
      <div className="velmor-recapitulatif-actions">
        <button type="button" className="velmor-bouton velmor-bouton-primaire" onClick={() => void copier()}>
          Copier le récapitulatif
        </button>
        <span role="status">{etat ? TEXTES_COPIE[etat] : ''}</span>
      </div>
    </div>
  );
}
