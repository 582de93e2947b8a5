// Countries the application supports, each with its dialling code and currency. The displayed currency is
// what follows amounts on screen and in documents; the currency code goes into the document mentions.

export interface Pays {
  nom: string;
  code: string;
  indicatif: string;
  devise: string;
  deviseAffichee: string;
  /** The city a document is signed in unless the owner names another: where businesses sign there. */
  villeParDefaut: string;
}

export const paysPrisEnCharge: readonly Pays[] = Object.freeze(
  [
    { nom: 'Cameroun', code: 'CM', indicatif: '+237', devise: 'XAF', deviseAffichee: 'FCFA', villeParDefaut: 'Yaoundé' },
    { nom: 'République centrafricaine', code: 'CF', indicatif: '+236', devise: 'XAF', deviseAffichee: 'FCFA', villeParDefaut: 'Bangui' },
    { nom: 'République du Congo', code: 'CG', indicatif: '+242', devise: 'XAF', deviseAffichee: 'FCFA', villeParDefaut: 'Brazzaville' },
    { nom: 'Gabon', code: 'GA', indicatif: '+241', devise: 'XAF', deviseAffichee: 'FCFA', villeParDefaut: 'Libreville' },
    { nom: 'Tchad', code: 'TD', indicatif: '+235', devise: 'XAF', deviseAffichee: 'FCFA', villeParDefaut: "N'Djamena" },
    { nom: 'Bénin', code: 'BJ', indicatif: '+229', devise: 'XOF', deviseAffichee: 'FCFA', villeParDefaut: 'Cotonou' },
    { nom: 'Burkina Faso', code: 'BF', indicatif: '+226', devise: 'XOF', deviseAffichee: 'FCFA', villeParDefaut: 'Ouagadougou' },
    { nom: "Côte d'Ivoire", code: 'CI', indicatif: '+225', devise: 'XOF', deviseAffichee: 'FCFA', villeParDefaut: 'Abidjan' },
    { nom: 'Mali', code: 'ML', indicatif: '+223', devise: 'XOF', deviseAffichee: 'FCFA', villeParDefaut: 'Bamako' },
    { nom: 'Niger', code: 'NE', indicatif: '+227', devise: 'XOF', deviseAffichee: 'FCFA', villeParDefaut: 'Niamey' },
    { nom: 'Sénégal', code: 'SN', indicatif: '+221', devise: 'XOF', deviseAffichee: 'FCFA', villeParDefaut: 'Dakar' },
    { nom: 'Togo', code: 'TG', indicatif: '+228', devise: 'XOF', deviseAffichee: 'FCFA', villeParDefaut: 'Lomé' },
    { nom: 'République démocratique du Congo', code: 'CD', indicatif: '+243', devise: 'CDF', deviseAffichee: 'CDF', villeParDefaut: 'Kinshasa' },
  ].map((pays) => Object.freeze(pays)),
);

/** The country every unknown code falls back to. */
export const PAYS_PAR_DEFAUT: Pays = paysPrisEnCharge[2];

/** The country with this code, or the Republic of the Congo when no row has it. */
export function paysParCode(code: unknown): Pays {
  return paysPrisEnCharge.find((pays) => pays.code === code) ?? PAYS_PAR_DEFAUT;
}

/**
 * The signing city once the country changes from `ancien` to `nouveau`: the new country's default when
 * the owner kept the old one's (or left it empty), what the owner typed otherwise.
 */
export function villeApresChangementPays(ville: string, ancien: Pays, nouveau: Pays): string {
  const gardee = ville.trim();
  return gardee === '' || gardee === ancien.villeParDefaut ? nouveau.villeParDefaut : ville;
}

/** How a country reads wherever one is chosen: "République du Congo (+242 — FCFA)". */
export function libellePays(pays: Pays): string {
  return `${pays.nom} (${pays.indicatif} — ${pays.deviseAffichee})`;
}

/** The mentions printed at the top right of documents for a country: its name, then its currency. */
export function mentionsPays(pays: Pays): string {
  return `${pays.nom}\nDevise : ${pays.deviseAffichee} (${pays.devise})`;
}
