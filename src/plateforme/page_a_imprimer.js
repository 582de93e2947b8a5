// Run by the host in the interface's page when the web view asks to print: the page written into the frame
// that is printing (documents/impression/imprimerViaCadre.ts marks it), as HTML text, or the empty text
// when the main window itself is printing.
(() => {
  const cadre = document.querySelector('iframe[data-velmor-impression]');
  const page = cadre ? cadre.contentDocument : null;
  if (!page || !page.documentElement) return '';
  return '<!DOCTYPE html>\n' + page.documentElement.outerHTML;
})();
