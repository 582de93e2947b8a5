// The creation form's values. The PIN keeps digits only, six at most, as typed. The WhatsApp number starts
// with the Republic of the Congo's dialling code and takes the organisation's own once its profile is read,
// unless the owner has already typed something there.

import { useCallback, useEffect, useState } from 'react';
import { filtrerPin, ROLE_COLLABORATEUR_PAR_DEFAUT, type Role } from '../../accounts';
import { NOM_WIFI_INITIAL, PREFIXE_WHATSAPP_INITIAL, prefixeWhatsApp } from './textes';
import { lireStructure, paysParCode } from '../../core';

export interface ValeursCollaborateur {
  nomComplet: string;
  identifiant: string;
  motDePasse: string;
  pin: string;
  role: Role;
  telephoneWhatsapp: string;
  nomWifi: string;
}

export interface FormulaireCollaborateur {
  valeurs: ValeursCollaborateur;
  modifier<C extends keyof ValeursCollaborateur>(champ: C, valeur: ValeursCollaborateur[C]): void;
  /** After a creation: the account's own fields are emptied; role, number and Wi-Fi name stay. */
  viderCompte(): void;
}

export function useFormulaireCollaborateur(): FormulaireCollaborateur {
  const [valeurs, setValeurs] = useState<ValeursCollaborateur>({
    nomComplet: '',
    identifiant: '',
    motDePasse: '',
    pin: '',
    role: ROLE_COLLABORATEUR_PAR_DEFAUT,
    telephoneWhatsapp: PREFIXE_WHATSAPP_INITIAL,
    nomWifi: NOM_WIFI_INITIAL,
  });

  useEffect(() => {
    let actif = true;
    lireStructure().then(
      (structure) => {
        if (!actif) return;
        const prefixe = prefixeWhatsApp(paysParCode(structure.paysCode).indicatif);
        setValeurs((avant) => (avant.telephoneWhatsapp === PREFIXE_WHATSAPP_INITIAL ? { ...avant, telephoneWhatsapp: prefixe } : avant));
      },
      () => undefined,
    );
    return () => {
      actif = false;
    };
  }, []);

  const modifier = useCallback(<C extends keyof ValeursCollaborateur>(champ: C, valeur: ValeursCollaborateur[C]) => {
    setValeurs((avant) => ({ ...avant, [champ]: champ === 'pin' ? filtrerPin(String(valeur)) : valeur }));
  }, []);

  const viderCompte = useCallback(() => {
    setValeurs((avant) => ({ ...avant, nomComplet: '', identifiant: '', motDePasse: '', pin: '' }));
  }, []);

  return { valeurs, modifier, viderCompte };
}
