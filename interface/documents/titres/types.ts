// A training title as the course hands it over: a module certificate or the final diploma.

export type TypeTitre = 'certificat' | 'diplome';

export interface TitreFormation {
  typeTitre: TypeTitre;
  /** The learner's full name, printed as given. */
  apprenant: string;
  /** Certificate only: the module's name. */
  moduleNom?: string;
  /** Certificate only: the best mark, out of 20. */
  note?: number;
  /** JJ/MM/AAAA. */
  dateReussite: string;
  /** JJ/MM/AAAA. */
  dateDelivrance: string;
  /** Title number: CERT-SCP-MODULE1-5133, DIPL-SCP-4821. */
  reference: string;
}

/** The maker's three images, as data URLs of PNG files. */
export interface ImagesEditeur {
  logo: string;
  signature: string;
  cachet: string;
}
