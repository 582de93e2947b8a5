// The audit journal screen of the frame: `<EcranJournal />` (mounted afresh at each visit).

export type { EcranJournal } from './EcranJournal';
export type { NOMBRE_ENTREES_AFFICHEES, horodatageAffiche, empreinteCourte, texteVerification } from './format';
