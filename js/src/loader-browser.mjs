// Browsers (and bundlers): a page may not compile a module of this size
// synchronously on its main thread, so init() fetches and instantiates
// zarvo_ua.wasm once, asynchronously; every function is synchronous after it.

let compiled = null;
let loading = null;  // the init() under way

// A new instance when one is needed again after a failure: made at once
// where the browser allows it, else null (and init() makes it).
function newInstance(imports) {
  if (compiled === null) return null;
  try {
    return new WebAssembly.Instance(compiled, imports);
  } catch {
    return null;
  }
}

async function load(source) {
  let module = source instanceof WebAssembly.Module ? source : null;
  if (module === null && source === undefined && compiled !== null) module = compiled;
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

/** Loads zarvo_ua.wasm: from beside this file, or from source (a URL, a
 * Response, the bytes, or a WebAssembly.Module). Resolves when the
 * functions are ready; once they are, calling it again does nothing. */
async function init(source) {
  if (wasm !== null) return;
  loading ??= load(source).finally(() => { loading = null; });
  await loading;
}
