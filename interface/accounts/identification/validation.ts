// Input rules shared by the screens that take an identifier or a PIN.

/**
 * Keeps the digits of what was typed in a PIN field, at most six. This is what limits the field: a
 * `maxlength` would cut a pasted "48 29 15" to "48 29 " before the blanks are dropped.
 */
export function filtrerPin(saisie: string): string {
  return saisie.replace(/\D/g, '').slice(0, 6);
}

/** Exactly six digits; repeated or sequential digits are allowed ("000000" is a PIN). */
export function estPinValide(pin: string): boolean {
  return /^\d{6}$/.test(pin);
}
