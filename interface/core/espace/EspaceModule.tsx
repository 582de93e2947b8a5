// The module workspace: one generic screen for the five modules. It lists the module's records with
// search, status filter, sort, selection and KPI cards, and opens the record sheet and the record form
// as sub-views. Saves and deletions go through the source (the local store by default).

import { useCallback, useEffect, useMemo, useRef, useState } from 'react';
import { ouvrirWhatsApp } from '../../bridge/ouvrirWhatsApp';
import { champStatut, moduleParId } from '../catalogue/catalogue';
import type { DefinitionModule, Fiche } from '../catalogue/types';
import { exporterCsv } from '../csv/exportCsv';
import { importerCsv, lireTexteCsv, MESSAGE_CSV_ILLISIBLE, MESSAGE_IMPORT_REFUSE } from '../csv/importCsv';
import { DialogueProtection } from '../formulaire/DialogueProtection';
import { enregistrerFormulaire } from '../formulaire/enregistrerFormulaire';
import { changerChamp, formulaireEdition, formulaireNouveau, type EtatFormulaire } from '../formulaire/etatFormulaire';
import { FormulaireFiche } from '../formulaire/FormulaireFiche';
import { libelleFiche } from '../valeurs/fiche';
import { BarreOutils } from './BarreOutils';
import { CartesIndicateurs } from './CartesIndicateurs';
import type { ProprietesEspace, VueEspace } from './contexte';
import { DialogueSuppression } from './DialogueSuppression';
import { lireEtatListe, memoriserEtatListe } from './etatListe';
import { FicheDetail } from './FicheDetail';
import { cartesIndicateurs, seulementExemples } from './indicateurs';
import { MenuActionsLigne } from './MenuActionsLigne';
import { recapitulatifWhatsApp } from './recapitulatif';
import { FILTRE_TOUS, filtrerFiches, ordonnerParModification, preparerListe, trierFiches, triApresClic, type Tri } from './recherche';
import { sourceLocale } from './source';
import { TableBureau } from './TableBureau';
import { TableTelephone } from './TableTelephone';
import {
  MESSAGES_ESPACE,
  texteAucunElement,
  texteNombreElements,
  texteSelection,
  texteSuppressionFaite,
  titreVue,
} from './textes';
import { useTelephone } from './useAffichageListe';
import '../../styles/espace.css';

/** Cancellable window event through which the shell's back action lets the workspace close a sub-view. */
export const EVENEMENT_RETOUR_MODULE = 'velmor-back-module';

/** Minimum time between two progress updates of a long import. */
const INTERVALLE_PROGRESSION_MS = 100;

const horlogeSysteme = () => new Date();

export function EspaceModule(proprietes: ProprietesEspace) {
  const module = moduleParId(proprietes.moduleId);
  if (!module) {
    return (
      <p className="velmor-error" role="alert">
        {`Module inconnu : ${proprietes.moduleId}`}
      </p>
    );
  }
  // Entering another module, or switching training mode, starts the screen afresh.
  return <Espace key={`${module.id}-${proprietes.contexte.modeFormation ? 'formation' : 'normal'}`} module={module} {...proprietes} />;
}

interface Suppression {
  ids: string[];
  nom: string;
}

