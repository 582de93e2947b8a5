// Automatic encrypted backups: turned on once with a passphrase, then written (same envelope as the manual
// backup) on lock, at closing and at most hourly while data changes, with a rotation of daily and weekly
// files, a status on the settings card and an alert on the home dashboard after a failure.

export { carteSauvegardesAuto } from './carte';
export { useSauvegardesAuto } from './useSauvegardesAuto';
