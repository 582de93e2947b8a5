// Entry point: shows the machine's last theme at once, then mounts the interface into the page's root.
import { StrictMode } from 'react';
import { createRoot } from 'react-dom/client';
import { lireTheme } from './accounts';
import App from './App';
import './styles/base.css';
import './styles/cases-a-cocher.css';
import './styles/comptes.css';

document.documentElement.setAttribute('data-theme', lireTheme(null));

const racine = document.getElementById('racine');
if (!racine) throw new Error('Élément #racine absent de la page');

createRoot(racine).render(
  <StrictMode>
    <App />
  </StrictMode>,
);
