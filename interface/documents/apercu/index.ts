export { VisualiseurA4, type ProprietesVisualiseurA4 } from './VisualiseurA4';
export type { PdfGenere } from './proprietes';
