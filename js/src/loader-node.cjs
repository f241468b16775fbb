// Node.js, CommonJS: zarvo_ua.wasm is read and compiled synchronously on
// the first call, so every function is ready without init().
'use strict';
const { readFileSync } = require('node:fs');
const { join } = require('node:path');

let compiled = null;

function newInstance(imports) {
  if (compiled === null) compiled = new WebAssembly.Module(readFileSync(join(__dirname, 'zarvo_ua.wasm')));
  return new WebAssembly.Instance(compiled, imports);
}

/** Nothing to wait for under Node.js; kept so that code runs alike in
 * browsers. */
async function init() {}
