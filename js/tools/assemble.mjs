// Writes the package's files into a folder from js/src:
//   node tools/assemble.mjs <js folder> <package folder>
// Each entry point is a loader (src/loader-*.js), the shared body
// (src/api.js) and the exports, so that the ES module, the CommonJS module
// and the browser module run the same code.
import { copyFileSync, mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';

const [source, target] = process.argv.slice(2);
const read = (name) => readFileSync(join(source, name), 'utf8');
const names = ['Case', 'ZarvoError', 'Dictionary', 'createDictionary', 'decline', 'declineVariants',
  'title', 'office', 'split', 'splitOrder', 'sex', 'nominative', 'inGenitive', 'inDative',
  'inAccusative', 'inInstrumental', 'inLocative', 'inVocative', 'version', 'init'];
const body = read('src/api.js');
const esm = `\nexport { ${names.join(', ')} };\n`;
const cjs = `\nmodule.exports = { ${names.join(', ')} };\n`;

mkdirSync(join(target, 'dist'), { recursive: true });
writeFileSync(join(target, 'dist/node.mjs'), read('src/loader-node.mjs') + '\n' + body + esm);
writeFileSync(join(target, 'dist/node.cjs'), read('src/loader-node.cjs') + '\n' + body + cjs);
writeFileSync(join(target, 'dist/browser.mjs'), read('src/loader-browser.mjs') + '\n' + body + esm);
copyFileSync(join(source, 'src/index.d.ts'), join(target, 'dist/index.d.ts'));
copyFileSync(join(source, 'src/index.d.ts'), join(target, 'dist/index.d.cts'));
copyFileSync(join(source, 'package.json'), join(target, 'package.json'));
copyFileSync(join(source, 'README.md'), join(target, 'README.md'));
