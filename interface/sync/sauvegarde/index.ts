// Encrypted backup of the whole business data (organisation profile and the five module tables) under a
// passphrase, and its restore. Made and restored on the owner's machine from the settings screen.

export { type ITERATIONS_SAUVEGARDE, type ITERATIONS_MIN, type ITERATIONS_MAX, texteEnveloppe, type nomFichierSauvegarde, type EnveloppeSauvegarde } from './enveloppe';
export { chiffrerSauvegarde, dechiffrerSauvegarde } from './chiffrement';
export { construireChargeUtile } from './chargeUtile';
export { restaurerSauvegarde, restaurerDepuisTexte, type ResultatRestauration } from './restauration';
export { exporterSauvegarde } from './export';
export { BoutonsSauvegarde } from './BoutonsSauvegarde';
export type { MESSAGE_PHRASE_COURTE, MESSAGE_RESTAURATION_INVALIDE, MESSAGE_ECHEC_SAUVEGARDE, PREFIXE_SAUVEGARDE_CREEE, messageRestauration } from './messages';
