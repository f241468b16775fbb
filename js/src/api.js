// The functions of the package over the WebAssembly module. This file is the
// body of every entry point: tools/assemble.mjs puts a loader before it
// (src/loader-*.js, which defines newInstance and init) and the exports after
// it.

// The named values of zarvo_ua.h (ZARVO_ECHO_SEX is ECHO_SEX), those of the
// UTF-8 functions; tests/bindings/check_declarations.py compares them.
const OK = 0;
const ECHO_CASE = -1;
const ECHO_SEX = -2;
const E_BUFFER = -3;
const E_FIRST_NAME_BUFFER = -4;
const E_PATRONYMIC_BUFFER = -5;
const E_FAILED = -6;
const E_ENCODING = -7;
const E_ARGUMENT = -8;
const NOT_CYRILLIC = -9;
const E_TOO_LONG = -10;
const AMBIGUOUS = -11;
const NO_NOMINATIVE = -12;
const MAX_TEXT_BYTES = 1048576;
const FLAG_VARIANTS = 1;
const ORDER_SIZE = 4;
const NOMINATIVE_TITLE = 1;
const NOMINATIVE_OFFICE = 2;
const NOMINATIVE_ALTERNATIVE = 4;
const RULES_LEGACY = 0;
const RULES_NORM = 1;
const SEX_AUTO = 0;
const SEX_MALE = 1;
const SEX_FEMALE = 2;
const VARIANT_SEPARATOR = '|';

const RULES = { legacy: RULES_LEGACY, norm: RULES_NORM };
const SEXES = {
  m: SEX_MALE, male: SEX_MALE, 'м': SEX_MALE, 'ч': SEX_MALE,
  f: SEX_FEMALE, female: SEX_FEMALE, 'ж': SEX_FEMALE,
  auto: SEX_AUTO,
};
const CODE_NAMES = {
  [ECHO_CASE]: 'ZARVO_ECHO_CASE', [ECHO_SEX]: 'ZARVO_ECHO_SEX', [E_BUFFER]: 'ZARVO_E_BUFFER',
  [E_FIRST_NAME_BUFFER]: 'ZARVO_E_FIRST_NAME_BUFFER', [E_PATRONYMIC_BUFFER]: 'ZARVO_E_PATRONYMIC_BUFFER',
  [E_FAILED]: 'ZARVO_E_FAILED', [E_ENCODING]: 'ZARVO_E_ENCODING', [E_ARGUMENT]: 'ZARVO_E_ARGUMENT',
  [NOT_CYRILLIC]: 'ZARVO_NOT_CYRILLIC', [E_TOO_LONG]: 'ZARVO_E_TOO_LONG',
  [AMBIGUOUS]: 'ZARVO_AMBIGUOUS', [NO_NOMINATIVE]: 'ZARVO_NO_NOMINATIVE',
};
const NOMINATIVE_KINDS = { name: 0, title: NOMINATIVE_TITLE, office: NOMINATIVE_OFFICE };

/** The seven cases, numbered as the library numbers them. */
const Case = Object.freeze({
  NOMINATIVE: 1, GENITIVE: 2, DATIVE: 3, ACCUSATIVE: 4,
  INSTRUMENTAL: 5, LOCATIVE: 6, VOCATIVE: 7,
});
const CASE_NAMES = new Map();
[
  ['nominative', 'nom', 'називний'], ['genitive', 'gen', 'родовий'],
  ['dative', 'dat', 'давальний'], ['accusative', 'acc', 'знахідний'],
  ['instrumental', 'ins', 'орудний'], ['locative', 'loc', 'місцевий'],
  ['vocative', 'voc', 'кличний'],
].forEach((names, index) => names.forEach((name) => CASE_NAMES.set(name, index + 1)));

/** An error of the library: `code` is the name of its result code in
 * zarvo_ua.h ('ZARVO_ECHO_SEX', ...), `number` the code itself; `result`
 * holds the library's text where it gave one (the echo of the input, or a
 * name with a word left as written), and, from declineVariants, `variants`
 * every form of that name. */
class ZarvoError extends Error {
  constructor(message, number, result) {
    super(message);
    this.name = 'ZarvoError';
    this.number = number;
    this.code = number === undefined ? 'ZARVO_E_UNAVAILABLE' : CODE_NAMES[number] ?? `ZARVO_${number}`;
    if (result !== undefined) this.result = result;
  }
}

// ---- The instance ----------------------------------------------------------

