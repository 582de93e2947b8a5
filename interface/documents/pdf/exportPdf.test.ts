import { afterEach, describe, expect, it, vi } from 'vitest';
import { structureParDefaut } from '../../core/structure/structure';
import { module1 } from '../../core/catalogue/module1';
import { ErreurVelmor } from '../../bridge/texteEchec';
import type { DemandeDocument } from '../types';
import { avecExtensionPdf, exporterPdf, nomFichierExport, type DependancesExport } from './exportPdf';
import { genererFicheVierge } from './ficheVierge';
import { messageExport, messageFicheVierge } from './messagesPdf';
import { creerChargeurMoteur, type Pdfmake } from './chargeurPdfmake';
import { definitionPdfTableau } from './definitionTableau';
import type { MoteurPdf } from './moteurPdf';
import type { NoeudPdf } from './typesPdf';

const PNG = 'data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8BQDwAEhQGAhKmMIQAAAABJRU5ErkJggg==';

/** pdfmake answering "JVBERi0=" for any definition, and recording what it was given. */
function pdfmakeFactice(): { pdfmake: Pdfmake; donnees: object[] } {
  const donnees: object[] = [];
  const pdfmake: Pdfmake = {
    createPdf: (definition) => ({
      getBase64: async () => {
        donnees.push(definition);
        return 'JVBERi0=';
      },
    }),
    addVirtualFileSystem: () => {},
    setFonts: () => {},
    addTableLayouts: () => {},
    setUrlAccessPolicy: () => {},
  };
  return { pdfmake, donnees };
}

/** An engine that records what it was given and answers "JVBERi0=" (or fails on images when asked). */
function moteurFactice(echouerSurImages = false) {
  const definitions: Record<string, unknown>[] = [];
  const moteur: MoteurPdf = {
    famille: 'Roboto',
    rendre: async (definition) => {
      definitions.push(definition as Record<string, unknown>);
      if (echouerSurImages && JSON.stringify(definition).includes('"image"')) throw new Error('Invalid image');
      return 'JVBERi0=';
    },
  };
  return { moteur, definitions };
}

function dependances(echouerSurImages = false) {
  const { moteur, definitions } = moteurFactice(echouerSurImages);
  const enregistrer = vi.fn(async (nom: string) => ({
    ok: true,
    chemin: '/Documents/VELMOR Studio CM Pro/' + nom,
    message: 'Fichier enregistré dans : /Documents/VELMOR Studio CM Pro/' + nom,
  }));
  const deps: DependancesExport = { chargerMoteur: async () => moteur, enregistrer, convertirImage: async () => null };
  return { deps, enregistrer, definitions };
}

afterEach(() => {
  vi.restoreAllMocks();
});

const demande: DemandeDocument = {
  titre: 'Contrat CM',
  dateDocument: '20/11/2026',
  structure: structureParDefaut(),
  entetes: ['Rubrique', 'Information enregistrée'],
  lignes: [['N° contrat', 'SCP-CTR-001']],
  signable: true,
  orientation: 'landscape',
};

describe('file names', () => {
  it.each([
    ['module1-portrait-1796097311559', 'module1-portrait-1796097311559.pdf'],
    ['module1-portrait-1796097311559.pdf', 'module1-portrait-1796097311559.pdf'],
    ['rapport.PDF', 'rapport.PDF'],
    ['rapport.pdf.txt', 'rapport.pdf.txt.pdf'],
  ])('%s is saved as %s', (nom, attendu) => {
    expect(avecExtensionPdf(nom)).toBe(attendu);
  });

  it('names an export after the module, the orientation and the instant', () => {
    expect(nomFichierExport('module1', 'portrait', 1796097311559)).toBe('module1-portrait-1796097311559.pdf');
  });
});

