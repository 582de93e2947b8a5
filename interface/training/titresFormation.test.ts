import { describe, expect, it } from 'vitest';
import { catalogueModules } from '../core/catalogue/catalogue';
import { titreCertificat, titreDiplome } from './titresFormation';

describe('titles opened from the course', () => {
  it('a certificate carries the stored result, not today', () => {
    const resultat = { note: 16, date_reussite: '02/03/2026', date_delivrance: '02/03/2026', reference: 'CERT-SCP-MODULE3-0042' };
    expect(titreCertificat(catalogueModules[2], resultat, 'Awa Mbemba')).toEqual({
      typeTitre: 'certificat',
      apprenant: 'Awa Mbemba',
      moduleNom: catalogueModules[2].nom,
      note: 16,
      dateReussite: '02/03/2026',
      dateDelivrance: '02/03/2026',
      reference: 'CERT-SCP-MODULE3-0042',
    });
  });

  it('the diploma is dated today and numbered anew at each opening', () => {
    const premier = titreDiplome('Awa Mbemba', new Date(2026, 10, 20, 9, 0, 0, 123));
    const second = titreDiplome('Awa Mbemba', new Date(2026, 10, 20, 9, 0, 7, 456));
    expect(premier).toEqual({
      typeTitre: 'diplome',
      apprenant: 'Awa Mbemba',
      dateReussite: '20/11/2026',
      dateDelivrance: '20/11/2026',
      reference: 'DIPL-SCP-0123',
    });
    expect(second.reference).toBe('DIPL-SCP-7456');
  });
});
