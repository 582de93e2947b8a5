// What a collaborator's browser shows once the page knows it is one: the join and sign-in screen while
// nobody is signed in, else the application's frame working on the owner's data through the LAN server,
// with the status banner under the top bar. The owner's store, first-start and unlock screens never show
// here; the theme and display preferences follow the signed-in account as on the owner's machine.

import { useEffect, useMemo, type ReactNode } from 'react';
import { useAffichage, EnTeteMinimal } from '../accounts';
import { Coquille, type CoteCollaborateur } from './Coquille';
import { compteursDepuisTables } from './compteurs';
import { effacerAnnonceSync, useAnnonceSync } from '../sync';
import {
  BanniereWifi,
  type DependancesClient,
  EcranRejoindreEquipe,
  MESSAGE_DECONNEXION_MANUELLE,
  sourceCollaborateur,
  type ModeSecondaire,
  useCollaborateur,
  type Collaborateur,
} from '../lan';

interface Proprietes {
  mode: ModeSecondaire;
  /** Shown while the start sequence resumes a stored session. */
  chargement: ReactNode;
  /** Tests answer the server's requests from a table. */
  dependances?: DependancesClient;
}

export function SessionCollaborateur({ mode, chargement, dependances }: Proprietes) {
  const collaborateur = useCollaborateur(dependances);
  const { client, etat, pret } = collaborateur;
  const affichage = useAffichage(etat.compte?.id ?? null);

  if (!pret) return <>{chargement}</>;
  if (!etat.compte) {
    return (
      <>
        <EnTeteMinimal compact={affichage.compact} />
        <EcranRejoindreEquipe
          mode={mode}
          messageInitial={etat.messageConnexion}
          fetch={dependances?.fetch}
          surConnecte={(jeton, compte, structure) => {
            client.connexionReussie(jeton, compte, structure);
            void client.rafraichirSnapshot();
          }}
        />
      </>
    );
  }
  return <CadreCollaborateur collaborateur={collaborateur} affichage={affichage} />;
}

function CadreCollaborateur({ collaborateur, affichage }: { collaborateur: Collaborateur; affichage: ReturnType<typeof useAffichage> }) {
  const { client, etat } = collaborateur;
  const compte = etat.compte!;
  const annonce = useAnnonceSync();
  // An outcome told during an earlier session of this page is not this one's.
  useEffect(() => effacerAnnonceSync(), []);
  const source = useMemo(() => sourceCollaborateur(client), [client]);
  const compteurs = useMemo(() => compteursDepuisTables(etat.tables), [etat.tables]);
  const deconnecter = () => void client.deconnecter(MESSAGE_DECONNEXION_MANUELLE);

  const cote: CoteCollaborateur = {
    compte,
    structure: etat.structure,
    compteurs,
    enLigne: etat.enLigne,
    source,
    banniere: (
      <BanniereWifi
        enLigne={etat.enLigne}
        nomComplet={compte.nom_complet}
        role={compte.role}
        enAttente={etat.file.length}
        refus={etat.refusRejeu}
        annonce={annonce.texte}
        surSynchroniser={() => void collaborateur.synchroniser()}
        surDeconnexion={deconnecter}
        surFermerAvis={collaborateur.oublierAvis}
      />
    ),
    deconnecter,
    resoudreConflit: (conflit, choix) => client.resoudreConflitWifi(conflit, choix),
  };
  return <Coquille affichage={affichage} collaborateur={cote} />;
}