const encoder = new TextEncoder();
const decoder = new TextDecoder('utf-8');
let wasm = null;        // the exports of the live instance
let bytes = null;       // views of its memory, renewed when it grows
let words = null;
let generation = 0;     // counts instances, so that a dictionary knows its own
// Blocks of the module's memory that every call reuses: the texts of a call,
// its result, and three int32 lengths.
const input = { address: 0, size: 0 };
const output = { address: 0, size: 0 };
let lengths = 0;        // the address of the lengths

function makeImports() {
  return {
    env: { emscripten_notify_memory_growth() { bytes = words = null; } },
    wasi_snapshot_preview1: {
      proc_exit(status) { throw new WebAssembly.RuntimeError(`zarvo_ua.wasm exited with ${status}`); },
    },
  };
}

// Takes a new instance's exports as the live instance.
function adopt(exports) {
  exports._initialize();
  const fresh = exports.malloc(12);
  if (fresh === 0) throw new ZarvoError('zarvo-ua: no memory for the module', E_FAILED);
  wasm = exports;
  bytes = words = null;
  generation += 1;
  input.address = input.size = output.address = output.size = 0;
  lengths = fresh;
}

// newInstance(imports) is the loader's: a WebAssembly.Instance made at once,
// or null while a browser has not called init().
function instantiate() {
  const instance = newInstance(makeImports());
  if (instance === null) {
    throw new ZarvoError('zarvo-ua: call and await init() once before declining in a browser', E_FAILED);
  }
  adopt(instance.exports);
}

function heap() {
  if (bytes === null || bytes.buffer !== wasm.memory.buffer) {
    bytes = new Uint8Array(wasm.memory.buffer);
    words = new Int32Array(wasm.memory.buffer);
  }
  return bytes;
}

// The index-th of the three lengths.
function lengthAt(index) {
  heap();
  return words[(lengths >> 2) + index];
}

function setLengths(...values) {
  heap();
  values.forEach((value, index) => { words[(lengths >> 2) + index] = value; });
}

// Grows a block (input, output) to at least size bytes; its old bytes are
// not kept.
function reserve(block, size) {
  if (block.size >= size) return;
  const grown = Math.max(size, block.size * 2, 1024);
  if (block.address !== 0) wasm.free(block.address);
  block.address = block.size = 0;
  const fresh = wasm.malloc(grown);
  if (fresh === 0) throw new ZarvoError('zarvo-ua: no memory for the texts', E_FAILED);
  block.address = fresh;
  block.size = grown;
}

// Runs body() against the live instance. A trap (the module ran out of
// memory or stack) leaves the instance unusable: it is dropped, the next
// call makes a new one, and this call fails with ZARVO_E_FAILED.
function call(body) {
  if (wasm === null) instantiate();
  try {
    return body();
  } catch (error) {
    if (error instanceof WebAssembly.RuntimeError) {
      wasm = null;
      throw new ZarvoError(`zarvo-ua: the request could not be completed (${error.message})`, E_FAILED);
    }
    throw error;
  }
}

// ---- Arguments -------------------------------------------------------------

function text(value, what) {
  if (typeof value !== 'string') {
    throw new TypeError(`zarvo-ua: ${what} must be a string, not ${value === null ? 'null' : typeof value}`);
  }
  const nul = value.indexOf('\0');
  if (nul >= 0) throw new ZarvoError(`${what} holds a NUL character at position ${nul}`, E_ENCODING);
  // Every UTF-16 unit takes at least one byte: longer than the limit already.
  if (value.length > MAX_TEXT_BYTES) {
    throw new ZarvoError(`${what} is longer than ${MAX_TEXT_BYTES} bytes`, E_TOO_LONG);
  }
  return value;
}

function caseNumber(value) {
  if (typeof value === 'number') {
    if (Number.isInteger(value) && value >= 1 && value <= 7) return value;
    throw new ZarvoError(`unknown case ${value}: use 1..7`, ECHO_CASE);
  }
  if (typeof value === 'string') {
    const number = CASE_NAMES.get(value.trim().toLowerCase());
    if (number !== undefined) return number;
    throw new ZarvoError(`unknown case ${JSON.stringify(value)}: use 1..7, nominative … vocative or називний … кличний`, ECHO_CASE);
  }
  throw new TypeError(`zarvo-ua: the case must be 1..7 or a case name, not ${typeof value}`);
}

