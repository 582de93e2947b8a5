

export { Dialogue } from './Dialogue';
export { Icone } from './Icone';
export { FournisseurPileRetour, creerPileRetour, usePileRetour, useRetour } from './retour/index';
