// A monochrome icon of the interface's set (icones/<name>.svg), drawn inverted in the dark theme.

export function Icone({ nom, taille = 20 }: { nom: string; taille?: number }) {
  return <img className="velmor-icone" src={`/icones/${nom}.svg`} alt="" width={taille} height={taille} aria-hidden="true" />;
}
