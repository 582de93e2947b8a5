export { DROITS_ROLES, EDITEUR, HOTE_WHATSAPP, NUMERO_SUPPORT, PRODUIT, TABLES_MODULES, type Permissions, type Role } from './partagees';
export { type ArgumentsHote, type CommandeHote, type ResultatHote } from './commandesHote';
