import { act, cleanup, fireEvent, render, screen } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { hacherSecret } from '../../accounts/identification/secret';
import { EcranRejoindreEquipe } from './EcranRejoindreEquipe';
import type { ModeSecondaire } from './types';

// The derivation keeps its real code but runs 2 iterations here: the hashes sent are checked by computing
// them again the same way; one test runs the real 600 000-iteration derivation end to end. The mock also
// notes how many derivations ran at the same time.
const reel = vi.hoisted(() => ({
  hacherSecret: null as unknown as typeof import('../../accounts/identification/secret').hacherSecret,
  enCours: 0,
  auPlus: 0,
}));
vi.mock('../../accounts/identification/secret', async (original) => {
  const module = await original<typeof import('../../accounts/identification/secret')>();
  reel.hacherSecret = module.hacherSecret;
  return {
    ...module,
    hacherSecret: vi.fn(async (secret: string, sel: string) => {
      reel.auPlus = Math.max(reel.auPlus, ++reel.enCours);
      try {
        return await module.hacherSecret(secret, sel, 2);
      } finally {
        reel.enCours--;
      }
    }),
  };
});
const hacherRapide = (secret: string, sel: string) => reel.hacherSecret(secret, sel, 2);

const SEL = '00112233445566778899aabbccddeeff';
const COMPTE = { id: 'c-1', identifiant: 'jean', nom_complet: 'Jean Mbemba', role: 'operateur', actif: true, premier_acces: false };
const STRUCTURE = { nomOrganisme: 'Agence Likouala' };

type Reponse = Response | 'reseau' | Promise<Response>;
interface Appel {
  chemin: string;
  methode: string;
  corps: Record<string, unknown> | undefined;
  url: URL;
}

function json(statut: number, corps: object): Response {
  return new Response(JSON.stringify(corps), { status: statut, headers: { 'Content-Type': 'application/json' } });
}

/** A fetch answering from a table of paths, recording every call; "reseau" is a network failure. */
function fauxServeur(routes: Record<string, (appel: Appel) => Reponse>) {
  const appels: Appel[] = [];
  const f = async (entree: RequestInfo | URL, init?: RequestInit) => {
    const url = new URL(String(entree), 'http://velmor.test');
    const appel = { chemin: url.pathname, methode: init?.method ?? 'GET', corps: init?.body ? JSON.parse(String(init.body)) : undefined, url };
    appels.push(appel);
    const reponse = await routes[url.pathname]?.(appel);
    if (!reponse || reponse === 'reseau') throw new TypeError('Failed to fetch');
    return reponse;
  };
  return { f: f as typeof fetch, appels, chemins: () => appels.map((a) => a.chemin) };
}

const invitationAcceptee =
  (premierAcces: boolean, aMotDePasse = true, nom: string | null = 'Jean Mbemba') =>
  () =>
    json(200, {
      ok: true,
      identifiant: 'jean',
      ...(nom === null ? {} : { nom_complet: nom }),
      role: 'operateur',
      premier_acces: premierAcces,
      a_mot_de_passe: aMotDePasse,
      sel_hex: SEL,
    });
const selTrouve =
  (premierAcces: boolean, aMotDePasse = true) =>
  () =>
    json(200, { ok: true, sel_hex: SEL, a_mot_de_passe: aMotDePasse, premier_acces: premierAcces });
const connexionAcceptee = () => json(200, { ok: true, token: 'a'.repeat(64), compte: COMPTE, structure: STRUCTURE, revision: 4 });

function afficher(serveur: ReturnType<typeof fauxServeur>, mode: Partial<ModeSecondaire> = {}, messageInitial = '') {
  const surConnecte = vi.fn();
  render(
    <EcranRejoindreEquipe
      mode={{ estSecondaire: true, inviteParam: '', ...mode }}
      messageInitial={messageInitial}
      surConnecte={surConnecte}
      fetch={serveur.f}
    />,
  );
  return { surConnecte, utilisateur: userEvent.setup() };
}

