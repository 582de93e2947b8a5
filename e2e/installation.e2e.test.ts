// A real install on a Linux desktop: the build folder of the suite installed with `cmake --install` into
// a temporary root (DESTDIR), as a package manager does:
//   - exactly the executable, the menu entry and the icon in the hicolor theme's usual sizes land there
//     (no test program, no source, no development file), each icon the size its folder says;
//   - the menu entry passes desktop-file-validate and points at the installed program and icon;
//   - the installed program, started from an empty working folder, away from the build and source
//     folders, shows the application's first screen in its window, and the window's class is the one
//     the menu entry announces (how a desktop ties the running window to its menu entry).
// A capture of that first screen goes to build/captures/installation/ (not committed).

import { execFile } from 'node:child_process';
import { mkdir, readdir, readFile, stat, writeFile } from 'node:fs/promises';
import { dirname, join, relative } from 'node:path';
import { fileURLToPath } from 'node:url';
import { promisify } from 'node:util';
import { describe, expect, it } from 'vitest';

import definitions from '../definitions/partagees.json';
import { BINAIRE, bancBureau } from './banc-bureau';
import { lirePng } from './png';

const executer = promisify(execFile);
const captures = fileURLToPath(new URL('../build/captures/installation/', import.meta.url));
const SOURCES = fileURLToPath(new URL('..', import.meta.url)).replace(/\/$/, '');

const ID = definitions.produit.identifiant;
const EXECUTABLE = 'velmor-studio-cm';
const PREFIXE = '/usr';
const TAILLES = [16, 24, 32, 48, 64, 128, 256, 512];

/** Every file under `dossier`, by path relative to it, sorted. */
async function fichiersSous(dossier: string): Promise<string[]> {
  const entrees = await readdir(dossier, { recursive: true, withFileTypes: true });
  return entrees
    .filter((e) => !e.isDirectory())
    .map((e) => relative(dossier, join(e.parentPath, e.name)))
    .sort();
}

/** The keys of a desktop entry's main group. */
function lireEntreeBureau(texte: string): Record<string, string> {
  const cles: Record<string, string> = {};
  for (const ligne of texte.split('\n')) {
    const egal = ligne.indexOf('=');
    if (egal > 0 && !ligne.startsWith('#')) cles[ligne.slice(0, egal)] = ligne.slice(egal + 1);
  }
  return cles;
}

describe('installation sur un bureau Linux', () => {
  let racineInstallee = '';
  const banc = bancBureau('installation', async (_env, racine) => {
    racineInstallee = join(racine, 'racine-installee');
    await executer('cmake', ['--install', dirname(BINAIRE), '--prefix', PREFIXE], {
      env: { ...process.env, DESTDIR: racineInstallee },
    });
    // An empty working folder: a program that looked for files beside where it was started finds nothing.
    const travail = join(racine, 'dossier-de-travail');
    await mkdir(travail);
    return { binaire: join(racineInstallee, PREFIXE, 'bin', EXECUTABLE), dossierTravail: travail };
  });
  const installe = (chemin: string) => join(racineInstallee, PREFIXE, chemin);

  it("installe l'exécutable, l'entrée du menu et l'icône, et rien d'autre", async () => {
    expect(await fichiersSous(racineInstallee)).toEqual(
      [
        `usr/bin/${EXECUTABLE}`,
        `usr/share/applications/${ID}.desktop`,
        `usr/share/icons/hicolor/scalable/apps/${ID}.svg`,
        ...TAILLES.map((n) => `usr/share/icons/hicolor/${n}x${n}/apps/${ID}.png`),
      ].sort(),
    );
    expect((await stat(installe(`bin/${EXECUTABLE}`))).mode & 0o777).toBe(0o755);
    for (const n of TAILLES) {
      const image = lirePng(await readFile(installe(`share/icons/hicolor/${n}x${n}/apps/${ID}.png`)));
      expect([image.largeur, image.hauteur], `icône ${n}x${n}`).toEqual([n, n]);
    }
    // The program carries no path into the source tree it was built from.
    expect((await readFile(installe(`bin/${EXECUTABLE}`))).includes(SOURCES)).toBe(false);
  });

  it("l'entrée du menu est valide et désigne le programme et l'icône installés", async () => {
    const entree = installe(`share/applications/${ID}.desktop`);
    const { stdout, stderr } = await executer('desktop-file-validate', [entree]);
    expect(stdout + stderr).toBe('');
    const cles = lireEntreeBureau(await readFile(entree, 'utf8'));
    expect(cles).toMatchObject({
      Type: 'Application',
      Name: definitions.produit.nom,
      Exec: EXECUTABLE,
      Icon: ID,
      Terminal: 'false',
      Categories: 'Office;',
    });
    expect(cles.Comment).toMatch(/hors ligne/);
  });

  it("le programme installé, lancé d'un dossier vide, ouvre son premier écran dans une fenêtre que le menu reconnaît", async () => {
    const s = await banc.ouvrir();
    await s.attendreQue(`document.querySelector('[data-testid="ecran-initialisation"]')?.getBoundingClientRect().height > 0`, 60_000);

    await mkdir(captures, { recursive: true });
    await s.executerAsynchrone(`const fin = arguments[arguments.length - 1]; requestAnimationFrame(() => requestAnimationFrame(() => fin()));`);
    await writeFile(join(captures, 'premier-ecran.png'), await s.capture());

    // X11 lists each top-level window as: 0x… "title": ("instance" "Class") …
    const { stdout } = await executer('xwininfo', ['-root', '-children'], { env: { ...process.env, DISPLAY: banc.affichage } });
    const fenetre = stdout.split('\n').find((l) => l.includes(`"${definitions.produit.nom}"`));
    const classe = fenetre?.match(/\("([^"]*)" "([^"]*)"\)/)?.[2];
    const cles = lireEntreeBureau(await readFile(installe(`share/applications/${ID}.desktop`), 'utf8'));
    expect(classe).toBe(cles.StartupWMClass);
    await banc.fermer(s);
  });
});
