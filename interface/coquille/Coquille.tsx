// The frame of a session: banners, top bar, menus, side bar, the current screen's body under its
// contextual bar, bottom bar, and the unsaved-input dialog. It starts on the home dashboard with an empty
// history (it is mounted afresh at each unlock or sign-in). The owner's unlocked session reads and writes
// the local store; a collaborator's browser hands its own side instead (records held by the LAN client,
// its banner, its sign-out), and then the frame never touches the local store outside training mode.

import { useEffect, useMemo, useRef, useState, type ReactNode } from 'react';
import { catalogueModules, genererExemples, type SourceFiches, type CleEcran, type ContexteEcran, paysParCode, type Structure, idCourtAppareil } from '../core';
import { EspaceModule, type ContexteEspace } from '../espace';
import { creerPileRetour, FournisseurPileRetour } from '../ui';
import { type Affichage, lireComptes, type Compte, permissionsDuRole, roleEffectif, type SessionMaitre, RAISON_MANUELLE } from '../accounts';
import { surFichesRecues } from '../lan';
import { type ChoixConflit, type ConflitSync, type ResultatSync, ConflitsSync } from '../sync';
import { ecranAutorise } from './autorisations';
import { BarreContextuelle } from './BarreContextuelle';
import { BarreInferieure } from './BarreInferieure';
import { BarreLaterale } from './BarreLaterale';
import { BarreSuperieure } from './BarreSuperieure';
import { CorpsEcran } from './CorpsEcran';
import { DialogueNavigation } from './DialogueNavigation';
import type { CompteursModules } from './compteurs';
import { tableEcrans } from './ecrans';
import { entreesPermises, type EntreeEcran } from './entrees';
import { LienEvitement } from './LienEvitement';
import { MenuTiroir } from './MenuTiroir';
import { declarationEcran } from './registre';
import { demanderRetour } from './retour';
import { sectionsMenus } from './sectionsMenus';
import { TableauDeBord } from './TableauDeBord';
import { useCompteurs } from './useCompteurs';
import { useNavigation } from './useNavigation';
import '../styles/coquille.css';
import '../styles/coquille-menus.css';
import '../styles/accueil.css';

/** The account the frame shows: the owner's account record, or the collaborator's account from the server. */
export type CompteCadre = Pick<Compte, 'id' | 'identifiant' | 'nom_complet' | 'role'>;

/** What a collaborator's browser gives the frame in place of the owner's session. */
export interface CoteCollaborateur {
  compte: CompteCadre;
  /** The owner's organisation profile as received. */
  structure: Structure;
  /** Counted from the tables held by the client (training records left out). */
  compteurs: CompteursModules;
  enLigne: boolean;
  /** The workspace's records outside training mode: the tables held by the client, changes sent to the server. */
  source: SourceFiches;
  /** The status banner shown under the top bar. */
  banniere: ReactNode;
  /** The sign-out asked for by the user (padlock, menu entry). */
  deconnecter(): void;
  /** Settles a LAN conflict through the server; the conflict leaves the queue once settled. */
  resoudreConflit(conflit: ConflitSync, choix: ChoixConflit): Promise<ResultatSync>;
}

type Proprietes = { affichage: Affichage } & (
  { session: SessionMaitre; collaborateur?: undefined } | { collaborateur: CoteCollaborateur; session?: undefined }
);

export function Coquille(proprietes: Proprietes) {
  // One back stack for the session: the frame's menus and dialogs and every screen below register on it.
  const [pile] = useState(creerPileRetour);
  const { affichage, collaborateur } = proprietes;
  return (
    <FournisseurPileRetour value={pile}>
      {collaborateur ? (
        <Cadre affichage={affichage} cote={coteDuCollaborateur(collaborateur)} />
      ) : (
        <CadreMaitre affichage={affichage} session={proprietes.session!} />
      )}
    </FournisseurPileRetour>
  );
}

/** What differs between the owner's session and a collaborator's; the frame itself is the same. */
interface CoteSession {
  compte: CompteCadre;
  structure: Structure;
  /** The owner's session replaces its profile in memory; a collaborator's browser never edits it. */
  definirStructure(structure: Structure): void;
  /** Null while they are being read. */
  compteurs: CompteursModules | null;
  rafraichirCompteurs(): void;
  /** `idCourtAppareil`, null while it is being read (owner's machine only). */
  idAppareil: string | null;
  /** The padlock and the menu's session entry. */
  verrouiller(): void;
  surArrivee?(ecran: CleEcran): void;
  /** The example loader of the home dashboard (owner's machine only). */
  chargerExemples?(): Promise<void>;
  collaborateur?: CoteCollaborateur;
}

