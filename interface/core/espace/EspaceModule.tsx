// The module workspace: one generic screen for the five modules. It lists the module's records with
// search, status filter, sort, selection and KPI cards, and opens the record sheet and the record form
// as sub-views. Saves and deletions go through the source (the local store by default).
//
// The screen only wires its parts together: each hook below owns one concern (loading, what is listed,
// selection, the sheet, the menus, the form, deletion, CSV, documents, the sub-view and the shell's
// notifications, the back action), and the views draw what they give.

import { useMemo, useRef, useState } from 'react';
import { ouvrirWhatsApp } from '../../bridge/ouvrirWhatsApp';
import { moduleParId } from '../catalogue/catalogue';
import type { DefinitionModule, Fiche } from '../catalogue/types';
import { DialogueProtection } from '../formulaire/DialogueProtection';
import { FormulaireFiche } from '../formulaire/FormulaireFiche';
import { sourceLocale } from '../source/source';
import { libelleFiche } from '../valeurs/fiche';
import { BandeauEspace } from './BandeauEspace';
import { BarreVue } from './BarreVue';
import type { ProprietesEspace } from './contexte';
import { DialogueSuppression } from './DialogueSuppression';
import { FicheDetail } from './FicheDetail';
import { MenuActionsLigne } from './MenuActionsLigne';
import { recapitulatifWhatsApp } from './recapitulatif';
import type { SuitesAction } from './suitesAction';
import { MESSAGES_ESPACE } from './textes';
import { useActionsDocuments } from './useActionsDocuments';
import { useTelephone } from './useAffichageListe';
import { useChargementFiches } from './useChargementFiches';
import { useEchangeCsv } from './useEchangeCsv';
import { useFicheOuverte } from './useFicheOuverte';
import { useFormulaire } from './useFormulaire';
import { useListe } from './useListe';
import { useMenusListe } from './useMenusListe';
import { useRetourEspace } from './useRetourEspace';
import { useSelection } from './useSelection';
import { useSousVue } from './useSousVue';
import { useSuppression } from './useSuppression';
import { VueListe } from './VueListe';
import '../../styles/espace.css';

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
  const { droits, devise, utilisateur, modeFormation, nomOrganisme } = contexte;
  const sourceDonnee = proprietes.source;
  const source = useMemo(() => sourceDonnee ?? sourceLocale(utilisateur, modeFormation), [sourceDonnee, utilisateur, modeFormation]);
  const telephone = useTelephone(proprietes.telephone);
  // The shell's callbacks may change at every render; effects and actions read the latest ones.
  const rappels = useRef(proprietes);
  rappels.current = proprietes;

  const [message, annoncer] = useState('');
  const ficheOuverte = useFicheOuverte();
  const menus = useMenusListe();
  const chargement = useChargementFiches(module.table, source, annoncer, ficheOuverte.suivre);
  const liste = useListe(module, chargement.fiches, devise);
  const selection = useSelection(liste.listees);
  const suites: SuitesAction = {
    annoncer,
    recharger: chargement.charger,
    signalerModification: () => rappels.current.onDonneesModifiees?.(),
  };

  /** The list gives way to a sub-view: its state is kept and its menus close. */
  const quitterListe = () => {
    liste.retenir();
    menus.fermerTout();
  };
  const formulaire = useFormulaire({
    module,
    droits,
    modeFormation,
    source,
    horloge,
    suites,
    // An edit opened from the sheet returns to the list, not to the sheet.
    avantOuverture: () => {
      quitterListe();
      ficheOuverte.fermer();
    },
  });
  const suppression = useSuppression(module.table, source, droits, suites, (ids) => {
    selection.retirer(ids);
    ficheOuverte.oublier(ids);
  });
  const csv = useEchangeCsv(module, source, droits, horloge, suites);
  const documents = useActionsDocuments();
  const vue = useSousVue(module, formulaire.etat, ficheOuverte.fiche, rappels);

  const ouvrirFiche = (fiche: Fiche) => {
    quitterListe();
    ficheOuverte.ouvrir(fiche);
  };
  const quitterVue = () => (vue === 'formulaire' ? formulaire.quitter() : ficheOuverte.fermer());
  const demanderSuppression = (ids: string[], nom: string) => {
    menus.fermerMenuLigne();
    suppression.demander(ids, nom);
  };
  const envoyerWhatsApp = async (fiche: Fiche) => {
    await ouvrirWhatsApp(recapitulatifWhatsApp(module, fiche, nomOrganisme, devise));
    annoncer(MESSAGES_ESPACE.whatsapp);
  };

  useRetourEspace({
    protection: { ouvert: formulaire.etat?.protection === true, fermer: formulaire.fermerProtection },
    outils: { ouvert: menus.outilsOuverts, fermer: menus.fermerOutils },
    suppression: { ouvert: suppression.demande !== null, fermer: suppression.annuler },
    menuLigne: { ouvert: menus.menuLigne !== null, fermer: menus.fermerMenuLigne },
    sousVue: { ouvert: vue !== 'liste', fermer: quitterVue },
  });

  const bandeau = <BandeauEspace progression={csv.progression} message={message} surFermer={() => annoncer('')} />;
  const fiche = ficheOuverte.fiche;
  const menuLigne = menus.menuLigne;

  return (
    <section className="velmor-espace" data-testid={`module-${module.id}`} aria-label={module.nom}>
      {vue !== 'liste' && <BarreVue module={module} vue={vue} edition={formulaire.etat?.idEdition != null} surQuitter={quitterVue} />}
      {vue !== 'liste' && bandeau}
      {vue === 'liste' && (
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
          bandeau={bandeau}
          surNouveau={formulaire.ouvrirNouveau}
          surOuvrir={ouvrirFiche}
          surModifier={formulaire.ouvrirEdition}
          surSupprimer={demanderSuppression}
        />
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
          module={module}
          etat={formulaire.etat}
          devise={devise}
          enCours={formulaire.enCours}
          horloge={horloge}
          surChangement={formulaire.changer}
          surEnregistrer={() => void formulaire.enregistrer()}
          surAnnuler={quitterVue}
          surEntrainer={!modeFormation && proprietes.onEntrainerFormulaire ? () => proprietes.onEntrainerFormulaire?.(module.id) : undefined}
        />
      )}
      {formulaire.etat?.protection && (
        <DialogueProtection surContinuer={formulaire.fermerProtection} surAbandonner={formulaire.fermer} surEnregistrer={() => void formulaire.enregistrer()} />
      )}
      {menuLigne && (
        <MenuActionsLigne
          module={module}
          fiche={menuLigne}
          droits={droits}
          documents={documents}
          surFermer={menus.fermerMenuLigne}
          surOuvrir={() => ouvrirFiche(menuLigne)}
          surModifier={() => formulaire.ouvrirEdition(menuLigne)}
          surSupprimer={() => demanderSuppression([String(menuLigne.id)], libelleFiche(menuLigne))}
        />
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
