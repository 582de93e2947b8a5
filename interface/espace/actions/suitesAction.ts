// What the workspace's actions (save, deletion, import, export, WhatsApp) do once they have run: a message
// in the information banner, the records read again, the shell told that data changed. The screen gives
// each action hook these, so that no action reaches into another's state.
//
// Each action says itself whether it succeeded: a success message leaves the banner on its own after a
// few seconds, a refusal or failure stays.

export interface SuitesAction {
  /** Shows the message of an action that did what the user asked. */
  annoncerReussite(message: string): void;
  /** Shows the message of an action that was refused or failed. */
  annoncerEchec(message: string): void;
  /** Reads the records again; resolves once the list holds them. */
  recharger(): Promise<void>;
  /** Records were created, changed or deleted: the shell refreshes its counters and peers. */
  signalerModification(): void;
}
