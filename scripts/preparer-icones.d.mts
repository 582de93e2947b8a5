// Types of scripts/preparer-icones.mjs, for the build configuration that imports its table.
export declare const correspondanceIcones: Readonly<Record<string, string>>;
export declare const nomsIcones: readonly string[];
export declare function compacterSvg(svg: string): string;
export declare function preparerIcones(dossierSortie?: string): string[];