describe('export', () => {
  it('hands the name with ".pdf", the media type, the Base64 and the open-after flag to the saver', async () => {
    const { deps, enregistrer } = dependances();
    const resultat = await exporterPdf(demande, 'module1-landscape-1', true, deps);
    expect(enregistrer).toHaveBeenCalledWith('module1-landscape-1.pdf', 'application/pdf', 'JVBERi0=', true);
    expect(resultat).toMatchObject({ ok: true, chemin: '/Documents/VELMOR Studio CM Pro/module1-landscape-1.pdf', remarques: [] });
    expect(resultat.definition.pageOrientation).toBe('landscape');
  });

  it('renders again without the images when the engine fails on one, and says so', async () => {
    vi.spyOn(console, 'error').mockImplementation(() => {});
    const { deps, definitions } = dependances(true);
    const structure = { ...structureParDefaut(), afficherLogo: true, logoDataUrl: PNG };
    const resultat = await exporterPdf({ ...demande, structure }, 'x', false, deps);
    expect(definitions).toHaveLength(2);
    expect(resultat.ok).toBe(true);
    expect(messageExport(resultat, 'landscape')).toBe(
      'Fichier enregistré dans : /Documents/VELMOR Studio CM Pro/x.pdf (Paysage (A4 horizontal)) Images du profil ignorées (illisibles par le moteur PDF).',
    );
  });

  it('rejects an engine failure that images do not explain', async () => {
    const { deps } = dependances();
    deps.chargerMoteur = async () => {
      throw new ErreurVelmor("le moteur PDF n'a pas pu être chargé");
    };
    await expect(exporterPdf(demande, 'x', false, deps)).rejects.toThrow("le moteur PDF n'a pas pu être chargé");
  });

  it('saves the blank form under its own name, not opened after', async () => {
    const { deps, enregistrer } = dependances();
    const resultat = await genererFicheVierge(module1, structureParDefaut(), 'portrait', deps);
    expect(enregistrer).toHaveBeenCalledWith('fiche-vierge-module1-portrait.pdf', 'application/pdf', 'JVBERi0=', false);
    expect(messageFicheVierge(resultat, 'portrait')).toBe(
      'Fichier enregistré dans : /Documents/VELMOR Studio CM Pro/fiche-vierge-module1-portrait.pdf (Portrait (A4 vertical))',
    );
  });

  it('takes the stored blank form orientation when none is given', async () => {
    localStorage.setItem('velmor-doc-orientation-v1', JSON.stringify({ vierge: 'portrait' }));
    try {
      const { deps, enregistrer } = dependances();
      await genererFicheVierge(module1, structureParDefaut(), undefined, deps);
      expect(enregistrer.mock.calls[0][0]).toBe('fiche-vierge-module1-portrait.pdf');
    } finally {
      localStorage.removeItem('velmor-doc-orientation-v1');
    }
  });
});

describe('messages', () => {
  it.each([
    [{ ok: true, message: 'Fichier enregistré dans : /D/a.pdf' }, 'portrait', 'Fichier enregistré dans : /D/a.pdf (Portrait (A4 vertical))'],
    [{ ok: true }, 'landscape', 'Export PDF terminé (Paysage (A4 horizontal)).'],
    [{ ok: false }, 'landscape', "Échec de l'export PDF."],
    [{ ok: false, message: "Échec d'enregistrement Linux : disque plein" }, 'portrait', "Échec d'enregistrement Linux : disque plein (Portrait (A4 vertical))"],
    [
      { ok: true, message: 'Fichier « a.pdf » téléchargé.', remarques: ['Image du logo ignorée (format illisible).'] },
      'portrait',
      'Fichier « a.pdf » téléchargé. (Portrait (A4 vertical)) Image du logo ignorée (format illisible).',
    ],
    [new ErreurVelmor("le moteur PDF n'a pas pu produire le document"), 'portrait', "Erreur export PDF : le moteur PDF n'a pas pu produire le document"],
  ])('export %j in %s', (resultat, orientation, attendu) => {
    vi.spyOn(console, 'error').mockImplementation(() => {});
    expect(messageExport(resultat, orientation)).toBe(attendu);
  });

  it.each([
    [{ ok: true }, 'landscape', 'Fiche vierge PDF générée (Paysage (A4 horizontal)).'],
    [{ ok: false }, 'portrait', 'Échec fiche vierge.'],
  ])('blank form %j in %s', (resultat, orientation, attendu) => {
    expect(messageFicheVierge(resultat, orientation)).toBe(attendu);
  });
});

