// Payment channels offered by the contracts (module 1) and the cash book (module 5).
export const MODES_PAIEMENT: readonly string[] = ['MTN Mobile Money', 'Airtel Money', 'Orange Money', 'Wave', 'Espèces', 'Virement bancaire'];
