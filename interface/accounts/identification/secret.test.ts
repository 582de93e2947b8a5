import { afterEach, describe, expect, it, vi } from 'vitest';
import { deriverRepli, deriverWebCrypto, genererSelHex, hacherSecret, octetsDuHex } from './secret';

// Expected texts computed once with Python's hashlib.pbkdf2_hmac('sha256', secret.encode('utf-8'),
// bytes.fromhex(sel), iterations, 32).hex(), an implementation independent of both paths under test.
const vecteurs = [
  {
    secret: '123456',
    sel: '00112233445566778899aabbccddeeff',
    iterations: 600_000,
    attendu: 'b6579bd51794353d1c7e3ddad2e44147ca2e049455c4813a62acc57c100565ec',
  },
  {
    secret: '000000',
    sel: 'ffeeddccbbaa99887766554433221100',
    iterations: 600_000,
    attendu: '14614e6b8946b5c635c871818fe58f5a151729a2441d4665ac90f079f3bb3d58',
  },
  {
    secret: 'Mot2passe é€ 😀',
    sel: '0f1e2d3c4b5a69788796a5b4c3d2e1f0',
    iterations: 600_000,
    attendu: '42dfc08902de704fccc28b7b3f148d98aab003e2b48b3ec03b82b1dda2a02a33',
  },
  {
    secret: '  avec blancs  ',
    sel: 'a0a1a2a3a4a5a6a7a8a9aaabacadaeaf',
    iterations: 1000,
    attendu: '2ad1c212e0066bfd290940442574a0b7922d119e89e0eda0bafe41445fde8caa',
  },
  { secret: '123456', sel: '00112233445566778899aabbccddeeff', iterations: 1, attendu: '8ce64f45d2915e847722d0d9d37ad4e0306844ef0475b2eb43021b20a9842325' },
];

const octets = (texte: string) => new TextEncoder().encode(texte) as Uint8Array<ArrayBuffer>;
const subtleNatif = globalThis.crypto.subtle;

afterEach(() => {
  vi.unstubAllGlobals();
});

describe('hacherSecret: known answers of both derivation paths', () => {
  it.each(vecteurs)(
    'WebCrypto: "$secret" × $iterations',
    async ({ secret, sel, iterations, attendu }) => {
      expect(await deriverWebCrypto(subtleNatif, octets(secret), octetsDuHex(sel), iterations)).toBe(attendu);
    },
    30_000,
  );

  it.each(vecteurs)(
    'JavaScript fallback: "$secret" × $iterations',
    async ({ secret, sel, iterations, attendu }) => {
      expect(await deriverRepli(octets(secret), octetsDuHex(sel), iterations)).toBe(attendu);
    },
    60_000,
  );
});

describe('hacherSecret: choice of the path', () => {
  const [pin] = vecteurs;

  it('uses WebCrypto in a secure context, 600 000 iterations by default', async () => {
    const espion = vi.spyOn(subtleNatif, 'deriveBits');
    expect(await hacherSecret(pin.secret, pin.sel)).toBe(pin.attendu);
    expect(espion).toHaveBeenCalledOnce();
    expect((espion.mock.calls[0][0] as Pbkdf2Params).iterations).toBe(600_000);
    espion.mockRestore();
  }, 30_000);

  it('gives the same text without crypto.subtle (page served over plain HTTP)', async () => {
    vi.stubGlobal('crypto', { getRandomValues: globalThis.crypto.getRandomValues.bind(globalThis.crypto) });
    expect(globalThis.crypto.subtle).toBeUndefined();
    expect(await hacherSecret(pin.secret, pin.sel)).toBe(pin.attendu);
    expect(genererSelHex()).toMatch(/^[0-9a-f]{32}$/);
  }, 60_000);

  it('falls back when WebCrypto refuses the input', async () => {
    const refus = vi.spyOn(subtleNatif, 'importKey').mockRejectedValue(new DOMException('refusé', 'NotSupportedError'));
    expect(await hacherSecret('123456', pin.sel, 1)).toBe(vecteurs[4].attendu);
    refus.mockRestore();
  });
});

describe('salts', () => {
  it('are 32 lower-case hexadecimal characters and differ from draw to draw', () => {
    const sels = new Set(Array.from({ length: 20 }, genererSelHex));
    expect(sels.size).toBe(20);
    for (const sel of sels) expect(sel).toMatch(/^[0-9a-f]{32}$/);
  });

  it('change the hash; the same salt gives the same hash', async () => {
    const [a, b] = [genererSelHex(), genererSelHex()];
    const [h1, h2, h3] = await Promise.all([hacherSecret('482915', a, 1000), hacherSecret('482915', b, 1000), hacherSecret('482915', a, 1000)]);
    expect(h1).toMatch(/^[0-9a-f]{64}$/);
    expect(h2).toMatch(/^[0-9a-f]{64}$/);
    expect(h1).not.toBe(h2);
    expect(h3).toBe(h1);
  });

  it.each(['', 'abc', 'zz112233445566778899aabbccddeeff', null])('an unreadable salt %j is refused', async (sel) => {
    await expect(hacherSecret('123456', sel as string, 1)).rejects.toThrow();
  });
});