describe('engine loader', () => {
  const { pdfmake: moteur } = pdfmakeFactice();
  const fichiers = { 'Roboto-Regular.ttf': 'AA==', 'Roboto-Medium.ttf': 'AA==' };

  it('starts one load for any number of callers and keeps the engine', async () => {
    const importer = vi.fn(async () => [moteur, fichiers] as [Pdfmake, Record<string, string>]);
    const charger = creerChargeurMoteur(importer);
    const [a, b] = await Promise.all([charger(), charger()]);
    expect(await charger()).toBe(a);
    expect(b).toBe(a);
    expect(importer).toHaveBeenCalledTimes(1);
  });

  it('does not keep a failed load: the next document tries again', async () => {
    vi.spyOn(console, 'error').mockImplementation(() => {});
    const importer = vi
      .fn<() => Promise<[Pdfmake, Record<string, string>]>>()
      .mockRejectedValueOnce(new Error('Failed to fetch dynamically imported module'))
      .mockResolvedValueOnce([moteur, fichiers]);
    const charger = creerChargeurMoteur(importer);
    await expect(charger()).rejects.toThrow("le moteur PDF n'a pas pu être chargé");
    await expect(charger()).resolves.toMatchObject({ famille: 'Roboto' });
    expect(importer).toHaveBeenCalledTimes(2);
  });

  it('sets the fonts from the set, the regular face standing in for a missing one, and closes every outside access', async () => {
    const setFonts = vi.fn();
    const setUrlAccessPolicy = vi.fn();
    const pdfmake: Pdfmake = { ...moteur, setFonts, setUrlAccessPolicy };
    const charge = await creerChargeurMoteur(async () => [pdfmake, { 'Inter-Regular.ttf': 'AA==', 'Inter-Bold.ttf': 'AA==', ...fichiers }])();
    expect(charge.famille).toBe('Inter');
    expect(setFonts).toHaveBeenCalledWith({
      Inter: { normal: 'Inter-Regular.ttf', bold: 'Inter-Bold.ttf', italics: 'Inter-Regular.ttf', bolditalics: 'Inter-Regular.ttf' },
    });
    expect(setUrlAccessPolicy.mock.calls[0][0]('https://127.0.0.1/x.png')).toBe(false);
    expect(pdfmake.localAccessPolicy?.('/etc/passwd')).toBe(false);
  });

  it('gives the engine the grid layout the tables name, the loaded family and the footer made from its description', async () => {
    const { pdfmake, donnees } = pdfmakeFactice();
    const addTableLayouts = vi.fn();
    const charge = await creerChargeurMoteur(async () => [
      { ...pdfmake, addTableLayouts },
      { 'Inter-Regular.ttf': 'AA==', ...fichiers },
    ])();
    await charge.rendre(definitionPdfTableau(demande));
    const [donnee] = donnees as (Record<string, unknown> & { footer: (page: number, pages: number) => NoeudPdf; content: NoeudPdf[] })[];
    const tableau = donnee.content.find((noeud) => typeof noeud === 'object' && 'table' in noeud) as { layout: string; paddingCellules: object };
    const dispositions = addTableLayouts.mock.calls[0][0] as Record<string, Record<string, (i: number, noeud: object) => unknown>>;
    expect(dispositions[tableau.layout].paddingLeft(0, tableau)).toBe(5);
    expect(donnee.defaultStyle).toMatchObject({ font: 'Inter' });
    expect(JSON.stringify(donnee.footer(2, 3))).toContain('A4 Paysage · Page 2 sur 3');
    expect(donnee).not.toHaveProperty('piedDePage');
  });
});
