// The banner message's lifetime, on a controlled clock: on a screen whose successes are fleeting, a success
// leaves after its time, to the millisecond; a refusal or failure stays; a newer message is never cleared
// by an older one's timer. Elsewhere every message stays; a shared message is the same wherever it shows.

import { act, renderHook } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { creerMagasin } from '../magasin/magasin';
import { DUREE_MESSAGE_REUSSITE_MS, useMessage, type Annonce, type OptionsMessage } from './useMessage';

beforeEach(() => {
  vi.useFakeTimers();
});
afterEach(() => {
  vi.useRealTimers();
});

function monter(options: OptionsMessage = { reussiteEphemere: true }) {
  const { result } = renderHook(() => useMessage(options));
  return {
    texte: () => result.current.annonce?.texte ?? null,
    annonce: () => result.current.annonce,
    reussite: (texte: string) => act(() => result.current.annoncerReussite(texte)),
    echec: (texte: string) => act(() => result.current.annoncerEchec(texte)),
    effacer: () => act(() => result.current.effacer()),
    attendre: (ms: number) => act(() => vi.advanceTimersByTime(ms)),
  };
}

describe('banner message', () => {
  it('clears a success after its time, to the millisecond', () => {
    const message = monter();
    message.reussite('Enregistrement créé avec succès.');
    message.attendre(DUREE_MESSAGE_REUSSITE_MS - 1);
    expect(message.texte()).toBe('Enregistrement créé avec succès.');
    message.attendre(1);
    expect(message.texte()).toBeNull();
  });

  it('keeps a refusal or failure until it is cleared', () => {
    const message = monter();
    message.echec("Suppression refusée par l'appareil maître.");
    message.attendre(10 * DUREE_MESSAGE_REUSSITE_MS);
    expect(message.texte()).toBe("Suppression refusée par l'appareil maître.");
    message.effacer();
    expect(message.texte()).toBeNull();
  });

  it.each([
    ['a failure', (message: ReturnType<typeof monter>) => message.echec('Enregistrement non appliqué.'), 'Enregistrement non appliqué.'],
    ['the same success again', (message: ReturnType<typeof monter>) => message.reussite('Modifications enregistrées.'), 'Modifications enregistrées.'],
  ])("does not let a success's timer clear %s announced after it", (_, suivant, texte) => {
    const message = monter();
    message.reussite('Modifications enregistrées.');
    message.attendre(4000);
    suivant(message);
    message.attendre(DUREE_MESSAGE_REUSSITE_MS - 4000);
    expect(message.texte()).toBe(texte);
  });

  it('gives a success announced after another its own full time', () => {
    const message = monter();
    message.reussite('Enregistrement créé avec succès.');
    message.attendre(4000);
    message.reussite('2 élément(s) supprimé(s) définitivement.');
    message.attendre(DUREE_MESSAGE_REUSSITE_MS - 1);
    expect(message.texte()).toBe('2 élément(s) supprimé(s) définitivement.');
    message.attendre(1);
    expect(message.texte()).toBeNull();
  });

  it('keeps a success until it is cleared on a screen whose successes are not fleeting', () => {
    const message = monter({});
    message.reussite('Identité et préférences documentaires enregistrées.');
    message.attendre(10 * DUREE_MESSAGE_REUSSITE_MS);
    expect(message.texte()).toBe('Identité et préférences documentaires enregistrées.');
  });

  it('shows a shared message where it is written from elsewhere, and clears it there too', () => {
    const partage = creerMagasin<Annonce | null>(() => null);
    const ecran = monter({ magasin: partage });
    const dialogue = monter({ magasin: partage });
    const echec = "La résolution du conflit a échoué : la fiche n'a pas été modifiée.";
    dialogue.echec(echec);
    expect(ecran.annonce()).toEqual({ texte: echec, issue: 'echec' });
    ecran.effacer();
    expect(dialogue.annonce()).toBeNull();
    expect(partage.lire()).toBeNull();
  });
});
