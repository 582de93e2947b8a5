// Hooks of the list's display: the phone layout, the rows of the scrolled list that are drawn, and the
// scroll position given back when the list appears again.

import { useEffect, useLayoutEffect, useRef, useState, type RefObject } from 'react';
import { REQUETE_TELEPHONE } from '../../accounts';
import { plageVisible, type PlageLignes } from './fenetre';

/** Whether the window is a phone's (the accounts' layout rule), followed as the window changes; `force` fixes it. */
export function useTelephone(force?: boolean): boolean {
  const lire = () => {
    try {
      return window.matchMedia?.(REQUETE_TELEPHONE).matches ?? false;
    } catch {
      return false;
    }
  };
  const [telephone, setTelephone] = useState(lire);
  useEffect(() => {
    if (force !== undefined) return;
    let requete: MediaQueryList | undefined;
    try {
      requete = window.matchMedia?.(REQUETE_TELEPHONE);
    } catch {
      return;
    }
    if (!requete) return;
    const surChangement = () => setTelephone(requete.matches);
    requete.addEventListener('change', surChangement);
    return () => requete.removeEventListener('change', surChangement);
  }, [force]);
  return force ?? telephone;
}

/**
 * The rows of a list of `nombre` rows to draw, following the scroll and size of its container. The
 * first drawing already stands at `defilementInitial`, the position the list is given back: the rows the
 * user left (and the button that the focus returns to) are there as soon as the list shows.
 */
export function usePlageVisible(conteneur: RefObject<HTMLElement | null>, nombre: number, defilementInitial = 0, hauteurLignePx?: number): PlageLignes {
  const [vue, setVue] = useState({ haut: defilementInitial, hauteur: 0 });
  useEffect(() => {
    const element = conteneur.current;
    if (!element) return;
    let image = 0;
    const mesurer = () => {
      image = 0;
      setVue((avant) =>
        avant.haut === element.scrollTop && avant.hauteur === element.clientHeight ? avant : { haut: element.scrollTop, hauteur: element.clientHeight },
      );
    };
    // One measure per frame, however many scroll events arrive.
    const planifier = () => {
      if (image === 0) image = requestAnimationFrame(mesurer);
    };
    mesurer();
    element.addEventListener('scroll', planifier, { passive: true });
    window.addEventListener('resize', planifier);
    return () => {
      if (image !== 0) cancelAnimationFrame(image);
      element.removeEventListener('scroll', planifier);
      window.removeEventListener('resize', planifier);
    };
  }, [conteneur]);
  return plageVisible(vue.haut, vue.hauteur, nombre, hauteurLignePx);
}

/** Restores the scroll position once the list is in the page (before it is painted, so it does not jump). */
export function useDefilementInitial(conteneur: RefObject<HTMLElement | null>, defilement: number): void {
  const initial = useRef(defilement);
  useLayoutEffect(() => {
    if (conteneur.current) conteneur.current.scrollTop = initial.current;
  }, [conteneur]);
}