function sexArgument(value) {
  if (value === undefined || value === null) return SEX_AUTO;
  const number = typeof value === 'string' ? SEXES[value.trim().toLowerCase()] : undefined;
  if (number === undefined) {
    throw new ZarvoError(`unknown sex ${JSON.stringify(value)}: use 'm', 'f' or leave it out to find it from the name`, E_ARGUMENT);
  }
  return number;
}

function rulesArgument(value) {
  if (value === undefined) return RULES_NORM;
  const number = typeof value === 'string' ? RULES[value] : undefined;
  if (number === undefined) throw new ZarvoError(`unknown rules ${JSON.stringify(value)}: use 'norm' or 'legacy'`, E_ARGUMENT);
  return number;
}

// The object of options (or of a name's parts), refusing keys it has no use
// for: a misspelt option would otherwise be silently ignored.
function readOptions(options, allowed) {
  if (options === undefined || options === null) return {};
  if (typeof options !== 'object') throw new TypeError('zarvo-ua: options must be an object');
  for (const key of Object.keys(options)) {
    if (!allowed.includes(key)) {
      throw new TypeError(`zarvo-ua: unknown key ${JSON.stringify(key)} (known: ${allowed.join(', ')})`);
    }
  }
  return options;
}

function dictionaryHandle(dictionary) {
  if (dictionary === undefined || dictionary === null) return 0;
  if (!(dictionary instanceof Dictionary)) {
    throw new TypeError('zarvo-ua: options.dictionary must be made by createDictionary()');
  }
  const { handle, generation: made } = dictionaries.get(dictionary);
  if (handle === 0) throw new ZarvoError('zarvo-ua: this dictionary is closed', E_ARGUMENT);
  if (made !== generation || wasm === null) {
    throw new ZarvoError('zarvo-ua: this dictionary was lost when the module failed; create it again', E_FAILED);
  }
  return handle;
}

// ---- Calls -----------------------------------------------------------------

// Copies the texts (null: a NULL pointer) into the input buffer as
// NUL-terminated UTF-8 and returns their addresses.
function place(texts) {
  let need = 0;
  for (const t of texts) if (t !== null) need += 3 * t.length + 1;
  reserve(input, need);
  const memory = heap();
  const addresses = [];
  let at = input.address;
  for (const t of texts) {
    if (t === null) { addresses.push(0); continue; }
    const { written } = encoder.encodeInto(t, memory.subarray(at, input.address + input.size - 1));
    memory[at + written] = 0;
    addresses.push(at);
    at += written + 1;
  }
  return addresses;
}

// A static NUL-terminated text of the library.
function cString(pointer) {
  const memory = heap();
  const end = memory.indexOf(0, pointer);
  return decoder.decode(memory.subarray(pointer, end));
}

function message(code, texts) {
  const reason = cString(wasm.zarvo_result_message(code));
  const hint = code === ECHO_SEX ? " (pass { sex: 'm' } or { sex: 'f' })" : '';
  const given = texts.filter((t) => t).join(' ');
  return reason + hint + (given.length > 0 && given.length <= 200 ? `: ${JSON.stringify(given)}` : '');
}

// Calls a zarvo_* function that writes one text, with the result buffer
// grown as the library asks: fn(addresses of the texts, result, length).
function declined(texts, fn) {
  return call(() => {
    const addresses = place(texts);
    reserve(output, 64 + 3 * texts.reduce((n, t) => n + (t ? t.length : 0), 0));
    for (;;) {
      setLengths(output.size);
      const code = fn(addresses, output.address, lengths);
      const length = lengthAt(0);
      if (code === E_BUFFER && length >= output.size) {
        reserve(output, length + 1);
        continue;
      }
      // An echo that did not fit keeps its code: there is then no text.
      const result = code === E_BUFFER || length >= output.size ? undefined
        : decoder.decode(heap().subarray(output.address, output.address + length));
      if (code === OK) return result;
      throw new ZarvoError(message(code, texts), code, result);
    }
  });
}

/** Declines a full name, "Surname First-name Patronymic" in one text or an
 * object { surname, firstName, patronymic }, into a case (1..7 or a name). */
function decline(fullName, grammaticalCase, options) {
  const o = readOptions(options, ['sex', 'rules', 'dictionary']);
  const number = caseNumber(grammaticalCase);
  const sex = sexArgument(o.sex), rules = rulesArgument(o.rules);
  if (fullName !== null && typeof fullName === 'object' && !Array.isArray(fullName)) {
    const given = readOptions(fullName, ['surname', 'firstName', 'patronymic']);
    const parts = [text(given.surname ?? '', 'surname'), text(given.firstName ?? '', 'firstName'),
      text(given.patronymic ?? '', 'patronymic')];
    return declined(parts, ([s, f, p], out, len) =>
      wasm.zarvo_name_parts(dictionaryHandle(o.dictionary), s, f, p, number, sex, rules, out, len));
  }
  return declined([text(fullName, 'fullName')], ([t], out, len) =>
    wasm.zarvo_name(dictionaryHandle(o.dictionary), t, number, sex, rules, out, len));
}

