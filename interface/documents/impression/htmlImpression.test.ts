import { describe, expect, it } from 'vitest';
import { demandeDeTest, PIXEL_PNG, structureDeTest } from './demandeDeTest.test-utils';
import { echapperHtml } from './echapperHtml';
import { htmlImpression } from './htmlImpression';
import { imageUtilisable } from './imagesDocument';
import type { DemandeDocument } from '../types';

const page = (demande: DemandeDocument) => new DOMParser().parseFromString(htmlImpression(demande), 'text/html');
const textes = (doc: Document, selecteur: string) => [...doc.querySelectorAll(selecteur)].map((e) => e.textContent);

const XSS = '<img src=x onerror=alert(1)>';
const FIN_STYLE = '</style><script>alert(2)</script>';

describe('echapperHtml', () => {
  it.each([
    [undefined, ''],
    [null, ''],
    [42, '42'],
    ['Dupont & Fils <SARL> "Élite"', 'Dupont &amp; Fils &lt;SARL&gt; &quot;Élite&quot;'],
    ['&lt;', '&amp;lt;'],
  ])('%j → %j', (valeur, attendu) => {
    expect(echapperHtml(valeur)).toBe(attendu);
  });
});

describe('imageUtilisable', () => {
  it.each([
    ['a PNG', true, PIXEL_PNG],
    ['a JPEG', true, 'data:image/jpeg;base64,/9j/4AAQ'],
    ['a WebP', true, 'data:image/webp;base64,UklGRg=='],
    ['an SVG', false, 'data:image/svg+xml;base64,PHN2Zz4='],
    ['truncated Base64', false, 'data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8BQDwAEhQGAhKmMIQ'],
    ['an attribute injection', false, 'data:image/png;base64,AAAA" onerror="alert(1)'],
    ['a script address', false, 'javascript:alert(1)'],
    ['a web address', false, 'https://exemple.test/logo.png'],
    ['a 10 MB data URL', false, 'data:image/png;base64,' + 'A'.repeat(10_000_000)],
    ['nothing', false, undefined],
  ])('%s: usable %s', (_libelle, attendu, valeur) => {
    expect(imageUtilisable(valeur) !== undefined).toBe(attendu);
  });
});

