// The page of the documents benchmark in Chromium: module 1's workspace over the browser's real
// IndexedDB, for an owner of a device without a native host (a saved PDF is a browser download). The
// viewer and the document functions stay lazy chunks, as in the application's build.

import { createRoot } from 'react-dom/client';
import { EspaceModule, type ContexteEspace } from '../../interface/espace';
import '../../interface/styles/base.css';
import '../../interface/styles/cases-a-cocher.css';

const proprietaire: ContexteEspace = {
  utilisateur: 'mesure',
  droits: { peutEcrire: true, peutSupprimer: true },
  devise: 'FCFA',
  nomOrganisme: 'Agence Kanza',
  modeFormation: false,
};

const racine = document.getElementById('racine');
if (!racine) throw new Error('Élément #racine absent de la page');

createRoot(racine).render(
  <main style={{ maxWidth: 1280, margin: '0 auto', padding: 16 }}>
    <EspaceModule moduleId="module1" contexte={proprietaire} />
  </main>,
);
