import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { texteVersBase64 } from './base64';
import { nomDossierApplication } from './dossierApplication';
import { enregistrerFichier } from './enregistrerFichier';
import { installerHote, retirerHote } from './hote.test-utils';
import { nomSysteme } from './nomSysteme';
import { partagerFichier } from './partagerFichier';
import { DELAI_LIBERATION_TELECHARGEMENT_MS } from './plateformeNavigateur';

type Invoquer = (commande: string, args: Record<string, unknown>) => Promise<string | null>;

function hoteEspion(invoquer: Invoquer) {
  const espion = vi.fn(invoquer);
  installerHote({ invoquer: espion });
  return espion;
}

interface Telechargement {
  href: string;
  download: string;
  dansLeDocument: boolean;
}

/** Records what the browser fallback does: the blob, the clicked link, and when the address is released. */
function observerTelechargements() {
  const blobs: Blob[] = [];
  const clics: Telechargement[] = [];
  const creer = vi.spyOn(URL, 'createObjectURL').mockImplementation((blob) => {
    blobs.push(blob as Blob);
    return 'blob:velmor/' + blobs.length;
  });
  const liberer = vi.spyOn(URL, 'revokeObjectURL').mockImplementation(() => undefined);
  const surClic = (evenement: Event) => {
    const lien = evenement.target as HTMLAnchorElement;
    clics.push({ href: lien.getAttribute('href') ?? '', download: lien.download, dansLeDocument: lien.isConnected });
    evenement.preventDefault();
  };
  document.addEventListener('click', surClic);
  return {
    blobs,
    clics,
    creer,
    liberer,
    arreter: () => document.removeEventListener('click', surClic),
  };
}

afterEach(() => {
  retirerHote();
  vi.restoreAllMocks();
  vi.useRealTimers();
});

describe('nomDossierApplication', () => {
  it.each([
    ['VELMOR Studio CM Pro', 'VELMOR Studio CM Pro'],
    ['Éditions/2026 Noël', 'Editions2026 Noel'],
    ['  Café_du-coin ☕  ', 'Cafe_du-coin'],
    ['   ', 'VELMOR'],
    ['☕/…', 'VELMOR'],
  ])('%j gives the folder %j', (nom, attendu) => {
    expect(nomDossierApplication(nom)).toBe(attendu);
  });
});

describe('enregistrerFichier with the native host', () => {
  it('asks the host to write the file under the product folder and reports the path', async () => {
    const invoquer = hoteEspion(async () => '/home/cm/Documents/VELMOR Studio CM Pro/export.csv');
    const resultat = await enregistrerFichier('export.csv', 'text/csv', 'YQ==');
    expect(invoquer).toHaveBeenCalledWith('enregistrer_fichier_local', {
      dossierApp: 'VELMOR Studio CM Pro',
      nomFichier: 'export.csv',
      contenuBase64: 'YQ==',
      ouvrirApres: false,
    });
    expect(resultat).toEqual({
      ok: true,
      chemin: '/home/cm/Documents/VELMOR Studio CM Pro/export.csv',
      message: 'Fichier enregistré dans : /home/cm/Documents/VELMOR Studio CM Pro/export.csv',
    });
  });

  it('passes the open-after-saving choice', async () => {
    const invoquer = hoteEspion(async () => 'C:\\x.pdf');
    await enregistrerFichier('x.pdf', 'application/pdf', 'YQ==', true);
    expect(invoquer.mock.calls[0][1]).toMatchObject({ ouvrirApres: true });
  });

  it.each([
    ['an Error', new Error('Écriture fichier impossible : Permission denied')],
    ['a plain text', 'Écriture fichier impossible : Permission denied'],
  ])('reports a host failure given as %s, without falling back to a download', async (_cas, raison) => {
    hoteEspion(async () => {
      throw raison;
    });
    const telechargements = observerTelechargements();
    const resultat = await enregistrerFichier('x.pdf', 'application/pdf', 'YQ==');
    telechargements.arreter();
    expect(resultat).toEqual({
      ok: false,
      message: "Échec d'enregistrement Linux : Écriture fichier impossible : Permission denied",
    });
    expect(telechargements.creer).not.toHaveBeenCalled();
    expect(telechargements.clics).toEqual([]);
  });

  it.each([
    ['Mozilla/5.0 (X11; Linux x86_64) AppleWebKit/605.1.15 (KHTML, like Gecko) Version/18.0 Safari/605.1.15', 'Linux'],
    ['Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/130.0 Edg/130.0', 'Windows'],
    ['Mozilla/5.0 (Macintosh; Intel Mac OS X 14_5) AppleWebKit/605.1.15', 'macOS'],
  ])('names the system it runs on in a host failure (%s)', (agent, nom) => {
    expect(nomSysteme(agent)).toBe(nom);
  });

  it('reports a bridge that throws before returning a promise', async () => {
    installerHote({
      invoquer: () => {
        throw new Error('Caractère base64 invalide');
      },
    });
    expect(await enregistrerFichier('x.pdf', 'application/pdf', '*')).toEqual({
      ok: false,
      message: "Échec d'enregistrement Linux : Caractère base64 invalide",
    });
  });
});