/** Every accepted form of a full name (one text) in a case, the one decline()
 * gives first: ['Коваленку Петру', 'Коваленкові Петрові'] in the dative. A
 * name with one form, and every name under legacy, gives an array of one. */
function declineVariants(fullName, grammaticalCase, options) {
  const o = readOptions(options, ['sex', 'rules', 'dictionary']);
  const number = caseNumber(grammaticalCase);
  const sex = sexArgument(o.sex), rules = rulesArgument(o.rules);
  const name = text(fullName, 'fullName');
  // The library joins the forms with '|', so a name may not hold one.
  const bar = name.indexOf(VARIANT_SEPARATOR);
  if (bar >= 0) {
    throw new ZarvoError(`a name asked for its variants may not hold '|' (at position ${bar})`, E_ARGUMENT);
  }
  try {
    return declined([name], ([t], out, len) => wasm.zarvo_name_ex(dictionaryHandle(o.dictionary), t,
      number, sex, rules, FLAG_VARIANTS, out, len)).split(VARIANT_SEPARATOR);
  } catch (error) {
    // A name declined around a word left as written: its forms as well.
    if (error instanceof ZarvoError && error.number === NOT_CYRILLIC && error.result !== undefined) {
      error.variants = error.result.split(VARIANT_SEPARATOR);
      [error.result] = error.variants;
    }
    throw error;
  }
}

/** Declines a job title, followed by its department (options.office). */
function title(jobTitle, grammaticalCase, options) {
  const o = readOptions(options, ['office', 'rules', 'dictionary']);
  const number = caseNumber(grammaticalCase), rules = rulesArgument(o.rules);
  const office = o.office === undefined || o.office === null ? null : text(o.office, 'office');
  return declined([text(jobTitle, 'title'), office], ([t, d], out, len) =>
    wasm.zarvo_title(dictionaryHandle(o.dictionary), t, d, number, rules, out, len));
}

/** Declines a department name. */
function office(department, grammaticalCase, options) {
  const o = readOptions(options, ['rules', 'dictionary']);
  const number = caseNumber(grammaticalCase), rules = rulesArgument(o.rules);
  return declined([text(department, 'office')], ([t], out, len) =>
    wasm.zarvo_office(dictionaryHandle(o.dictionary), t, number, rules, out, len));
}

/** The nominative of a full name (options.kind 'title': a job title with
 * its department; 'office': a department) given in another case
 * (options.from: that case; left out or 0, the library finds it). Where
 * another nominative is as likely, the likeliest; where none declines into
 * the text, ZarvoError 'ZARVO_NO_NOMINATIVE'. Needs a module built with
 * zarvo_nominative; otherwise throws ZarvoError 'ZARVO_E_UNAVAILABLE'. */
function nominative(fullName, options) {
  const o = readOptions(options, ['from', 'sex', 'kind', 'rules', 'dictionary']);
  const from = o.from === undefined || o.from === null || o.from === 0 ? 0 : caseNumber(o.from);
  const sex = sexArgument(o.sex), rules = rulesArgument(o.rules);
  if (!Object.hasOwn(NOMINATIVE_KINDS, o.kind ?? 'name')) {
    throw new ZarvoError(`zarvo-ua: unknown kind ${JSON.stringify(o.kind)}: use 'name', 'title' or 'office'`, E_ARGUMENT);
  }
  const flags = NOMINATIVE_KINDS[o.kind ?? 'name'];
  const name = text(fullName, 'fullName');
  if (!hasNominative()) {
    throw new ZarvoError('zarvo-ua: nominative() is not available in this build of zarvo_ua.wasm', undefined);
  }
  return declined([name], ([t], out, len) => {
    const code = wasm.zarvo_nominative(dictionaryHandle(o.dictionary), t, from, sex, rules, flags, out, len);
    return code === AMBIGUOUS ? OK : code;
  });
}

function hasNominative() {
  return call(() => typeof wasm.zarvo_nominative === 'function');
}

