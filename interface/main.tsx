// Entry point: mounts the interface into the page's root element.
import { StrictMode } from 'react';
import { createRoot } from 'react-dom/client';
import App from './App';
import './styles/base.css';

const racine = document.getElementById('racine');
if (!racine) throw new Error('Élément #racine absent de la page');

createRoot(racine).render(
  <StrictMode>
    <App />
  </StrictMode>,
);
