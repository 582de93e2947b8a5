// What the workspace's actions (save, deletion, import, export, WhatsApp) do once they have run: a message
// in the information banner, the records read again, the shell told that data changed. The screen gives
// each action hook these three, so that no action reaches into another's state.

export interface SuitesAction {
  /** Shows a message in the information banner. */
  annoncer(message: string): void;
  /** Reads the records again; resolves once the list holds them. */
  recharger(): Promise<void>;
  /** Records were created, changed or deleted: the shell refreshes its counters and peers. */
  signalerModification(): void;
}
