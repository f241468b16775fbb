// Browsers (and bundlers): a page may not compile a module of this size
// synchronously on its main thread, so init() fetches and instantiates
// zarvo_ua.wasm once, asynchronously; every function is synchronous after it.

let compiled = null;

// After init(), a new instance (needed only after a failure) is made at once.
function newInstance(imports) {
  return compiled === null ? null : new WebAssembly.Instance(compiled, imports);
}

/** Loads zarvo_ua.wasm: from beside this file, or from source (a URL, a
 * Response, the bytes, or a WebAssembly.Module). Resolves when the
 * functions are ready; calling it again does nothing. */
async function init(source) {
  if (wasm !== null) return;
  let module = source instanceof WebAssembly.Module ? source : null;
  if (module === null) {
    const where = source ?? new URL('./zarvo_ua.wasm', import.meta.url);
    if (where instanceof ArrayBuffer || ArrayBuffer.isView(where)) {
      module = await WebAssembly.compile(where);
    } else {
      const response = where instanceof Response ? where : await fetch(where);
      if (!response.ok) throw new ZarvoError(`zarvo-ua: cannot load zarvo_ua.wasm (HTTP ${response.status})`, E_FAILED);
      module = await WebAssembly.compile(await response.arrayBuffer());
    }
  }
  const instance = await WebAssembly.instantiate(module, makeImports());
  compiled = module;
  adopt(instance.exports);
}
