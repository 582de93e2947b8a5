// The screen "Équipe & Wi-Fi local" of the owner's window: the server card, the creation of a collaborator
// with its invitation, the validation of a code, the accounts, and the place of the sync-package buttons.

import type { ContexteEcran } from '../../core';
import { BoutonsPaquetsSync } from '../../sync';
import { BlocInvitation } from './BlocInvitation';
import { CarteServeur } from './CarteServeur';
import { CarteValidation } from './CarteValidation';
import { FormulaireCollaborateur } from './FormulaireCollaborateur';
import { TableComptes } from './TableComptes';
import { useEquipe } from './useEquipe';
import { useFormulaireCollaborateur } from './useFormulaireCollaborateur';
import '../../styles/equipe.css';

export function EcranEquipe({ utilisateur, donneesModifiees }: Pick<ContexteEcran, 'utilisateur'> & Partial<Pick<ContexteEcran, 'donneesModifiees'>>) {
  const formulaire = useFormulaireCollaborateur();
  const equipe = useEquipe(utilisateur, formulaire);

  return (
    <section className="velmor-equipe" data-testid="ecran-equipe" aria-label="Équipe & Wi-Fi local">
      <CarteServeur
        etat={equipe.etat}
        message={equipe.message}
        occupe={equipe.occupe}
        surBasculer={() => void equipe.basculerServeur()}
        surRevoquerAppareil={(session) => void equipe.revoquerAppareil(session)}
      />
      <FormulaireCollaborateur formulaire={formulaire} enCours={equipe.creation} surCreer={() => void equipe.creer()} />
      {equipe.invitation && (
        <BlocInvitation
          invitation={equipe.invitation}
          message={equipe.messageInvitationCourante}
          surCopierLien={() => void equipe.copierLien()}
          surCopierMessage={() => void equipe.copierMessage()}
          surEnvoyerWhatsApp={() => void equipe.envoyerWhatsApp()}
        />
      )}
      <CarteValidation code={equipe.code} surCode={equipe.definirCode} surValider={() => void equipe.validerCode()} />
      <TableComptes
        comptes={equipe.comptes}
        occupe={equipe.occupe}
        surInviter={(compte) => void equipe.inviter(compte)}
        surBasculer={(compte) => void equipe.basculerCompte(compte)}
      />
      <div className="velmor-equipe-paquets" data-testid="zone-paquets-sync">
        <BoutonsPaquetsSync utilisateur={utilisateur.identifiant} surDonneesModifiees={() => donneesModifiees?.()} />
      </div>
    </section>
  );
}
