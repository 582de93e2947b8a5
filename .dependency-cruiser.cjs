// The interface's shape, checked on every test run. Subsystems are the folders directly under
// interface/, in layers: a folder may import its own layer's peers and anything below, never above, and
// never in a circle. Another subsystem is reached only through its index.ts, so what a folder offers the
// others is written in one place.

/** Lowest first; folders on one line are peers. */
const couches = [
  ['definitions'],
  ['bridge'],
  ['ui'],
  ['core'],
  ['accounts'],
  ['documents', 'sync', 'training', 'lan'],
  ['espace', 'parametres'],
  ['coquille'],
];

const dossiers = (liste) => `^interface/(${liste.join('|')})/`;

const reglesCouches = couches.slice(0, -1).map((couche, rang) => ({
  name: `couche-${couche.join('-')}`,
  comment: `${couche.join(', ')} ne dépend d'aucune couche supérieure.`,
  severity: 'error',
  from: { path: dossiers(couche) },
  to: { path: [dossiers(couches.slice(rang + 1).flat()), '^interface/[^/]+\\.tsx?$'] },
}));

/** @type {import('dependency-cruiser').IConfiguration} */
module.exports = {
  forbidden: [
    ...reglesCouches,
    {
      name: 'pas-de-cercle',
      comment: 'Aucun cercle entre fichiers : chaque dépendance va dans un seul sens.',
      severity: 'error',
      from: { path: '^interface/' },
      to: { circular: true },
    },
    {
      name: 'par-index',
      comment: "Un autre sous-système ne s'atteint que par son index.ts.",
      severity: 'error',
      from: { path: '^interface/([^/]+)/', pathNot: '\\.test\\.tsx?$|\\.test-utils\\.tsx?$' },
      to: {
        path: '^interface/([^/]+)/',
        pathNot: ['^interface/$1/', '^interface/[^/]+/index\\.tsx?$', '^interface/styles/'],
      },
    },
    {
      name: 'aides-de-test-hors-produit',
      comment: 'Le code du produit ne charge ni les aides de test ni vitest.',
      severity: 'error',
      from: { path: '^interface/', pathNot: '\\.test\\.tsx?$|\\.test-utils\\.tsx?$|^interface/test-setup\\.ts$' },
      to: { path: ['\\.test-utils\\.tsx?$', '^node_modules/(vitest|@vitest|@testing-library|fake-indexeddb|happy-dom)/'] },
    },
    {
      name: 'pas-d-orphelin',
      severity: 'error',
      from: { orphan: true, pathNot: ['\\.d\\.ts$', '\\.test\\.tsx?$', '^interface/test-setup\\.ts$', '\\.css$'] },
      to: {},
    },
  ],
  options: {
    doNotFollow: { path: 'node_modules' },
    exclude: { path: '^(node_modules|dist|build)/' },
    tsPreCompilationDeps: true,
    tsConfig: { fileName: 'tsconfig.json' },
    enhancedResolveOptions: { exportsFields: ['exports'], conditionNames: ['import', 'require', 'node', 'default'] },
    moduleSystems: ['es6'],
  },
};
