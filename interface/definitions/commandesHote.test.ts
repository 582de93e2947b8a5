import { describe, expect, it } from 'vitest';
import definitions from '../../definitions/partagees.json';
import { COMMANDES_HOTE } from './commandesHote';

type Commandes = Record<string, { arguments: Record<string, string>; resultat: string }>;
type Contrat = Readonly<Record<string, { readonly arguments: Readonly<Record<string, string>>; readonly resultat: string }>>;

/** Every difference between the interface's declaration and the file, one line each. */
function ecarts(declare: Contrat, fichier: Contrat): string[] {
  const lignes: string[] = [];
  for (const [nom, commande] of Object.entries(declare)) {
    const ecrite = fichier[nom];
    if (!ecrite) {
      lignes.push(`« ${nom} » est déclarée ici, pas dans le fichier`);
      continue;
    }
    const noms = new Set([...Object.keys(commande.arguments), ...Object.keys(ecrite.arguments)]);
    for (const argument of noms) {
      const ici = commande.arguments[argument] ?? 'absent';
      const laBas = ecrite.arguments[argument] ?? 'absent';
      if (ici !== laBas) lignes.push(`« ${nom} » : ${argument} ${ici} ici, ${laBas} dans le fichier`);
    }
    if (commande.resultat !== ecrite.resultat) lignes.push(`« ${nom} » : résultat ${commande.resultat} ici, ${ecrite.resultat} dans le fichier`);
  }
  for (const nom of Object.keys(fichier)) if (!(nom in declare)) lignes.push(`« ${nom} » est dans le fichier, pas déclarée ici`);
  return lignes;
}

/** The file's commands after `changer`, the file itself untouched. */
function fichierChange(changer: (commandes: Commandes) => void): Contrat {
  const copie: Commandes = structuredClone(definitions.commandes_hote);
  changer(copie);
  return copie;
}

describe('host commands shared with the host', () => {
  it('are declared to the interface as the file writes them: names, argument kinds and result kinds', () => {
    expect(ecarts(COMMANDES_HOTE, definitions.commandes_hote)).toEqual([]);
  });

  it.each([
    [
      'an argument renamed in the file',
      (c: Commandes) => {
        delete c.ouvrir_url_externe.arguments.url;
        c.ouvrir_url_externe.arguments.adresse = 'texte';
      },
      ['« ouvrir_url_externe » : url texte ici, absent dans le fichier', '« ouvrir_url_externe » : adresse absent ici, texte dans le fichier'],
    ],
    [
      'an argument of another kind',
      (c: Commandes) => {
        c.demarrer_serveur_wifi.arguments.port = 'texte';
      },
      ['« demarrer_serveur_wifi » : port port ici, texte dans le fichier'],
    ],
    [
      'a result of another kind',
      (c: Commandes) => {
        c.lire_cle_sauvegarde_auto.resultat = 'texte';
      },
      ['« lire_cle_sauvegarde_auto » : résultat texte_ou_rien ici, texte dans le fichier'],
    ],
    [
      'a command renamed in the file',
      (c: Commandes) => {
        c.revoquer_appareil_wifi = c.revoquer_session_wifi;
        delete c.revoquer_session_wifi;
      },
      ['« revoquer_session_wifi » est déclarée ici, pas dans le fichier', '« revoquer_appareil_wifi » est dans le fichier, pas déclarée ici'],
    ],
  ])('differ when the file has %s', (_cas, changer, attendu) => {
    expect(ecarts(COMMANDES_HOTE, fichierChange(changer))).toEqual(attendu);
  });

  it('differ when the interface declares a command the file does not have', () => {
    const declare = { ...COMMANDES_HOTE, imprimer_page: { arguments: {}, resultat: 'rien' } };
    expect(ecarts(declare, definitions.commandes_hote)).toEqual(['« imprimer_page » est déclarée ici, pas dans le fichier']);
  });
});
