// The minimal header above the initialisation and unlock screens: the application's logo and name.

import type { ReactNode } from 'react';
import { NOM_PRODUIT } from '../bridge';
import { TitreAjuste } from './affichage/TitreAjuste';

export const LOGO_APPLICATION = '/medias/logos/logo-studio-cm-hdr.svg';

export function EnTeteMinimal({ compact, children }: { compact: boolean; children?: ReactNode }) {
  return (
    <header className="velmor-entete">
      <img className="velmor-entete-logo" src={LOGO_APPLICATION} alt="" width={34} height={34} />
      <TitreAjuste balise="span" className="velmor-entete-titre" texte={NOM_PRODUIT} minPx={10} maxPx={16.5} ajuster={compact} data-testid="titre-app-header" />
      {children ? <div className="velmor-entete-actions">{children}</div> : null}
    </header>
  );
}
