// One server job at a time (a cycle, a publication). The server would otherwise receive snapshots built
// at different moments in an unknown order, and two pulls could apply the same queue side by side.

let enCours: Promise<void> | null = null;

/** Runs `travail` unless a job is running; resolves true when it ran. Its failure is passed on. */
export async function executerSeul(travail: () => Promise<void>): Promise<boolean> {
  if (enCours) return false;
  let terminer = () => {};
  enCours = new Promise<void>((resoudre) => {
    terminer = resoudre;
  });
  try {
    await travail();
    return true;
  } finally {
    enCours = null;
    terminer();
  }
}

/** Runs `travail` once the running job (if any) has ended, never beside another job. */
export async function executerApres(travail: () => Promise<void>): Promise<void> {
  for (;;) {
    if (enCours) await enCours;
    else if (await executerSeul(travail)) return;
  }
}

export function travailEnCours(): boolean {
  return enCours !== null;
}
