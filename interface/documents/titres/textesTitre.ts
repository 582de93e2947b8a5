// Every text of a title, for the PDF and for the on-screen card. The learner's name and the module's name
// are printed as the course gives them: quotes and guillemets inside a module name stay as they are.

import { PRODUIT } from '../../definitions';
import { IDENTITE_EDITEUR as E } from './identiteEditeur';
import type { TitreFormation, TypeTitre } from './types';

const P = PRODUIT.nom;
const V = PRODUIT.version;

/** Marks out of 20 the French way: 16, 17,5. A certificate without a mark shows a dash, not "undefined". */
export function texteNote(note: number | undefined): string {
  return typeof note === 'number' && Number.isFinite(note) ? String(note).replace('.', ',') : '—';
}

const module = (titre: TitreFormation): string => titre.moduleNom ?? '';

export function enteteTitre(type: TypeTitre): string {
  return type === 'certificat' ? 'CERTIFICAT OFFICIEL DE RÉUSSITE DE MODULE' : 'DIPLÔME OFFICIEL VELMOR DE FIN DE FORMATION';
}

/** Header of the on-screen dialog. */
export function libelleFenetreTitre(type: TypeTitre): string {
  return type === 'certificat' ? 'Certificat de réussite VELMOR' : 'Diplôme officiel VELMOR';
}

/** The statement of the PDF. */
export function declarationPdf(titre: TitreFormation): string {
  if (titre.typeTitre === 'certificat') {
    return (
      `${E.motMarque} certifie que ${titre.apprenant} a réussi avec succès le module « ${module(titre)} » de la formation officielle ` +
      `à l'utilisation de ${P}, avec la note vérifiée de ${texteNote(titre.note)}/20 (seuil requis : 14/20).`
    );
  }
  return (
    `${E.motMarque} certifie que ${titre.apprenant} a complété et réussi avec succès l'ensemble des 5 modules de la formation ` +
    `officielle à l'utilisation de l'application métier ${P} (v${V}).`
  );
}

/** The shorter statement of the on-screen card. */
export function declarationEcran(titre: TitreFormation): string {
  if (titre.typeTitre === 'certificat') {
    return `${E.motMarque} certifie que ${titre.apprenant} a réussi le module « ${module(titre)} » de ${P} avec la note vérifiée de ${texteNote(titre.note)}/20.`;
  }
  return `${E.motMarque} certifie que ${titre.apprenant} a réussi l'intégralité des 5 modules de formation à l'utilisation de ${P}.`;
}

/** The three rows of the PDF's summary table: label, value. */
export function lignesRecapitulatif(titre: TitreFormation): [string, string][] {
  const parcours: [string, string] =
    titre.typeTitre === 'certificat'
      ? ['Module validé', `${module(titre)} — Note ${texteNote(titre.note)}/20`]
      : ['Parcours validé', 'Intégralité des 5 modules métier'];
  return [['Application métier', `${P} (v${V})`], parcours, ['Date de réussite / Date de délivrance', `${titre.dateReussite} / ${titre.dateDelivrance}`]];
}

export function lieuEtDateTitre(titre: TitreFormation): string {
  return `Fait à ${E.ville}, le ${titre.dateDelivrance}`;
}

/** The footer of the PDF, left and right. A title is one page: the page mention is fixed. */
export function piedDePageTitre(titre: TitreFormation): { gauche: string; droite: string } {
  return { gauche: `${E.motMarque} — ${E.slogan} · ${E.whatsapp}`, droite: `Réf. ${titre.reference} · Page 1 / 1` };
}

/** Certificat-VELMOR-CERT-SCP-MODULE1-5133.pdf, Diplome-VELMOR-DIPL-SCP-4821.pdf. */
export function nomFichierTitre(titre: Pick<TitreFormation, 'typeTitre' | 'reference'>): string {
  return (titre.typeTitre === 'certificat' ? 'Certificat-VELMOR-' : 'Diplome-VELMOR-') + titre.reference + '.pdf';
}
