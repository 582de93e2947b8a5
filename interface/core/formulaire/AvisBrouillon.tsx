// The notice at the top of a new record's form that opened over the draft of an earlier, unsaved form:
// without it the old values (an old code, old dates) would pass for the form's defaults. The user keeps
// them and goes on, or starts from an empty form, which drops the draft.

interface Proprietes {
  /** Id of the explanation, so that the form can be described by it. */
  id: string;
  surRecommencer(): void;
}

export function AvisBrouillon({ id, surRecommencer }: Proprietes) {
  return (
    <div className="velmor-avis-brouillon" role="status">
      <p id={id}>
        <strong>Brouillon restauré</strong>
        {' — '}
        Ce formulaire reprend les valeurs d'une saisie précédente qui n'a pas été enregistrée.
      </p>
      <button type="button" className="velmor-bouton" onClick={surRecommencer}>
        Commencer un formulaire vide
      </button>
    </div>
  );
}
