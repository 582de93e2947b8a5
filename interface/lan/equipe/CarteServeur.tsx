// The server card: what sharing is doing, the start/stop button, the screen's last message, and while the
// server runs the collaborators' devices (each revocable) and the accounts or addresses it holds back.

import { libelleRole } from '../../accounts';
import { BandeauMessage, Icone, type Annonce } from '../../ui';
import type { EtatServeurWifi, SessionWifi } from '../serveur/types';
import { EssaisRetenus } from './EssaisRetenus';
import { collaborateurSession, heureLocale } from './textes';

interface Proprietes {
  etat: EtatServeurWifi;
  /** The screen's last message; null: no banner. */
  message: Annonce | null;
  /** A start, stop or revocation is running: its button waits. */
  occupe: boolean;
  surBasculer(): void;
  surRevoquerAppareil(session: SessionWifi): void;
}

export function CarteServeur({ etat, message, occupe, surBasculer, surRevoquerAppareil }: Proprietes) {
  return (
    <section className="velmor-carte velmor-equipe-carte" aria-labelledby="titre-equipe-serveur">
      <div className="velmor-equipe-entete-serveur">
        <div className="velmor-equipe-presentation">
          <h2 id="titre-equipe-serveur">Partage Wi-Fi local multi-appareils</h2>
          <p>
            Transformez cet appareil maître en serveur Wi-Fi local (zéro cloud). Vos collaborateurs se connectent via leur navigateur ou QR Code sur le même
            réseau Wi-Fi.
          </p>
          <span className={`velmor-badge ${etat.actif ? 'vert' : 'gris'} velmor-equipe-badge`} data-testid="badge-serveur-wifi">
            {etat.actif ? `Actif · ${etat.url_base}` : 'Serveur Wi-Fi arrêté'}
          </span>
        </div>
        <button
          type="button"
          className={`velmor-bouton ${etat.actif ? 'velmor-bouton-destructif' : 'velmor-bouton-primaire'}`}
          data-testid="btn-toggle-wifi"
          disabled={occupe}
          onClick={surBasculer}
        >
          <Icone nom="equipe" />
          {etat.actif ? 'Arrêter le partage Wi-Fi' : 'Activer le partage Wi-Fi local'}
        </button>
      </div>
      <BandeauMessage annonce={message} testId="message-equipe" dansCarte />
      {etat.actif && <AppareilsConnectes sessions={etat.sessions} occupe={occupe} surRevoquer={surRevoquerAppareil} />}
      {etat.actif && <EssaisRetenus essais={etat.essais_retenus ?? []} invitationsAnnulees={etat.invitations_annulees_pour_essais ?? 0} />}
    </section>
  );
}

function AppareilsConnectes({ sessions, occupe, surRevoquer }: { sessions: readonly SessionWifi[]; occupe: boolean; surRevoquer(session: SessionWifi): void }) {
  return (
    <div className="velmor-equipe-boite" data-testid="appareils-connectes">
      <h3 id="titre-appareils-connectes">Appareils secondaires connectés ({sessions.length})</h3>
      {sessions.length === 0 ? (
        <p className="velmor-equipe-vide">
          Aucun collaborateur connecté pour le moment. Créez un collaborateur ci-dessous et partagez-lui son QR Code ou son lien d'invitation (15 min).
        </p>
      ) : (
        <div className="velmor-equipe-defilement">
          <table className="velmor-equipe-table" aria-labelledby="titre-appareils-connectes">
            <thead>
              <tr>
                <th scope="col">Collaborateur</th>
                <th scope="col">Rôle</th>
                <th scope="col">Appareil</th>
                <th scope="col">Dernière activité</th>
                <th scope="col">Action</th>
              </tr>
            </thead>
            <tbody>
              {sessions.map((session) => (
                <tr key={session.token}>
                  <td>{collaborateurSession(session.nom_complet, session.identifiant)}</td>
                  <td>{libelleRole(session.role)}</td>
                  <td>{session.device_label}</td>
                  <td>{heureLocale(session.derniere_activite_ms)}</td>
                  <td>
                    <button
                      type="button"
                      className="velmor-bouton velmor-bouton-destructif velmor-bouton-compact"
                      data-testid="btn-revoquer-appareil"
                      disabled={occupe}
                      aria-label={`Révoquer cet appareil : ${session.device_label} de ${session.identifiant}`}
                      onClick={() => surRevoquer(session)}
                    >
                      Révoquer cet appareil
                    </button>
                  </td>
                </tr>
              ))}
            </tbody>
          </table>
        </div>
      )}
    </div>
  );
}
