// A one-line title fitted into its box, refitted whenever the window is resized or turned.

import { useLayoutEffect, useRef, type ElementType } from 'react';
import { ajusterTaillePolice, effacerAjustement } from './ajusterTaillePolice';

interface Proprietes {
  texte: string;
  minPx: number;
  maxPx: number;
  /** When false the title keeps the style sheet's size. */
  ajuster?: boolean;
  balise?: ElementType;
  className?: string;
  'data-testid'?: string;
}

export function TitreAjuste({ texte, minPx, maxPx, ajuster = true, balise: Balise = 'span', className, ...autres }: Proprietes) {
  const reference = useRef<HTMLElement | null>(null);
  useLayoutEffect(() => {
    const element = reference.current;
    if (!element) return;
    if (!ajuster) {
      effacerAjustement(element);
      return;
    }
    const ajusterMaintenant = () => ajusterTaillePolice(element, { minPx, maxPx });
    ajusterMaintenant();
    window.addEventListener('resize', ajusterMaintenant);
    window.addEventListener('orientationchange', ajusterMaintenant);
    return () => {
      window.removeEventListener('resize', ajusterMaintenant);
      window.removeEventListener('orientationchange', ajusterMaintenant);
    };
  }, [texte, minPx, maxPx, ajuster]);
  return (
    <Balise ref={reference} className={['velmor-titre-ajuste', className].filter(Boolean).join(' ')} data-testid={autres['data-testid']}>
      {texte}
    </Balise>
  );
}
