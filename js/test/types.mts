// Compiled by tsc --noEmit --strict (scripts/js_test.sh) against the
// installed package: the declarations resolve through "exports" as an ES
// module, need no DOM types, and accept and refuse what the functions do.
import {
  Case, ZarvoError, Dictionary, createDictionary, decline, declineVariants, title, office, split,
  splitOrder, sex, nominative, inGenitive, inVocative, version, init, type NameParts,
  type OrderedNameParts, type WasmSource,
} from 'zarvo-ua';

const genitive: string = decline('Шевченко Тарас Григорович', 2);
const vocative: string = decline('Шевченко Тарас Григорович', Case.VOCATIVE, { rules: 'legacy', sex: 'm' });
const dative: string = decline({ surname: 'Коваленко', firstName: 'Петро' }, 'давальний', { sex: null });
const job: string = title('головний бухгалтер', 3, { office: 'відділ кадрів', rules: 'norm' });
const department: string = office('відділ кадрів', 6, { dictionary: null });
const parts: NameParts = split('Коваленко Петро Іванович');
const forms: string[] = declineVariants('Коваленко Петро', Case.DATIVE, { sex: 'm', rules: 'norm' });
const ordered: OrderedNameParts = splitOrder('Тарас Григорович Шевченко', { rules: 'legacy', dictionary: null });
const order: string = ordered.order;
const asParts: NameParts = ordered;
const found: 'm' | 'f' | null = sex('Петрівна', { rules: 'legacy' });
const first: string = nominative('Шевченка Тараса Григоровича', { from: Case.GENITIVE });
const helpers: string[] = [inGenitive('Шевченко Тарас Григорович'), inVocative({ firstName: 'Тарас' }, { sex: 'm' })];
const own: Dictionary = createDictionary(new Uint8Array(0));
own.close();
const source: WasmSource = new Uint8Array(0);
const ready: Promise<void> = init(source);
const text: string = version();
try {
  decline('Коваленко', 2);
} catch (error) {
  if (error instanceof ZarvoError) {
    const code: string = error.code;
    const number: number | undefined = error.number;
    const echo: string | undefined = error.result;
    const variants: string[] | undefined = error.variants;
    void [code, number, echo, variants];
  }
}

// @ts-expect-error: an option the functions do not know
decline('Шевченко Тарас Григорович', 2, { gender: 'f' });
// @ts-expect-error: no such rule set
title('директор', 2, { rules: '2019' });
// @ts-expect-error: a part of a name the functions do not know
decline({ lastName: 'Коваленко' }, 2);
// @ts-expect-error: sex takes no sex option
sex('Петрівна', { sex: 'f' });
// @ts-expect-error: declineVariants takes a name as one text
declineVariants({ surname: 'Коваленко' }, 3);
// @ts-expect-error: the forms are an array, not one text
const oneForm: string = declineVariants('Коваленко Петро', 3);
// @ts-expect-error: splitOrder takes no sex option
splitOrder('Тарас Шевченко', { sex: 'm' });
// @ts-expect-error: the result of split is not a string
const wrong: string = split('Коваленко');

void [genitive, vocative, dative, job, department, parts, forms, ordered, order, asParts, found, first, helpers,
  ready, text, oneForm, wrong];
