import { cleanup, render, screen, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { installerHote, retirerHote } from '../../bridge/hote.test-utils';
import { lireComptes, type Compte } from '../../accounts';
import { ecrireStructure } from '../../core/structure/stockageStructure';
import { structureParDefaut } from '../../core/structure/structure';
import { ecrireDansTransaction, TABLE_COMPTES, TABLE_PARAMETRES } from '../../core';
import { baseVierge, journalComplet } from '../../core/stockage/baseDeTest.test-utils';
import { definirEtatServeur } from '../synchronisation/magasinEtat';
import { creerInvitation } from '../invitations/creation';
import { enregistrerInvitations, lireInvitations } from '../invitations/stockage';
import { etatParDefaut } from '../serveur/etat';
import type { EtatServeurWifi } from '../serveur/types';
import { EcranEquipe } from './EcranEquipe';

const PROPRIETAIRE: Compte = {
  id: 'id-proprietaire',
  identifiant: 'Mireille',
  nom_affiche: 'Mireille',
  nom_complet: 'Mireille Kanza',
  role: 'proprietaire',
  sel_hex: '0'.repeat(32),
  pin_hash_hex: 'a'.repeat(64),
  actif: true,
  cree_le: '2026-11-20T08:00:00.000Z',
};

const NADIA: Compte = {
  id: 'id-nadia',
  identifiant: 'nadia',
  nom_affiche: 'nadia',
  nom_complet: 'Nadia Mbemba',
  role: 'operateur',
  sel_hex: '1'.repeat(32),
  pin_hash_hex: 'b'.repeat(64),
  mot_de_passe_hash_hex: 'c'.repeat(64),
  actif: true,
  premier_acces: true,
  telephone_whatsapp: '+242 06 500 10 01',
  cree_le: '2026-11-20T08:05:00.000Z',
};

async function semerComptes(...comptes: Compte[]) {
  await ecrireDansTransaction([TABLE_COMPTES], async (t) => {
    for (const compte of comptes) await t.objectStore(TABLE_COMPTES).put(compte);
  });
}

const ETAT_ACTIF: EtatServeurWifi = {
  actif: true,
  ip: '192.168.1.20',
  port: 47821,
  url_base: 'http://192.168.1.20:47821',
  sessions: [
    {
      token: 'f00dcafe1234567890',
      identifiant: 'nadia',
      nom_complet: 'Nadia Mbemba',
      role: 'operateur',
      device_label: 'Téléphone de Nadia',
      derniere_activite_ms: new Date(2026, 10, 20, 9, 5, 7).getTime(),
    },
  ],
  revision: 4,
  invitations_annulees_pour_essais: 2,
  essais_retenus: [
    {
      genre: 'compte',
      cle: 'nadia',
      echecs: 5,
      depuis_ms: new Date(2026, 10, 20, 9, 0, 1).getTime(),
      attente_jusqu_a_ms: new Date(2026, 10, 20, 9, 10, 1).getTime(),
    },
    {
      genre: 'adresse',
      cle: '192.168.1.33',
      echecs: 8,
      depuis_ms: new Date(2026, 10, 20, 8, 59, 0).getTime(),
      attente_jusqu_a_ms: new Date(2026, 10, 20, 9, 20, 0).getTime(),
      motif: 'code',
    },
  ],
};

/** A host bridge that answers the LAN commands as a running server would, and records the calls. */
function hoteServeur() {
  const appels: [string, Record<string, unknown>][] = [];
  const invoquer = vi.fn(async (commande: string, args: Record<string, unknown>) => {
    appels.push([commande, args]);
    switch (commande) {
      case 'demarrer_serveur_wifi':
      case 'etat_serveur_wifi':
        return JSON.stringify(ETAT_ACTIF);
      case 'maj_snapshot_wifi':
        return JSON.stringify({ ok: true, revision: 5 });
      case 'tirer_mutations_wifi':
        return JSON.stringify({ mutations: [], comptes_maj: null, invitations_maj: null, sessions: [], revision: 5 });
      default:
        return null;
    }
  });
  installerHote({ invoquer });
  return { appels, commandes: () => appels.map(([commande]) => commande) };
}

function monter() {
  const utilisateur = userEvent.setup();
  render(<EcranEquipe utilisateur={{ identifiant: 'Mireille', nomComplet: 'Mireille Kanza', role: 'proprietaire' }} />);
  return utilisateur;
}

const message = () => screen.getByTestId('message-equipe').textContent;
const ligneCompte = (identifiant: string) => screen.getByTestId(`compte-${identifiant}`);

beforeEach(() => {
  baseVierge();
  definirEtatServeur(etatParDefaut());
});

afterEach(() => {
  cleanup();
  retirerHote();
  vi.restoreAllMocks();
});

describe('team screen: creating a collaborator', () => {
  it('creates the account with its invitation: code, exact link, message and QR code, then empties the account fields', async () => {
    await semerComptes(PROPRIETAIRE);
    await ecrireDansTransaction([TABLE_PARAMETRES], (t) => ecrireStructure({ ...structureParDefaut(), paysCode: 'CM' }, t));
    const utilisateur = monter();
    // The WhatsApp number starts with the organisation country's dialling code.
    await vi.waitFor(() => expect((screen.getByLabelText('N° WhatsApp') as HTMLInputElement).value).toBe('+237 '));
    expect((screen.getByLabelText('Nom Wi-Fi') as HTMLInputElement).value).toBe('Wi-Fi Équipe');
    expect((screen.getByLabelText('Rôle') as HTMLSelectElement).value).toBe('operateur');

    await utilisateur.type(screen.getByLabelText('Nom complet *'), 'Nadia Mbemba');
    await utilisateur.type(screen.getByLabelText('Identifiant *'), 'Nadia');
    await utilisateur.type(screen.getByLabelText('Mot de passe *'), 'secret1');
    await utilisateur.type(screen.getByLabelText('PIN (6 chiffres) *'), '12a34-5678');
    expect((screen.getByLabelText('PIN (6 chiffres) *') as HTMLInputElement).value).toBe('123456');
    await utilisateur.selectOptions(screen.getByLabelText('Rôle'), 'gestionnaire');
    await utilisateur.type(screen.getByLabelText('N° WhatsApp'), '6 99 00 11 22');
    await utilisateur.click(screen.getByTestId('btn-creer-collab'));

    const bloc = await screen.findByTestId('bloc-invitation', {}, { timeout: 15_000 });
    const [invitation] = await lireInvitations();
    expect(invitation).toMatchObject({ identifiant: 'nadia', nom_complet: 'Nadia Mbemba', telephone_whatsapp: '+237 6 99 00 11 22', statut: 'active' });
    expect(invitation.code).toMatch(/^\d{6}$/);
    await vi.waitFor(() => expect(message()).toBe(`Collaborateur créé (premier accès protégé). Invitation ${invitation.code} valable 15 minutes prête.`));
    expect(within(bloc).getByTestId('code-invitation-genere').textContent).toBe(invitation.code);
    // The server is stopped: the link is on the page's own address.
    expect(within(bloc).getByTestId('lien-invitation-genere').textContent).toBe(`${location.origin}/rejoindre-equipe?invite=${invitation.code}`);
    const message_ = within(bloc).getByTestId('message-invitation').textContent!;
    expect(message_).toContain(`Code d'invitation : *${invitation.code}*`);
    expect(message_).toContain('Connectez votre appareil à Wi-Fi Équipe.');
    expect(message_.endsWith('demandez-en une nouvelle à Mireille Kanza.')).toBe(true);
    const qr = within(bloc).getByRole('img', { name: `QR Code invitation ${invitation.code}` });
    expect(qr.getAttribute('src')).toMatch(/^data:image\/svg\+xml/);
    expect([qr.getAttribute('width'), qr.getAttribute('height')]).toEqual(['176', '176']);
    expect(within(bloc).getByText('Scanner pour rejoindre')).toBeTruthy();

    // Account fields emptied; role, number and Wi-Fi name kept.
    expect((screen.getByLabelText('Nom complet *') as HTMLInputElement).value).toBe('');
    expect((screen.getByLabelText('PIN (6 chiffres) *') as HTMLInputElement).value).toBe('');
    expect((screen.getByLabelText('N° WhatsApp') as HTMLInputElement).value).toBe('+237 6 99 00 11 22');

    const ligne = ligneCompte('nadia');
    expect(
      within(ligne)
        .getAllByRole('cell')
        .map((cellule) => cellule.textContent),
    ).toEqual(['nadia', 'Nadia Mbemba', 'Gestionnaire', 'À personnaliser', 'Actif', 'Inviter (15 min)Révoquer']);
    const [entree] = (await journalComplet()).slice(-1);
    expect(entree).toMatchObject({ utilisateur: 'Mireille', action: 'AJOUT_COLLABORATEUR', cible: 'nadia', details: 'gestionnaire' });

    await utilisateur.click(screen.getByRole('button', { name: 'Copier le lien' }));
    expect(message()).toBe("Lien d'invitation exact copié dans le presse-papiers.");
    expect(await navigator.clipboard.readText()).toBe(invitation.lien_local);
  }, 30_000);

  it('refuses an incomplete form with the accounts message and keeps what was typed', async () => {
    await semerComptes(PROPRIETAIRE);
    const utilisateur = monter();
    await utilisateur.type(screen.getByLabelText('Nom complet *'), 'Nadia Mbemba');
    await utilisateur.type(screen.getByLabelText('PIN (6 chiffres) *'), '12345');
    await utilisateur.click(screen.getByTestId('btn-creer-collab'));
    await vi.waitFor(() =>
      expect(message()).toBe("Saisissez le nom complet, l'identifiant, un mot de passe initial (6 caractères min.) et un PIN initial à 6 chiffres."),
    );
    expect((screen.getByLabelText('Nom complet *') as HTMLInputElement).value).toBe('Nadia Mbemba');
    expect(screen.queryByTestId('bloc-invitation')).toBeNull();
  });
});

describe('team screen: validating a code', () => {
  it.each([
    ['12 34', "Saisissez le code d'invitation à 6 chiffres."],
    ['999999', "Aucun code d'invitation correspondant trouvé sur cet appareil maître."],
  ])('answers the code %s with "%s"', async (saisi, attendu) => {
    await enregistrerInvitations([{ ...creerInvitation(NADIA, 'http://192.168.1.20:47820'), code: '004217' }]);
    const utilisateur = monter();
    await utilisateur.type(screen.getByTestId('input-rejoindre-code'), saisi);
    await utilisateur.click(screen.getByTestId('btn-valider-code'));
    await vi.waitFor(() => expect(message()).toBe(attendu));
  });

  it('validates a code once, journals it for the collaborator, and refuses it the second time', async () => {
    await enregistrerInvitations([{ ...creerInvitation(NADIA, 'http://192.168.1.20:47820'), code: '004217' }]);
    const utilisateur = monter();
    const champ = screen.getByTestId('input-rejoindre-code') as HTMLInputElement;
    await utilisateur.type(champ, '0042179');
    expect(champ.value).toBe('004217');
    await utilisateur.keyboard('{Enter}');
    await vi.waitFor(() => expect(message()).toBe('Invitation 004217 vérifiée et validée pour Nadia Mbemba (nadia). Ce collaborateur peut se connecter.'));
    expect(champ.value).toBe('');
    expect((await lireInvitations())[0].statut).toBe('consommee');
    expect((await journalComplet()).slice(-1)[0]).toMatchObject({ utilisateur: 'nadia', action: 'INVITATION_VALIDEE', cible: '004217', details: '15min_ok' });

    await utilisateur.type(champ, '004217');
    await utilisateur.click(screen.getByTestId('btn-valider-code'));
    await vi.waitFor(() => expect(message()).toBe('Cette invitation a déjà été utilisée.'));
  });
});

describe('team screen: accounts', () => {
  it('revokes and restores a collaborator, never the owner, publishing and pulling while sharing', async () => {
    await semerComptes(PROPRIETAIRE, NADIA);
    const hote = hoteServeur();
    definirEtatServeur(ETAT_ACTIF);
    const utilisateur = monter();

    const proprietaire = await vi.waitFor(() => ligneCompte('Mireille'));
    expect(
      within(proprietaire)
        .getAllByRole('cell')
        .map((cellule) => cellule.textContent),
    ).toEqual(['Mireille', 'Mireille Kanza', 'Propriétaire', '—', 'Actif', 'Maître']);
    expect(within(proprietaire).queryByRole('button')).toBeNull();

    await utilisateur.click(within(ligneCompte('nadia')).getByRole('button', { name: 'Révoquer : nadia' }));
    await vi.waitFor(() => expect(message()).toBe('Accès de nadia révoqué immédiatement.'));
    expect(within(ligneCompte('nadia')).getByText('Révoqué')).toBeTruthy();
    // No new invitation for a revoked account.
    expect(within(ligneCompte('nadia')).queryByRole('button', { name: /^Inviter/ })).toBeNull();
    expect((await lireComptes()).find((compte) => compte.id === NADIA.id)).toMatchObject({ actif: false, pin_hash_hex: NADIA.pin_hash_hex });
    expect((await journalComplet()).slice(-1)[0]).toMatchObject({ utilisateur: 'Mireille', action: 'REVOCATION_COLLAB', cible: 'nadia', details: 'operateur' });
    // The accounts reach the server first, then one cycle brings its sessions back.
    const apres = hote.commandes();
    expect(apres.indexOf('maj_snapshot_wifi')).toBeGreaterThanOrEqual(0);
    expect(apres.lastIndexOf('tirer_mutations_wifi')).toBeGreaterThan(apres.indexOf('maj_snapshot_wifi'));

    await utilisateur.click(within(ligneCompte('nadia')).getByRole('button', { name: 'Réactiver : nadia' }));
    await vi.waitFor(() => expect(message()).toBe('Compte nadia réactivé.'));
    expect(within(ligneCompte('nadia')).getByText('Actif')).toBeTruthy();
    expect((await journalComplet()).slice(-1)[0]).toMatchObject({ action: 'REACTIVATION_COLLAB', cible: 'nadia' });
  });

  it("makes a new invitation for an active account on the running server's address", async () => {
    await semerComptes(PROPRIETAIRE, NADIA);
    hoteServeur();
    definirEtatServeur(ETAT_ACTIF);
    const utilisateur = monter();
    await utilisateur.click(await screen.findByRole('button', { name: 'Inviter (15 min) : nadia' }));
    const code = await screen.findByTestId('code-invitation-genere');
    await vi.waitFor(() => expect(message()).toBe(`Nouvelle invitation 15 minutes générée pour Nadia Mbemba : code ${code.textContent}.`));
    expect(screen.getByTestId('lien-invitation-genere').textContent).toBe(`http://192.168.1.20:47821/rejoindre-equipe?invite=${code.textContent}`);
    expect((await lireInvitations())[0]).toMatchObject({ code: code.textContent, telephone_whatsapp: NADIA.telephone_whatsapp });
  });
});

describe('team screen: the server card', () => {
  it('says where the server runs only in the desktop application, without a host', async () => {
    const utilisateur = monter();
    expect(screen.getByTestId('badge-serveur-wifi').textContent).toBe('Serveur Wi-Fi arrêté');
    await utilisateur.click(screen.getByTestId('btn-toggle-wifi'));
    await vi.waitFor(() =>
      expect(message()).toBe(
        "Le serveur Wi-Fi local intégré s'exécute nativement sur l'application Windows (.exe) et Android (.apk). En aperçu navigateur, utilisez les paquets de synchronisation (.json) ou lancez l'application installée.",
      ),
    );
    expect(screen.queryByTestId('appareils-connectes')).toBeNull();
  });

  it('starts sharing, moves the current invitation to the server, lists devices and held-back attempts, and revokes a device', async () => {
    await semerComptes(PROPRIETAIRE, NADIA);
    const hote = hoteServeur();
    const utilisateur = monter();
    await utilisateur.click(await screen.findByRole('button', { name: 'Inviter (15 min) : nadia' }));
    const code = (await screen.findByTestId('code-invitation-genere')).textContent;
    expect(screen.getByTestId('lien-invitation-genere').textContent).toBe(`${location.origin}/rejoindre-equipe?invite=${code}`);

    await utilisateur.click(screen.getByTestId('btn-toggle-wifi'));
    await vi.waitFor(() =>
      expect(message()).toBe(
        "Partage Wi-Fi local actif sur http://192.168.1.20:47821. Vos collaborateurs peuvent scanner le QR Code ou ouvrir le lien d'invitation.",
      ),
    );
    expect(screen.getByTestId('badge-serveur-wifi').textContent).toBe('Actif · http://192.168.1.20:47821');
    expect(screen.getByTestId('btn-toggle-wifi').textContent).toBe('Arrêter le partage Wi-Fi');
    expect(screen.getByTestId('lien-invitation-genere').textContent).toBe(`http://192.168.1.20:47821/rejoindre-equipe?invite=${code}`);
    // Only the current invitation moves; the stored one keeps its link.
    expect((await lireInvitations())[0].lien_local).toBe(`${location.origin}/rejoindre-equipe?invite=${code}`);

    const appareils = screen.getByTestId('appareils-connectes');
    expect(within(appareils).getByRole('heading').textContent).toBe('Appareils secondaires connectés (1)');
    const [, ligne] = within(appareils).getAllByRole('row');
    expect(
      within(ligne)
        .getAllByRole('cell')
        .map((cellule) => cellule.textContent),
    ).toEqual(['Nadia Mbemba (nadia)', 'Opérateur', 'Téléphone de Nadia', '09:05:07', 'Révoquer cet appareil']);

    const retenus = screen.getByTestId('essais-retenus');
    expect(
      within(retenus)
        .getAllByRole('row')
        .slice(1)
        .map((r) =>
          within(r)
            .getAllByRole('cell')
            .map((c) => c.textContent),
        ),
    ).toEqual([
      ['Compte nadia', '5', '09:00:01', '09:10:01'],
      ["Adresse 192.168.1.33 (codes d'invitation)", '8', '08:59:00', '09:20:00'],
    ]);
    expect(within(retenus).getByText('Invitations annulées après trop de codes faux : 2')).toBeTruthy();

    await utilisateur.click(within(ligne).getByRole('button', { name: /^Révoquer cet appareil/ }));
    await vi.waitFor(() => expect(message()).toBe('Appareil « nadia (Téléphone de Nadia) » déconnecté et révoqué immédiatement.'));
    expect(hote.appels.find(([commande]) => commande === 'revoquer_session_wifi')?.[1]).toEqual({ token: 'f00dcafe1234567890' });
    expect(within(screen.getByTestId('appareils-connectes')).getByRole('heading').textContent).toBe('Appareils secondaires connectés (0)');
    expect(screen.getByText(/^Aucun collaborateur connecté pour le moment\./)).toBeTruthy();
  });

  it('shows nothing of held-back attempts when the server reports none', async () => {
    definirEtatServeur({ ...ETAT_ACTIF, essais_retenus: [], invitations_annulees_pour_essais: 0 });
    monter();
    expect(screen.getByTestId('appareils-connectes')).toBeTruthy();
    expect(screen.queryByTestId('essais-retenus')).toBeNull();
  });
});
