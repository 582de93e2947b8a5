// One A4 sheet of the viewer, drawn true to proportion: stripe, letterhead, title, the rows of the current
// page, the signature box and totals on the last page, footer. Every value is React text.

import { forwardRef, Fragment } from 'react';
import type { Structure } from '../../core';
import { formatA4, libelleOrientation } from '../mise-en-page/geometrie';
import { fonctionSignataire, lieuEtDate } from '../pdf/signaturePdf';
import { imagesDocument } from '../impression/imagesDocument';
import { morceauxCoupables } from '../impression/morceauxCoupables';
import { styleCelluleHtml } from '../impression/styleCellule';
import type { AlignementHorizontal, DemandeDocument, Orientation } from '../types';

interface Proprietes {
  demande: DemandeDocument;
  orientation: Orientation;
  typeDocument: 'fiche' | 'liste';
  page: number;
  nombrePages: number;
  /** Rows of this page, as positions in the whole document. */
  debut: number;
  fin: number;
}

export function Entete({
  structure,
  reference,
  dateDocument,
  orientation,
}: {
  structure: Structure;
  reference?: string;
  dateDocument: string;
  orientation: Orientation;
}) {
  const { logo } = imagesDocument(structure);
  return (
    <div className="velmor-a4-entete" data-testid="doc-a4-header-3col">
      <div>
        <div className="velmor-a4-organisme">{structure.nomOrganisme}</div>
        {(structure.niveaux ?? []).map((ligne, i) => (
          <div key={i} className="velmor-a4-niveau">
            {ligne}
          </div>
        ))}
      </div>
      <div className="velmor-a4-logo">{logo ? <img src={logo} alt="Logo entreprise" /> : null}</div>
      <div className="velmor-a4-mentions">
        {structure.mentionsDroite ? <div>{structure.mentionsDroite}</div> : null}
        {reference ? <div>{'Réf. : ' + reference}</div> : null}
        <div>{'Date : ' + dateDocument}</div>
        <div>{'Format : ' + formatA4(orientation)}</div>
      </div>
    </div>
  );
}

export function Signature({ structure, dateDocument }: { structure: Structure; dateDocument: string }) {
  const { signature, cachet } = imagesDocument(structure);
  const nom = (structure.signataireNom ?? '').trim();
  return (
    <div className="velmor-a4-signature" data-testid="doc-a4-signature">
      <div className="velmor-a4-signature-lieu">{lieuEtDate(structure.villeSignature, dateDocument)}</div>
      <div className="velmor-a4-signature-fonction">{fonctionSignataire(structure.signataireFonction)}</div>
      {signature || cachet ? (
        <>
          <div className="velmor-a4-signature-images">
            {signature ? <img className="signature" src={signature} alt="Signature" /> : null}
            {cachet ? <img className="cachet" src={cachet} alt="Cachet" /> : null}
          </div>
          <div className="velmor-a4-signature-importee">Signature importée</div>
        </>
      ) : (
        <div className="velmor-a4-signature-emplacement">Signature et cachet</div>
      )}
      {nom ? <div className="velmor-a4-signature-nom">{[(structure.signataireTitre ?? '').trim(), nom].filter(Boolean).join(' ')}</div> : null}
    </div>
  );
}

/** A cell's text, with break points inside words too long for any column. */
function TexteCellule({ texte }: { texte: string }) {
  const morceaux = morceauxCoupables(texte ?? '');
  if (morceaux.length === 1) return <>{texte}</>;
  return (
    <>
      {morceaux.map((morceau, i) => (
        <Fragment key={i}>
          {i > 0 ? <wbr /> : null}
          {morceau}
        </Fragment>
      ))}
    </>
  );
}

function alignementTotal(alignements: AlignementHorizontal[] | undefined, colonne: number): AlignementHorizontal {
  return alignements?.[colonne] ?? (colonne === 0 ? 'left' : 'right');
}

export const FeuilleA4 = forwardRef<HTMLDivElement, Proprietes>(function FeuilleA4({ demande, orientation, typeDocument, page, nombrePages, debut, fin }, ref) {
  const derniere = page === nombrePages - 1;
  const colonnesLibelles = typeDocument === 'fiche' ? new Set([0, 2]) : new Set<number>();
  const dimensions = orientation === 'landscape' ? '297 × 210 mm' : '210 × 297 mm';
  const colonnes = demande.entetes.length > 0 ? ` · ${demande.entetes.length} colonnes` : '';
  const lignes = demande.lignes.slice(debut, fin);
  const totaux = derniere && demande.ligneTotaux && demande.ligneTotaux.length > 0 ? demande.ligneTotaux : null;

  return (
    <div ref={ref} className={`velmor-a4-feuille ${orientation}`} data-testid="apercu-feuille-a4" data-orientation={orientation}>
      <div className="velmor-a4-contenu">
        <div className="velmor-a4-bande" />
        <Entete structure={demande.structure} reference={demande.reference} dateDocument={demande.dateDocument} orientation={orientation} />
        <div className="velmor-a4-titre">{demande.titre}</div>
        <div className="velmor-a4-sous-titre">{`Format ${libelleOrientation(orientation)} (${dimensions})${colonnes}`}</div>
        {demande.entetes.length > 0 ? (
          <table className="velmor-a4-tableau">
            <thead>
              <tr>
                {demande.entetes.map((texte, colonne) => (
                  <th key={colonne} style={styleCelluleHtml(demande.alignementsEntetes?.[colonne], demande.alignements?.[colonne], demande.densiteTableau)}>
                    <TexteCellule texte={texte} />
                  </th>
                ))}
              </tr>
            </thead>
            <tbody>
              {lignes.map((ligne, i) => {
                const rang = debut + i;
                return (
                  <tr key={rang} className={rang % 2 === 1 ? 'zebre' : undefined}>
                    {ligne.map((texte, colonne) => (
                      <td
                        key={colonne}
                        className={colonnesLibelles.has(colonne) ? 'libelle' : undefined}
                        style={styleCelluleHtml(demande.alignementsCellules?.[rang]?.[colonne], demande.alignements?.[colonne], demande.densiteTableau)}
                      >
                        <TexteCellule texte={texte} />
                      </td>
                    ))}
                  </tr>
                );
              })}
              {totaux ? (
                <tr className="totaux" data-testid="doc-a4-totaux">
                  {totaux.map((texte, colonne) => (
                    <td key={colonne} style={{ ...styleCelluleHtml(undefined, alignementTotal(demande.alignements, colonne), demande.densiteTableau) }}>
                      {texte}
                    </td>
                  ))}
                </tr>
              ) : null}
            </tbody>
          </table>
        ) : null}
        {derniere && demande.signable ? <Signature structure={demande.structure} dateDocument={demande.dateDocument} /> : null}
      </div>
      <div className="velmor-a4-pied">
        <span>{demande.structure.nomOrganisme}</span>
        <strong>{`${formatA4(orientation)} · Page ${page + 1} / ${nombrePages}`}</strong>
      </div>
    </div>
  );
});
