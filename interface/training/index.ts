export { ecranAide } from './aide/ecran';
export { ecranApropos } from './apropos/ecran';
export { ecranFormation } from './ecran';
