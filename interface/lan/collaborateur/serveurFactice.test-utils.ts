// Test helper: a fetch that answers from a table of routes ("POST /api/wifi/mutate") with real Response
// objects, and keeps every request it received. Used by this folder's tests only.

/** One answer: a status with a JSON (or text) body, or "reseau" for a network failure. */
export type ReponseFactice = { statut?: number; corps?: unknown; type?: string } | 'reseau';

/** A fixed answer, a sequence (the last one repeats), or a function of the request's JSON body. */
export type RouteFactice = ReponseFactice | ReponseFactice[] | ((corps: Record<string, unknown>) => ReponseFactice | Promise<ReponseFactice>);

export interface RequeteRecue {
  route: string;
  url: string;
  entetes: Headers;
  corps: Record<string, unknown>;
}

export function serveurFactice(routes: Record<string, RouteFactice>) {
  const requetes: RequeteRecue[] = [];
  const f: typeof fetch = async (entree, init) => {
    const url = String(entree);
    const route = `${init?.method ?? 'GET'} ${new URL(url, 'http://127.0.0.1').pathname}`;
    const corps = typeof init?.body === 'string' ? (JSON.parse(init.body) as Record<string, unknown>) : {};
    requetes.push({ route, url, entetes: new Headers(init?.headers), corps });
    const regle = routes[route];
    let reponse: ReponseFactice;
    if (regle === undefined) reponse = { statut: 404, corps: { ok: false, erreur: 'Route inconnue.' } };
    else if (typeof regle === 'function') reponse = await regle(corps);
    else if (Array.isArray(regle)) reponse = regle.length > 1 ? regle.shift()! : regle[0];
    else reponse = regle;
    if (reponse === 'reseau') throw new TypeError('Failed to fetch');
    const texte = typeof reponse.corps === 'string' ? reponse.corps : JSON.stringify(reponse.corps ?? {});
    return new Response(texte, { status: reponse.statut ?? 200, headers: { 'Content-Type': reponse.type ?? 'application/json' } });
  };
  return {
    f,
    requetes,
    /** The requests made to one route, in order. */
    vers: (route: string) => requetes.filter((requete) => requete.route === route),
  };
}
