// The about screen: the product, its public version, the support line and the maker's identity. Static:
// it reads no stored data, and the portal address is text, never a link (the program works offline).

import { EDITEUR, ICONE_APPLICATION, IMAGES_EDITEUR, NOM_PRODUIT, PHRASE_PRODUIT, SUPPORT_AFFICHE, VERSION_PUBLIQUE } from './identite';
import '../../styles/aide.css';

export function EcranAPropos() {
  return (
    <section className="velmor-carte velmor-apropos" data-testid="ecran-apropos" aria-labelledby="titre-apropos">
      <div className="velmor-apropos-identite">
        <img className="velmor-apropos-icone" src={ICONE_APPLICATION} alt={`Logo HDR ${NOM_PRODUIT}`} width={58} height={58} />
        <span className="velmor-apropos-logo-cadre">
          <img src={IMAGES_EDITEUR.logo} alt="Logo officiel VELMOR" />
        </span>
        <div>
          <h2 id="titre-apropos">À propos — {NOM_PRODUIT}</h2>
          <p className="velmor-apropos-version">Version publique {VERSION_PUBLIQUE}</p>
        </div>
      </div>

      <p>{PHRASE_PRODUIT}</p>
      <p data-testid="coordonnees-apropos">
        <strong>Version publique :</strong> {VERSION_PUBLIQUE}
        <br />
        <strong>Assistance officielle VELMOR (WhatsApp) :</strong> {SUPPORT_AFFICHE}
        <br />
        <strong>Portail officiel :</strong> {EDITEUR.portail}
      </p>

      <hr />

      <div className="velmor-editeur" data-testid="editeur-apropos">
        <div className="velmor-editeur-titre">Éditeur officiel</div>
        <p className="velmor-editeur-slogan">{EDITEUR.slogan}</p>
        <div className="velmor-editeur-bloc">
          <div className="velmor-editeur-pour">POUR {EDITEUR.motMarque}</div>
          <div className="velmor-editeur-fonction">{EDITEUR.fonctionSignataire}</div>
          <div className="velmor-editeur-visa">
            <img className="velmor-editeur-signature" src={IMAGES_EDITEUR.signature} alt="Signature manuscrite officielle VELMOR" />
            <img className="velmor-editeur-cachet" src={IMAGES_EDITEUR.cachet} alt="Cachet circulaire officiel VELMOR" />
          </div>
          <div className="velmor-editeur-trait" aria-hidden="true" />
          <div className="velmor-editeur-nom">{EDITEUR.nomSignataire}</div>
        </div>
      </div>
    </section>
  );
}
