export { creerPileRetour, type RANGS_RETOUR, type PileRetour, type RangRetour } from './pileRetour';
export { FournisseurPileRetour, usePileRetour, useRetour } from './useRetour';
