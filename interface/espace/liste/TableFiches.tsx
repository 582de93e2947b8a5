// The list of a module's records, in its desktop or its phone form. Both scroll in one container whose
// position the workspace keeps, sort on a header click, tick rows for selection, and draw only the rows
// in view, so that a list of ten thousand records scrolls, searches and sorts without delay.
//
// The desktop form shows the first six list columns under their full labels and ends each row with
// "Ouvrir" and the edit button. The phone form shows at most three columns under short headers, opens
// the sheet when a cell is tapped, ends each row with a "⋮" button for the row's action sheet, and adds
// the totals row.
//
// The desktop form draws every cell with its effective style of the module's table layout (alignment and
// padding) and takes part in the alignment mode: while it is on, a click on a cell or a header targets it,
// and a double click does so at any time.
//
// Column widths come from the listed records (largeursColonnes), laid out with a fixed table layout:
// codes, dates and amounts are never cut, free text shares what is left and carries its full value as
// a tooltip on the desktop (a phone shows it on the record sheet). When the columns need more than the
// card, the table scrolls sideways under a selection column that stays in place.

import { useMemo, type RefObject } from 'react';
import { ID_LIGNE_ENTETE, PADDING_DENSITE, cleCellule, styleEffectif, type MiseEnPageTableau } from '../../documents';
import { hauteurLigneListe, margesColonnesPx, type CibleAlignement } from './alignementListe';
import type { DefinitionModule, Fiche } from '../../core';
import { ContenuCellule, nomLigne, texteCellule } from './cellules';
import { colonnesBureau } from './colonnesBureau';
import { colonnesTelephone } from './colonnesTelephone';
import type { DroitsEspace } from '../contexte';
import { EnteteTri } from './EnteteTri';
import { ActionsLigneBureau, BoutonMenuLigne, LigneTotaux } from './FinsDeTable';
import { COLONNE_ACTIONS, COLONNE_MENU, COLONNES_CHOIX, largeursColonnes, longueurCss } from './largeursColonnes';
import type { Tri } from './recherche';
import { BADGES_EXEMPLE } from '../textes';
import { useDefilementInitial, usePlageVisible } from './useAffichageListe';
import { HAUTEUR_LIGNE_PX } from './fenetre';
import { toutesChoisies } from './useSelection';
import '../../styles/espace-table.css';

/** The desktop table's part in the alignment mode. */
export interface AlignementTable {
  miseEnPage: MiseEnPageTableau;
  actif: boolean;
  cible: CibleAlignement | null;
  cibler(cible: CibleAlignement, activer: boolean): void;
}

export type VarianteTable =
  | { type: 'bureau'; surToutSelectionner(): void; surModifier(fiche: Fiche): void; alignement: AlignementTable }
  | { type: 'telephone'; surActions(fiche: Fiche): void };

export interface ProprietesTable {
  module: DefinitionModule;
  listees: readonly Fiche[];
  selection: ReadonlySet<string>;
  tri: Tri | null;
  droits: DroitsEspace;
  devise: string;
  /** Scroll position to restore when the list appears. */
  defilementInitial: number;
  /** Given the scrolled container, so that the workspace can remember its position. */
  conteneur: RefObject<HTMLDivElement | null>;
  surTri(colonne: string): void;
  surSelection(id: string, choisie: boolean): void;
  surOuvrir(fiche: Fiche): void;
  variante: VarianteTable;
}

function Espaceur({ hauteur, colonnes }: { hauteur: number; colonnes: number }) {
  if (hauteur <= 0) return null;
  return (
    <tr aria-hidden="true" className="velmor-espaceur" style={{ height: hauteur }}>
      <td colSpan={colonnes} />
    </tr>
  );
}

