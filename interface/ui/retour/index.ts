export { creerPileRetour } from './pileRetour';
export { FournisseurPileRetour, usePileRetour, useRetour } from './useRetour';
