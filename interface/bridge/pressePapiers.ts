// Writing a text to the clipboard, reporting whether the page was allowed to.

export async function ecrirePressePapiers(texte: string): Promise<boolean> {
  if (typeof navigator.clipboard?.writeText !== 'function') return false;
  try {
    await navigator.clipboard.writeText(texte);
    return true;
  } catch {
    return false;
  }
}