// Calls zarvo_split or zarvo_split_order, which place the three parts of name
// in buffers of their own, and reads them: fn(address of the name, address
// of the parts, size of each part's buffer). With order set, the four bytes
// after the parts receive the order letters.
function parts(name, order, fn) {
  return call(() => {
    const [address] = place([name]);
    // Each part gets room for the whole name.
    const size = encoder.encode(name).length + 1;
    reserve(output, 3 * size + (order ? ORDER_SIZE : 0));
    setLengths(size, size, size);
    const at = output.address;
    const code = fn(address, at, size);
    if (code !== OK) throw new ZarvoError(message(code, [name]), code);
    const memory = heap();
    const part = (i) => decoder.decode(memory.subarray(at + i * size, at + i * size + lengthAt(i)));
    const found = { surname: part(0), firstName: part(1), patronymic: part(2) };
    if (order) found.order = cString(at + 3 * size);
    return found;
  });
}

/** Splits a full name at its first two blanks: { surname, firstName,
 * patronymic }; everything after the second blank is the patronymic. */
function split(fullName) {
  return parts(text(fullName, 'fullName'), false, (address, at, size) =>
    wasm.zarvo_split(address, at, lengths, at + size, lengths + 4, at + 2 * size, lengths + 8));
}

/** Splits a full name written in any order, with initials or not, and tells
 * the order: { surname, firstName, patronymic, order }, order a letter a part
 * as written (S surname, F first name, P patronymic, f and p initials):
 * 'Тарас Григорович Шевченко' is 'FPS'. Under legacy the parts of split(). */
function splitOrder(fullName, options) {
  const o = readOptions(options, ['rules', 'dictionary']);
  const rules = rulesArgument(o.rules);
  return parts(text(fullName, 'fullName'), true, (address, at, size) =>
    wasm.zarvo_split_order(dictionaryHandle(o.dictionary), address, rules, at, lengths,
      at + size, lengths + 4, at + 2 * size, lengths + 8, at + 3 * size));
}

/** 'm', 'f' or null: the sex of a patronymic, a full name or (norm) a
 * first name. */
function sex(textOfName, options) {
  const o = readOptions(options, ['rules']);
  const rules = rulesArgument(o.rules);
  const given = text(textOfName, 'text');
  return call(() => {
    const [address] = place([given]);
    const code = wasm.zarvo_sex(address, rules);
    if (code === SEX_MALE) return 'm';
    if (code === SEX_FEMALE) return 'f';
    if (code === SEX_AUTO) return null;
    throw new ZarvoError(message(code, [given]), code);
  });
}

/** An exception dictionary for options.dictionary: the text of a dictionary
 * file as a string, or the file's bytes (Windows-1251) as a Uint8Array.
 * close() frees it; a closed dictionary cannot be used. */
const dictionaries = new WeakMap();  // Dictionary -> { handle, generation }

class Dictionary {
  constructor(source) {
    const utf8 = typeof source === 'string';
    if (!utf8 && !(source instanceof Uint8Array)) {
      throw new TypeError('zarvo-ua: a dictionary is made from a string or a Uint8Array');
    }
    const data = utf8 ? encoder.encode(source) : source;
    const handle = call(() => {
      reserve(input, data.length + 1);
      heap().set(data, input.address);
      const made = wasm.zarvo_js_dictionary(input.address, data.length, utf8 ? 1 : 0, lengths);
      if (made === 0) {
        const code = lengthAt(0);
        const reason = code === E_ENCODING ? 'the dictionary text holds a character that Windows-1251 lacks'
          : code === E_TOO_LONG ? 'the dictionary is larger than the 256 MB of a dictionary file'
            : 'the dictionary could not be made (memory exhausted)';
        throw new ZarvoError(reason, code);
      }
      return made;
    });
    dictionaries.set(this, { handle, generation });
  }

  /** Frees the dictionary; calls that name it afterwards fail. */
  close() {
    const entry = dictionaries.get(this);
    if (entry && entry.handle !== 0 && entry.generation === generation && wasm !== null) {
      wasm.zarvo_dictionary_close(entry.handle);
    }
    dictionaries.set(this, { handle: 0, generation: 0 });
  }
}

function createDictionary(source) {
  return new Dictionary(source);
}

const inCase = (number) => (fullName, options) => decline(fullName, number, options);
const inGenitive = inCase(2);
const inDative = inCase(3);
const inAccusative = inCase(4);
const inInstrumental = inCase(5);
const inLocative = inCase(6);
const inVocative = inCase(7);

/** The version of the library inside ("1.0.0"). */
function version() {
  return call(() => cString(wasm.zarvo_version()));
}
