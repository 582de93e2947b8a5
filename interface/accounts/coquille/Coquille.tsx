// The frame of an unlocked session on the owner's machine: banners, top bar, menus, side bar, the current
// screen's body under its contextual bar, bottom bar, and the unsaved-input dialog. It starts on the home
// dashboard with an empty history (it is mounted afresh at each unlock).

import { useCallback, useEffect, useMemo, useRef, useState } from 'react';
import { catalogueModules, genererExemples } from '../../core';
import { EspaceModule, type ContexteEspace } from '../../core/espace';
import { EcranJournal } from '../../core/journal-ecran';
import type { Affichage } from '../affichage/useAffichage';
import { lireComptes } from '../identification/compte';
import { permissionsDuRole } from '../identification/roles';
import type { SessionMaitre } from '../session/useSessionMaitre';
import { RAISON_MANUELLE } from '../session/messages';
import { BarreContextuelle } from './BarreContextuelle';
import { BarreInferieure } from './BarreInferieure';
import { BarreLaterale } from './BarreLaterale';
import { BarreSuperieure } from './BarreSuperieure';
import { lireCompteursModules, type CompteursModules } from './compteurs';
import { DialogueNavigation } from './DialogueNavigation';
import { EcranProvisoire } from './EcranProvisoire';
import { tableEcrans, type CleEcran } from './ecrans';
import { ENTREE_ACCUEIL, entreesPermises, type EntreeEcran } from './entrees';
import { idCourtAppareil } from './idAppareil';
import { MenuTiroir, type EntreeTiroir, type SectionTiroir } from './MenuTiroir';
import { demanderRetour } from './retour';
import { TableauDeBord } from './TableauDeBord';
import { useNavigation } from './useNavigation';
import '../../styles/coquille.css';

interface Proprietes {
  session: SessionMaitre;
  affichage: Affichage;
}

/** Reads the counters again on demand; a later read always wins over an earlier one still running. */
function useCompteurs(): [CompteursModules | null, () => void] {
  const [compteurs, setCompteurs] = useState<CompteursModules | null>(null);
  const generation = useRef(0);
  const rafraichir = useCallback(() => {
    const numero = ++generation.current;
    lireCompteursModules().then(
      (lus) => numero === generation.current && setCompteurs(lus),
      () => numero === generation.current && setCompteurs((avant) => avant),
    );
  }, []);
  useEffect(() => {
    rafraichir();
    return () => {
      generation.current++;
    };
  }, [rafraichir]);
  return [compteurs, rafraichir];
}

export function Coquille({ session, affichage }: Proprietes) {
  const compte = session.compteCourant!;
  const { structure, definirComptes } = session;
  const collaborateur = false;
  const permissions = useMemo(() => permissionsDuRole(compte.role), [compte.role]);
  const [compteurs, rafraichirCompteurs] = useCompteurs();
  const [idAppareil, setIdAppareil] = useState<string | null>(null);
  const [modeFormation, setModeFormation] = useState(false);
  const [barreRepliee, setBarreRepliee] = useState(false);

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

  const entreeEcran = (entree: EntreeEcran, libelle: string, prefixe: string): EntreeTiroir => ({
    cle: entree.ecran,
    libelle,
    icone: entree.icone,
    actif: ecran === entree.ecran,
    testId: `${prefixe}-${entree.ecran}`,
    surChoix: () => vers(entree),
  });
  const entreeModule = (moduleId: string, libelle: string, icone: string, prefixe: string): EntreeTiroir => ({
    cle: moduleId,
    libelle,
    icone,
    actif: ecran === 'module' && emplacement.moduleId === moduleId,
    testId: `${prefixe}-${moduleId}`,
    surChoix: () => ouvrirModule(moduleId),
  });
  const entreeTheme = (prefixe: string): EntreeTiroir => ({
    cle: 'theme',
    libelle: affichage.theme === 'sombre' ? 'Mode clair' : 'Mode sombre',
    icone: affichage.theme === 'sombre' ? 'mode-clair' : 'mode-sombre',
    testId: `${prefixe}-theme`,
    surChoix: basculerTheme,
  });

  const sectionsModules: SectionTiroir[] = [
    { titre: 'Navigation', entrees: [entreeEcran(ENTREE_ACCUEIL, ENTREE_ACCUEIL.menu, 'menu')] },
    { titre: 'Modules métier', entrees: catalogueModules.map((m) => entreeModule(m.id, m.nom, m.icone, 'menu')) },
    { titre: 'Administration & Outils', entrees: outils.map((entree) => entreeEcran(entree, entree.menu, 'menu')) },
    {
      titre: 'Session & Affichage',
      entrees: [
        entreeTheme('menu'),
        { cle: 'verrouiller', libelle: 'Verrouiller la session', icone: 'cadenas', danger: true, testId: 'menu-verrouiller', surChoix: verrouiller },
      ],
    },
  ];
  const sectionsPlus: SectionTiroir[] = [
    { titre: 'Autres modules', entrees: catalogueModules.slice(3).map((m) => entreeModule(m.id, m.nomCourt, m.icone, 'plus')) },
    {
      titre: 'Administration & Outils',
      entrees: [ENTREE_ACCUEIL, ...outils].map((entree) => entreeEcran(entree, entree.plus, 'plus')),
    },
    {
      titre: 'Affichage & Session',
      entrees: [
        entreeTheme('plus'),
        { cle: 'verrouiller', libelle: 'Verrouiller', icone: 'cadenas', danger: true, testId: 'plus-verrouiller', surChoix: verrouiller },
      ],
    },
  ];

  const contexte: ContexteEspace = {
    utilisateur: compte.identifiant,
    droits: { peutEcrire: permissions.peutEcrire, peutSupprimer: permissions.peutSupprimer },
    devise: structure.devise,
    nomOrganisme: structure.nomOrganisme,
    modeFormation,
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
      case 'journal':
        return <EcranJournal />;
      default:
        return <EcranProvisoire ecran={ecran} titre={definition.titreDefaut} />;
    }
  };

  const barreInferieure = definition.afficherBarreInferieure && !(ecran === 'module' && navigation.vueModule !== 'liste');

  return (
    <div className={`velmor-coquille${barreRepliee ? ' barre-repliee' : ''}`} data-ecran={ecran}>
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
        <main className={`velmor-cadre${barreInferieure ? ' avec-barre-inferieure' : ''}`} data-testid={`cadre-${ecran}`}>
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
    </div>
  );
}