const champ = (id: string) => screen.getByTestId(id) as HTMLInputElement;
const erreur = () => screen.getByTestId('erreur-rejoindre').textContent;
const info = () => screen.getByTestId('info-rejoindre').textContent;
const titre = () => screen.getByRole('heading', { level: 1 }).textContent;
const remplir = (valeurs: Record<string, string>) => {
  for (const [id, valeur] of Object.entries(valeurs)) fireEvent.change(champ(id), { target: { value: valeur } });
};

async function rejoindre(utilisateur: ReturnType<typeof userEvent.setup>, code = '123456') {
  await utilisateur.clear(champ('wifi-input-code'));
  await utilisateur.type(champ('wifi-input-code'), code);
  await utilisateur.click(screen.getByTestId('btn-verifier-invitation-wifi'));
  await vi.waitFor(() => expect(screen.queryByTestId('form-connexion-collaborateur')).not.toBeNull());
}

function corpsConnexion(serveur: ReturnType<typeof fauxServeur>) {
  const appel = serveur.appels.find((a) => a.chemin === '/api/wifi/login');
  if (!appel?.corps) throw new Error('aucune connexion envoyée');
  return appel.corps as Record<string, string>;
}

beforeEach(() => {
  vi.mocked(hacherSecret).mockClear();
  reel.auPlus = 0;
});
afterEach(() => {
  cleanup();
  sessionStorage.clear();
});

describe('EcranRejoindreEquipe: opening', () => {
  it.each([
    ['123456', '123456'],
    [' 12a34-5678 ', '123456'],
    ['', ''],
  ])('prefills the code from the invite parameter "%s" as "%s"', (inviteParam, attendu) => {
    afficher(fauxServeur({}), { inviteParam });
    expect(champ('wifi-input-code').value).toBe(attendu);
  });

  it('shows the invitation tab with the network line and the reason handed over', () => {
    afficher(fauxServeur({}), { structure_nom: 'Agence Likouala' }, "Vous avez été déconnecté de l'équipe.");
    expect(titre()).toBe("Rejoindre l'équipe");
    expect(screen.getByText('VELMOR Studio CM Pro · Agence Likouala')).toBeTruthy();
    expect(screen.getByTestId('onglet-rejoindre-invite').getAttribute('aria-pressed')).toBe('true');
    expect(screen.getByTestId('onglet-connexion-directe').getAttribute('aria-pressed')).toBe('false');
    expect(screen.getByRole('alert').textContent).toBe("Vous avez été déconnecté de l'équipe.");
    cleanup();
    afficher(fauxServeur({}));
    expect(screen.getByText("VELMOR Studio CM Pro · Réseau Wi-Fi local de l'équipe")).toBeTruthy();
  });

  it('shows a reason handed over after it opened, and clears it when a tab is chosen', async () => {
    const mode = { estSecondaire: true, inviteParam: '' };
    const { rerender } = render(<EcranRejoindreEquipe mode={mode} messageInitial="" surConnecte={vi.fn()} />);
    expect(erreur()).toBe('');
    rerender(<EcranRejoindreEquipe mode={mode} messageInitial="Votre session a été révoquée ou a expiré." surConnecte={vi.fn()} />);
    expect(erreur()).toBe('Votre session a été révoquée ou a expiré.');
    await userEvent.setup().click(screen.getByTestId('onglet-rejoindre-invite'));
    expect(erreur()).toBe('');
  });

  it('keeps digits only in the code and PIN fields, six at most', async () => {
    const { utilisateur } = afficher(fauxServeur({}));
    await utilisateur.type(champ('wifi-input-code'), '12a3 4567');
    expect(champ('wifi-input-code').value).toBe('123456');
    await utilisateur.click(screen.getByTestId('onglet-connexion-directe'));
    await utilisateur.type(champ('wifi-login-pin'), '9x8 7-6543');
    expect(champ('wifi-login-pin').value).toBe('987654');
  });
});

