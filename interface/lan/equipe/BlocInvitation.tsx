// The current invitation, ready to hand over: its code, the exact link, the ready-made message (to copy or
// to send on WhatsApp) and the QR code of the link for a phone's camera.

import { useMemo } from 'react';
import { encoderQrSvg } from '../../documents';
import type { Invitation } from '../invitations/invitation';

/** The QR code is drawn for 200 px and shown at 176 px: crisp modules on a tile that fits a phone. */
const TAILLE_QR_DESSINEE = 200;
const TAILLE_QR_AFFICHEE = 176;

interface Proprietes {
  invitation: Invitation;
  /** `messageInvitation` for this invitation. */
  message: string;
  surCopierLien(): void;
  surCopierMessage(): void;
  surEnvoyerWhatsApp(): void;
}

export function BlocInvitation({ invitation, message, surCopierLien, surCopierMessage, surEnvoyerWhatsApp }: Proprietes) {
  const qr = useMemo(() => encoderQrSvg(invitation.lien_local, TAILLE_QR_DESSINEE), [invitation.lien_local]);
  return (
    <section className="velmor-carte velmor-equipe-carte velmor-equipe-invitation" data-testid="bloc-invitation" aria-label="Invitation">
      <div className="velmor-equipe-invitation-texte">
        <p className="velmor-equipe-code">
          Code d'invitation 15 minutes : <strong data-testid="code-invitation-genere">{invitation.code}</strong>
        </p>
        <p className="velmor-equipe-lien">
          Lien exact : <code data-testid="lien-invitation-genere">{invitation.lien_local}</code>
        </p>
        <pre className="velmor-equipe-message-invitation" data-testid="message-invitation" tabIndex={0} aria-label="Message d'invitation">
          {message}
        </pre>
        <div className="velmor-equipe-actions">
          <button type="button" className="velmor-bouton" data-testid="btn-copier-lien" onClick={surCopierLien}>
            Copier le lien
          </button>
          <button type="button" className="velmor-bouton" data-testid="btn-copier-invitation" onClick={surCopierMessage}>
            Copier l'invitation
          </button>
          <button type="button" className="velmor-bouton velmor-bouton-primaire" data-testid="btn-whatsapp-invitation" onClick={surEnvoyerWhatsApp}>
            Envoyer sur WhatsApp
          </button>
        </div>
      </div>
      <figure className="velmor-equipe-qr">
        <img src={qr} width={TAILLE_QR_AFFICHEE} height={TAILLE_QR_AFFICHEE} alt={`QR Code invitation ${invitation.code}`} data-testid="qr-invitation-wifi" />
        <figcaption>Scanner pour rejoindre</figcaption>
      </figure>
    </section>
  );
}
