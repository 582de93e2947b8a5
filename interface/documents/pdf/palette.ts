// The colours of the A4 documents, shared by the PDF, the A4 viewer, the printed page and the certificates.
// Scripts read them here. A style sheet cannot import this file: styles/base.css gives the sheets the navy and
// the gold as custom properties (--velmor-doc-marine, --velmor-doc-or, and their -rvb channels for rgba()),
// and palette.test.ts holds those declarations to these values and keeps both colours from being written
// anywhere else.

export const PALETTE_DOCUMENT = Object.freeze({
  marine: '#1D3F91',
  or: '#E8A808',
  texte: '#111318',
  ardoise: '#334155',
  texteGris: '#475569',
  attenue: '#5A6070',
  filetClair: '#64748B',
  grille: '#94A3B8',
  zebre: '#F8FAFC',
  totaux: '#E4E7EC',
  blanc: '#FFFFFF',
});