export function TableFiches(p: ProprietesTable) {
  const { module, listees, selection, tri, devise, conteneur, variante } = p;
  const telephone = variante.type === 'telephone';
  const alignement = variante.type === 'bureau' ? variante.alignement : null;
  const miseEnPage = alignement?.miseEnPage ?? null;
  const hauteurLigne = miseEnPage ? hauteurLigneListe(miseEnPage) : HAUTEUR_LIGNE_PX;
  useDefilementInitial(conteneur, p.defilementInitial);
  const plage = usePlageVisible(conteneur, listees.length, p.defilementInitial, hauteurLigne);
  const colonnes = useMemo(() => (telephone ? colonnesTelephone(module) : colonnesBureau(module)), [module, telephone]);
  const champs = colonnes.map((colonne) => module.champs.find((champ) => champ.cle === colonne.cle));
  const nombreColonnes = colonnes.length + 2;
  const disposition = telephone ? 'telephone' : 'bureau';
  const marges = useMemo(
    () =>
      miseEnPage
        ? margesColonnesPx(
            miseEnPage,
            colonnes.map((colonne) => colonne.cle),
          )
        : undefined,
    [miseEnPage, colonnes],
  );
  const largeurs = useMemo(
    () => largeursColonnes(module, colonnes, listees, devise, disposition, marges),
    [module, colonnes, listees, devise, disposition, marges],
  );
  const estCiblee = (idLigne: string, cle: string) => alignement?.cible?.idLigne === idLigne && alignement.cible.cleColonne === cle;

  return (
    <div className={telephone ? 'velmor-espace-defilement velmor-espace-defilement-telephone' : 'velmor-espace-defilement'} ref={conteneur}>
      <table
        className={telephone ? 'velmor-espace-table velmor-espace-table-telephone' : `velmor-espace-table${alignement?.actif ? ' mode-alignement' : ''}`}
        data-testid={`liste-${module.id}`}
        aria-rowcount={listees.length + 1}
        style={{ minWidth: longueurCss(largeurs.minimum) }}
      >
        <colgroup>
          <col style={{ width: longueurCss(COLONNES_CHOIX[telephone ? 'telephone' : 'bureau']) }} />
          {colonnes.map((colonne, position) => {
            const largeur = largeurs.colonnes[position];
            return <col key={colonne.cle} style={largeur.souple ? undefined : { width: longueurCss(largeur) }} />;
          })}
          <col style={{ width: longueurCss(telephone ? COLONNE_MENU : COLONNE_ACTIONS) }} />
        </colgroup>
        <thead>
          <tr aria-rowindex={telephone ? undefined : 1}>
            <th className="velmor-colonne-choix">
              {variante.type === 'bureau' ? (
                <input type="checkbox" aria-label="Tout sélectionner" checked={toutesChoisies(listees, selection)} onChange={variante.surToutSelectionner} />
              ) : (
                <span className="velmor-espace-masque">Sélection</span>
              )}
            </th>
            {colonnes.map((colonne, position) => (
              <EnteteTri
                key={colonne.cle}
                colonne={colonne}
                tri={tri}
                telephone={telephone}
                surTri={p.surTri}
                reglage={
                  alignement && miseEnPage
                    ? {
                        style: styleEffectif(miseEnPage, ID_LIGNE_ENTETE, colonne.cle, champs[position]),
                        modeActif: alignement.actif,
                        ciblee: estCiblee(ID_LIGNE_ENTETE, colonne.cle),
                        cibler: (activer) => alignement.cibler({ idLigne: ID_LIGNE_ENTETE, cleColonne: colonne.cle, numeroLigne: 0 }, activer),
                      }
                    : undefined
                }
              />
            ))}
            {telephone ? (
              <th className="velmor-colonne-menu" aria-label="Actions">
                ⋮
              </th>
            ) : (
              <th className="velmor-colonne-actions">Actions</th>
            )}
          </tr>
        </thead>
        <tbody>
          <Espaceur hauteur={plage.espaceAvantPx} colonnes={nombreColonnes} />
          {listees.slice(plage.debut, plage.fin).map((fiche, decalage) => {
            const id = String(fiche.id);
            const premier = fiche[colonnes[0]?.cle ?? 'id'];
            return (
              <tr
                key={id}
                aria-rowindex={telephone ? undefined : plage.debut + decalage + 2}
                className={selection.has(id) ? 'choisie' : undefined}
                style={hauteurLigne !== HAUTEUR_LIGNE_PX ? { height: hauteurLigne } : undefined}
              >
                <td className="velmor-colonne-choix">
                  <input
                    type="checkbox"
                    aria-label={`Sélectionner ${premier === undefined || premier === null || premier === '' ? id : String(premier)}`}
                    checked={selection.has(id)}
                    onChange={(evenement) => p.surSelection(id, evenement.target.checked)}
                  />
                </td>
                {colonnes.map((colonne, position) => {
                  const style = miseEnPage ? styleEffectif(miseEnPage, id, colonne.cle, champs[position]) : null;
                  const cible: CibleAlignement = { idLigne: id, cleColonne: colonne.cle, numeroLigne: plage.debut + decalage + 1 };
                  return (
                    <td
                      key={colonne.cle}
                      className={
                        telephone
                          ? `velmor-cellule-${colonne.alignement} velmor-cellule-ouvrante`
                          : estCiblee(id, colonne.cle)
                            ? 'cell-align-active'
                            : undefined
                      }
                      data-nature={colonne.nature}
                      data-cell-key={style ? cleCellule(id, colonne.cle) : undefined}
                      data-align-h={style?.h}
                      data-align-v={style?.v}
                      data-align-pad={style?.pad}
                      style={style ? { textAlign: style.h, verticalAlign: style.v, padding: PADDING_DENSITE[style.pad] } : undefined}
                      title={!telephone && colonne.nature === 'texte' ? texteCellule(champs[position], colonne.cle, fiche, devise) || undefined : undefined}
                      onClick={telephone ? () => p.surOuvrir(fiche) : alignement?.actif ? () => alignement.cibler(cible, false) : undefined}
                      onDoubleClick={alignement ? () => alignement.cibler(cible, true) : undefined}
                    >
                      {position === 0 && fiche.est_exemple === true && (
                        <span className="velmor-badge gris velmor-badge-exemple">{BADGES_EXEMPLE[disposition]}</span>
                      )}
                      <ContenuCellule champ={champs[position]} cle={colonne.cle} fiche={fiche} devise={devise} />
                    </td>
                  );
                })}
                {variante.type === 'bureau' ? (
                  <ActionsLigneBureau
                    module={module}
                    fiche={fiche}
                    nom={nomLigne(fiche, colonnes[0]?.cle)}
                    droits={p.droits}
                    surOuvrir={p.surOuvrir}
                    surModifier={variante.surModifier}
                  />
                ) : (
                  <BoutonMenuLigne module={module} fiche={fiche} surActions={variante.surActions} />
                )}
              </tr>
            );
          })}
          <Espaceur hauteur={plage.espaceApresPx} colonnes={nombreColonnes} />
        </tbody>
        {telephone && <LigneTotaux module={module} colonnes={colonnes} listees={listees} devise={devise} />}
      </table>
    </div>
  );
}
