import { defineConfig } from 'vitest/config';

// Interface unit tests: next to the code they test, in a simulated DOM with an in-memory IndexedDB.
export default defineConfig({
  test: {
    include: ['interface/**/*.test.{ts,tsx}'],
    environment: 'happy-dom',
    setupFiles: ['interface/test-setup.ts'],
    passWithNoTests: false,
  },
});