describe('EcranRejoindreEquipe: joining with a code', () => {
  it.each([
    [true, 'Jean Mbemba', 'Invitation validée pour Jean Mbemba. Connectez-vous et personnalisez immédiatement votre mot de passe et votre PIN.'],
    [false, 'Jean Mbemba', 'Invitation validée pour Jean Mbemba. Saisissez vos identifiants.'],
    [false, null, 'Invitation validée pour jean. Saisissez vos identifiants.'],
  ])('first access %s, name %s: switches to the sign-in tab with its information', async (premierAcces, nom, texte) => {
    const serveur = fauxServeur({ '/api/wifi/rejoindre': invitationAcceptee(premierAcces, true, nom) });
    const { utilisateur } = afficher(serveur, { inviteParam: '123456' });
    await utilisateur.click(screen.getByTestId('btn-verifier-invitation-wifi'));
    await vi.waitFor(() => expect(titre()).toBe('Connexion collaborateur'));
    expect(info()).toBe(texte);
    expect(erreur()).toBe('');
    expect(serveur.appels).toMatchObject([{ chemin: '/api/wifi/rejoindre', methode: 'POST', corps: { code: '123456' } }]);
    expect(screen.getByTestId('onglet-connexion-directe').getAttribute('aria-pressed')).toBe('true');
    expect(screen.getByText(nom ?? 'jean').tagName).toBe('STRONG');
    expect(champ('wifi-login-identifiant').value).toBe('jean');
    expect(champ('wifi-login-identifiant').readOnly).toBe(true);
    expect(document.activeElement).toBe(champ('wifi-login-mdp'));
    expect(screen.queryByTestId('bloc-personnalisation-premier-acces') !== null).toBe(premierAcces);
    expect(screen.getByLabelText(premierAcces ? 'Mot de passe initial (remis par le Propriétaire) *' : 'Mot de passe personnel *')).toBe(
      champ('wifi-login-mdp'),
    );
    expect(screen.getByLabelText(premierAcces ? 'Code PIN initial à 6 chiffres *' : 'Code PIN personnel à 6 chiffres *')).toBe(champ('wifi-login-pin'));
    expect(screen.getByTestId('btn-connexion-collaborateur-wifi').textContent).toBe(
      premierAcces ? "Enregistrer mes accès et ouvrir l'application" : "Se connecter à l'équipe",
    );
  });

  it.each<[string, string, () => Reponse, string]>([
    ['a code of five digits', '12345', () => connexionAcceptee(), "Saisissez le code d'invitation à 6 chiffres fourni par le Propriétaire."],
    ['a used invitation', '123456', () => json(400, { ok: false, erreur: 'Cette invitation a déjà été utilisée.' }), 'Cette invitation a déjà été utilisée.'],
    ['an answer without salt', '123456', () => json(200, { ok: true, identifiant: 'jean' }), "Code d'invitation refusé par l'appareil maître."],
    ['an answer that is not JSON', '123456', () => new Response('<html></html>', { status: 502 }), "Code d'invitation refusé par l'appareil maître."],
    ['no network', '123456', () => 'reseau', "Impossible de joindre l'appareil maître sur le réseau Wi-Fi local."],
  ])('refuses %s with its message and stays on the tab', async (_cas, code, reponse, message) => {
    const serveur = fauxServeur({ '/api/wifi/rejoindre': reponse });
    const { utilisateur } = afficher(serveur);
    await utilisateur.type(champ('wifi-input-code'), code);
    await utilisateur.click(screen.getByTestId('btn-verifier-invitation-wifi'));
    await vi.waitFor(() => expect(erreur()).toBe(message));
    expect(titre()).toBe("Rejoindre l'équipe");
    expect(serveur.appels.length > 0).toBe(code.length === 6);
  });

  it('shows the busy text and takes no second join while the first is answered', async () => {
    let repondre!: (r: Response) => void;
    const serveur = fauxServeur({ '/api/wifi/rejoindre': () => new Promise<Response>((r) => (repondre = r)) });
    const { utilisateur } = afficher(serveur, { inviteParam: '123456' });
    await utilisateur.click(screen.getByTestId('btn-verifier-invitation-wifi'));
    const bouton = screen.getByTestId('btn-verifier-invitation-wifi') as HTMLButtonElement;
    expect(bouton.textContent).toBe('Vérification en cours...');
    expect(bouton.disabled).toBe(true);
    bouton.form!.requestSubmit();
    expect(serveur.chemins()).toEqual(['/api/wifi/rejoindre']);
    await act(async () => repondre(json(404, { ok: false, erreur: "Code d'invitation introuvable sur l'appareil maître." })));
    expect(erreur()).toBe("Code d'invitation introuvable sur l'appareil maître.");
    expect(bouton.textContent).toBe("Valider le code d'invitation");
  });
});

