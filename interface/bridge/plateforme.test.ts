import { afterEach, describe, expect, expectTypeOf, it, vi } from 'vitest';
import { appeler } from './appeler';
import { installerHote, retirerHote } from './hote.test-utils';

type Page = { velmorHote?: unknown };

/** The bridge modules as a page that has just loaded sees them: no platform chosen yet. */
async function pageNeuve() {
  vi.resetModules();
  return import('./index');
}

afterEach(() => {
  retirerHote();
  vi.restoreAllMocks();
});

describe('the platform, chosen once', () => {
  it('is the desktop one when the host has put its bridge on the page, and keeps calling that bridge', async () => {
    const invoquer = vi.fn(async () => '{"actif":false}');
    (globalThis as Page).velmorHote = { invoquer };
    const bridge = await pageNeuve();
    expect(bridge.plateforme().avecHote).toBe(true);

    // Whatever the page's scripts do to the global afterwards, the bridge taken at the choice answers.
    delete (globalThis as Page).velmorHote;
    expect(await bridge.appeler('etat_serveur_wifi')).toEqual({ ok: true, valeur: '{"actif":false}' });
    expect(invoquer).toHaveBeenCalledWith('etat_serveur_wifi', {});
    expect(bridge.plateforme().avecHote).toBe(true);
  });

  it.each([
    ['no bridge', undefined],
    ['a bridge without invoquer', {}],
    ['a bridge whose invoquer is no function', { invoquer: 'etat_serveur_wifi' }],
  ])('is the browser one with %s, and ignores a bridge put there later', async (_cas, pont) => {
    if (pont !== undefined) (globalThis as Page).velmorHote = pont;
    const bridge = await pageNeuve();
    expect(bridge.plateforme().avecHote).toBe(false);

    const invoquer = vi.fn(async () => null);
    (globalThis as Page).velmorHote = { invoquer };
    expect(await bridge.appeler('revoquer_session_wifi', { token: 'abc' })).toEqual({ ok: false, erreur: 'Hôte natif indisponible' });
    expect(invoquer).not.toHaveBeenCalled();
  });
});

describe('appeler', () => {
  it('hands the named arguments to the host as they are', async () => {
    const invoquer = vi.fn(async () => '/docs/VELMOR-auto-2026-03-01_09-15-00.json');
    installerHote({ invoquer });
    const reponse = await appeler('ecrire_sauvegarde_auto', { dossier: '', nomFichier: 'VELMOR-auto-2026-03-01_09-15-00.json', contenuBase64: 'e30=' });
    expect(invoquer).toHaveBeenCalledWith('ecrire_sauvegarde_auto', { dossier: '', nomFichier: 'VELMOR-auto-2026-03-01_09-15-00.json', contenuBase64: 'e30=' });
    expect(reponse).toEqual({ ok: true, valeur: '/docs/VELMOR-auto-2026-03-01_09-15-00.json' });
  });

  it.each([
    ['resolves with nothing', () => Promise.resolve(undefined as unknown as null), { ok: true, valeur: null }],
    ['rejects with an Error', () => Promise.reject(new Error('Argument manquant : token')), { ok: false, erreur: 'Argument manquant : token' }],
    ['rejects with a text', () => Promise.reject('Commande inconnue : x'), { ok: false, erreur: 'Commande inconnue : x' }],
    ['rejects with an object carrying a message', () => Promise.reject({ message: 'Réponse illisible' }), { ok: false, erreur: 'Réponse illisible' }],
    ['rejects with anything else', () => Promise.reject(42), { ok: false, erreur: '42' }],
    [
      'throws before returning a promise',
      () => {
        throw new Error('Arguments non transmissibles');
      },
      { ok: false, erreur: 'Arguments non transmissibles' },
    ],
  ])('never throws: a bridge that %s gives an answer', async (_cas, invoquer, attendu) => {
    installerHote({ invoquer });
    await expect(appeler('revoquer_session_wifi', { token: 'abc' })).resolves.toEqual(attendu);
  });

  it('is typed by the shared definitions', async () => {
    installerHote({ invoquer: async () => null });
    // Checked by the compiler: each line below would not compile without its directive.
    const appelsRefuses = () => [
      // @ts-expect-error a command the host does not have
      appeler('ouvrir_url', { url: 'https://wa.me/' }),
      // @ts-expect-error an argument under another name
      appeler('ouvrir_url_externe', { adresse: 'https://wa.me/' }),
      // @ts-expect-error an argument of another kind
      appeler('demarrer_serveur_wifi', { port: '47820', snapshotJson: '{}' }),
      // @ts-expect-error an argument missing
      appeler('enregistrer_fichier_local', { dossierApp: 'D', nomFichier: 'f.pdf', contenuBase64: 'QQ==' }),
      // @ts-expect-error arguments given to a command that takes none
      appeler('etat_serveur_wifi', { detail: true }),
      // @ts-expect-error no arguments given to a command that needs some
      appeler('maj_snapshot_wifi'),
    ];
    expect(appelsRefuses).toBeTypeOf('function');

    const cle = await appeler('lire_cle_sauvegarde_auto');
    if (cle.ok) expectTypeOf(cle.valeur).toEqualTypeOf<string | null>();
    const chemin = await appeler('dossier_sauvegardes_auto_defaut');
    if (chemin.ok) expectTypeOf(chemin.valeur).toEqualTypeOf<string>();
    const arret = await appeler('arreter_serveur_wifi');
    if (arret.ok) expectTypeOf(arret.valeur).toEqualTypeOf<null>();
  });
});
