import { cleanup, fireEvent, render, screen, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { moduleParTable } from '../../core';
import type { ConflitSync } from '../types';
import { ModaleConflitsSync } from './ModaleConflitsSync';

const CONTRATS = moduleParTable('contrats_social_media')!;
const libelle = (cle: string) => CONTRATS.champs.find((champ) => champ.cle === cle)!.libelle;

const CONFLIT: ConflitSync = {
  table: 'contrats_social_media',
  id: '0123456789abcdef-fiche',
  source: 'paquet',
  local: {
    id: '0123456789abcdef-fiche',
    op_uuid: 'op-local',
    version_enregistrement: 3,
    modifie_le: '2026-12-01T10:00:00.000Z',
    numero_contrat: 'CON-7',
    statut: 'Actif',
    quantite: 3,
    observations: null,
    champ_maison: 'à moi',
  },
  distant: {
    id: '0123456789abcdef-fiche',
    op_uuid: 'op-distant',
    version_enregistrement: 3,
    modifie_le: '2026-12-02T10:00:00.000Z',
    numero_contrat: 'CON-7',
    statut: 'Suspendu',
    quantite: 3,
    prix_unitaire: 150000,
  },
};

function autre(id: string, source: ConflitSync['source'] = 'paquet'): ConflitSync {
  return { ...CONFLIT, id, source, local: { ...CONFLIT.local, id }, distant: { ...CONFLIT.distant, id } };
}

function monter(conflits: readonly ConflitSync[], onResoudre: (c: ConflitSync, choix: string) => Promise<unknown> | void = () => undefined) {
  const onFermer = vi.fn();
  const resoudre = vi.fn(onResoudre);
  const rendu = render(<ModaleConflitsSync conflits={conflits} onResoudre={resoudre} onFermer={onFermer} />);
  return { onFermer, resoudre, rendu, utilisateur: userEvent.setup() };
}

const lignes = () =>
  within(screen.getByTestId('table-conflit-sync'))
    .getAllByRole('row')
    .slice(1)
    .map((ligne) => [...ligne.children].map((cellule) => cellule.textContent));

afterEach(cleanup);

describe('conflict dialog: what it shows', () => {
  it('shows nothing while the queue is empty', () => {
    monter([]);
    expect(screen.queryByTestId('modal-conflits-sync')).toBeNull();
  });

  it('shows the first conflict: count, module, short id, both versions field by field, differences marked', () => {
    monter([CONFLIT, autre('deuxieme'), autre('troisieme')]);
    const dialogue = screen.getByRole('dialog', { name: 'Résolution de conflit de synchronisation' });
    expect(dialogue.dataset.testid).toBe('modal-conflits-sync');
    expect(screen.getByTestId('titre-conflits-sync').textContent).toBe('Conflit de synchronisation (3 restants)');
    expect(dialogue.textContent).toContain(`Module : ${CONTRATS.nom} · Fiche 0123456789ab · Conflit paquet local (.json)`);
    expect(
      within(screen.getByTestId('table-conflit-sync'))
        .getAllByRole('columnheader')
        .map((th) => th.textContent),
    ).toEqual(['Champ', 'Ma version locale (v3)', 'Version distante / Maître (v3)']);
    // Local fields in their order, then the distant-only ones; the envelope is left out; labels come from
    // the module, unknown fields keep their key; missing and null read "—".
    expect(lignes()).toEqual([
      [libelle('numero_contrat'), 'CON-7', 'CON-7'],
      [libelle('statut'), 'Actif', 'Suspendu'],
      [libelle('quantite'), '3', '3'],
      [libelle('observations'), '—', '—'],
      ['champ_maison', 'à moi', '—'],
      [libelle('prix_unitaire'), '—', '150000'],
    ]);
    const differentes = [...dialogue.querySelectorAll('tr.differe')].map((ligne) => ligne.getAttribute('data-champ'));
    expect(differentes).toEqual(['statut', 'champ_maison', 'prix_unitaire']);
  });

  it.each<[string, ConflitSync, string, string]>([
    [
      'a LAN conflict, versions missing',
      { ...autre('x', 'wifi'), local: { id: 'x', statut: 'Actif' }, distant: { id: 'x', statut: 'Clos' } },
      'Conflit Wi-Fi (HTTP 409)',
      '(v1)',
    ],
    ['a table no module has', { ...CONFLIT, table: 'table_inconnue' }, 'Conflit paquet local (.json)', '(v3)'],
  ])('names its source and versions (%s)', (_cas, conflit, badge, version) => {
    monter([conflit]);
    expect(screen.getByTestId('badge-source-conflit').textContent).toBe(badge);
    expect(screen.getByTestId('titre-conflits-sync').textContent).toBe('Conflit de synchronisation (1 restant)');
    expect(screen.getByRole('columnheader', { name: `Ma version locale ${version}` })).toBeTruthy();
    if (conflit.table === 'table_inconnue') expect(screen.getByRole('dialog').textContent).toContain('Module : table_inconnue');
  });
});

describe('conflict dialog: choosing', () => {
  it.each([
    ['conflit-garder-local', 'local'],
    ['conflit-prendre-distant', 'distant'],
  ])('%s settles the first conflict with "%s", every button waiting meanwhile', async (bouton, choix) => {
    let finir!: () => void;
    const { resoudre, onFermer, utilisateur } = monter([CONFLIT, autre('deuxieme')], () => new Promise<void>((r) => (finir = r)));
    await utilisateur.click(screen.getByTestId(bouton));
    expect(resoudre).toHaveBeenCalledWith(CONFLIT, choix);
    for (const id of ['conflit-garder-local', 'conflit-prendre-distant', 'conflit-reporter']) {
      expect((screen.getByTestId(id) as HTMLButtonElement).disabled).toBe(true);
    }
    // A second click and Escape while the resolution runs do nothing.
    fireEvent.click(screen.getByTestId(bouton));
    fireEvent.keyDown(screen.getByRole('dialog'), { key: 'Escape' });
    expect(resoudre).toHaveBeenCalledTimes(1);
    expect(onFermer).not.toHaveBeenCalled();
    finir();
    await vi.waitFor(() => expect((screen.getByTestId('conflit-reporter') as HTMLButtonElement).disabled).toBe(false));
  });

  it('gives the buttons back when a resolution fails', async () => {
    const { utilisateur } = monter([CONFLIT], () => Promise.reject(new Error('stockage')));
    await utilisateur.click(screen.getByTestId('conflit-garder-local'));
    await vi.waitFor(() => expect((screen.getByTestId('conflit-garder-local') as HTMLButtonElement).disabled).toBe(false));
  });

  it('"Reporter" and Escape close without choosing', async () => {
    const { resoudre, onFermer, utilisateur } = monter([CONFLIT]);
    await utilisateur.click(screen.getByRole('button', { name: 'Reporter' }));
    await utilisateur.keyboard('{Escape}');
    expect(onFermer).toHaveBeenCalledTimes(2);
    expect(resoudre).not.toHaveBeenCalled();
  });
});
