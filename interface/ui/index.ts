export { ChampLibelle, ChampTexte } from './ChampTexte';
export { BoutonFichier } from './BoutonFichier';
export { Dialogue } from './Dialogue';
export { Icone } from './Icone';
export { creerMagasin, magasinDeModule, type Magasin } from './magasin/magasin';
export { useMagasin } from './magasin/useMagasin';
export { BandeauMessage } from './message/BandeauMessage';
export { useMessage, type Annonce, type Message } from './message/useMessage';
export { FournisseurPileRetour, creerPileRetour, usePileRetour, useRetour } from './retour/index';
