// The label the owner sees in the team screen's session list for a collaborator's device.

const FAMILLES: readonly (readonly [RegExp, string])[] = [
  [/android/i, 'Téléphone / Tablette Android'],
  [/iphone|ipad|ios/i, 'iPhone / iPad'],
  [/windows/i, 'Ordinateur Windows'],
  [/mac/i, 'Ordinateur Mac'],
];

/** The first family whose name the user-agent text contains, else "Navigateur collaborateur". */
export function libelleAppareil(agent: string = typeof navigator === 'undefined' ? '' : navigator.userAgent): string {
  for (const [motif, libelle] of FAMILLES) {
    if (motif.test(agent)) return libelle;
  }
  return 'Navigateur collaborateur';
}
