import { describe, expect, it } from 'vitest';
import { messageImpression } from './messageImpression';

describe('messageImpression', () => {
  it.each([
    [
      { ok: true, message: "Aperçu d'impression A4 envoyé vers l'imprimante." },
      'landscape',
      "Aperçu d'impression A4 envoyé vers l'imprimante. (Paysage (A4 horizontal))",
    ],
    [{ ok: true, message: '' }, 'portrait', 'Impression prête (Portrait (A4 vertical)).'],
    [{ ok: true }, 'landscape', 'Impression prête (Paysage (A4 horizontal)).'],
    [{ ok: false }, 'portrait', 'Impression impossible.'],
    [new Error('moteur PDF indisponible'), 'portrait', 'Erreur impression : moteur PDF indisponible'],
  ] as const)('%j in %s → %s', (resultat, orientation, attendu) => {
    expect(messageImpression(resultat, orientation)).toBe(attendu);
  });
});
