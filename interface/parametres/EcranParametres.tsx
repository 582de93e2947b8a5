// The settings screen of the owner's machine: the cards of the registry (the organisation profile, the
// default document orientations, the form display with the encrypted backups and the example records,
// then the automatic backups) under one message box that every action of the screen writes to.

import { createRef, useMemo, type RefObject } from 'react';
import { UTILISATEUR_PROPRIETAIRE, type ContexteCarte, type ContexteEcran } from '../core';
import { BandeauMessage, useMessage } from '../ui';
import { registreCartes } from './registre';
import { RubriquesParametres } from './RubriquesParametres';
import '../styles/parametres.css';

type Proprietes = Pick<ContexteEcran, 'utilisateur' | 'structure' | 'definirStructure' | 'affichage' | 'donneesModifiees'>;

export function EcranParametres({ utilisateur, structure, definirStructure, affichage, donneesModifiees }: Proprietes) {
  // The cards report their results as text alone; each stays until "Fermer" or the next one.
  const message = useMessage();
  const identifiant = utilisateur.identifiant.trim() ? utilisateur.identifiant : UTILISATEUR_PROPRIETAIRE;
  const cibles = useMemo(() => registreCartes.map((): RefObject<HTMLElement | null> => createRef<HTMLElement>()), []);
  const contexte: ContexteCarte = { utilisateur: identifiant, structure, definirStructure, affichage, donneesModifiees, surMessage: message.annoncerTexte };

  return (
    <div className="velmor-parametres" data-testid="ecran-parametres">
      {affichage.compact && <RubriquesParametres rubriques={registreCartes.map((carte, rang) => ({ libelle: carte.rubrique, cible: cibles[rang] }))} />}
      <BandeauMessage annonce={message.annonce} testId="message-parametres" fermeture={{ surFermer: message.effacer }} />
      {registreCartes.map(({ cle, Carte }, rang) => (
        <Carte key={cle} ref={cibles[rang]} {...contexte} />
      ))}
    </div>
  );
}
