// Types of the package zarvo-ua.

/** A case: its number 1..7, or its name in English ('genitive', 'gen') or
 * Ukrainian ('родовий'), in any letter case. */
export type CaseLike = 1 | 2 | 3 | 4 | 5 | 6 | 7 | number | string;
/** 'm', 'f' (also 'male', 'female', 'м', 'ч', 'ж'); 'auto' or left out: found from the name. */
export type SexLike = 'm' | 'f' | 'male' | 'female' | 'м' | 'ч' | 'ж' | 'auto' | string;
/** 'norm' (the 2019 orthography, the default) or 'legacy' (the rules of the first releases). */
export type Rules = 'norm' | 'legacy';

export declare const Case: Readonly<{
  NOMINATIVE: 1; GENITIVE: 2; DATIVE: 3; ACCUSATIVE: 4; INSTRUMENTAL: 5; LOCATIVE: 6; VOCATIVE: 7;
}>;

/** A full name cut into its parts; a part that is not there is ''. */
export interface NameParts {
  surname: string;
  firstName: string;
  patronymic: string;
}

/** The parts of a full name and the order they were written in, a letter a
 * part: S surname, F first name, P patronymic, f and p their initials
 * ('SFP', 'FPS', 'FS', 'SF', 'Sfp', 'fpS'; '' for an empty name). */
export interface OrderedNameParts extends NameParts {
  order: string;
}
export interface SplitOptions {
  rules?: Rules;
  dictionary?: Dictionary | null;
}

export interface NameOptions {
  sex?: SexLike | null;
  rules?: Rules;
  dictionary?: Dictionary | null;
}
export interface TitleOptions {
  /** The department that follows the job title. */
  office?: string | null;
  rules?: Rules;
  dictionary?: Dictionary | null;
}
export interface OfficeOptions {
  rules?: Rules;
  dictionary?: Dictionary | null;
}
export interface NominativeOptions extends NameOptions {
  /** The case the name is in; left out or 0, the library finds it. */
  from?: CaseLike | null;
  /** What the text is: a full name (the default), a job title with its department, or a department. */
  kind?: 'name' | 'title' | 'office';
}

/** An error of the library. */
export declare class ZarvoError extends Error {
  /** The name of the result code in zarvo_ua.h: 'ZARVO_ECHO_CASE', 'ZARVO_ECHO_SEX',
   * 'ZARVO_E_ENCODING', 'ZARVO_E_ARGUMENT', 'ZARVO_NOT_CYRILLIC', 'ZARVO_E_TOO_LONG',
   * 'ZARVO_NO_NOMINATIVE', 'ZARVO_E_FAILED'; 'ZARVO_E_UNAVAILABLE' for a function this
   * build lacks. */
  readonly code: string;
  /** The result code itself (-1 ... -12); undefined for 'ZARVO_E_UNAVAILABLE'. */
  readonly number: number | undefined;
  /** The library's text, where it gave one: the echo of the input, or
   * (ZARVO_NOT_CYRILLIC) the name declined with a word left as written. */
  readonly result?: string;
  /** From declineVariants, with `result`: every form of that name, `result` first. */
  readonly variants?: string[];
}

/** An exception dictionary: the text of a dictionary file, or its bytes
 * (Windows-1251). Free it with close(). */
export declare class Dictionary {
  constructor(source: string | Uint8Array);
  close(): void;
}
export declare function createDictionary(source: string | Uint8Array): Dictionary;

/** Declines a full name ("Surname First-name Patronymic", or its parts). */
export declare function decline(fullName: string | Partial<NameParts>, grammaticalCase: CaseLike,
                                options?: NameOptions): string;
/** Every accepted form of a full name in the case, the one decline() gives
 * first: ['Коваленку Петру', 'Коваленкові Петрові']; one form where the
 * orthography accepts one, and always one under legacy. */
export declare function declineVariants(fullName: string, grammaticalCase: CaseLike,
                                        options?: NameOptions): string[];
export declare function title(jobTitle: string, grammaticalCase: CaseLike, options?: TitleOptions): string;
export declare function office(department: string, grammaticalCase: CaseLike, options?: OfficeOptions): string;
/** The nominative of a full name given in another case. */
export declare function nominative(fullName: string, options?: NominativeOptions): string;
/** Cuts a full name at its first two blanks. */
export declare function split(fullName: string): NameParts;
/** The parts of a full name in any order, with initials or not, and the
 * order found; under legacy the parts of split(). */
export declare function splitOrder(fullName: string, options?: SplitOptions): OrderedNameParts;
/** 'm', 'f' or null (not found). */
export declare function sex(text: string, options?: { rules?: Rules }): 'm' | 'f' | null;

export declare function inGenitive(fullName: string | Partial<NameParts>, options?: NameOptions): string;
export declare function inDative(fullName: string | Partial<NameParts>, options?: NameOptions): string;
export declare function inAccusative(fullName: string | Partial<NameParts>, options?: NameOptions): string;
export declare function inInstrumental(fullName: string | Partial<NameParts>, options?: NameOptions): string;
export declare function inLocative(fullName: string | Partial<NameParts>, options?: NameOptions): string;
export declare function inVocative(fullName: string | Partial<NameParts>, options?: NameOptions): string;

/** The version of the library inside, "MAJOR.MINOR.PATCH". */
export declare function version(): string;
/** Browsers: loads zarvo_ua.wasm (from beside the module, or from source) and
 * resolves when every function is ready. Node.js: resolves at once. */
export declare function init(source?: WasmSource): Promise<void>;
/** What init() loads zarvo_ua.wasm from: its URL, a fetch() Response, its
 * bytes, or a compiled WebAssembly.Module (the last two as plain objects, so
 * that the declarations need neither the DOM's types nor Node's). */
export type WasmSource = string | ArrayBuffer | ArrayBufferView | object;
