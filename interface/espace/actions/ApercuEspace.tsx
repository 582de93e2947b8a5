// The A4 preview of the workspace: the viewer over the document the preview holds, rebuilt from its
// records and the module's current layout at each drawing, with the workspace's document actions. Only a
// single record can be shared, as its WhatsApp summary; the banner's message is the viewer's status line,
// where the results of printing and exporting appear. Loaded with the viewer on the first preview.

import { useMemo } from 'react';
import { VisualiseurA4, construireDemandeDocument, genererPdfApercu } from '../../documents';
import type { DefinitionModule, Fiche } from '../../core';
import type { ActionsDocuments } from './useActionsDocuments';

interface Proprietes {
  module: DefinitionModule;
  documents: ActionsDocuments;
  /** The banner's current message. */
  statut: string | undefined;
  surPartager(fiche: Fiche): void;
}

export function ApercuEspace({ module, documents, statut, surPartager }: Proprietes) {
  const { apercu, contexteDocument } = documents;
  // Built again only when the preview or the layout changes, not at each message of the banner: a list
  // of a thousand records costs tens of milliseconds.
  const demande = useMemo(
    () => apercu && construireDemandeDocument(contexteDocument, [...apercu.fiches], apercu.titre, apercu.orientation, apercu.type),
    [apercu, contexteDocument],
  );
  if (!apercu || !demande) return null;
  const seule = apercu.fiches.length === 1 ? apercu.fiches[0] : null;
  return (
    <VisualiseurA4
      {...demande}
      orientation={apercu.orientation}
      typeDocument={apercu.type}
      genererPdfBase64={async () => (await genererPdfApercu(demande)).base64}
      nomFichierPdf={`${module.id}-${apercu.orientation}.pdf`}
      onChangerOrientation={documents.orienterApercu}
      onImprimer={documents.imprimerApercu}
      onTelechargerPdf={() => documents.exporterApercu(false)}
      onOuvrirExterne={() => documents.exporterApercu(true)}
      onPartager={seule ? () => surPartager(seule) : undefined}
      onFermer={documents.fermerApercu}
      statutOperation={statut}
    />
  );
}
