// Encrypted backup of the whole business data (organisation profile and the five module tables) under a
// passphrase, and its restore. Made and restored on the owner's machine from the settings screen.

export { texteEnveloppe } from './enveloppe';
export { chiffrerSauvegarde, dechiffrerSauvegarde } from './chiffrement';
export { construireChargeUtile } from './chargeUtile';
export { restaurerSauvegarde, restaurerDepuisTexte } from './restauration';
export { exporterSauvegarde } from './export';
export { BoutonsSauvegarde } from './BoutonsSauvegarde';
