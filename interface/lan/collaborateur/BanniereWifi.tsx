// The status banner of a collaborator's browser, under the top bar: online or offline, who is signed in
// with which role, how many changes wait in the offline queue, and the two actions "Synchroniser" and
// "Déconnexion". A queued change that the server refused when it was replayed is told here too, since the
// user had already seen it accepted, and so is the outcome of a conflict settled in the dialog (this frame
// has no other message box for it): the notice stays until it is dismissed or a later cycle succeeds.

import { libelleRole } from '../../accounts';
import { Icone } from '../../ui';
import { TEXTE_EN_LIGNE, TEXTE_HORS_LIGNE } from './messages';
import '../../styles/banniere-wifi.css';

interface Proprietes {
  enLigne: boolean;
  nomComplet: string;
  role: unknown;
  /** Changes waiting in the offline queue. */
  enAttente: number;
  /** Queued changes the server refused when they were replayed, one text each. */
  refus: readonly string[];
  /** The outcome of the last conflict settled here; "" when there is none to tell. */
  annonce: string;
  surSynchroniser(): void;
  surDeconnexion(): void;
  surFermerAvis(): void;
}

export function BanniereWifi(p: Proprietes) {
  return (
    <div className={`velmor-banniere-wifi ${p.enLigne ? 'en-ligne' : 'hors-ligne'}`} data-testid="banniere-wifi-secondaire">
      <div className="velmor-banniere-wifi-ligne">
        <p className="velmor-banniere-wifi-texte" role="status">
          <span>{p.enLigne ? TEXTE_EN_LIGNE : TEXTE_HORS_LIGNE}</span>
          {' · '}
          <span>{`${p.nomComplet} (${libelleRole(p.role)})`}</span>
          {p.enAttente > 0 && (
            <>
              {' '}
              <strong data-testid="compteur-brouillons-wifi">{`· ${p.enAttente} opération(s) en attente`}</strong>
            </>
          )}
        </p>
        <div className="velmor-banniere-wifi-actions">
          <button type="button" className="velmor-bouton" data-testid="btn-sync-wifi-maintenant" onClick={p.surSynchroniser}>
            Synchroniser
          </button>
          <button type="button" className="velmor-bouton" data-testid="btn-deconnexion-wifi" onClick={p.surDeconnexion}>
            <Icone nom="deconnexion" />
            Déconnexion
          </button>
        </div>
      </div>
      {(p.refus.length > 0 || p.annonce !== '') && (
        <div className="velmor-banniere-wifi-avis">
          <div>
            {p.refus.length > 0 && (
              <div role="alert" data-testid="refus-rejeu-wifi">
                {p.refus.map((texte, rang) => (
                  <p key={rang}>{texte}</p>
                ))}
              </div>
            )}
            {p.annonce && <p role="status">{p.annonce}</p>}
          </div>
          <button type="button" className="velmor-bouton-icone" aria-label="Fermer le message" title="Fermer le message" onClick={p.surFermerAvis}>
            <Icone nom="fermer" />
          </button>
        </div>
      )}
    </div>
  );
}
