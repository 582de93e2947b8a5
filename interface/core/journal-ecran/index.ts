// The audit journal screen of the frame: `<EcranJournal />` (mounted afresh at each visit).

export { EcranJournal } from './EcranJournal';
export { NOMBRE_ENTREES_AFFICHEES, horodatageAffiche, empreinteCourte, texteVerification } from './format';
