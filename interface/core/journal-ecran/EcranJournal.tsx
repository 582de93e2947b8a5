// The audit journal screen: the chain check on demand and the newest entries, newest first. The entries
// are read when the screen opens (each navigation to it mounts it afresh), not after a check.

import { useEffect, useState } from 'react';
import { lireEntreesRecentes, verifierJournal } from '../journal/journal';
import type { EntreeJournal } from '../journal/types';
import {
  empreinteCourte,
  horodatageAffiche,
  MESSAGE_LECTURE_JOURNAL_IMPOSSIBLE,
  MESSAGE_VERIFICATION_IMPOSSIBLE,
  NOMBRE_ENTREES_AFFICHEES,
  texteVerification,
} from './format';
import '../../styles/journal.css';

type Resultat = { texte: string; intact: boolean } | null;

export function EcranJournal() {
  const [entrees, setEntrees] = useState<EntreeJournal[] | null>(null);
  const [erreurLecture, setErreurLecture] = useState(false);
  const [resultat, setResultat] = useState<Resultat>(null);
  const [verification, setVerification] = useState(false);

  useEffect(() => {
    let actif = true;
    lireEntreesRecentes(NOMBRE_ENTREES_AFFICHEES).then(
      (lues) => actif && setEntrees(lues),
      () => {
        if (!actif) return;
        setEntrees([]);
        setErreurLecture(true);
      },
    );
    return () => {
      actif = false;
    };
  }, []);

  const verifier = async () => {
    setVerification(true);
    try {
      const r = await verifierJournal();
      setResultat({ texte: texteVerification(r), intact: r.intact });
    } catch {
      setResultat({ texte: MESSAGE_VERIFICATION_IMPOSSIBLE, intact: false });
    } finally {
      setVerification(false);
    }
  };

  return (
    <section className="velmor-journal" data-testid="ecran-journal" aria-labelledby="titre-journal">
      <div className="velmor-journal-entete">
        <h2 id="titre-journal">Journal d'audit chaîné (SHA-256)</h2>
        <button
          type="button"
          className="velmor-bouton velmor-bouton-primaire"
          data-testid="btn-verifier-journal"
          disabled={verification}
          onClick={() => void verifier()}
        >
          Vérifier l'intégrité SHA-256
        </button>
      </div>
      {resultat && (
        <div className={`velmor-journal-resultat ${resultat.intact ? 'intact' : 'anomalie'}`} role="status" data-testid="resultat-journal">
          {resultat.texte}
        </div>
      )}
      {erreurLecture && (
        <p className="velmor-error" role="alert">
          {MESSAGE_LECTURE_JOURNAL_IMPOSSIBLE}
        </p>
      )}
      <div className="velmor-journal-defilement">
        <table className="velmor-journal-table">
          <thead>
            <tr>
              <th scope="col">Horodatage UTC</th>
              <th scope="col">Utilisateur</th>
              <th scope="col">Action</th>
              <th scope="col">Cible</th>
              <th scope="col">Empreinte</th>
            </tr>
          </thead>
          <tbody>
            {(entrees ?? []).map((entree) => (
              <tr key={entree.id}>
                <td>{horodatageAffiche(entree.horodatage)}</td>
                <td>{String(entree.utilisateur ?? '')}</td>
                <td>{String(entree.action ?? '')}</td>
                <td className="velmor-journal-cible">{String(entree.cible ?? '')}</td>
                <td className="velmor-journal-empreinte">{empreinteCourte(entree.hash_courant)}</td>
              </tr>
            ))}
          </tbody>
        </table>
      </div>
    </section>
  );
}
