// The observable store as its users see it: the value, who is told and when, a starting value read at
// first use, and a listener that throws kept away from the others and from the writer.

import { act, renderHook } from '@testing-library/react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { creerMagasin, magasinDeModule } from './magasin';
import { oublierMagasinsDeModule } from './magasins.test-utils';
import { useMagasin } from './useMagasin';

afterEach(() => vi.restoreAllMocks());

describe('magasin', () => {
  it('tells its listeners each change with the new value, and only changes', () => {
    const magasin = creerMagasin(() => 'Serveur Wi-Fi arrêté');
    const vus: string[] = [];
    const desabonner = magasin.abonner((valeur) => vus.push(valeur));
    magasin.ecrire('Actif · http://192.168.1.20:47820');
    magasin.ecrire('Actif · http://192.168.1.20:47820');
    magasin.modifier((avant) => avant);
    magasin.modifier((avant) => avant.replace('20', '21'));
    desabonner();
    magasin.ecrire('Serveur Wi-Fi arrêté');
    expect(vus).toEqual(['Actif · http://192.168.1.20:47820', 'Actif · http://192.168.1.21:47820']);
    expect(magasin.lire()).toBe('Serveur Wi-Fi arrêté');
  });

  it('reads its starting value at first use, and again after a reset', () => {
    let lectures = 0;
    const magasin = creerMagasin(() => ({ lectures: ++lectures }));
    expect(lectures).toBe(0);
    const premiere = magasin.lire();
    expect(magasin.lire()).toBe(premiere);
    magasin.reinitialiser();
    expect(lectures).toBe(1);
    expect(magasin.lire()).toEqual({ lectures: 2 });
  });

  it('a written value replaces the starting value without reading it', () => {
    const depart = vi.fn(() => 0);
    const magasin = creerMagasin(depart);
    magasin.ecrire(3);
    expect(magasin.lire()).toBe(3);
    expect(depart).not.toHaveBeenCalled();
  });

  it('tells the listeners of a reset the starting value', () => {
    const magasin = creerMagasin<readonly string[]>(() => []);
    magasin.ecrire(['CON-2026-0001']);
    const vus: (readonly string[])[] = [];
    magasin.abonner((valeur) => vus.push(valeur));
    magasin.reinitialiser();
    expect(vus).toEqual([[]]);
  });

  it('keeps a throwing listener from the others and from the writer', () => {
    const console = vi.spyOn(globalThis.console, 'error').mockImplementation(() => undefined);
    const magasin = creerMagasin(() => 0);
    const vus: string[] = [];
    magasin.abonner(() => vus.push('avant'));
    magasin.abonner(() => {
      throw new Error('vue cassée');
    });
    magasin.abonner(() => vus.push('après'));
    expect(() => magasin.ecrire(1)).not.toThrow();
    expect(vus).toEqual(['avant', 'après']);
    expect(magasin.lire()).toBe(1);
    expect(console).toHaveBeenCalledWith(expect.any(String), expect.objectContaining({ message: 'vue cassée' }));
  });

  it('tells a listener added while a change is being told from the next change on', () => {
    const magasin = creerMagasin(() => 0);
    const vus: string[] = [];
    // Each round adds a listener: told within the same round, it would add another, without end.
    magasin.abonner((valeur) => {
      vus.push(`premier ${valeur}`);
      magasin.abonner((suivante) => vus.push(`ajouté ${suivante}`));
    });
    magasin.ecrire(1);
    expect(vus).toEqual(['premier 1']);
    magasin.ecrire(2);
    expect(vus).toEqual(['premier 1', 'premier 2', 'ajouté 2']);
  });
});

describe('module magasins', () => {
  it('all go back to their starting value in a fresh window', () => {
    const invitation = magasinDeModule<string | null>(() => null);
    const file = magasinDeModule<readonly string[]>(() => []);
    invitation.ecrire('482913');
    file.ecrire(['CON-2026-0001']);
    oublierMagasinsDeModule();
    expect([invitation.lire(), file.lire()]).toEqual([null, []]);
  });
});

describe('useMagasin', () => {
  it('renders again with each change', () => {
    const magasin = creerMagasin(() => 'Hors ligne (brouillons locaux actifs)');
    const { result } = renderHook(() => useMagasin(magasin));
    expect(result.current).toBe('Hors ligne (brouillons locaux actifs)');
    act(() => magasin.ecrire('Connecté au Wi-Fi équipe'));
    expect(result.current).toBe('Connecté au Wi-Fi équipe');
  });
});
