// The two files of pdfmake's browser build that the engine loader imports (pdfmake ships no types). The
// loader states the shape it uses (moteurPdf.ts).

declare module 'pdfmake/build/pdfmake.js' {
  const pdfMake: unknown;
  export default pdfMake;
}

declare module 'pdfmake/build/vfs_fonts.js' {
  /** File name ("Roboto-Regular.ttf") → TrueType data in Base64. */
  const vfs: Record<string, string>;
  export default vfs;
}
