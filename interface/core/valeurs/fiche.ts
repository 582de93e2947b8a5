// The text that names a record to the user (action sheet, confirmations).

const CHAMPS_NOMMANTS = [
  'numero_evenement',
  'numero_contrat',
  'immatriculation',
  'nom_complet',
  'designation',
  'libelle',
  'numero_dossier',
  'code_client',
  'code_produit',
  'reference_article',
  'numero',
];

function texteRogne(valeur: unknown): string {
  return valeur === null || valeur === undefined ? '' : String(valeur).trim();
}

/**
 * The first naming field that holds something; else the first numbering, reference or code field in
 * the record's own order; else the record's id.
 */
export function libelleFiche(fiche: Readonly<Record<string, unknown>>): string {
  for (const cle of CHAMPS_NOMMANTS) {
    const texte = texteRogne(fiche[cle]);
    if (texte !== '') return texte;
  }
  for (const [cle, valeur] of Object.entries(fiche)) {
    if (!/^(numero|reference|code)/.test(cle)) continue;
    const texte = texteRogne(valeur);
    if (texte !== '') return texte;
  }
  return texteRogne(fiche.id);
}
