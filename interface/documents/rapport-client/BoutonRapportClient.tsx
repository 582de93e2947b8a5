// The button that opens the monthly client report, on the home dashboard and in the contracts workspace.
// The report's screens, its gathering and its PDF definition load with the first click, not with the page.

import { lazy, Suspense, useMemo, useState } from 'react';
import { type Structure, sourceLocale, type SourceFiches } from '../../core';
import { Icone } from '../../ui';

const RapportClientMensuel = lazy(() => import('./RapportClientMensuel'));

interface Proprietes {
  /** Where the records are read; this device's store (outside training) when absent. */
  source?: Pick<SourceFiches, 'lireFiches'>;
  structure: Structure;
  utilisateur: string;
  testId?: string;
}

export function BoutonRapportClient({ source, structure, utilisateur, testId = 'btn-rapport-client' }: Proprietes) {
  const [ouvert, setOuvert] = useState(false);
  const lecture = useMemo(() => source ?? sourceLocale(utilisateur, false), [source, utilisateur]);
  return (
    <>
      <button type="button" className="velmor-bouton" data-testid={testId} onClick={() => setOuvert(true)}>
        <Icone nom="document" />
        Rapport client mensuel
      </button>
      {ouvert && (
        <Suspense fallback={null}>
          <RapportClientMensuel source={lecture} structure={structure} utilisateur={utilisateur} surFermer={() => setOuvert(false)} />
        </Suspense>
      )}
    </>
  );
}
