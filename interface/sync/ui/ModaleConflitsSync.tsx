// The conflict dialog: the first conflict of the queue, its two versions side by side, and the choice
// between them. It writes nothing itself: `onResoudre` settles the conflict, `onFermer` ("Reporter",
// Escape) forgets the whole queue. While a resolution runs every button waits, so the same conflict
// cannot be settled twice.

import { useEffect, useRef, useState } from 'react';
import { Dialogue, Icone } from '../../ui';
import type { ChoixConflit, ConflitSync } from '../types';
import { badgeSource, lignesConflit, nomModule, titreConflits, versionAffichee } from './lignesConflit';
import '../../styles/sync.css';

interface Proprietes {
  conflits: readonly ConflitSync[];
  onResoudre(conflit: ConflitSync, choix: ChoixConflit): Promise<unknown> | void;
  onFermer(): void;
}

export function ModaleConflitsSync({ conflits, onResoudre, onFermer }: Proprietes) {
  const [enCours, setEnCours] = useState(false);
  const monte = useRef(true);
  useEffect(() => {
    monte.current = true;
    return () => {
      monte.current = false;
    };
  }, []);

  const conflit = conflits[0];
  if (!conflit) return null;

  const choisir = async (choix: ChoixConflit) => {
    if (enCours) return;
    setEnCours(true);
    try {
      await onResoudre(conflit, choix);
    } catch {
      // `onResoudre` tells the user what went wrong; the dialog only gives the buttons back.
    } finally {
      if (monte.current) setEnCours(false);
    }
  };
  const reporter = () => {
    if (!enCours) onFermer();
  };

  const lignes = lignesConflit(conflit);
  return (
    <Dialogue libelle="Résolution de conflit de synchronisation" testId="modal-conflits-sync" className="velmor-sync-conflits" surFermeture={reporter}>
      <div className="velmor-sync-conflits-entete">
        <div>
          <h2 className="velmor-dialogue-titre" data-testid="titre-conflits-sync">
            {titreConflits(conflits.length)}
          </h2>
          <p className="velmor-sync-conflits-contexte">
            {'Module : '}
            <strong>{nomModule(conflit.table)}</strong>
            {' · Fiche '}
            <code>{conflit.id.slice(0, 12)}</code>
            {' · '}
            <span className="velmor-badge orange" data-testid="badge-source-conflit">
              {badgeSource(conflit.source)}
            </span>
          </p>
        </div>
        <button type="button" className="velmor-bouton" data-testid="conflit-reporter" disabled={enCours} onClick={reporter}>
          <Icone nom="fermer" taille={18} />
          Reporter
        </button>
      </div>
      <p>
        Cette fiche a été modifiée en parallèle sur deux appareils. Comparez les champs ci-dessous et choisissez la version à conserver : aucune donnée n'est
        écrasée silencieusement.
      </p>
      <div className="velmor-sync-conflits-defilement">
        <table className="velmor-sync-conflits-table" data-testid="table-conflit-sync">
          <thead>
            <tr>
              <th scope="col">Champ</th>
              <th scope="col">{`Ma version locale (v${versionAffichee(conflit.local)})`}</th>
              <th scope="col">{`Version distante / Maître (v${versionAffichee(conflit.distant)})`}</th>
            </tr>
          </thead>
          <tbody>
            {lignes.map((ligne) => (
              <tr key={ligne.cle} className={ligne.differe ? 'differe' : undefined} data-champ={ligne.cle}>
                <th scope="row">{ligne.libelle}</th>
                <td>{ligne.local}</td>
                <td>{ligne.distant}</td>
              </tr>
            ))}
          </tbody>
        </table>
      </div>
      <div className="velmor-sync-conflits-actions">
        <button type="button" className="velmor-bouton" data-testid="conflit-prendre-distant" disabled={enCours} onClick={() => void choisir('distant')}>
          <Icone nom="importer" taille={18} />
          Prendre la version distante
        </button>
        <button
          type="button"
          className="velmor-bouton velmor-bouton-primaire"
          data-testid="conflit-garder-local"
          disabled={enCours}
          onClick={() => void choisir('local')}
        >
          <Icone nom="check" taille={18} />
          Garder ma version locale
        </button>
      </div>
    </Dialogue>
  );
}
