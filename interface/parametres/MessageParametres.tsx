// The settings screen's message box: the last message of the screen's actions, until "Fermer".

interface Proprietes {
  message: string;
  surFermer(): void;
}

export function MessageParametres({ message, surFermer }: Proprietes) {
  if (message === '') return null;
  return (
    <div className="velmor-parametres-message" role="status" data-testid="message-parametres">
      <span>{message}</span>
      <button type="button" className="velmor-bouton" onClick={surFermer}>
        Fermer
      </button>
    </div>
  );
}
