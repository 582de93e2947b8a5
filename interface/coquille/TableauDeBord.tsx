// The home dashboard: who is signed in for which organisation, the example loader on an empty store, the
// indicator cards and one quick-access button per module with its record counter. In a collaborator's
// browser the device card tells the connection state instead of this installation's identifier.

import { useEffect, useState } from 'react';
import { signalerEchec } from '../bridge';
import { catalogueModules, paysParCode, type Structure, type SourceFiches } from '../core';
import { type Compte, libelleRole, MARQUE_ACCUEIL, marquerAffichage } from '../accounts';
import { Icone } from '../ui';
import { AlerteSauvegardeAuto } from '../sync';
import { BoutonRapportClient } from '../documents';
import { totalCompteurs, type CompteursModules } from './compteurs';

interface Proprietes {
  compte: Pick<Compte, 'identifiant' | 'nom_complet' | 'role'>;
  structure: Structure;
  /** Null while they are being read. */
  compteurs: CompteursModules | null;
  /** `idCourtAppareil` on the owner's machine, null while it is being read. */
  idAppareil: string | null;
  /** Present in a collaborator's browser: the card shows the connection state, not the identifier. */
  connexionWifi?: { enLigne: boolean };
  /** Where the monthly client report reads the records; this device's store when absent. */
  source?: SourceFiches;
  /** The current role may write and this is the owner's machine. */
  peutChargerExemples: boolean;
  surChargerExemples(): Promise<void>;
  surGuide(): void;
  /** Opens the settings screen; absent when the role may not open it. */
  surParametres?(): void;
  surModule(moduleId: string): void;
}

export function TableauDeBord(p: Proprietes) {
  const { compte, structure, compteurs } = p;
  const [chargement, setChargement] = useState(false);
  const [erreur, setErreur] = useState('');
  const pays = paysParCode(structure.paysCode).nom;
  const role = libelleRole(compte.role);
  const total = compteurs ? totalCompteurs(compteurs) : null;
  const comptesLus = compteurs !== null;
  useEffect(() => {
    if (comptesLus) marquerAffichage(MARQUE_ACCUEIL);
  }, [comptesLus]);

  const charger = async () => {
    setChargement(true);
    setErreur('');
    try {
      await p.surChargerExemples();
    } catch (raison) {
      setErreur(`Échec du chargement des exemples : ${signalerEchec('Chargement des exemples', raison)}`);
    } finally {
      setChargement(false);
    }
  };

  return (
    <section className="velmor-accueil" data-testid="tableau-de-bord">
      <div className="velmor-accueil-entete">
        <h1>{'Tableau de bord — ' + structure.nomOrganisme}</h1>
        <p className="velmor-accueil-faits velmor-masque-telephone">
          {`${pays} · ${structure.devise} · Session : `}
          <strong>{compte.nom_complet}</strong>
          {` (${role})`}
        </p>
        <p className="velmor-accueil-puces velmor-seulement-telephone">
          <span className="velmor-puce">{`${pays} · ${structure.devise}`}</span>
          <span className="velmor-puce">{`${compte.nom_complet} (${role})`}</span>
        </p>
      </div>

      <div className="velmor-accueil-actions">
        {total === 0 && p.peutChargerExemples && (
          <button
            type="button"
            className="velmor-bouton velmor-bouton-primaire"
            data-testid="charger-exemples-accueil"
            disabled={chargement}
            onClick={() => void charger()}
          >
            <Icone nom="ajouter" />
            Charger des exemples (5 modules)
          </button>
        )}
        <button type="button" className="velmor-bouton" data-testid="btn-guide-accueil" onClick={p.surGuide}>
          <Icone nom="aide" />
          Guide interactif
        </button>
        <BoutonRapportClient source={p.source} structure={structure} utilisateur={compte.identifiant} />
      </div>
      {/* The owner's machine only: a collaborator's browser makes no backup. */}
      {!p.connexionWifi && <AlerteSauvegardeAuto surParametres={p.surParametres} />}
      {erreur && (
        <p className="velmor-error" role="alert">
          {erreur}
        </p>
      )}

      <div className="velmor-accueil-cartes">
        <div className="velmor-carte velmor-kpi">
          <span className="velmor-kpi-libelle">Total enregistrements</span>
          <strong className="velmor-kpi-valeur" data-testid="kpi-total-fiches">
            {total ?? '…'}
          </strong>
        </div>
        <div className="velmor-carte velmor-kpi">
          <span className="velmor-kpi-libelle">Modules intégrés</span>
          <strong className="velmor-kpi-valeur">{catalogueModules.length}</strong>
        </div>
        {p.connexionWifi ? (
          <div className="velmor-carte velmor-kpi">
            <span className="velmor-kpi-libelle">Mode collaborateur</span>
            <strong className="velmor-kpi-valeur" data-testid="etat-wifi-accueil">
              {p.connexionWifi.enLigne ? 'Wi-Fi synchronisé' : 'Hors ligne'}
            </strong>
          </div>
        ) : (
          <div className="velmor-carte velmor-kpi">
            <span className="velmor-kpi-libelle">ID court appareil</span>
            <strong className="velmor-kpi-valeur velmor-kpi-id" data-testid="id-court-appareil">
              {p.idAppareil ?? '…'}
            </strong>
          </div>
        )}
      </div>

      <h2 className="velmor-accueil-sous-titre">Accès rapide aux cinq modules</h2>
      <div className="velmor-accueil-modules">
        {catalogueModules.map((module) => (
          <button
            key={module.id}
            type="button"
            className="velmor-carte velmor-acces-module"
            data-testid={`acces-${module.id}`}
            onClick={() => p.surModule(module.id)}
          >
            <Icone nom={module.icone} taille={24} />
            <span className="velmor-acces-nom">
              <span className="velmor-nom-complet">{module.nom}</span>
              <span className="velmor-nom-court">{module.nomCourt}</span>
            </span>
            <span className="velmor-badge gris" data-testid={`compteur-${module.id}`}>
              {compteurs ? (compteurs[module.id] ?? 0) : '…'}
            </span>
          </button>
        ))}
      </div>
    </section>
  );
}
