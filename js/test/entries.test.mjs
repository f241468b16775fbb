// The other entry points of the installed package: CommonJS (require) and
// the browser module, which waits for init() and then works synchronously.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { createRequire } from 'node:module';
import { readFileSync, readdirSync, statSync } from 'node:fs';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import * as esm from 'zarvo-ua';

const require = createRequire(import.meta.url);
const installed = new URL('./node_modules/zarvo-ua/', import.meta.url);

test('require() gives the same functions and results as import', () => {
  const cjs = require('zarvo-ua');
  assert.deepEqual(Object.keys(cjs).sort(), Object.keys(esm).sort());
  assert.equal(cjs.decline('Шевченко Тарас Григорович', 2), 'Шевченка Тараса Григоровича');
  assert.equal(cjs.inVocative('Шевченко Тарас Григорович', { rules: 'legacy' }), 'Шевченку Тарасу Григоровиче');
  assert.throws(() => cjs.decline('Коваленко', 2), (e) => e instanceof cjs.ZarvoError && e.code === 'ZARVO_ECHO_SEX');
  assert.deepEqual(cjs.declineVariants('Коваленко Петро', 3), esm.declineVariants('Коваленко Петро', 3));
  assert.equal(cjs.splitOrder('Тарас Шевченко').order, 'FS');
});

test('the browser module refuses calls before init() and works after it', async () => {
  const browser = await import(new URL('dist/browser.mjs', installed));
  assert.throws(() => browser.decline('Шевченко Тарас Григорович', 2), /init\(\)/);
  await assert.rejects(browser.init(new URL('http://127.0.0.1:9/zarvo_ua.wasm')));
  const bytes = readFileSync(new URL('dist/zarvo_ua.wasm', installed));
  await Promise.all([browser.init(bytes), browser.init(bytes)]);  // two at once: both resolve
  assert.equal(browser.decline('Шевченко Тарас Григорович', 2), 'Шевченка Тараса Григоровича');
  assert.equal(browser.title('головний бухгалтер', 3, { office: 'відділ кадрів' }), 'головному бухгалтеру відділу кадрів');
  await browser.init();  // already loaded: nothing to fetch
  assert.equal(browser.sex('Петрівна'), 'f');
});

test('the package holds its files and no build leftovers', () => {
  const files = [];
  const walk = (folder, prefix) => {
    for (const name of readdirSync(folder)) {
      const path = join(folder, name);
      if (statSync(path).isDirectory()) walk(path, `${prefix}${name}/`);
      else files.push(prefix + name);
    }
  };
  walk(fileURLToPath(installed), '');
  assert.deepEqual(files.sort(), ['LICENSE', 'NOTICE', 'README.md', 'dist/browser.mjs', 'dist/index.d.cts',
    'dist/index.d.ts', 'dist/node.cjs', 'dist/node.mjs', 'dist/zarvo_ua.wasm', 'package.json']);
  const manifest = JSON.parse(readFileSync(new URL('package.json', installed)));
  assert.equal(manifest.dependencies, undefined);
  assert.equal(manifest.name, 'zarvo-ua');
});
