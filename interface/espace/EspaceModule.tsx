// The module workspace: one generic screen for the five modules. It lists the module's records with
// search, status filter, sort, selection and KPI cards, and opens the record sheet and the record form
// as sub-views. Saves and deletions go through the source (the local store by default).
//
// The screen only wires its parts together: each hook below owns one concern (the banner's message,
// loading, what is listed, selection, the sheet, the menus, the form, deletion, CSV, WhatsApp, the table
// layout and its alignment mode, documents and their preview, the sub-view and the shell's
// notifications, the page's scroll, the back action, the post calendar's month and week), and the views
// draw what they give.
//
// A message belongs to the action that produced it: every action the user starts here (opening a form
// or a sheet, saving, asking for a deletion, importing, exporting, WhatsApp) first clears the banner,
// and its own outcome then fills it.

import { lazy, Suspense, useEffect, useMemo, useRef } from 'react';
import { chargerDocumentsEspace, BoutonRapportClient } from '../documents';
import { moduleParId, type DefinitionModule, type Fiche, DialogueProtection, FormulaireFiche, sourceLocale, libelleFiche } from '../core';
import { useMessage } from '../ui';
import { BandeauEspace } from './BandeauEspace';
import { SelecteurVue } from './calendrier/SelecteurVue';
import { useCalendrier } from './calendrier/useCalendrier';
import { VueCalendrierPosts } from './calendrier/VueCalendrierPosts';
import { BarreVue } from './BarreVue';
import type { ProprietesEspace } from './contexte';
import { DialogueSuppression } from './actions/DialogueSuppression';
import { FicheDetail } from './fiche/FicheDetail';
import { MenuActionsLigne } from './actions/MenuActionsLigne';
import { FournisseurCiblesFocus, useRetourFocus, type CibleFocus } from './retourFocus';
import { RecapitulatifACopier } from './actions/RecapitulatifACopier';
import type { SuitesAction } from './actions/suitesAction';
import { useActionsDocuments } from './actions/useActionsDocuments';
import { useTelephone } from './liste/useAffichageListe';
import { useChargementFiches } from './useChargementFiches';
import { useDefilementPage } from './liste/useDefilementPage';
import { useEchangeCsv, type EchangeCsv } from './actions/useEchangeCsv';
import { useEnvoiWhatsApp } from './actions/useEnvoiWhatsApp';
import { useFicheOuverte } from './fiche/useFicheOuverte';
import { useFormulaire } from './fiche/useFormulaire';
import { useListe } from './liste/useListe';
import { useMenusListe } from './liste/useMenusListe';
import { useMiseEnPage } from './actions/useMiseEnPage';
import { useModeAlignement } from './liste/useModeAlignement';
import { useRetourEspace } from './useRetourEspace';
import { useSelection } from './liste/useSelection';
import { useSousVue } from './useSousVue';
import { useSuppression } from './actions/useSuppression';
import { VueListe } from './liste/VueListe';
import '../styles/espace.css';

// The viewer and the document builders are not in the start-up bundle: they are fetched a moment after a
// module's list is on screen, so the first preview or export does not wait for them. The PDF engine itself
// comes with the first document.
const chargerApercu = () => import('./actions/ApercuEspace');
const ApercuEspace = lazy(() => chargerApercu().then((m) => ({ default: m.ApercuEspace })));
const DELAI_PRECHARGEMENT_MS = 1500;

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

