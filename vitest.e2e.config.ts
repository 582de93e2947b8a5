import { defineConfig } from 'vitest/config';

// End-to-end scenarios: they start the real programs (desktop window under Xvfb, LAN runner, headless
// Chromium), so they run one file at a time with generous time limits.
export default defineConfig({
  test: {
    include: ['e2e/**/*.e2e.test.ts'],
    environment: 'node',
    fileParallelism: false,
    testTimeout: 120_000,
    hookTimeout: 120_000,
    passWithNoTests: false,
  },
});