describe('htmlImpression', () => {
  it('prints the title, the headers, the rows and the totals in a French A4 page of the asked orientation', () => {
    const doc = page(demandeDeTest());
    expect(doc.documentElement.lang).toBe('fr');
    expect(doc.title).toBe('État — Contrats');
    expect(doc.querySelector('h1')?.textContent).toBe('État — Contrats');
    expect(textes(doc, 'th')).toEqual(['Client', 'Montant']);
    expect(textes(doc, 'tbody tr:last-child td')).toEqual(['TOTAL (3)', '460 000 FCFA']);
    expect(doc.querySelector('.pied')?.textContent).toBe('A4 Paysage · Page 1 / 1');
  });

  it.each([
    ['landscape', '@page{size:A4 landscape;margin:10mm}', 'table{font-size:11px}', 'A4 Paysage · Page 1 / 1'],
    ['portrait', '@page{size:A4 portrait;margin:12mm}', 'table{font-size:12px}', 'A4 Portrait · Page 1 / 1'],
    [undefined, '@page{size:A4 portrait;margin:12mm}', 'table{font-size:12px}', 'A4 Portrait · Page 1 / 1'],
  ] as const)('orientation %s: page rule, table font and closing line', (orientation, regle, police, pied) => {
    const html = htmlImpression(demandeDeTest({ orientation }));
    expect(html).toContain(regle);
    expect(html).toContain(police);
    expect(page(demandeDeTest({ orientation })).querySelector('.pied')?.textContent).toBe(pied);
  });

  it('prints every text of the request and the profile as text, never as markup', () => {
    const doc = page(
      demandeDeTest({
        titre: `Bilan <b>&</b> ${FIN_STYLE}`,
        reference: XSS,
        entetes: [XSS, 'Montant'],
        lignes: [[FIN_STYLE, XSS]],
        ligneTotaux: [XSS, '0 FCFA'],
        structure: structureDeTest({
          nomOrganisme: FIN_STYLE,
          mentionsDroite: XSS,
          villeSignature: XSS,
          signataireFonction: FIN_STYLE,
          signataireTitre: 'Dr',
          signataireNom: XSS,
        }),
      }),
    );
    expect(doc.querySelectorAll('script, b').length).toBe(0);
    expect(doc.querySelectorAll('img').length).toBe(0);
    expect(doc.title).toBe(`Bilan <b>&</b> ${FIN_STYLE}`);
    expect(doc.querySelector('h1')?.textContent).toBe(`Bilan <b>&</b> ${FIN_STYLE}`);
    expect(textes(doc, 'td')).toEqual([FIN_STYLE, XSS, XSS, '0 FCFA']);
    expect(doc.querySelector('.organisme')?.textContent).toBe(FIN_STYLE);
    expect(doc.querySelector('.mentions')?.textContent).toBe(`${XSS}\nRéf. : ${XSS}\nDate : 14/03/2026`);
    expect(doc.querySelector('.signataire')?.textContent).toBe('Dr ' + XSS);
  });

  it.each([
    [3, [false, true, false]],
    [2, [false, true]],
  ])('with %i rows fills every second body row and never the totals row, whatever its position', (nombre, zebres) => {
    const lignes = Array.from({ length: nombre }, (_, i) => [`L${i}`, '1 FCFA']);
    const rangees = [...page(demandeDeTest({ lignes })).querySelectorAll('tbody tr')];
    expect(rangees.map((r) => r.classList.contains('zebre'))).toEqual([...zebres, false]);
    expect(rangees.at(-1)?.className).toBe('totaux');
    expect(htmlImpression(demandeDeTest())).toContain('tbody tr.totaux td{font-weight:700;background:#E4E7EC}');
  });

  it('leaves the totals row out when it is absent or empty', () => {
    for (const ligneTotaux of [undefined, []]) {
      expect(page(demandeDeTest({ ligneTotaux })).querySelectorAll('tbody tr').length).toBe(3);
    }
  });

  it('takes alignment and padding from the cell style, then the column, then the defaults', () => {
    const doc = page(
      demandeDeTest({
        lignes: [['Awa', '1 FCFA']],
        ligneTotaux: ['TOTAL (1)', '1 FCFA'],
        alignementsEntetes: [{ h: 'center', v: 'top', pad: 'confort' }, {}],
        alignementsCellules: [[{ v: 'bottom' }, { h: 'left', pad: 'compact' }]],
        densiteTableau: 'compact',
      }),
    );
    const styles = (selecteur: string) => [...doc.querySelectorAll(selecteur)].map((e) => e.getAttribute('style'));
    expect(styles('th')).toEqual(['text-align:center;vertical-align:top;padding:14px 16px', 'text-align:right;vertical-align:middle;padding:6px 9px']);
    expect(styles('tbody tr:first-child td')).toEqual([
      'text-align:left;vertical-align:bottom;padding:6px 9px',
      'text-align:left;vertical-align:middle;padding:6px 9px',
    ]);
    expect(styles('tr.totaux td')).toEqual(['text-align:left;vertical-align:middle;padding:6px 9px', 'text-align:right;vertical-align:middle;padding:6px 9px']);
  });

  it("prints the organisation's name but not its extra lines", () => {
    const doc = page(demandeDeTest());
    expect(doc.querySelector('.organisme')?.textContent).toBe('Agence Lumière');
    expect(doc.body.textContent).not.toContain('Direction commerciale');
  });

  it('shows the reference only when given', () => {
    expect(page(demandeDeTest({ reference: 'CTR-7' })).querySelector('.mentions')?.textContent).toBe(
      'RCCM CG-BZV-01\nTél. 06 000 00 00\nRéf. : CTR-7\nDate : 14/03/2026',
    );
    expect(page(demandeDeTest({ structure: structureDeTest({ mentionsDroite: '' }) })).querySelector('.mentions')?.textContent).toBe('Date : 14/03/2026');
  });

  describe('signature block', () => {
    const bloc = (changements: Parameters<typeof structureDeTest>[0], signable = true) =>
      page(demandeDeTest({ signable, structure: structureDeTest(changements) })).querySelector('.signature');

    it('is left out of a document that is not signed', () => {
      expect(bloc({}, false)).toBeNull();
    });

    it('falls back to blank city, "Le Responsable" and the placeholder; a title alone is printed', () => {
      const signature = bloc({ villeSignature: ' ', signataireFonction: '', signataireTitre: 'Maître', signataireNom: '' });
      expect([...(signature?.children ?? [])].map((e) => e.textContent)).toEqual([
        'Fait à ________, le 14/03/2026',
        'Le Responsable',
        'Signature et cachet',
        'Maître',
      ]);
    });

    it.each([
      ['both images', { apposerSignature: true, signatureDataUrl: PIXEL_PNG, apposerCachet: true, cachetDataUrl: PIXEL_PNG }, 2],
      ['the stamp alone', { apposerSignature: false, signatureDataUrl: PIXEL_PNG, apposerCachet: true, cachetDataUrl: PIXEL_PNG }, 1],
      ['switched on without images', { apposerSignature: true, apposerCachet: true }, 0],
      ['a broken signature image', { apposerSignature: true, signatureDataUrl: 'data:image/svg+xml;base64,PHN2Zz4=' }, 0],
    ])('%s', (_, changements, images) => {
      const signature = bloc(changements);
      expect(signature?.querySelectorAll('img').length).toBe(images);
      expect(signature?.textContent).toContain(images > 0 ? 'Signature importée' : 'Signature et cachet');
    });
  });

  it('shows the logo only when switched on and usable', () => {
    const logos = (changements: Parameters<typeof structureDeTest>[0]) =>
      [...page(demandeDeTest({ structure: structureDeTest(changements) })).querySelectorAll('.logo img')].map((e) => e.getAttribute('alt'));
    expect(logos({ afficherLogo: true, logoDataUrl: PIXEL_PNG })).toEqual(['Logo']);
    expect(logos({ afficherLogo: false, logoDataUrl: PIXEL_PNG })).toEqual([]);
    expect(logos({ afficherLogo: true, logoDataUrl: 'data:text/html;base64,PHNjcmlwdD4=' })).toEqual([]);
  });
});

