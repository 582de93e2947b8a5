// The titles the course hands to the title window: a passed module's certificate, from its stored result,
// and the diploma, dated today with a number made at each opening (never stored).

import { type DefinitionModule, dateDuJour } from '../core';
import type { TitreFormation } from '../documents';
import { referenceDiplome } from './notation';
import type { ResultatLu } from './resultats';

export function titreCertificat(module: DefinitionModule, resultat: ResultatLu, apprenant: string): TitreFormation {
  return {
    typeTitre: 'certificat',
    apprenant,
    moduleNom: module.nom,
    note: resultat.note,
    dateReussite: resultat.date_reussite ?? '',
    dateDelivrance: resultat.date_delivrance ?? '',
    reference: resultat.reference ?? '',
  };
}

export function titreDiplome(apprenant: string, maintenant: Date): TitreFormation {
  const aujourdhui = dateDuJour(maintenant);
  return { typeTitre: 'diplome', apprenant, dateReussite: aujourdhui, dateDelivrance: aujourdhui, reference: referenceDiplome(maintenant.getTime()) };
}
