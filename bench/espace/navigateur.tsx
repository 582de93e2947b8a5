// Measurements run inside Chromium against its real IndexedDB, driven by mesurer.mjs: the module
// workspace over 10 000 contracts (opening the list, a search keystroke, a sort click) and the CSV import
// of 10 000 rows. Exposed on `window.mesures`; nothing here asserts a time.

import { deleteDB } from 'idb';
import { createRoot, type Root } from 'react-dom/client';
import { appliquerCalculs } from '../../interface/core/catalogue/catalogue';
import { module1 } from '../../interface/core/catalogue/module1';
import type { Fiche } from '../../interface/core/catalogue/types';
import { construireCsv } from '../../interface/core/csv/exportCsv';
import { importerCsv } from '../../interface/core/csv/importCsv';
import { enregistrerNouvellesFiches } from '../../interface/core/source/enregistrementGroupe';
import { EspaceModule } from '../../interface/espace/EspaceModule';
import { oublierMagasinsDeModule } from '../../interface/ui/magasin/magasins.test-utils';
import { sourceLocale } from '../../interface/core/source/source';
import { fermerBase, ouvrirBase } from '../../interface/core/stockage/base';
import { NOM_BASE } from '../../interface/core/stockage/schema';
import '../../interface/styles/base.css';
import '../../interface/styles/cases-a-cocher.css';

const MARQUES = ['Boutique Vevar Uzov', 'Restaurant Vu Dudeviv', 'Maître Ludovic', 'Pharmacie Éclat', 'Salon Émeraude', 'Garage Zénith'];

/** A plausible contract, different for each n. */
function contrat(n: number): Fiche {
  const exemple = module1.exemples[n % module1.exemples.length];
  const jour = String((n % 28) + 1).padStart(2, '0');
  const mois = String((n % 12) + 1).padStart(2, '0');
  return appliquerCalculs(module1, {
    ...exemple,
    numero_contrat: `CON-2026-${String(n).padStart(5, '0')}`,
    date_debut: `${jour}/${mois}/${2020 + (n % 7)}`,
    nom_client: `${MARQUES[n % MARQUES.length]} ${n}`,
    quantite: (n % 6) + 1,
    prix_unitaire: 25000 + ((n * 7919) % 200) * 1000,
    est_exemple: false,
  });
}

let racine: Root | null = null;
const conteneur = () => document.getElementById('racine')!;

/** Resolves at the start of the next frame, once everything before it has run. */
const imageSuivante = () => new Promise<number>((fin) => requestAnimationFrame(() => fin(performance.now())));

/** Resolves when `condition` holds after a change of the page, at the start of the next frame. */
function quand(condition: () => boolean): Promise<number> {
  return new Promise((fin) => {
    const verifier = () => {
      if (!condition()) return false;
      observateur.disconnect();
      void imageSuivante().then(fin);
      return true;
    };
    const observateur = new MutationObserver(verifier);
    observateur.observe(conteneur(), { childList: true, subtree: true, characterData: true });
    verifier();
  });
}

const lignesListe = () => document.querySelectorAll('[data-testid="liste-module1"] tbody tr:not(.velmor-espaceur)').length;

let armement: Promise<number> | null = null;

Object.assign(window, {
  mesures: {
    async repartir() {
      racine?.unmount();
      racine = null;
      oublierMagasinsDeModule();
      fermerBase();
      await deleteDB(NOM_BASE);
      await ouvrirBase();
    },

    /** Stores `nombre` contracts in groups of 500; returns the elapsed milliseconds. */
    async remplir(nombre: number) {
      const debut = performance.now();
      for (let n = 0; n < nombre; n += 500) {
        const lot = Array.from({ length: Math.min(500, nombre - n) }, (_, i) => contrat(n + i));
        await enregistrerNouvellesFiches(module1.table, lot, 'mesure');
      }
      return performance.now() - debut;
    },

    /** Mounts the workspace; milliseconds until the list's rows are on screen, and how many are drawn. */
    async ouvrir() {
      racine?.unmount();
      oublierMagasinsDeModule();
      const debut = performance.now();
      // The workspace's own source, timed: where the opening time goes.
      let finLecture = 0;
      const locale = sourceLocale('mesure', false);
      const source = {
        ...locale,
        lireFiches: async (table: string) => {
          const fiches = await locale.lireFiches(table);
          finLecture = performance.now();
          return fiches;
        },
      };
      racine = createRoot(conteneur());
      racine.render(
        <EspaceModule
          moduleId="module1"
          telephone={false}
          source={source}
          contexte={{ utilisateur: 'mesure', droits: { peutEcrire: true, peutSupprimer: true }, devise: 'FCFA', nomOrganisme: 'Mesure', modeFormation: false }}
        />,
      );
      // The list is open when its rows are drawn, or when it says that the module holds nothing.
      const fin = await quand(() => lignesListe() > 0 || /^Aucun élément enregistré/.test(document.querySelector('.velmor-espace-vide p')?.textContent ?? ''));
      return {
        ms: fin - debut,
        lectureMs: finLecture - debut,
        apresLectureMs: fin - finLecture,
        lignesDessinees: lignesListe(),
        compte: document.querySelector('.velmor-espace-compte')?.textContent,
      };
    },

    /**
     * Arms a measure for the next `type` event in the page: from that event to the start of the frame
     * after it (by then the update it caused is rendered). `attendre` gives the figure.
     */
    armer(type: string) {
      armement = new Promise((fin) => {
        document.addEventListener(
          type,
          () => {
            const debut = performance.now();
            void imageSuivante().then((instant) => fin(instant - debut));
          },
          { capture: true, once: true },
        );
      });
    },
    attendre: () => armement,

    etat: () => ({ compte: document.querySelector('.velmor-espace-compte')?.textContent, lignes: lignesListe() }),

    /** The CSV of `nombre` contracts, as the export writes it. */
    csv: (nombre: number) =>
      construireCsv(
        module1,
        Array.from({ length: nombre }, (_, n) => contrat(n)),
      ),

    /** The import loop alone (parse, build, save through the local store), without the screen. */
    async importSeul(texte: string) {
      const debut = performance.now();
      const resultat = await importerCsv(module1, texte, sourceLocale('mesure', false));
      return { ms: performance.now() - debut, message: resultat.message };
    },

    /**
     * Arms the measure of an import through the screen: from the file choice to the final message,
     * with the longest pause of the page's event loop meanwhile (how long the window could not react).
     */
    armerImport() {
      armement = new Promise((fin) => {
        document.addEventListener(
          'change',
          () => {
            const debut = performance.now();
            let dernier = debut;
            let pauseMax = 0;
            let actif = true;
            const battement = () => {
              const maintenant = performance.now();
              pauseMax = Math.max(pauseMax, maintenant - dernier);
              dernier = maintenant;
              if (actif) setTimeout(battement, 4);
            };
            setTimeout(battement, 4);
            let progressions = 0;
            const observateur = new MutationObserver(() => {
              if (document.querySelector('.velmor-progression')) progressions++;
            });
            observateur.observe(conteneur(), { childList: true, subtree: true, characterData: true });
            void quand(() => /ligne\(s\) importée\(s\)|Impossible/.test(document.querySelector('[data-testid="message-info-module"]')?.textContent ?? '')).then(
              (instant) => {
                actif = false;
                observateur.disconnect();
                fin({ ms: instant - debut, pauseMaxMs: pauseMax, progressions } as unknown as number);
              },
            );
          },
          { capture: true, once: true },
        );
      });
    },
  },
});
