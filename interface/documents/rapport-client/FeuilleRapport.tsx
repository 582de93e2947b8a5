// One A4 sheet of a report in the viewer, drawn true to proportion with the sheet of every document
// (stripe, letterhead, signature box, footer): the first sheet carries the title, the client's contact
// cards and the summary; every sheet carries its share of the sections. Every value is React text.

import { forwardRef } from 'react';
import { Entete, Signature } from '../apercu/FeuilleA4';
import { formatA4 } from '../mise-en-page/geometrie';
import type { AlignementHorizontal } from '../types';
import { SECTION_RESUME } from './definitionRapport';
import { TITRE_RAPPORT, type DocumentRapport } from './documentRapport';
import type { PageRapport } from './pagesRapport';

interface Proprietes {
  document: DocumentRapport;
  page: PageRapport;
  numero: number;
  nombrePages: number;
}

/**
 * Values this short (a code, a date, a status) are never broken, as on the printed page. Amounts, right
 * aligned, may put their currency under the figure when a portrait column is too narrow for both: kept
 * on one line they would run into the next column.
 */
const LONGUEUR_MAX_INSECABLE = 16;
const classeCellule = (texte: string, alignement: AlignementHorizontal) =>
  alignement !== 'right' && [...texte].length <= LONGUEUR_MAX_INSECABLE ? 'court' : undefined;

interface ProprietesTableau {
  entetes: string[];
  lignes: string[][];
  alignements: AlignementHorizontal[];
  largeurs: string[];
  totaux?: string[];
  /** Position of the first row in the whole section, for the tinted rows. */
  decalage?: number;
}

function Tableau({ entetes, lignes, alignements, largeurs, totaux, decalage = 0 }: ProprietesTableau) {
  return (
    <table className="velmor-a4-tableau velmor-rapport-tableau">
      <thead>
        <tr>
          {entetes.map((texte, colonne) => (
            <th key={colonne} style={{ textAlign: alignements[colonne], width: largeurs[colonne] }}>
              {texte}
            </th>
          ))}
        </tr>
      </thead>
      <tbody>
        {lignes.map((ligne, rang) => (
          <tr key={rang} className={(decalage + rang) % 2 === 1 ? 'zebre' : undefined}>
            {ligne.map((texte, colonne) => (
              <td key={colonne} className={classeCellule(texte, alignements[colonne])} style={{ textAlign: alignements[colonne] }}>
                {texte}
              </td>
            ))}
          </tr>
        ))}
        {totaux ? (
          <tr className="totaux">
            {totaux.map((texte, colonne) => (
              <td key={colonne} className={classeCellule(texte, alignements[colonne])} style={{ textAlign: alignements[colonne] }}>
                {texte}
              </td>
            ))}
          </tr>
        ) : null}
      </tbody>
    </table>
  );
}

export const FeuilleRapport = forwardRef<HTMLDivElement, Proprietes>(function FeuilleRapport({ document, page, numero, nombrePages }, ref) {
  const premiere = numero === 0;
  const derniere = numero === nombrePages - 1;
  const { orientation } = document;
  return (
    <div ref={ref} className={`velmor-a4-feuille ${orientation}`} data-testid="apercu-feuille-a4" data-orientation={orientation}>
      <div className="velmor-a4-contenu">
        <div className="velmor-a4-bande" />
        <Entete structure={document.structure} reference={document.reference} dateDocument={document.dateDocument} orientation={orientation} />
        {premiere ? (
          <>
            <div className="velmor-a4-titre">{TITRE_RAPPORT}</div>
            <div className="velmor-rapport-sous-titre" data-testid="rapport-sous-titre">
              {document.sousTitre}
            </div>
            {document.contacts.map((contact, i) => (
              <p key={i} className="velmor-rapport-contact">
                {contact}
              </p>
            ))}
            <div data-testid="rapport-resume">
              <Tableau entetes={SECTION_RESUME.entetes} lignes={document.resume} alignements={SECTION_RESUME.alignements} largeurs={SECTION_RESUME.largeurs} />
            </div>
            {document.messageVide ? (
              <p className="velmor-rapport-vide mois" data-testid="rapport-vide">
                {document.messageVide}
              </p>
            ) : null}
          </>
        ) : null}
        {page.morceaux.map((morceau) => {
          const section = document.sections[morceau.section];
          return (
            <section key={`${morceau.section}-${morceau.debut}`} className="velmor-rapport-section" data-testid={`rapport-section-${morceau.section}`}>
              <h3>{section.titre + (morceau.suite ? ' (suite)' : '')}</h3>
              {section.lignes.length === 0 ? (
                <p className="velmor-rapport-vide">{section.vide}</p>
              ) : (
                <Tableau
                  entetes={section.entetes}
                  lignes={section.lignes.slice(morceau.debut, morceau.fin)}
                  alignements={section.alignements}
                  largeurs={section.largeurs}
                  totaux={morceau.derniere ? section.ligneTotaux : undefined}
                  decalage={morceau.debut}
                />
              )}
              {morceau.derniere
                ? section.notes.map((note, i) => (
                    <p key={i} className="velmor-rapport-note">
                      {note}
                    </p>
                  ))
                : null}
            </section>
          );
        })}
        {derniere ? <Signature structure={document.structure} dateDocument={document.dateDocument} /> : null}
      </div>
      <div className="velmor-a4-pied">
        <span>{document.structure.nomOrganisme}</span>
        <strong>{`${formatA4(orientation)} · Page ${numero + 1} / ${nombrePages}`}</strong>
      </div>
    </div>
  );
});
