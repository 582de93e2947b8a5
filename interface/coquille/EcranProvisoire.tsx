// The body of a screen that a later version brings. It carries no test id of the screen it stands for.

export function EcranProvisoire({ ecran, titre }: { ecran: string; titre: string }) {
  return (
    <section className="velmor-carte velmor-ecran-provisoire" data-testid="ecran-provisoire" data-ecran={ecran}>
      <h2>{titre}</h2>
      <p>Cet écran sera disponible dans une prochaine version.</p>
    </section>
  );
}
