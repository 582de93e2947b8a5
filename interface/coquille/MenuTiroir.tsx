// A drawer menu of the frame (module menu, "plus" menu): sections of entries, Escape and a click beside it
// close it, focus goes to its first entry on opening.

import { useEffect, useRef } from 'react';
import { Icone } from '../ui';

export interface EntreeTiroir {
  cle: string;
  libelle: string;
  icone: string;
  actif?: boolean;
  danger?: boolean;
  testId?: string;
  surChoix(): void;
}

export interface SectionTiroir {
  titre: string;
  entrees: EntreeTiroir[];
}

interface Proprietes {
  id: string;
  libelle: string;
  className: string;
  sections: SectionTiroir[];
  surFermeture(): void;
}

export function MenuTiroir({ id, libelle, className, sections, surFermeture }: Proprietes) {
  const tiroir = useRef<HTMLElement>(null);
  useEffect(() => {
    tiroir.current?.querySelector<HTMLElement>('button')?.focus();
    const surTouche = (evenement: KeyboardEvent) => {
      if (evenement.key === 'Escape') surFermeture();
    };
    document.addEventListener('keydown', surTouche);
    return () => document.removeEventListener('keydown', surTouche);
  }, [surFermeture]);

  return (
    <>
      <div className="velmor-tiroir-fond" aria-hidden="true" onMouseDown={surFermeture} />
      <nav ref={tiroir} id={id} className={`velmor-tiroir ${className}`} aria-label={libelle} data-testid={id}>
        {sections.map((section) => (
          <div key={section.titre} className="velmor-tiroir-section">
            <p className="velmor-tiroir-titre">{section.titre}</p>
            {section.entrees.map((entree) => (
              <button
                key={entree.cle}
                type="button"
                className={`velmor-tiroir-entree${entree.actif ? ' actif' : ''}${entree.danger ? ' danger' : ''}`}
                aria-current={entree.actif ? 'page' : undefined}
                data-testid={entree.testId}
                onClick={entree.surChoix}
              >
                <Icone nom={entree.icone} />
                <span>{entree.libelle}</span>
              </button>
            ))}
          </div>
        ))}
      </nav>
    </>
  );
}