function Espace({ module, ...proprietes }: ProprietesEspace & { module: DefinitionModule }) {
  const { contexte, horloge = horlogeSysteme } = proprietes;
  const { droits, devise, utilisateur, modeFormation, nomOrganisme } = contexte;
  const sourceDonnee = proprietes.source;
  const source = useMemo(() => sourceDonnee ?? sourceLocale(utilisateur, modeFormation), [sourceDonnee, utilisateur, modeFormation]);
  const telephone = useTelephone(proprietes.telephone);
  // The shell's callbacks may change at every render; effects read the latest ones.
  const rappels = useRef(proprietes);
  rappels.current = proprietes;

  const [initial] = useState(() => lireEtatListe(module));
  const [vue, setVue] = useState<VueEspace>('liste');
  const [fiches, setFiches] = useState<Fiche[] | null>(null);
  const [recherche, setRecherche] = useState(initial.recherche);
  const [filtre, setFiltre] = useState(initial.filtre);
  const [tri, setTri] = useState<Tri | null>(initial.tri);
  const defilement = useRef(initial.defilement);
  const conteneur = useRef<HTMLDivElement>(null);
  const [selection, setSelection] = useState<ReadonlySet<string>>(() => new Set());
  const [ficheOuverte, setFicheOuverte] = useState<Fiche | null>(null);
  const [message, setMessage] = useState('');
  const [suppression, setSuppression] = useState<Suppression | null>(null);
  const [suppressionEnCours, setSuppressionEnCours] = useState(false);
  const [outilsOuverts, setOutilsOuverts] = useState(false);
  const [menuLigne, setMenuLigne] = useState<Fiche | null>(null);
  const [formulaire, setFormulaireEtat] = useState<EtatFormulaire | null>(null);
  const formulaireCourant = useRef<EtatFormulaire | null>(null);
  const [enregistrementEnCours, setEnregistrementEnCours] = useState(false);
  const [progression, setProgression] = useState<{ faites: number; total: number } | null>(null);

  const majFormulaire = (suivant: EtatFormulaire | null) => {
    formulaireCourant.current = suivant;
    setFormulaireEtat(suivant);
  };

  // ---- loading

  const generation = useRef(0);
  const charger = useCallback(async () => {
    const numero = ++generation.current;
    try {
      const lues = ordonnerParModification(await source.lireFiches(module.table));
      if (numero !== generation.current) return;
      setFiches(lues);
      // A sheet left open shows the record's newest version.
      setFicheOuverte((ouverte) => (ouverte ? (lues.find((fiche) => fiche.id === ouverte.id) ?? ouverte) : ouverte));
    } catch {
      if (numero !== generation.current) return;
      setFiches((avant) => avant ?? []);
      setMessage(MESSAGES_ESPACE.lectureImpossible);
    }
  }, [source, module.table]);

  useEffect(() => {
    void charger();
    return source.surChangement?.(() => void charger());
  }, [charger, source]);

  useEffect(() => (fiches ? preparerListe(module, fiches) : undefined), [module, fiches]);

  const donneesModifiees = () => rappels.current.onDonneesModifiees?.();

  // ---- listed records: sorted once per sort or reload, then filtered (which keeps the order)

  const triees = useMemo(() => (fiches ? trierFiches(module, fiches, tri) : []), [module, fiches, tri]);
  const listees = useMemo(() => filtrerFiches(module, triees, recherche, filtre), [module, triees, recherche, filtre]);
  // The indicators add and count: they depend on which records are listed, not on their order, so a
  // sort click does not recompute them.
  const cartes = useMemo(() => cartesIndicateurs(module, listees, devise), [module, fiches, recherche, filtre, devise]);

  // ---- remembered list state

  const memoriser = () => memoriserEtatListe(module.id, { recherche, filtre, tri, defilement: defilement.current });
  useEffect(memoriser, [module.id, recherche, filtre, tri]);
  const etatMemorise = useRef(memoriser);
  etatMemorise.current = memoriser;
  useEffect(() => () => etatMemorise.current(), []);

  /** Keeps the scroll position and the list state before the list gives way to a sub-view. */
  const quitterListe = () => {
    if (vue === 'liste' && conteneur.current) defilement.current = conteneur.current.scrollTop;
    memoriser();
    setMenuLigne(null);
    setOutilsOuverts(false);
  };

  // ---- notifications to the shell

  const edition = formulaire?.idEdition != null;
  useEffect(() => {
    rappels.current.onVueChange?.(vue, titreVue(module, vue, edition));
  }, [module, vue, edition]);

  const modifie = vue === 'formulaire' && formulaire?.modifie === true;
  const modifieSignale = useRef(false);
  useEffect(() => {
    if (modifieSignale.current === modifie) return;
    modifieSignale.current = modifie;
    rappels.current.onDirtyChange?.(modifie);
  }, [modifie]);
  useEffect(
    () => () => {
      if (modifieSignale.current) rappels.current.onDirtyChange?.(false);
    },
    [],
  );

  // ---- sub-views

  const retourListe = () => {
    majFormulaire(null);
    setFicheOuverte(null);
    setVue('liste');
  };

  const ouvrirNouveau = () => {
    if (!droits.peutEcrire) {
      setMessage(MESSAGES_ESPACE.creationRefusee);
      return;
    }
    quitterListe();
    majFormulaire(formulaireNouveau(module, modeFormation, horloge()));
    setVue('formulaire');
  };

  const ouvrirEdition = (fiche: Fiche) => {
    if (!droits.peutEcrire) {
      setMessage(MESSAGES_ESPACE.modificationRefusee);
      return;
    }
    quitterListe();
    majFormulaire(formulaireEdition(module, fiche));
    setVue('formulaire');
  };

  const ouvrirFiche = (fiche: Fiche) => {
    quitterListe();
    setFicheOuverte(fiche);
    setVue('fiche');
  };

  /** Leaving a sub-view: a form with changes asks first. */
  const quitterVue = () => {
    const courant = formulaireCourant.current;
    if (vue === 'formulaire' && courant?.modifie) majFormulaire({ ...courant, protection: true });
    else retourListe();
  };

  const fermerProtection = () => {
    const courant = formulaireCourant.current;
    if (courant?.protection) majFormulaire({ ...courant, protection: false });
  };

  const changer = (cle: string, valeur: unknown) => {
    const courant = formulaireCourant.current;
    if (courant) majFormulaire(changerChamp(module, modeFormation, courant, cle, valeur));
  };

  const enCours = useRef(false);
  const enregistrer = async () => {
    const courant = formulaireCourant.current;
    if (!courant || enCours.current) return;
    enCours.current = true;
    setEnregistrementEnCours(true);
    try {
      const issue = await enregistrerFormulaire(module, courant, { peutEcrire: droits.peutEcrire, formation: modeFormation, source });
      const apres = formulaireCourant.current ?? courant;
      switch (issue.type) {
        case 'refus':
          setMessage(issue.message);
          majFormulaire({ ...apres, protection: false });
          break;
        case 'invalide':
          majFormulaire({ ...apres, erreurs: issue.erreurs, tentative: apres.tentative + 1, protection: false });
          break;
        case 'echec':
          setMessage(issue.message);
          if (issue.conflit) retourListe();
          else majFormulaire({ ...apres, protection: false });
          break;
        case 'succes':
          // The list comes back already holding the saved record.
          await charger();
          setMessage(issue.message);
          retourListe();
          donneesModifiees();
          break;
      }
    } finally {
      enCours.current = false;
      setEnregistrementEnCours(false);
    }
  };

  // ---- selection and deletion

  const surSelection = (id: string, choisie: boolean) =>
    setSelection((avant) => {
      const suivante = new Set(avant);
      if (choisie) suivante.add(id);
      else suivante.delete(id);
      return suivante;
    });

  const surToutSelectionner = () =>
    setSelection((avant) => {
      const toutes = listees.length > 0 && listees.every((fiche) => avant.has(String(fiche.id)));
      return toutes ? new Set() : new Set([...avant, ...listees.map((fiche) => String(fiche.id))]);
    });

  const demanderSuppression = (ids: string[], nom: string) => {
    setMenuLigne(null);
    if (!droits.peutSupprimer) {
      setMessage(MESSAGES_ESPACE.suppressionRefusee);
      return;
    }
    setSuppression({ ids, nom });
  };

  const confirmerSuppression = async () => {
    if (!suppression || suppressionEnCours) return;
    if (!droits.peutSupprimer) {
      setSuppression(null);
      setMessage(MESSAGES_ESPACE.suppressionRefusee);
      return;
    }
    setSuppressionEnCours(true);
    try {
      const { ids } = suppression;
      const resultat = await source.supprimerFiches(module.table, ids);
      setSuppression(null);
      if (!resultat.ok) {
        setMessage(resultat.message || 'Suppression refusée par l’appareil maître.');
        return;
      }
      setSelection((avant) => new Set([...avant].filter((id) => !ids.includes(id))));
      if (ficheOuverte && ids.includes(String(ficheOuverte.id))) retourListe();
      await charger();
      donneesModifiees();
      setMessage(texteSuppressionFaite(ids.length));
    } finally {
      setSuppressionEnCours(false);
    }
  };

  // ---- CSV

  const exporter = async () => {
    if (listees.length === 0) return;
    const resultat = await exporterCsv(module, listees, horloge());
    setMessage(resultat.message);
  };

  const importer = async (fichier: File) => {
    if (!droits.peutEcrire) {
      setMessage(MESSAGE_IMPORT_REFUSE);
      return;
    }
    if (progression) return;
    setProgression({ faites: 0, total: 0 });
    try {
      let texte: string | null = null;
      try {
        texte = lireTexteCsv(new Uint8Array(await fichier.arrayBuffer()));
      } catch {
        texte = null;
      }
      if (texte === null) {
        setMessage(MESSAGE_CSV_ILLISIBLE);
        return;
      }
      let derniere = 0;
      const resultat = await importerCsv(module, texte, source, {
        horloge,
        surProgression: (faites, total) => {
          const instant = performance.now();
          if (faites === total || instant - derniere >= INTERVALLE_PROGRESSION_MS) {
            derniere = instant;
            setProgression({ faites, total });
          }
        },
      });
      if (resultat.importees > 0) {
        await charger();
        donneesModifiees();
      }
      setMessage(resultat.message);
    } finally {
      setProgression(null);
    }
  };

  // ---- WhatsApp

  const envoyerWhatsApp = async (fiche: Fiche) => {
    await ouvrirWhatsApp(recapitulatifWhatsApp(module, fiche, nomOrganisme, devise));
    setMessage(MESSAGES_ESPACE.whatsapp);
  };

  // ---- the shell's back action

  useEffect(() => {
    const surRetour = (evenement: Event) => {
      let gere = true;
      if (formulaireCourant.current?.protection) fermerProtection();
      else if (outilsOuverts) setOutilsOuverts(false);
      else if (suppression) setSuppression(null);
      else if (menuLigne) setMenuLigne(null);
      else if (vue !== 'liste') quitterVue();
      else gere = false;
      if (gere) evenement.preventDefault();
    };
    window.addEventListener(EVENEMENT_RETOUR_MODULE, surRetour);
    return () => window.removeEventListener(EVENEMENT_RETOUR_MODULE, surRetour);
  });

  // ---- view

  const bandeau = (
    <>
      {progression && (
        <div className="velmor-progression" role="status">
          <span>
            {progression.total > 0
              ? `Import CSV en cours : ${progression.faites} / ${progression.total} ligne(s)…`
              : 'Lecture du fichier CSV…'}
          </span>
          <progress max={progression.total || 1} value={progression.faites} />
        </div>
      )}
      {message !== '' && (
        <div className="velmor-bandeau" role="status" data-testid="message-info-module">
          <span>{message}</span>
          <button type="button" className="velmor-bouton-icone" aria-label="Fermer le message" onClick={() => setMessage('')}>
            Fermer
          </button>
        </div>
      )}
    </>
  );

  const statut = champStatut(module);
  const vueListe = (
    <>
      <header className="velmor-espace-entete">
        <h2>{module.nom}</h2>
        <p className="velmor-espace-compte">
          {fiches === null ? '' : texteNombreElements(listees.length, seulementExemples(listees), !droits.peutEcrire)}
        </p>
      </header>
      <BarreOutils
        module={module}
        peutImporter={droits.peutEcrire}
        importEnCours={progression !== null}
        nombreListees={listees.length}
        telephone={telephone}
        ouverte={outilsOuverts}
        surBasculer={() => setOutilsOuverts((ouverte) => !ouverte)}
        surImporter={(fichier) => void importer(fichier)}
        surExporter={() => void exporter()}
      />
      {bandeau}
      <CartesIndicateurs cartes={cartes} />
      <div className="velmor-recherche">
        <input
          type="search"
          placeholder="Rechercher…"
          aria-label={`Rechercher dans ${module.nom}`}
          data-testid={`recherche-${module.id}`}
          value={recherche}
          onChange={(evenement) => setRecherche(evenement.target.value)}
        />
        {statut && (
          <select aria-label="Filtrer par statut" data-testid={`filtre-${module.id}`} value={filtre} onChange={(evenement) => setFiltre(evenement.target.value)}>
            <option value={FILTRE_TOUS}>Tous</option>
            {(statut.options ?? []).map((option) => (
              <option key={option} value={option}>
                {option}
              </option>
            ))}
          </select>
        )}
        {droits.peutEcrire && (
          <button
            type="button"
            className="velmor-bouton velmor-bouton-primaire velmor-bouton-ajouter"
            aria-label={`Ajouter ${module.objetCentral}`}
            title={`Ajouter ${module.objetCentral}`}
            data-testid={`ajouter-${module.id}`}
            onClick={ouvrirNouveau}
          >
            +
          </button>
        )}
      </div>
      {selection.size > 0 && (
        <div className="velmor-barre-selection">
          {droits.peutSupprimer && (
            <button
              type="button"
              className="velmor-bouton velmor-bouton-destructif"
              onClick={() => demanderSuppression([...selection], texteSelection(selection.size))}
            >
              {`Supprimer (${selection.size})`}
            </button>
          )}
          <button type="button" className="velmor-bouton" disabled>
            Exporter PDF sélection
          </button>
        </div>
      )}
      {fiches === null ? (
        <p className="velmor-espace-vide" role="status">
          {MESSAGES_ESPACE.chargement}
        </p>
      ) : fiches.length === 0 ? (
        <div className="velmor-espace-vide">
          <p>{texteAucunElement(module)}</p>
          {droits.peutEcrire && (
            <button type="button" className="velmor-bouton velmor-bouton-primaire" onClick={ouvrirNouveau}>
              Créer le premier élément
            </button>
          )}
        </div>
      ) : listees.length === 0 ? (
        <div className="velmor-espace-vide">
          <p>{MESSAGES_ESPACE.aucunResultat}</p>
          <button
            type="button"
            className="velmor-bouton"
            onClick={() => {
              setRecherche('');
              setFiltre(FILTRE_TOUS);
            }}
          >
            Effacer les filtres
          </button>
        </div>
      ) : telephone ? (
        <TableTelephone
          module={module}
          listees={listees}
          selection={selection}
          tri={tri}
          droits={droits}
          devise={devise}
          defilementInitial={defilement.current}
          conteneur={conteneur}
          surTri={(colonne) => setTri((avant) => triApresClic(avant, colonne))}
          surSelection={surSelection}
          surOuvrir={ouvrirFiche}
          surActions={(fiche) => setMenuLigne(fiche)}
        />
      ) : (
        <TableBureau
          module={module}
          listees={listees}
          selection={selection}
          tri={tri}
          droits={droits}
          devise={devise}
          defilementInitial={defilement.current}
          conteneur={conteneur}
          surTri={(colonne) => setTri((avant) => triApresClic(avant, colonne))}
          surSelection={surSelection}
          surToutSelectionner={surToutSelectionner}
          surOuvrir={ouvrirFiche}
          surModifier={ouvrirEdition}
        />
      )}
    </>
  );

  const titreBarre =
    vue === 'formulaire' ? `${edition ? 'Modifier' : 'Nouveau'} · ${module.objetCentral}` : `Fiche · ${module.objetCentral}`;

  return (
    <section className="velmor-espace" data-testid={`module-${module.id}`} aria-label={module.nom}>
      {vue !== 'liste' && (
        <div className="velmor-barre-vue" data-testid="barre-contextuelle-module">
          <button type="button" className="velmor-bouton" data-testid="btn-retour-vue-module" onClick={quitterVue}>
            Retour
          </button>
          <strong className="velmor-barre-vue-titre">{titreBarre}</strong>
          <button type="button" className="velmor-bouton" data-testid="btn-fermer-vue-module" onClick={quitterVue}>
            {vue === 'formulaire' ? 'Annuler' : 'Fermer'}
          </button>
        </div>
      )}
      {vue !== 'liste' && bandeau}
      {vue === 'liste' && vueListe}
      {vue === 'fiche' && ficheOuverte && (
        <FicheDetail
          module={module}
          fiche={ficheOuverte}
          droits={droits}
          devise={devise}
          telephone={telephone}
          surRetour={retourListe}
          surSupprimer={() => demanderSuppression([String(ficheOuverte.id)], `cette fiche (${module.objetCentral})`)}
          surModifier={() => ouvrirEdition(ficheOuverte)}
          surWhatsApp={() => void envoyerWhatsApp(ficheOuverte)}
        />
      )}
      {vue === 'formulaire' && formulaire && (
        <FormulaireFiche
          module={module}
          etat={formulaire}
          devise={devise}
          enCours={enregistrementEnCours}
          horloge={horloge}
          surChangement={changer}
          surEnregistrer={() => void enregistrer()}
          surAnnuler={quitterVue}
          surEntrainer={
            !modeFormation && proprietes.onEntrainerFormulaire ? () => proprietes.onEntrainerFormulaire?.(module.id) : undefined
          }
        />
      )}
      {formulaire?.protection && (
        <DialogueProtection
          surContinuer={fermerProtection}
          surAbandonner={retourListe}
          surEnregistrer={() => void enregistrer()}
        />
      )}
      {menuLigne && (
        <MenuActionsLigne
          module={module}
          fiche={menuLigne}
          droits={droits}
          surFermer={() => setMenuLigne(null)}
          surOuvrir={() => ouvrirFiche(menuLigne)}
          surModifier={() => ouvrirEdition(menuLigne)}
          surSupprimer={() => demanderSuppression([String(menuLigne.id)], libelleFiche(menuLigne))}
        />
      )}
      {suppression && (
        <DialogueSuppression
          nom={suppression.nom}
          enCours={suppressionEnCours}
          surAnnuler={() => setSuppression(null)}
          surConfirmer={() => void confirmerSuppression()}
        />
      )}
    </section>
  );
}
