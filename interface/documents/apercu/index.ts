export { VisualiseurA4 } from './VisualiseurA4';
