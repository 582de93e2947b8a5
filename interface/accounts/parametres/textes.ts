// What the profile and display cards of the settings screen say, apart from the profile's own default
// message (kept beside the operation that produces it).

export const MESSAGES_PROFIL = Object.freeze({
  visuelImporte: 'Visuel importé et activé pour vos documents A4.',
  imageIllisible: 'Impossible de charger ce fichier image.',
  imageRefusee: 'Image refusée : choisissez un fichier PNG, JPEG ou WebP de 2 Mo au plus.',
  retourManuscrit: 'Retour au manuscrit activé : vos documents laissent un espace libre pour signature manuelle.',
});

/** "Hauteur (44 px)", "Écart libellé (2 dp)": the slider's name with its current value. */
export function libelleCurseur(nom: string, valeur: number, compact: boolean): string {
  return `${nom} (${valeur} ${compact ? 'dp' : 'px'})`;
}
