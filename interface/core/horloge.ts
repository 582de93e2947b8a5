// Instants as stored: ISO 8601 UTC text with milliseconds and "Z" (2026-11-20T08:15:30.123Z).
export function instantIso(date: Date = new Date()): string {
  return date.toISOString();
}
