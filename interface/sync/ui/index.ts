// The sync screens' pieces: the conflict dialog and its place in the frame, the package buttons of the
// team screen with the import preview.

export { ConflitsSync } from './ConflitsSync';
export { BoutonsPaquetsSync } from './BoutonsPaquetsSync';
