// Test page of the end-to-end scenarios: one module workspace over the browser's real IndexedDB, for
// the owner of a device without a native host (files are saved as browser downloads). The module comes
// from the address (?module=module3), module1 by default.

import { StrictMode } from 'react';
import { createRoot } from 'react-dom/client';
import { EspaceModule, type ContexteEspace } from '../../interface/espace';
import '../../interface/styles/base.css';
import '../../interface/styles/cases-a-cocher.css';

const proprietaire: ContexteEspace = {
  utilisateur: 'mireille',
  droits: { peutEcrire: true, peutSupprimer: true },
  devise: 'FCFA',
  nomOrganisme: 'Agence Kanza',
  modeFormation: false,
};

const moduleId = new URLSearchParams(location.search).get('module') ?? 'module1';
const racine = document.getElementById('racine');
if (!racine) throw new Error('Élément #racine absent de la page');

createRoot(racine).render(
  <StrictMode>
    <main style={{ maxWidth: 1280, margin: '0 auto', padding: 16 }}>
      <EspaceModule moduleId={moduleId} contexte={proprietaire} />
    </main>
  </StrictMode>,
);
