// The WhatsApp summary of one record: a bold title line, then one line per filled field.

import type { DefinitionModule, Fiche } from '../catalogue/types';
import { estChampMontant, formaterMontant } from '../valeurs/montants';

export function recapitulatifWhatsApp(
  module: DefinitionModule,
  fiche: Readonly<Fiche>,
  nomOrganisme: string,
  devise: string,
): string {
  const lignes = [`*${nomOrganisme} — ${module.objetCentral}*`];
  for (const champ of module.champs) {
    const valeur = fiche[champ.cle];
    if (valeur === null || valeur === undefined || String(valeur).trim() === '') continue;
    const texte = estChampMontant(champ.cle, champ.type) ? formaterMontant(valeur, devise) : String(valeur);
    lignes.push(`- ${champ.libelle} : ${texte}`);
  }
  return lignes.join('\n');
}
