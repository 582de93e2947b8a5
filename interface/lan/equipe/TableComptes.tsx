// The accounts of this device: each collaborator can be invited again (while active), revoked or restored;
// the owner's row offers nothing to act on.

import { libelleRole, type Compte } from '../../accounts';

interface Proprietes {
  comptes: readonly Compte[];
  /** An action on an account is running: the row buttons wait. */
  occupe: boolean;
  surInviter(compte: Compte): void;
  surBasculer(compte: Compte): void;
}

const estProprietaire = (compte: Compte) => compte.role === 'proprietaire';

export function TableComptes({ comptes, occupe, surInviter, surBasculer }: Proprietes) {
  return (
    <section className="velmor-carte velmor-equipe-carte" aria-labelledby="titre-equipe-comptes">
      <h2 id="titre-equipe-comptes">Comptes de l'équipe</h2>
      <div className="velmor-equipe-defilement">
        <table className="velmor-equipe-table" data-testid="table-comptes-equipe" aria-labelledby="titre-equipe-comptes">
          <thead>
            <tr>
              <th scope="col">Identifiant</th>
              <th scope="col">Nom</th>
              <th scope="col">Rôle</th>
              <th scope="col">Premier accès</th>
              <th scope="col">Statut</th>
              <th scope="col">Actions</th>
            </tr>
          </thead>
          <tbody>
            {comptes.map((compte) => (
              <tr key={compte.id} data-testid={`compte-${compte.identifiant}`}>
                <td>{compte.identifiant}</td>
                <td>{compte.nom_complet}</td>
                <td>{libelleRole(compte.role)}</td>
                <td>
                  {estProprietaire(compte) ? (
                    '—'
                  ) : compte.premier_acces ? (
                    <span className="velmor-badge orange">À personnaliser</span>
                  ) : (
                    <span className="velmor-badge vert">Personnalisé</span>
                  )}
                </td>
                <td>
                  <span className={`velmor-badge ${compte.actif ? 'vert' : 'rouge'}`}>{compte.actif ? 'Actif' : 'Révoqué'}</span>
                </td>
                <td>
                  {estProprietaire(compte) ? (
                    'Maître'
                  ) : (
                    <div className="velmor-equipe-actions-ligne">
                      {compte.actif && (
                        <button
                          type="button"
                          className="velmor-bouton velmor-bouton-compact"
                          disabled={occupe}
                          aria-label={`Inviter (15 min) : ${compte.identifiant}`}
                          onClick={() => surInviter(compte)}
                        >
                          Inviter (15 min)
                        </button>
                      )}
                      <button
                        type="button"
                        className={`velmor-bouton velmor-bouton-compact${compte.actif ? ' velmor-bouton-destructif' : ''}`}
                        disabled={occupe}
                        aria-label={`${compte.actif ? 'Révoquer' : 'Réactiver'} : ${compte.identifiant}`}
                        onClick={() => surBasculer(compte)}
                      >
                        {compte.actif ? 'Révoquer' : 'Réactiver'}
                      </button>
                    </div>
                  )}
                </td>
              </tr>
            ))}
          </tbody>
        </table>
      </div>
    </section>
  );
}
