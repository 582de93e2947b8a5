// The frame of an unlocked session on the owner's machine: banners, top bar, menus, side bar, the current
// screen's body under its contextual bar, bottom bar, and the unsaved-input dialog. It starts on the home
// dashboard with an empty history (it is mounted afresh at each unlock).

import { useCallback, useEffect, useMemo, useRef, useState } from 'react';
import { catalogueModules, genererExemples } from '../core';
import { EspaceModule, type ContexteEspace } from '../core/espace';
import type { ContexteEcran } from '../ui/ecrans';
import { creerPileRetour, FournisseurPileRetour } from '../ui/retour';
import type { Affichage } from '../accounts/affichage/useAffichage';
import { lireComptes } from '../accounts/identification/compte';
import { permissionsDuRole, roleEffectif } from '../accounts/identification/roles';
import type { SessionMaitre } from '../accounts/session/useSessionMaitre';
import { RAISON_MANUELLE } from '../accounts/session/messages';
import { paysParCode } from '../accounts/structure/pays';
import { surFichesRecues } from '../lan';
import { ConflitsSync } from '../sync/ui';
import { BarreContextuelle } from './BarreContextuelle';
import { BarreInferieure } from './BarreInferieure';
import { BarreLaterale } from './BarreLaterale';
import { BarreSuperieure } from './BarreSuperieure';
import { CorpsEcran } from './CorpsEcran';
import { DialogueNavigation } from './DialogueNavigation';
import { tableEcrans, type CleEcran } from './ecrans';
import { entreesPermises, type EntreeEcran } from './entrees';
import { idCourtAppareil } from '../core/stockage/idAppareil';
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

interface Proprietes {
  session: SessionMaitre;
  affichage: Affichage;
}

export function Coquille(proprietes: Proprietes) {
  // One back stack for the session: the frame's menus and dialogs and every screen below register on it.
  const [pile] = useState(creerPileRetour);
  return (
    <FournisseurPileRetour value={pile}>
      <Cadre {...proprietes} />
    </FournisseurPileRetour>
  );
}

function Cadre({ session, affichage }: Proprietes) {
  const compte = session.compteCourant!;
  const { structure, definirComptes } = session;
  const collaborateur = false;
  const permissions = useMemo(() => permissionsDuRole(compte.role), [compte.role]);
  const [compteurs, rafraichirCompteurs] = useCompteurs();
  // Collaborators' changes taken in by the team sharing cycle move the counters too.
  useEffect(() => surFichesRecues(rafraichirCompteurs), [rafraichirCompteurs]);
  const [idAppareil, setIdAppareil] = useState<string | null>(null);
  const [modeFormation, setModeFormation] = useState(false);
  const [barreRepliee, setBarreRepliee] = useState(false);
  const principal = useRef<HTMLElement>(null);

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

  const surArrivee = useCallback(
    (ecran: CleEcran) => {
      if (ecran === 'accueil') rafraichirCompteurs();
      if (ecran === 'equipe') lireComptes().then(definirComptes, () => undefined);
    },
    [rafraichirCompteurs, definirComptes],
  );

  const navigation = useNavigation({ permissions, collaborateur, moduleInitial: catalogueModules[0].id, surArrivee });
  const { emplacement, naviguerVers, ouvrirModule, fermerMenus, basculerMenu, garderSaisie } = navigation;
  const ecran = emplacement.ecran;
  const definition = tableEcrans[ecran];
  const outils = entreesPermises(permissions, collaborateur);

  const verrouiller = () => {
    fermerMenus();
    session.verrouiller(RAISON_MANUELLE);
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

  const contexteEcran: ContexteEcran = {
    utilisateur: { identifiant: compte.identifiant, nomComplet: compte.nom_complet, role: roleEffectif(compte.role) },
    permissions,
    collaborateur,
    modeFormation,
    naviguerVers,
    ouvrirModule,
    demarrerPratique: pratiquer,
    donneesModifiees: rafraichirCompteurs,
  };

  const corps = () => {
    switch (ecran) {
      case 'accueil':
        return (
          <TableauDeBord
            compte={compte}
            structure={structure}
            compteurs={compteurs}
            idAppareil={idAppareil}
            peutChargerExemples={permissions.peutEcrire && !collaborateur}
            surChargerExemples={async () => {
              try {
                await genererExemples(compte.identifiant);
              } finally {
                rafraichirCompteurs();
              }
            }}
            surGuide={() => naviguerVers('aide')}
            surModule={ouvrirModule}
          />
        );
      case 'module':
        return (
          <EspaceModule
            moduleId={navigation.moduleSelectionne}
            contexte={contexte}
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
        surRetour={() => demanderRetour()}
        surMenuModules={() => basculerMenu('modules')}
        surReplier={() => setBarreRepliee((repliee) => !repliee)}
        surTheme={affichage.basculerTheme}
        surParametres={() => naviguerVers('parametres')}
        surVerrouiller={verrouiller}
      />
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
      {navigation.protectionOuverte && (
        <DialogueNavigation surContinuer={navigation.continuerSaisie} surQuitter={navigation.quitterSansEnregistrer} />
      )}
      <ConflitsSync utilisateur={compte.identifiant} surDonneesModifiees={rafraichirCompteurs} />
    </div>
  );
}