function Espace({ module, ...proprietes }: ProprietesEspace & { module: DefinitionModule }) {
  const { contexte, horloge = horlogeSysteme } = proprietes;
  const { droits, devise, utilisateur, modeFormation } = contexte;
  const sourceDonnee = proprietes.source;
  const source = useMemo(() => sourceDonnee ?? sourceLocale(utilisateur, modeFormation), [sourceDonnee, utilisateur, modeFormation]);
  const telephone = useTelephone(proprietes.telephone);
  // The shell's callbacks may change at every render; effects and actions read the latest ones.
  const rappels = useRef(proprietes);
  rappels.current = proprietes;

  const message = useMessage({ reussiteEphemere: true });
  const ficheOuverte = useFicheOuverte();
  const menus = useMenusListe();
  const chargement = useChargementFiches(module.table, source, message.annoncerEchec, ficheOuverte.suivre);
  const liste = useListe(module, chargement.fiches, devise);
  const selection = useSelection(liste.listees);
  const suites: SuitesAction = {
    annoncerReussite: message.annoncerReussite,
    annoncerEchec: message.annoncerEchec,
    recharger: chargement.charger,
    signalerModification: () => rappels.current.onDonneesModifiees?.(),
  };

  /** The list gives way to a sub-view: its state and the page's position are kept, its menus close. */
  const quitterListe = () => {
    liste.retenir();
    defilement.retenir();
    menus.fermerTout();
  };
  const formulaire = useFormulaire({
    module,
    droits,
    modeFormation,
    source,
    devise,
    horloge,
    suites,
    // An edit opened from the sheet returns to the list, not to the sheet.
    avantOuverture: () => {
      message.effacer();
      quitterListe();
      ficheOuverte.fermer();
    },
  });
  const suppression = useSuppression(module.table, source, droits, suites, (ids) => {
    selection.retirer(ids);
    ficheOuverte.oublier(ids);
  });
  const echange = useEchangeCsv(module, source, droits, horloge, suites);
  const csv: EchangeCsv = {
    progression: echange.progression,
    importer: (fichier) => {
      message.effacer();
      return echange.importer(fichier);
    },
    exporter: (listees) => {
      message.effacer();
      return echange.exporter(listees);
    },
  };
  const miseEnPage = useMiseEnPage(module.id);
  const alignement = useModeAlignement(module, liste.listees, miseEnPage);
  const documents = useActionsDocuments({
    module,
    contexte,
    miseEnPage: miseEnPage.miseEnPage,
    listees: liste.listees,
    telephone,
    horloge,
    suites,
    effacerMessage: message.effacer,
  });
  useEffect(() => {
    const minuterie = window.setTimeout(() => {
      chargerApercu().catch(() => {});
      chargerDocumentsEspace().catch(() => {});
    }, DELAI_PRECHARGEMENT_MS);
    return () => window.clearTimeout(minuterie);
  }, []);
  const calendrier = useCalendrier({ module, utilisateur, droits, source, horloge, suites, effacerMessage: message.effacer });
  const vue = useSousVue(module, formulaire.etat, ficheOuverte.fiche, rappels);
  const defilement = useDefilementPage(vue);
  const retourFocus = useRetourFocus(vue);

  // Each way into a sub-view names the control it starts from: the focus returns there with the list.
  const ouvrirFiche = (fiche: Fiche, depuis: CibleFocus) => {
    retourFocus.partir(depuis);
    message.effacer();
    quitterListe();
    ficheOuverte.ouvrir(fiche);
  };
  const ouvrirNouveau = (depuis: CibleFocus) => {
    retourFocus.partir(depuis);
    formulaire.ouvrirNouveau();
  };
  const ouvrirEdition = (fiche: Fiche, depuis: CibleFocus) => {
    retourFocus.partir(depuis);
    formulaire.ouvrirEdition(fiche);
  };
  /** A phone row opens through its "⋮" button (or a tap on a cell, which takes no focus). */
  const depuisLigne = (fiche: Fiche): CibleFocus => (telephone ? `actions:${String(fiche.id)}` : `ouvrir:${String(fiche.id)}`);
  const quitterVue = () => (vue === 'formulaire' ? formulaire.quitter() : ficheOuverte.fermer());
  const enregistrer = () => {
    message.effacer();
    void formulaire.enregistrer();
  };
  const demanderSuppression = (ids: string[], nom: string) => {
    message.effacer();
    menus.fermerMenuLigne();
    suppression.demander(ids, nom);
  };
  const whatsApp = useEnvoiWhatsApp(module, contexte, suites, message.annonce);
  const envoyerWhatsApp = async (fiche: Fiche) => {
    message.effacer();
    await whatsApp.envoyer(fiche);
  };

  useRetourEspace({
    protection: { ouvert: formulaire.etat?.protection === true, fermer: formulaire.fermerProtection },
    outils: { ouvert: menus.outilsOuverts, fermer: menus.fermerOutils },
    suppression: { ouvert: suppression.demande !== null, fermer: suppression.annuler },
    apercu: { ouvert: documents.apercu !== null, fermer: documents.fermerApercu },
    menuLigne: { ouvert: menus.menuLigne !== null, fermer: menus.fermerMenuLigne },
    sousVue: { ouvert: vue !== 'liste', fermer: quitterVue },
  });

  const bandeau = (
    <>
      <BandeauEspace progression={csv.progression} annonce={message.annonce} surFermer={message.effacer} />
      {whatsApp.recapitulatifACopier !== null && <RecapitulatifACopier texte={whatsApp.recapitulatifACopier} />}
    </>
  );
  const fiche = ficheOuverte.fiche;
  const menuLigne = menus.menuLigne;

  return (
    <section className="velmor-espace" data-testid={`module-${module.id}`} aria-label={module.nom}>
      {vue !== 'liste' && <BarreVue module={module} vue={vue} edition={formulaire.etat?.idEdition != null} surQuitter={quitterVue} />}
      {vue !== 'liste' && bandeau}
      {vue === 'liste' && (
        <FournisseurCiblesFocus value={retourFocus}>
          <VueListe
            module={module}
            droits={droits}
            devise={devise}
            telephone={telephone}
            fiches={chargement.fiches}
            liste={liste}
            selection={selection}
            menus={menus}
            csv={csv}
            documents={documents}
            miseEnPage={miseEnPage.miseEnPage}
            alignement={alignement}
            bandeau={bandeau}
            actionEntete={
              module.id === 'module1' &&
              contexte.structure && (
                <BoutonRapportClient source={source} structure={contexte.structure} utilisateur={utilisateur} testId="btn-rapport-client-module1" />
              )
            }
            surNouveau={ouvrirNouveau}
            surOuvrir={(fiche) => ouvrirFiche(fiche, depuisLigne(fiche))}
            surModifier={(fiche) => ouvrirEdition(fiche, `modifier:${String(fiche.id)}`)}
            surSupprimer={demanderSuppression}
            selecteurVue={calendrier && <SelecteurVue vue={calendrier.vue} surChoix={calendrier.choisirVue} />}
            calendrier={
              calendrier &&
              calendrier.vue !== 'liste' && (
                <VueCalendrierPosts
                  module={module}
                  calendrier={calendrier}
                  fiches={liste.listees}
                  telephone={telephone}
                  peutEcrire={droits.peutEcrire}
                  horloge={horloge}
                  surOuvrir={(fiche) => ouvrirFiche(fiche, `ouvrir:${String(fiche.id)}`)}
                />
              )
            }
          />
        </FournisseurCiblesFocus>
      )}
      {vue === 'fiche' && fiche && (
        <FicheDetail
          module={module}
          fiche={fiche}
          droits={droits}
          devise={devise}
          telephone={telephone}
          documents={documents}
          surRetour={ficheOuverte.fermer}
          surSupprimer={() => demanderSuppression([String(fiche.id)], `cette fiche (${module.objetCentral})`)}
          surModifier={() => formulaire.ouvrirEdition(fiche)}
          surWhatsApp={() => void envoyerWhatsApp(fiche)}
        />
      )}
      {vue === 'formulaire' && formulaire.etat && (
        <FormulaireFiche
          key={formulaire.ouverture}
          module={module}
          etat={formulaire.etat}
          devise={devise}
          enCours={formulaire.enCours}
          horloge={horloge}
          surChangement={formulaire.changer}
          surEnregistrer={enregistrer}
          surAnnuler={quitterVue}
          surRecommencer={formulaire.recommencer}
          surEntrainer={!modeFormation && proprietes.onEntrainerFormulaire ? () => proprietes.onEntrainerFormulaire?.(module.id) : undefined}
        />
      )}
      {formulaire.etat?.protection && (
        <DialogueProtection surContinuer={formulaire.fermerProtection} surAbandonner={formulaire.fermer} surEnregistrer={enregistrer} />
      )}
      {menuLigne && (
        <MenuActionsLigne
          module={module}
          fiche={menuLigne}
          droits={droits}
          documents={documents}
          surFermer={menus.fermerMenuLigne}
          surOuvrir={() => ouvrirFiche(menuLigne, `actions:${String(menuLigne.id)}`)}
          surModifier={() => ouvrirEdition(menuLigne, `actions:${String(menuLigne.id)}`)}
          surSupprimer={() => demanderSuppression([String(menuLigne.id)], libelleFiche(menuLigne))}
        />
      )}
      {documents.apercu && (
        <Suspense fallback={null}>
          <ApercuEspace module={module} documents={documents} statut={message.annonce?.texte} surPartager={(fiche) => void envoyerWhatsApp(fiche)} />
        </Suspense>
      )}
      {suppression.demande && (
        <DialogueSuppression
          nom={suppression.demande.nom}
          enCours={suppression.enCours}
          surAnnuler={suppression.annuler}
          surConfirmer={() => void suppression.confirmer()}
        />
      )}
    </section>
  );
}
