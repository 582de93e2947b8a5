// A modal dialog of the interface: backdrop, labelled sheet, focus moved in on opening and given back on
// closing, Escape to close, Tab kept inside the sheet.

import { useEffect, useRef, type ReactNode } from 'react';
import '../styles/dialogues.css';

interface Proprietes {
  libelle: string;
  surFermeture(): void;
  testId?: string;
  className?: string;
  /** Further `data-` attributes of the sheet. */
  donnees?: Record<`data-${string}`, string>;
  children: ReactNode;
}

const FOCALISABLES = 'button:not([disabled]), [href], input:not([disabled]), select:not([disabled]), textarea:not([disabled]), [tabindex]:not([tabindex="-1"])';

export function Dialogue({ libelle, surFermeture, testId, className, donnees, children }: Proprietes) {
  const feuille = useRef<HTMLDivElement>(null);
  useEffect(() => {
    const precedent = document.activeElement as HTMLElement | null;
    const premier = feuille.current?.querySelector<HTMLElement>('[data-focus-initial]') ?? feuille.current?.querySelector<HTMLElement>(FOCALISABLES);
    premier?.focus();
    return () => {
      if (precedent && document.contains(precedent)) precedent.focus();
    };
  }, []);

  return (
    <div className="velmor-fond-dialogue" onMouseDown={(evenement) => evenement.target === evenement.currentTarget && surFermeture()}>
      <div
        ref={feuille}
        className={`velmor-dialogue ${className ?? ''}`}
        role="dialog"
        aria-modal="true"
        aria-label={libelle}
        data-testid={testId}
        {...donnees}
        onKeyDown={(evenement) => {
          if (evenement.key === 'Escape') {
            evenement.stopPropagation();
            surFermeture();
            return;
          }
          if (evenement.key !== 'Tab' || !feuille.current) return;
          const elements = [...feuille.current.querySelectorAll<HTMLElement>(FOCALISABLES)];
          if (elements.length === 0) return;
          const [premier, dernier] = [elements[0], elements[elements.length - 1]];
          if (evenement.shiftKey && document.activeElement === premier) {
            evenement.preventDefault();
            dernier.focus();
          } else if (!evenement.shiftKey && document.activeElement === dernier) {
            evenement.preventDefault();
            premier.focus();
          }
        }}
      >
        {children}
      </div>
    </div>
  );
}
