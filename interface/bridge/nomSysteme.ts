// The name of the system the application runs on, as messages that name it show it.

export function nomSysteme(agent: string = globalThis.navigator?.userAgent ?? ''): string {
  if (/Windows/.test(agent)) return 'Windows';
  if (/Macintosh|Mac OS X/.test(agent)) return 'macOS';
  return 'Linux';
}