const aucunRecompte = () => undefined;
const aucuneModification = () => undefined;

function coteDuCollaborateur(collaborateur: CoteCollaborateur): CoteSession {
  return {
    compte: collaborateur.compte,
    structure: collaborateur.structure,
    definirStructure: aucuneModification,
    // The counters follow the client's tables: every change there gives new counters.
    compteurs: collaborateur.compteurs,
    rafraichirCompteurs: aucunRecompte,
    idAppareil: null,
    verrouiller: collaborateur.deconnecter,
    collaborateur,
  };
}

/** The owner's side: counters and the device identifier read from the local store. */
function CadreMaitre({ session, affichage }: { session: SessionMaitre; affichage: Affichage }) {
  const compte = session.compteCourant!;
  const { definirComptes } = session;
  const [compteurs, rafraichirCompteurs] = useCompteurs();
  // Collaborators' changes taken in by the team sharing cycle move the counters too.
  useEffect(() => surFichesRecues(rafraichirCompteurs), [rafraichirCompteurs]);
  const [idAppareil, setIdAppareil] = useState<string | null>(null);

  useEffect(() => {
    let actif = true;
    idCourtAppareil().then(
      (id) => actif && setIdAppareil(id),
      () => undefined,
    );
    return () => {
      actif = false;
    };
  }, []);

  const cote: CoteSession = {
    compte,
    structure: session.structure,
    definirStructure: session.definirStructure,
    compteurs,
    rafraichirCompteurs,
    idAppareil,
    verrouiller: () => session.verrouiller(RAISON_MANUELLE),
    surArrivee: (ecran) => {
      if (ecran === 'equipe') lireComptes().then(definirComptes, () => undefined);
    },
    chargerExemples: async () => {
      try {
        await genererExemples(compte.identifiant);
      } finally {
        rafraichirCompteurs();
      }
    },
  };
  return <Cadre affichage={affichage} cote={cote} />;
}