describe('enregistrerFichier in a plain browser', () => {
  let telechargements: ReturnType<typeof observerTelechargements>;
  beforeEach(() => {
    telechargements = observerTelechargements();
  });
  afterEach(() => telechargements.arreter());

  it('downloads the decoded bytes under the file name and releases the address 1500 ms later', async () => {
    vi.useFakeTimers();
    const texte = 'nom;montant\nÉclat;12 500\n';
    const resultat = await enregistrerFichier('contrats.csv', 'text/csv;charset=utf-8', texteVersBase64(texte));

    expect(resultat).toEqual({ ok: true, chemin: 'contrats.csv', message: 'Fichier « contrats.csv » téléchargé.' });
    expect(telechargements.clics).toEqual([{ href: 'blob:velmor/1', download: 'contrats.csv', dansLeDocument: true }]);
    expect(document.querySelectorAll('a')).toHaveLength(0);
    const blob = telechargements.blobs[0];
    expect(blob.type).toBe('text/csv;charset=utf-8');
    expect(new TextDecoder().decode(await blob.arrayBuffer())).toBe(texte);

    vi.advanceTimersByTime(DELAI_LIBERATION_TELECHARGEMENT_MS - 1);
    expect(telechargements.liberer).not.toHaveBeenCalled();
    vi.advanceTimersByTime(1);
    expect(telechargements.liberer).toHaveBeenCalledWith('blob:velmor/1');
  });

  it('reports content that is not Base64 and starts no download', async () => {
    const resultat = await enregistrerFichier('x.pdf', 'application/pdf', 'JVBE*');
    expect(resultat).toEqual({ ok: false, message: 'Échec du téléchargement : Contenu Base64 invalide' });
    expect(telechargements.clics).toEqual([]);
  });

  it('reports a browser that cannot make the download address', async () => {
    telechargements.creer.mockImplementation(() => {
      throw new TypeError('Blob URLs are disabled');
    });
    expect(await enregistrerFichier('x.pdf', 'application/pdf', 'YQ==')).toEqual({
      ok: false,
      message: 'Échec du téléchargement : erreur inattendue',
    });
  });
});

describe('partagerFichier', () => {
  it('saves through the host without opening and says where the file is', async () => {
    const invoquer = hoteEspion(async () => '/docs/VELMOR Studio CM Pro/fiche.pdf');
    const resultat = await partagerFichier('fiche.pdf', 'application/pdf', 'YQ==', 'Fiche contrat');
    expect(invoquer.mock.calls[0][1]).toMatchObject({ ouvrirApres: false });
    expect(resultat).toEqual({
      ok: true,
      chemin: '/docs/VELMOR Studio CM Pro/fiche.pdf',
      message: 'Fichier prêt à partager : /docs/VELMOR Studio CM Pro/fiche.pdf',
    });
  });

  it('names the downloaded file in a plain browser', async () => {
    const telechargements = observerTelechargements();
    const resultat = await partagerFichier('fiche.pdf', 'application/pdf', 'YQ==', 'Fiche contrat');
    telechargements.arreter();
    expect(resultat.message).toBe('Fichier prêt à partager : fiche.pdf');
  });

  it('falls back to the file name when the host returns no path', async () => {
    hoteEspion(async () => null);
    expect((await partagerFichier('fiche.pdf', 'application/pdf', 'YQ==', 'Fiche')).message).toBe('Fichier prêt à partager : fiche.pdf');
  });

  it("keeps the save's failure message", async () => {
    hoteEspion(async () => {
      throw new Error('Création dossier impossible : No space left on device');
    });
    expect(await partagerFichier('fiche.pdf', 'application/pdf', 'YQ==', 'Fiche')).toEqual({
      ok: false,
      message: "Échec d'enregistrement Linux : Création dossier impossible : No space left on device",
    });
  });
});
