// The page of the report benchmark in Chromium: the report dialog over records held in memory (10,000 per
// module unless the address says otherwise), as the application builds it: the report's screens are a
// lazy chunk, the PDF engine another.

import { createRoot } from 'react-dom/client';
import { structureParDefaut } from '../../interface/core/structure/structure';
import { catalogueModules } from '../../interface/core/catalogue/catalogue';
import RapportClientMensuel from '../../interface/documents/rapport-client/RapportClientMensuel';
import { creerPileRetour, FournisseurPileRetour } from '../../interface/ui/retour';
import { fichesNombreuses } from './donnees';
import '../../interface/styles/base.css';
import '../../interface/styles/cases-a-cocher.css';

const nombre = Number(new URLSearchParams(location.search).get('nombre') ?? 10_000);
const fiches = fichesNombreuses(nombre);
const source = {
  lireFiches: async (table: string) => [...fiches[catalogueModules.find((module) => module.table === table)!.id as keyof typeof fiches]],
};

createRoot(document.getElementById('racine')!).render(
  <FournisseurPileRetour value={creerPileRetour()}>
    <RapportClientMensuel
      source={source}
      structure={{ ...structureParDefaut(), nomOrganisme: 'Agence Kanza' }}
      utilisateur="mesure"
      surFermer={() => undefined}
    />
  </FournisseurPileRetour>,
);
