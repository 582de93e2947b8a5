// The account subsystem's cards of the settings screen: the organisation's identity and its images (one
// profile edited by both), and the form display.

import type { ContexteCarte, DeclarationCarte } from '../../core';
import { CarteIdentite } from './CarteIdentite';
import { CarteVisuels } from './CarteVisuels';
import { useProfil } from './useProfil';
import type { Ref } from 'react';

type Proprietes = ContexteCarte & { ref?: Ref<HTMLElement> };

function CarteIdentiteParametres({ structure, definirStructure, utilisateur, surMessage, ref }: Proprietes) {
  const profil = useProfil({ structure, definirStructure, utilisateur, surMessage });
  return <CarteIdentite ref={ref} profil={profil} />;
}

function CarteVisuelsParametres({ structure, definirStructure, utilisateur, surMessage, ref }: Proprietes) {
  const profil = useProfil({ structure, definirStructure, utilisateur, surMessage });
  return <CarteVisuels ref={ref} profil={profil} />;
}

export const carteIdentite: DeclarationCarte = { cle: 'identite', rubrique: 'Identité', Carte: CarteIdentiteParametres };
export const carteVisuels: DeclarationCarte = { cle: 'visuels', rubrique: 'Visuels A4', Carte: CarteVisuelsParametres };