function Cadre({ cote, affichage }: { cote: CoteSession; affichage: Affichage }) {
  const { compte, structure, compteurs, rafraichirCompteurs } = cote;
  const collaborateur = cote.collaborateur !== undefined;
  const permissions = useMemo(() => permissionsDuRole(compte.role), [compte.role]);
  const [modeFormation, setModeFormation] = useState(false);
  const [barreRepliee, setBarreRepliee] = useState(false);
  const principal = useRef<HTMLElement>(null);

  const surArrivee = (ecran: CleEcran) => {
    if (ecran === 'accueil') rafraichirCompteurs();
    cote.surArrivee?.(ecran);
  };

  const navigation = useNavigation({ permissions, collaborateur, moduleInitial: catalogueModules[0].id, surArrivee });
  const { emplacement, naviguerVers, ouvrirModule, fermerMenus, basculerMenu, garderSaisie } = navigation;
  const ecran = emplacement.ecran;
  const definition = tableEcrans[ecran];
  const outils = entreesPermises(permissions, collaborateur);

  const verrouiller = () => {
    fermerMenus();
    cote.verrouiller();
  };
  const basculerTheme = () => {
    fermerMenus();
    affichage.basculerTheme();
  };
  const vers = (entree: EntreeEcran) => naviguerVers(entree.ecran, entree.ecran === 'accueil');
  const pratiquer = (moduleId: string) =>
    garderSaisie(() => {
      setModeFormation(true);
      ouvrirModule(moduleId);
    });
  const quitterFormation = () => garderSaisie(() => setModeFormation(false));

  const { modules: sectionsModules, plus: sectionsPlus } = sectionsMenus({
    emplacement,
    outils,
    theme: affichage.theme,
    collaborateur,
    surEcran: vers,
    surModule: ouvrirModule,
    surTheme: basculerTheme,
    surVerrouiller: verrouiller,
  });

  const contexte: ContexteEspace = {
    utilisateur: compte.identifiant,
    droits: { peutEcrire: permissions.peutEcrire, peutSupprimer: permissions.peutSupprimer },
    devise: structure.devise,
    nomOrganisme: structure.nomOrganisme,
    indicatifPays: paysParCode(structure.paysCode).indicatif,
    structure,
    modeFormation,
  };
  // Training mode stays on this device's own store in every setting; otherwise a collaborator works on
  // the records held by the LAN client.
  const source = modeFormation ? undefined : cote.collaborateur?.source;

  const contexteEcran: ContexteEcran = {
    utilisateur: { identifiant: compte.identifiant, nomComplet: compte.nom_complet, role: roleEffectif(compte.role) },
    permissions,
    collaborateur,
    modeFormation,
    naviguerVers,
    ouvrirModule,
    demarrerPratique: pratiquer,
    donneesModifiees: rafraichirCompteurs,
    structure,
    definirStructure: cote.definirStructure,
    affichage,
  };

  const corps = () => {
    switch (ecran) {
      case 'accueil':
        return (
          <TableauDeBord
            compte={compte}
            structure={structure}
            compteurs={compteurs}
            idAppareil={cote.idAppareil}
            connexionWifi={cote.collaborateur && { enLigne: cote.collaborateur.enLigne }}
            source={cote.collaborateur?.source}
            peutChargerExemples={permissions.peutEcrire && cote.chargerExemples !== undefined}
            surChargerExemples={async () => cote.chargerExemples?.()}
            surGuide={() => naviguerVers('aide')}
            surParametres={ecranAutorise('parametres', permissions, Boolean(cote.collaborateur)) ? () => naviguerVers('parametres') : undefined}
            surModule={ouvrirModule}
          />
        );
      case 'module':
        return (
          <EspaceModule
            moduleId={navigation.moduleSelectionne}
            contexte={contexte}
            source={source}
            onDirtyChange={navigation.signalerModification}
            onVueChange={navigation.signalerVue}
            onDonneesModifiees={rafraichirCompteurs}
            onEntrainerFormulaire={pratiquer}
          />
        );
      default: {
        const declaration = declarationEcran(ecran);
        return declaration ? <CorpsEcran declaration={declaration} contexte={contexteEcran} /> : null;
      }
    }
  };

  const barreInferieure = definition.afficherBarreInferieure && !(ecran === 'module' && navigation.vueModule !== 'liste');

  return (
    <div className={`velmor-coquille${barreRepliee ? ' barre-repliee' : ''}`} data-ecran={ecran}>
      <LienEvitement cible={principal} />
      {modeFormation && (
        <div className="velmor-banniere-formation" role="status" data-testid="banniere-formation">
          <span>Mode formation — Données fictives isolées</span>
          <button type="button" className="velmor-bouton" data-testid="btn-quitter-formation" onClick={quitterFormation}>
            Revenir au mode opérationnel
          </button>
        </div>
      )}
      <BarreSuperieure
        surAccueil={ecran === 'accueil'}
        compact={affichage.compact}
        theme={affichage.theme}
        menuModulesOuvert={navigation.menu === 'modules'}
        barreRepliee={barreRepliee}
        afficherParametres={permissions.peutGererParametres && !collaborateur}
        identifiant={compte.identifiant}
        collaborateur={collaborateur}
        surRetour={() => demanderRetour()}
        surMenuModules={() => basculerMenu('modules')}
        surReplier={() => setBarreRepliee((repliee) => !repliee)}
        surTheme={affichage.basculerTheme}
        surParametres={() => naviguerVers('parametres')}
        surVerrouiller={verrouiller}
      />
      {cote.collaborateur?.banniere}
      {navigation.menu === 'modules' && (
        <MenuTiroir id="drawer-modules" libelle="Menu des modules" className="velmor-tiroir-modules" sections={sectionsModules} surFermeture={fermerMenus} />
      )}
      <div className="velmor-coquille-corps">
        <BarreLaterale emplacement={emplacement} outils={outils} repliee={barreRepliee} surEcran={vers} surModule={ouvrirModule} />
        <main
          ref={principal}
          id="contenu-principal"
          tabIndex={-1}
          className={`velmor-cadre${barreInferieure ? ' avec-barre-inferieure' : ''}`}
          data-testid={`cadre-${ecran}`}
        >
          {definition.afficherBarreContextuelle && (
            <BarreContextuelle
              titre={definition.titreDefaut}
              afficherAccueil={definition.afficherBoutonAccueil}
              surRetour={() => demanderRetour()}
              surAccueil={() => naviguerVers('accueil', true)}
            />
          )}
          <div key={navigation.visite} className="velmor-ecran">
            {corps()}
          </div>
        </main>
      </div>
      {barreInferieure && (
        <BarreInferieure emplacement={emplacement} plusOuvert={navigation.menu === 'plus'} surModule={ouvrirModule} surPlus={() => basculerMenu('plus')} />
      )}
      {navigation.menu === 'plus' && (
        <MenuTiroir id="drawer-plus" libelle="Plus" className="velmor-tiroir-plus" sections={sectionsPlus} surFermeture={fermerMenus} />
      )}
      {navigation.protectionOuverte && <DialogueNavigation surContinuer={navigation.continuerSaisie} surQuitter={navigation.quitterSansEnregistrer} />}
      <ConflitsSync utilisateur={compte.identifiant} surDonneesModifiees={rafraichirCompteurs} resoudre={cote.collaborateur?.resoudreConflit} />
    </div>
  );
}