describe('EcranRejoindreEquipe: signing in', () => {
  it('after a join: presents the code and the new credentials under a new salt, then hands over the session', async () => {
    const serveur = fauxServeur({ '/api/wifi/rejoindre': invitationAcceptee(true), '/api/wifi/login': connexionAcceptee });
    const { surConnecte, utilisateur } = afficher(serveur, { inviteParam: '654321' });
    await rejoindre(utilisateur, '654321');
    remplir({
      'wifi-login-mdp': 'initial1',
      'wifi-login-pin': '111111',
      'wifi-new-mdp': 'Perso é 2026',
      'wifi-new-mdp-confirm': 'Perso é 2026',
      'wifi-new-pin': '482915',
      'wifi-new-pin-confirm': '482915',
    });
    await utilisateur.click(screen.getByTestId('btn-connexion-collaborateur-wifi'));
    await vi.waitFor(() => expect(surConnecte).toHaveBeenCalledWith('a'.repeat(64), COMPTE, STRUCTURE));

    expect(serveur.chemins()).toEqual(['/api/wifi/rejoindre', '/api/wifi/login']);
    const corps = corpsConnexion(serveur);
    expect(corps.nouveau_sel_hex).toMatch(/^[0-9a-f]{32}$/);
    expect(corps.nouveau_sel_hex).not.toBe(SEL);
    expect(corps).toEqual({
      identifiant: 'jean',
      pin_hash_hex: await hacherRapide('111111', SEL),
      mot_de_passe_hash_hex: await hacherRapide('initial1', SEL),
      code_invite: '654321',
      nouveau_sel_hex: corps.nouveau_sel_hex,
      nouveau_pin_hash_hex: await hacherRapide('482915', corps.nouveau_sel_hex),
      nouveau_mdp_hash_hex: await hacherRapide('Perso é 2026', corps.nouveau_sel_hex),
      device_label: expect.any(String),
    });
    // Four derivations, one after another.
    expect(hacherSecret).toHaveBeenCalledTimes(4);
    expect(reel.auPlus).toBe(1);
  });

  it('a direct sign-in looks the salt up, then signs in with the identifier as the server matches it', async () => {
    const serveur = fauxServeur({ '/api/wifi/salt': selTrouve(false), '/api/wifi/login': connexionAcceptee });
    const { surConnecte, utilisateur } = afficher(serveur);
    await utilisateur.click(screen.getByTestId('onglet-connexion-directe'));
    expect(titre()).toBe('Connexion collaborateur');
    remplir({ 'wifi-login-identifiant': '  Jean ', 'wifi-login-mdp': 'secret99', 'wifi-login-pin': '246810' });
    await utilisateur.click(screen.getByTestId('btn-connexion-collaborateur-wifi'));
    await vi.waitFor(() => expect(surConnecte).toHaveBeenCalledOnce());
    expect(serveur.appels[0].url.searchParams.get('identifiant')).toBe('jean');
    expect(corpsConnexion(serveur)).toMatchObject({
      identifiant: 'jean',
      pin_hash_hex: await hacherRapide('246810', SEL),
      mot_de_passe_hash_hex: await hacherRapide('secret99', SEL),
      code_invite: '',
      nouveau_sel_hex: '',
      nouveau_pin_hash_hex: '',
      nouveau_mdp_hash_hex: '',
    });
  });

  it('a first access found by the lookup asks for the new credentials before sending anything else', async () => {
    const serveur = fauxServeur({ '/api/wifi/salt': selTrouve(true), '/api/wifi/login': connexionAcceptee });
    const { surConnecte, utilisateur } = afficher(serveur);
    await utilisateur.click(screen.getByTestId('onglet-connexion-directe'));
    expect(screen.queryByTestId('bloc-personnalisation-premier-acces')).toBeNull();
    remplir({ 'wifi-login-identifiant': 'jean', 'wifi-login-mdp': 'initial1', 'wifi-login-pin': '111111' });
    await utilisateur.click(screen.getByTestId('btn-connexion-collaborateur-wifi'));
    await vi.waitFor(() =>
      expect(erreur()).toBe('Premier accès détecté : définissez votre nouveau mot de passe personnel et votre nouveau PIN à 6 chiffres ci-dessous.'),
    );
    expect(serveur.chemins()).toEqual(['/api/wifi/salt']);
    expect(screen.getByTestId('bloc-personnalisation-premier-acces')).toBeTruthy();
    expect(screen.getByText('Premier accès — Personnalisation obligatoire')).toBeTruthy();

    remplir({ 'wifi-new-mdp': 'nouveau1', 'wifi-new-mdp-confirm': 'nouveau1', 'wifi-new-pin': '222222', 'wifi-new-pin-confirm': '222222' });
    await utilisateur.click(screen.getByTestId('btn-connexion-collaborateur-wifi'));
    await vi.waitFor(() => expect(surConnecte).toHaveBeenCalledOnce());
    expect(serveur.chemins()).toEqual(['/api/wifi/salt', '/api/wifi/login']);
    const corps = corpsConnexion(serveur);
    expect(corps.nouveau_pin_hash_hex).toBe(await hacherRapide('222222', corps.nouveau_sel_hex));
    expect(corps.nouveau_mdp_hash_hex).toBe(await hacherRapide('nouveau1', corps.nouveau_sel_hex));
  });

  it('an account without a password signs in with its PIN alone and sets a password on its first access', async () => {
    const serveur = fauxServeur({ '/api/wifi/rejoindre': invitationAcceptee(true, false), '/api/wifi/login': connexionAcceptee });
    const { surConnecte, utilisateur } = afficher(serveur);
    await rejoindre(utilisateur);
    expect(screen.queryByTestId('wifi-login-mdp')).toBeNull();
    expect(document.activeElement).toBe(champ('wifi-login-pin'));
    remplir({
      'wifi-login-pin': '111111',
      'wifi-new-mdp': 'nouveau1',
      'wifi-new-mdp-confirm': 'nouveau1',
      'wifi-new-pin': '222222',
      'wifi-new-pin-confirm': '222222',
    });
    await utilisateur.click(screen.getByTestId('btn-connexion-collaborateur-wifi'));
    await vi.waitFor(() => expect(surConnecte).toHaveBeenCalledOnce());
    const corps = corpsConnexion(serveur);
    expect(corps.mot_de_passe_hash_hex).toBe('');
    expect(corps.nouveau_mdp_hash_hex).toBe(await hacherRapide('nouveau1', corps.nouveau_sel_hex));
  });

  it('the direct tab forgets the invitation: editable identifier, assumed password, salt asked again, no code', async () => {
    const serveur = fauxServeur({ '/api/wifi/rejoindre': invitationAcceptee(true), '/api/wifi/salt': selTrouve(false), '/api/wifi/login': connexionAcceptee });
    const { surConnecte, utilisateur } = afficher(serveur);
    await rejoindre(utilisateur);
    await utilisateur.click(screen.getByTestId('btn-connexion-collaborateur-wifi'));
    expect(erreur()).not.toBe('');
    await utilisateur.click(screen.getByTestId('onglet-connexion-directe'));
    expect(erreur()).toBe('');
    expect(champ('wifi-login-identifiant').readOnly).toBe(false);
    expect(screen.queryByTestId('bloc-personnalisation-premier-acces')).toBeNull();
    expect(screen.getByLabelText('Mot de passe personnel *')).toBe(champ('wifi-login-mdp'));
    expect(screen.queryByText('Jean Mbemba')).toBeNull();
    remplir({ 'wifi-login-mdp': 'perso123', 'wifi-login-pin': '222222' });
    await utilisateur.click(screen.getByTestId('btn-connexion-collaborateur-wifi'));
    await vi.waitFor(() => expect(surConnecte).toHaveBeenCalledOnce());
    expect(serveur.chemins()).toEqual(['/api/wifi/rejoindre', '/api/wifi/salt', '/api/wifi/login']);
    expect(corpsConnexion(serveur).code_invite).toBe('');
  });

  it('editing the identifier forgets the salt of the previous one', async () => {
    const serveur = fauxServeur({ '/api/wifi/salt': selTrouve(false), '/api/wifi/login': () => json(401, { ok: false, erreur: 'Code PIN incorrect.' }) });
    const { utilisateur } = afficher(serveur);
    await utilisateur.click(screen.getByTestId('onglet-connexion-directe'));
    remplir({ 'wifi-login-identifiant': 'jean', 'wifi-login-mdp': 'perso123', 'wifi-login-pin': '222222' });
    await utilisateur.click(screen.getByTestId('btn-connexion-collaborateur-wifi'));
    await vi.waitFor(() => expect(erreur()).toBe('Code PIN incorrect.'));
    await utilisateur.click(screen.getByTestId('btn-connexion-collaborateur-wifi'));
    await vi.waitFor(() => expect(serveur.chemins()).toEqual(['/api/wifi/salt', '/api/wifi/login', '/api/wifi/login']));
    remplir({ 'wifi-login-identifiant': 'paul' });
    await utilisateur.click(screen.getByTestId('btn-connexion-collaborateur-wifi'));
    await vi.waitFor(() => expect(serveur.chemins()).toHaveLength(5));
    expect(serveur.appels[3].url.searchParams.get('identifiant')).toBe('paul');
  });

  it.each<[string, Record<string, () => Reponse>, string]>([
    [
      'an unknown identifier',
      { '/api/wifi/salt': () => json(404, { ok: false, erreur: "Identifiant collaborateur introuvable sur l'appareil maître." }) },
      "Identifiant collaborateur introuvable sur l'appareil maître.",
    ],
    ['a lookup without salt', { '/api/wifi/salt': () => json(200, { ok: true }) }, "Compte collaborateur introuvable sur l'appareil maître."],
    ['a lookup without network', { '/api/wifi/salt': () => 'reseau' }, "Erreur de communication avec l'appareil maître sur le Wi-Fi local."],
    [
      'a salt that is not hexadecimal',
      { '/api/wifi/salt': () => json(200, { ok: true, sel_hex: 'zz', a_mot_de_passe: true }) },
      "Erreur de communication avec l'appareil maître sur le Wi-Fi local.",
    ],
    [
      'a wrong password',
      { '/api/wifi/salt': selTrouve(false), '/api/wifi/login': () => json(401, { ok: false, erreur: 'Mot de passe incorrect.' }) },
      'Mot de passe incorrect.',
    ],
    [
      'an answer without token',
      { '/api/wifi/salt': selTrouve(false), '/api/wifi/login': () => json(200, { ok: true, compte: COMPTE }) },
      "Connexion refusée par l'appareil maître.",
    ],
    [
      'a sign-in without network',
      { '/api/wifi/salt': selTrouve(false), '/api/wifi/login': () => 'reseau' },
      "Erreur de communication avec l'appareil maître sur le Wi-Fi local.",
    ],
  ])('refuses %s with its message', async (_cas, routes, message) => {
    const { surConnecte, utilisateur } = afficher(fauxServeur(routes));
    await utilisateur.click(screen.getByTestId('onglet-connexion-directe'));
    remplir({ 'wifi-login-identifiant': 'jean', 'wifi-login-mdp': 'perso123', 'wifi-login-pin': '222222' });
    await utilisateur.click(screen.getByTestId('btn-connexion-collaborateur-wifi'));
    await vi.waitFor(() => expect(erreur()).toBe(message));
    expect(surConnecte).not.toHaveBeenCalled();
    expect(sessionStorage.getItem('velmor-wifi-secondary-token')).toBeNull();
  });

  it('shows the busy text the whole time and takes no second sign-in', async () => {
    const serveur = fauxServeur({ '/api/wifi/salt': selTrouve(false), '/api/wifi/login': connexionAcceptee });
    let terminer!: (hash: string) => void;
    vi.mocked(hacherSecret).mockImplementationOnce(() => new Promise((r) => (terminer = r)));
    const { surConnecte, utilisateur } = afficher(serveur);
    await utilisateur.click(screen.getByTestId('onglet-connexion-directe'));
    remplir({ 'wifi-login-identifiant': 'jean', 'wifi-login-mdp': 'perso123', 'wifi-login-pin': '222222' });
    await utilisateur.click(screen.getByTestId('btn-connexion-collaborateur-wifi'));
    await vi.waitFor(() => expect(hacherSecret).toHaveBeenCalledOnce());
    const bouton = screen.getByTestId('btn-connexion-collaborateur-wifi') as HTMLButtonElement;
    expect(bouton.textContent).toBe('Authentification sécurisée...');
    expect(bouton.disabled).toBe(true);
    expect((screen.getByTestId('onglet-rejoindre-invite') as HTMLButtonElement).disabled).toBe(true);
    bouton.form!.requestSubmit();
    await act(async () => terminer('0'.repeat(64)));
    await vi.waitFor(() => expect(surConnecte).toHaveBeenCalledOnce());
    expect(serveur.chemins()).toEqual(['/api/wifi/salt', '/api/wifi/login']);
  });

  it('hashes the new PIN with the real derivation under the new salt', async () => {
    const rapide = vi.mocked(hacherSecret).getMockImplementation()!;
    vi.mocked(hacherSecret).mockImplementation(reel.hacherSecret);
    try {
      const serveur = fauxServeur({ '/api/wifi/rejoindre': invitationAcceptee(true), '/api/wifi/login': connexionAcceptee });
      const { surConnecte, utilisateur } = afficher(serveur);
      await rejoindre(utilisateur);
      remplir({
        'wifi-login-mdp': 'initial1',
        'wifi-login-pin': '111111',
        'wifi-new-mdp': 'nouveau1',
        'wifi-new-mdp-confirm': 'nouveau1',
        'wifi-new-pin': '222222',
        'wifi-new-pin-confirm': '222222',
      });
      await utilisateur.click(screen.getByTestId('btn-connexion-collaborateur-wifi'));
      await vi.waitFor(() => expect(surConnecte).toHaveBeenCalledOnce(), { timeout: 30_000 });
      const corps = corpsConnexion(serveur);
      expect(corps.nouveau_pin_hash_hex).toBe(await reel.hacherSecret('222222', corps.nouveau_sel_hex));
    } finally {
      vi.mocked(hacherSecret).mockImplementation(rapide);
    }
  }, 60_000);
});

