// The interface's observable store: one value, the listeners told after each change, and a starting value
// read only when first needed (a store backed by the browser's storage reads it at first use, not when its
// module loads). Screens follow a magasin with `useMagasin`.
//
// Listeners run one after another on the writer's call stack. One that throws is the fault of the screen
// that registered it: the error goes to the console, and the other listeners and the writer carry on, so a
// broken view never leaves the others showing a value that is no longer the store's.

export interface Magasin<T> {
  /** The value as it stands: the same reference until a change. */
  lire(): T;
  /** Replaces the value; the same value again (by reference) changes nothing and tells no one. */
  ecrire(valeur: T): void;
  modifier(changement: (avant: T) => T): void;
  /** Calls `rappel` with the new value after every change; returns the unsubscription. */
  abonner(rappel: (valeur: T) => void): () => void;
  /** Back to the starting value, read again at next use; the listeners are told. */
  reinitialiser(): void;
}

const NON_LU: unique symbol = Symbol('non lu');

export function creerMagasin<T>(depart: () => T): Magasin<T> {
  let valeur: T | typeof NON_LU = NON_LU;
  const abonnes = new Set<(valeur: T) => void>();

  const lire = (): T => {
    if (valeur === NON_LU) valeur = depart();
    return valeur;
  };

  const prevenir = () => {
    // A copy: a listener that unsubscribes (or subscribes another) while being told changes the next round.
    for (const rappel of [...abonnes]) {
      try {
        rappel(lire());
      } catch (erreur) {
        console.error('Abonné d’un magasin en échec :', erreur);
      }
    }
  };

  const ecrire = (suivante: T) => {
    if (valeur !== NON_LU && Object.is(suivante, valeur)) return;
    valeur = suivante;
    prevenir();
  };

  return {
    lire,
    ecrire,
    modifier: (changement) => ecrire(changement(lire())),
    abonner(rappel) {
      abonnes.add(rappel);
      return () => {
        abonnes.delete(rappel);
      };
    },
    reinitialiser() {
      valeur = NON_LU;
      if (abonnes.size > 0) prevenir();
    },
  };
}

const deModule = new Set<Magasin<unknown>>();

/**
 * A magasin a module keeps for the life of the window (what a reload forgets). Each one is listed in
 * `magasinsDeModule`, so that a fresh window can be had without reloading.
 */
export function magasinDeModule<T>(depart: () => T): Magasin<T> {
  const magasin = creerMagasin(depart);
  deModule.add(magasin as Magasin<unknown>);
  return magasin;
}

/** Every magasin kept by a module, in the order the modules created them. */
export const magasinsDeModule: ReadonlySet<Magasin<unknown>> = deModule;