describe('long words in cells', () => {
  it('keeps dates and references whole and gives a 60-character run break points every 24 characters', () => {
    const long = 'x'.repeat(60);
    const doc = page(demandeDeTest({ lignes: [['15/11/2026 SCP-CTR-001', long]], ligneTotaux: undefined }));
    const [date, mot] = [...doc.querySelectorAll('td')];
    expect(date.innerHTML).toBe('15/11/2026 SCP-CTR-001');
    expect(mot.innerHTML).toBe(['x'.repeat(24), 'x'.repeat(24), 'x'.repeat(12)].join('<wbr>'));
    expect(mot.textContent).toBe(long);
  });
});

describe('short values in cells', () => {
  it('never breaks a code, a date or an amount, and lets longer texts and headers wrap', () => {
    const doc = page(
      demandeDeTest({
        entetes: ['N° contrat', 'Total', 'Note'],
        lignes: [['SCP-CTR-001', '1 220 000 FCFA', 'Pack 4 Réseaux (FB/IG/TT/WA)']],
        ligneTotaux: ['TOTAL (1)', '1 220 000 FCFA', ''],
      }),
    );
    const insecables = [...doc.querySelectorAll('th, td')].map((c) => c.classList.contains('court'));
    expect(insecables).toEqual([false, false, false, true, true, false, true, true, true]);
  });
});