describe('EcranRejoindreEquipe: checks before anything is sent', () => {
  const VALIDE = {
    'wifi-login-mdp': 'initial1',
    'wifi-login-pin': '111111',
    'wifi-new-mdp': 'nouveau1',
    'wifi-new-mdp-confirm': 'nouveau1',
    'wifi-new-pin': '222222',
    'wifi-new-pin-confirm': '222222',
  };

  it.each<[Record<string, string>, string]>([
    [{ 'wifi-login-pin': '12345' }, 'Saisissez votre code PIN à 6 chiffres.'],
    [{ 'wifi-login-mdp': '' }, 'Saisissez votre mot de passe.'],
    [{ 'wifi-login-mdp': '', 'wifi-new-mdp': 'court' }, 'Saisissez votre mot de passe.'],
    [
      { 'wifi-new-mdp': 'court', 'wifi-new-mdp-confirm': 'court', 'wifi-new-pin': '1' },
      'Votre nouveau mot de passe personnel doit contenir au moins 6 caractères.',
    ],
    [{ 'wifi-new-mdp-confirm': 'nouveau2', 'wifi-new-pin': '1' }, 'La confirmation du nouveau mot de passe ne correspond pas.'],
    [{ 'wifi-new-mdp': 'initial1', 'wifi-new-mdp-confirm': 'initial1', 'wifi-new-pin': '1' }, 'Choisissez un mot de passe différent du mot de passe initial.'],
    [{ 'wifi-new-pin': '22222', 'wifi-new-pin-confirm': '22222' }, 'Votre nouveau PIN personnel doit comporter exactement 6 chiffres.'],
    [{ 'wifi-new-pin-confirm': '222223' }, 'La confirmation du nouveau PIN ne correspond pas.'],
    [{ 'wifi-new-pin': '111111', 'wifi-new-pin-confirm': '111111' }, 'Choisissez un PIN personnel différent du PIN initial.'],
  ])('first access after a join, with %o: "%s"', async (ecarts, message) => {
    const serveur = fauxServeur({ '/api/wifi/rejoindre': invitationAcceptee(true), '/api/wifi/login': connexionAcceptee });
    const { utilisateur } = afficher(serveur);
    await rejoindre(utilisateur);
    remplir({ ...VALIDE, ...ecarts });
    await utilisateur.click(screen.getByTestId('btn-connexion-collaborateur-wifi'));
    expect(erreur()).toBe(message);
    expect(serveur.chemins()).toEqual(['/api/wifi/rejoindre']);
    expect(hacherSecret).not.toHaveBeenCalled();
  });

  it.each([
    ['   ', '111111', 'Saisissez votre identifiant collaborateur.'],
    ['', '', 'Saisissez votre identifiant collaborateur.'],
    ['jean', '1111', 'Saisissez votre code PIN à 6 chiffres.'],
  ])('direct sign-in with identifier "%s" and PIN "%s": "%s"', async (identifiant, pin, message) => {
    const serveur = fauxServeur({ '/api/wifi/salt': selTrouve(false) });
    const { utilisateur } = afficher(serveur);
    await utilisateur.click(screen.getByTestId('onglet-connexion-directe'));
    remplir({ 'wifi-login-identifiant': identifiant, 'wifi-login-mdp': 'perso123', 'wifi-login-pin': pin });
    await utilisateur.click(screen.getByTestId('btn-connexion-collaborateur-wifi'));
    expect(erreur()).toBe(message);
    expect(serveur.appels).toEqual([]);
  });

  it('a known account with a password and no password typed is refused after the lookup, before any hash', async () => {
    const serveur = fauxServeur({ '/api/wifi/salt': selTrouve(false) });
    const { utilisateur } = afficher(serveur);
    await utilisateur.click(screen.getByTestId('onglet-connexion-directe'));
    remplir({ 'wifi-login-identifiant': 'jean', 'wifi-login-pin': '222222' });
    await utilisateur.click(screen.getByTestId('btn-connexion-collaborateur-wifi'));
    await vi.waitFor(() => expect(erreur()).toBe('Saisissez votre mot de passe.'));
    expect(serveur.chemins()).toEqual(['/api/wifi/salt']);
    expect(hacherSecret).not.toHaveBeenCalled();
  });
});
