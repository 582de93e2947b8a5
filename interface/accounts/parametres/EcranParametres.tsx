// The settings screen of the owner's machine: the organisation profile (identity, then images), the
// default document orientations, the form display, encrypted backups and the example records, then the
// automatic backups, under one message box that every action of the screen writes to.

import { useRef, useState } from 'react';
import { UTILISATEUR_PROPRIETAIRE } from '../../core';
import type { ContexteEcran } from '../../ui/ecrans';
import { superposerStructure } from '../structure/structure';
import { CarteSauvegardesAuto } from '../../sync/sauvegarde-auto';
import { CarteAffichage } from './CarteAffichage';
import { CarteIdentite } from './CarteIdentite';
import { CarteOrientation } from './CarteOrientation';
import { CarteVisuels } from './CarteVisuels';
import { MessageParametres } from './MessageParametres';
import { RubriquesParametres } from './RubriquesParametres';
import { useProfil } from './useProfil';
import '../../styles/parametres.css';

type Proprietes = Pick<ContexteEcran, 'utilisateur' | 'structure' | 'definirStructure' | 'affichage' | 'donneesModifiees'>;

export function EcranParametres({ utilisateur, structure, definirStructure, affichage, donneesModifiees }: Proprietes) {
  const [message, setMessage] = useState('');
  const identifiant = utilisateur.identifiant.trim() ? utilisateur.identifiant : UTILISATEUR_PROPRIETAIRE;
  const profil = useProfil({ structure, definirStructure, utilisateur: identifiant, surMessage: setMessage });

  const identite = useRef<HTMLElement>(null);
  const visuels = useRef<HTMLElement>(null);
  const orientation = useRef<HTMLElement>(null);
  const cartesAffichage = useRef<HTMLElement>(null);
  const sauvegardesAuto = useRef<HTMLElement>(null);

  return (
    <div className="velmor-parametres" data-testid="ecran-parametres">
      {affichage.compact && (
        <RubriquesParametres
          rubriques={[
            { libelle: 'Identité', cible: identite },
            { libelle: 'Visuels A4', cible: visuels },
            { libelle: 'Orientation', cible: orientation },
            { libelle: 'Affichage', cible: cartesAffichage },
            { libelle: 'Sauvegardes', cible: sauvegardesAuto },
          ]}
        />
      )}
      <MessageParametres message={message} surFermer={() => setMessage('')} />
      <CarteIdentite ref={identite} profil={profil} />
      <CarteVisuels ref={visuels} profil={profil} />
      <CarteOrientation ref={orientation} surMessage={setMessage} />
      <CarteAffichage
        ref={cartesAffichage}
        affichage={affichage}
        structure={structure}
        utilisateur={identifiant}
        donneesModifiees={donneesModifiees}
        surMessage={setMessage}
        surStructureRestauree={(restauree) => {
          if (restauree) definirStructure(superposerStructure(restauree));
        }}
      />
      <CarteSauvegardesAuto ref={sauvegardesAuto} surMessage={setMessage} />
    </div>
  );
}
