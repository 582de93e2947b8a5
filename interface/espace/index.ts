// The module workspace: what the shell uses.
//
// The shell renders `<EspaceModule moduleId=… contexte=… />` for the selected module inside the frame's
// back stack (`FournisseurPileRetour`), and listens to its notifications (`onVueChange`,
// `onDirtyChange`, `onDonneesModifiees`). Whatever the workspace has open — an open date calendar, a
// dialog, a menu, the record form or sheet — registers its closer on that stack, so a back request
// closes it before the frame walks its history.

export { EspaceModule } from './EspaceModule';
export type { ContexteEspace } from './contexte';
