// Node.js, ES module: zarvo_ua.wasm is read and compiled synchronously on
// the first call, so every function is ready without init().
import { readFileSync } from 'node:fs';

let compiled = null;

function newInstance(imports) {
  if (compiled === null) {
    compiled = new WebAssembly.Module(readFileSync(new URL('./zarvo_ua.wasm', import.meta.url)));
  }
  return new WebAssembly.Instance(compiled, imports);
}

/** Nothing to wait for under Node.js; kept so that code runs alike in
 * browsers. */
async function init() {}
