// The accounts and addresses the server holds back after too many failed sign-ins or wrong invitation
// codes, with since when and until when; and how many invitations it cancelled for wrong codes. Nothing
// at all while there is nothing to report.

import type { EssaiRetenu } from '../serveur/types';
import { heureLocale, sujetEssaiRetenu } from './textes';

export function EssaisRetenus({ essais, invitationsAnnulees }: { essais: readonly EssaiRetenu[]; invitationsAnnulees: number }) {
  if (essais.length === 0 && invitationsAnnulees <= 0) return null;
  return (
    <div className="velmor-equipe-boite" data-testid="essais-retenus">
      {essais.length > 0 && (
        <>
          <h3 id="titre-essais-retenus">Tentatives retenues</h3>
          <div className="velmor-equipe-defilement">
            <table className="velmor-equipe-table" aria-labelledby="titre-essais-retenus">
              <thead>
                <tr>
                  <th scope="col">Compte ou adresse</th>
                  <th scope="col">Échecs</th>
                  <th scope="col">Depuis</th>
                  <th scope="col">Retenu jusqu'à</th>
                </tr>
              </thead>
              <tbody>
                {essais.map((essai) => (
                  <tr key={`${essai.genre}:${essai.cle}:${essai.motif ?? ''}`}>
                    <td>{sujetEssaiRetenu(essai)}</td>
                    <td>{essai.echecs}</td>
                    <td>{heureLocale(essai.depuis_ms)}</td>
                    <td>{heureLocale(essai.attente_jusqu_a_ms)}</td>
                  </tr>
                ))}
              </tbody>
            </table>
          </div>
        </>
      )}
      {invitationsAnnulees > 0 && (
        <p className="velmor-equipe-note" data-testid="invitations-annulees-essais">
          Invitations annulées après trop de codes faux : {invitationsAnnulees}
        </p>
      )}
    </div>
  );
}
