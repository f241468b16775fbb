// The package's functions, options and errors, as installed from its
// tarball (ES module entry).
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import * as zarvo from 'zarvo-ua';
import {
  Case, ZarvoError, createDictionary, decline, declineVariants, title, office, split, splitOrder,
  sex, nominative, version,
  inGenitive, inDative, inAccusative, inInstrumental, inLocative, inVocative, init,
} from 'zarvo-ua';

const SHEVCHENKO = 'Шевченко Тарас Григорович';

// fn() throws a ZarvoError with this code (and, when given, this result).
function throwsCode(fn, code, result) {
  assert.throws(fn, (error) => {
    assert.ok(error instanceof ZarvoError && error instanceof Error, `${error}`);
    assert.equal(error.code, code, error.message);
    if (result !== undefined) assert.equal(error.result, result);
    return true;
  });
}

describe('decline', () => {
  test('a case by number, by Case, by English and Ukrainian name', () => {
    for (const grammaticalCase of [2, Case.GENITIVE, 'genitive', 'GEN', ' родовий ', 'Родовий']) {
      assert.equal(decline(SHEVCHENKO, grammaticalCase), 'Шевченка Тараса Григоровича', `${grammaticalCase}`);
    }
  });

  test('norm is the default; legacy keeps the rules of the first releases', () => {
    assert.equal(decline(SHEVCHENKO, 7), 'Шевченку Тарасе Григоровичу');
    assert.equal(decline(SHEVCHENKO, 7, { rules: 'norm' }), 'Шевченку Тарасе Григоровичу');
    assert.equal(decline(SHEVCHENKO, 7, { rules: 'legacy' }), 'Шевченку Тарасу Григоровиче');
  });

  test('the in<Case> helpers are decline with their case', () => {
    const helpers = [inGenitive, inDative, inAccusative, inInstrumental, inLocative, inVocative];
    helpers.forEach((helper, index) => {
      assert.equal(helper(SHEVCHENKO), decline(SHEVCHENKO, index + 2), helper.name);
      assert.equal(helper('Коваленко Ольга', { rules: 'legacy', sex: 'f' }),
        decline('Коваленко Ольга', index + 2, { rules: 'legacy', sex: 'f' }), helper.name);
    });
    assert.equal(inDative('Коваленко Ольга Петрівна'), 'Коваленко Ользі Петрівні');
  });

  test('a name given as its parts; missing parts are left out', () => {
    assert.equal(decline({ surname: 'Коваленко', firstName: 'Петро', patronymic: 'Іванович' }, 3),
      'Коваленку Петру Івановичу');
    assert.equal(decline({ surname: 'Коваленко', firstName: 'Петро' }, 3, { sex: 'm' }), 'Коваленку Петру');
    assert.equal(decline({ firstName: 'Петро', patronymic: 'Іванович' }, 2), 'Петра Івановича');
    assert.throws(() => decline({ lastName: 'Коваленко', firstName: 'Петро' }, 2), /unknown key "lastName"/);
  });

  test('the sex option, in every spelling', () => {
    for (const s of ['m', 'M', 'male', 'м', 'ч']) assert.equal(decline('Коваленко Олександр', 2, { sex: s }), 'Коваленка Олександра', s);
    for (const s of ['f', 'female', 'ж']) assert.equal(decline('Коваленко Олександра', 3, { sex: s }), 'Коваленко Олександрі', s);
    assert.equal(decline('Коваленко Петро Іванович', 2, { sex: 'auto' }), 'Коваленка Петра Івановича');
    assert.equal(decline('Коваленко Петро Іванович', 2, { sex: null }), 'Коваленка Петра Івановича');
  });

  test('the apostrophe a name is written with comes back', () => {
    assert.equal(decline({ firstName: 'Дарʼя' }, 2, { sex: 'f' }), 'Дарʼї');
    assert.equal(decline({ firstName: "Дар'я" }, 2, { sex: 'f' }), "Дар'ї");
  });

  test('a sex that cannot be found is ZARVO_ECHO_SEX with the name as the echo', () => {
    throwsCode(() => decline('Коваленко Петро', 2, { rules: 'legacy' }), 'ZARVO_ECHO_SEX', 'Коваленко Петро');
    throwsCode(() => decline('Коваленко', 2), 'ZARVO_ECHO_SEX', 'Коваленко');
    assert.equal(decline('Коваленко', 2, { sex: 'm' }), 'Коваленка');
  });

  test('a word without a Cyrillic letter is ZARVO_NOT_CYRILLIC, with the name declined around it', () => {
    throwsCode(() => decline('Smith Тарас Григорович', 2), 'ZARVO_NOT_CYRILLIC', 'Smith Тараса Григоровича');
  });

  test('cases that are none are ZARVO_ECHO_CASE; wrong types are TypeErrors', () => {
    for (const bad of [0, 8, -1, 2.5, NaN, 'bogus', '']) throwsCode(() => decline(SHEVCHENKO, bad), 'ZARVO_ECHO_CASE');
    for (const bad of [undefined, null, {}, [2], 2n]) assert.throws(() => decline(SHEVCHENKO, bad), TypeError);
    for (const bad of [undefined, null, 42, ['Шевченко']]) assert.throws(() => decline(bad, 2), TypeError);
  });

  test('unknown sex, rules and options are refused', () => {
    throwsCode(() => decline(SHEVCHENKO, 2, { sex: 'x' }), 'ZARVO_E_ARGUMENT');
    throwsCode(() => decline(SHEVCHENKO, 2, { sex: 1 }), 'ZARVO_E_ARGUMENT');
    throwsCode(() => decline(SHEVCHENKO, 2, { rules: 'Norm' }), 'ZARVO_E_ARGUMENT');
    throwsCode(() => decline(SHEVCHENKO, 2, { rules: 1 }), 'ZARVO_E_ARGUMENT');
    assert.throws(() => decline(SHEVCHENKO, 2, { gender: 'f' }), /unknown key "gender"/);
    assert.throws(() => decline(SHEVCHENKO, 2, 'norm'), TypeError);
  });

  test('texts the library cannot take: no Windows-1251 form, a NUL, over 1 MiB', () => {
    throwsCode(() => decline('Шевченко 😀', 2, { sex: 'm' }), 'ZARVO_E_ENCODING');
    throwsCode(() => decline('Шевченко \ud800', 2, { sex: 'm' }), 'ZARVO_E_ENCODING');  // a lone surrogate
    throwsCode(() => decline('Шевченко\0Тарас', 2, { sex: 'm' }), 'ZARVO_E_ENCODING');
    throwsCode(() => decline('а'.repeat(1048577), 2, { sex: 'm' }), 'ZARVO_E_TOO_LONG');
    // Fewer characters than the limit, more bytes: the library's own check.
    throwsCode(() => decline('а'.repeat(600000), 2, { sex: 'm' }), 'ZARVO_E_TOO_LONG');
  });

  test('a long result grows the buffer, and the next short one is not disturbed', () => {
    const surname = 'Коваленко-'.repeat(3000) + 'Шевченко';
    const long = decline(`${surname} Тарас Григорович`, 5);
    assert.equal(long, `${'Коваленком-'.repeat(3000)}Шевченком Тарасом Григоровичем`);
    assert.equal(decline('Бабій Андрій', 2, { sex: 'm' }), 'Бабія Андрія');
    assert.equal(decline(SHEVCHENKO, 2), 'Шевченка Тараса Григоровича');
  });

  test('many calls in a row give the same answers', () => {
    for (let i = 0; i < 20000; i += 1) {
      if (decline(SHEVCHENKO, 1 + (i % 7)) !== decline(SHEVCHENKO, 1 + (i % 7))) assert.fail(`call ${i}`);
    }
    assert.equal(decline(SHEVCHENKO, 3), 'Шевченку Тарасу Григоровичу');
  });
});

describe('declineVariants', () => {
  test('every accepted form, the one decline() gives first', () => {
    const table = [
      // The dative and locative of men's names and surnames: -у/-ю and -ові/-єві.
      ['Коваленко Петро Іванович', 3, {}, ['Коваленку Петру Івановичу', 'Коваленкові Петрові Івановичу']],
      ['Коваленко Петро Іванович', 'locative', {}, ['Коваленкові Петрові Івановичу', 'Коваленку Петру Івановичу']],
      ['Андрій Коваль', 3, {}, ['Андрію Ковалю', 'Андрієві Ковалеві']],
      // The vocative of women's names in -ля, -ся: -ю and -е.
      ['Коваленко Оля', 7, { sex: 'f' }, ['Коваленко Олю', 'Коваленко Оле']],
      ['Наталя Петрівна', 7, {}, ['Наталю Петрівно', 'Натале Петрівно']],
      // Names in another order and with initials keep them in every form.
      ['Петро Коваленко', 3, {}, ['Петру Коваленку', 'Петрові Коваленкові']],
      ['Коваленко О. Є.', 3, { sex: 'm' }, ['Коваленку О. Є.', 'Коваленкові О. Є.']],
      // One form: other cases, women's names, adjectival surnames, legacy.
      ['Коваленко Петро Іванович', 2, {}, ['Коваленка Петра Івановича']],
      ['Павлова О. Є.', 3, {}, ['Павловій О. Є.']],
      ['Коваленко Ольга Петрівна', 3, {}, ['Коваленко Ользі Петрівні']],
      ['Коваленко Петро Іванович', 3, { rules: 'legacy' }, ['Коваленку Петру Івановичу']],
    ];
    for (const [name, grammaticalCase, options, expected] of table) {
      const variants = declineVariants(name, grammaticalCase, options);
      assert.deepEqual(variants, expected, `${name} ${grammaticalCase}`);
      assert.equal(variants[0], decline(name, grammaticalCase, options), `${name} ${grammaticalCase}`);
    }
  });

  test('the first form is decline() in every case and under both rule sets', () => {
    const names = [[SHEVCHENKO, 'auto'], ['Коваль Андрій Петрович', 'auto'], ['Шевченко Ольга Тарасівна', 'auto'],
      ['Тарас Шевченко', 'm'], ['Олеся Коваль', 'f']];
    for (const [name, sex] of names) {
      for (let grammaticalCase = 1; grammaticalCase <= 7; grammaticalCase += 1) {
        for (const rules of ['norm', 'legacy']) {
          const variants = declineVariants(name, grammaticalCase, { rules, sex });
          assert.equal(variants[0], decline(name, grammaticalCase, { rules, sex }), `${name} ${grammaticalCase} ${rules}`);
          assert.ok(variants.length <= 2 && new Set(variants).size === variants.length, variants.join('|'));
        }
      }
    }
  });

  test("a '|' in the name, a sex not found, a bad case, a word left as written", () => {
    throwsCode(() => declineVariants('Коваленко|Петро', 3, { sex: 'm' }), 'ZARVO_E_ARGUMENT');
    assert.throws(() => declineVariants('Коваленко|Петро', 3, { sex: 'm' }), /may not hold '\|' \(at position 9\)/);
    throwsCode(() => declineVariants('Шевчук', 3), 'ZARVO_ECHO_SEX', 'Шевчук');
    throwsCode(() => declineVariants(SHEVCHENKO, 9), 'ZARVO_ECHO_CASE');
    assert.throws(() => declineVariants('Smith Петро Іванович', 3), (error) => {
      assert.equal(error.code, 'ZARVO_NOT_CYRILLIC');
      assert.equal(error.result, 'Smith Петру Івановичу');
      assert.deepEqual(error.variants, ['Smith Петру Івановичу', 'Smith Петрові Івановичу']);
      return true;
    });
  });

  test('options and arguments as decline() takes them; a name only as one text', () => {
    const own = createDictionary('[МягкаяР]\r\nЗахар\r\n');
    assert.deepEqual(declineVariants('Захар', 2, { rules: 'legacy', sex: 'm', dictionary: own }), ['Захаря']);
    own.close();
    assert.deepEqual(declineVariants(SHEVCHENKO, 'давальний'), declineVariants(SHEVCHENKO, Case.DATIVE));
    assert.throws(() => declineVariants({ surname: 'Коваленко', firstName: 'Петро' }, 3), TypeError);
    assert.throws(() => declineVariants(SHEVCHENKO, 3, { variants: true, gender: 'm' }), /unknown key "variants"/);
    throwsCode(() => declineVariants('Шевченко 😀', 3, { sex: 'm' }), 'ZARVO_E_ENCODING');
    assert.throws(() => decline(SHEVCHENKO, 3, { variants: true }), /unknown key "variants"/);
  });
});

describe('title and office', () => {
  test('a job title alone, with its department, and a department alone', () => {
    assert.equal(title('головний бухгалтер', 5), 'головним бухгалтером');
    assert.equal(title('головний бухгалтер', 3, { office: 'відділ кадрів' }), 'головному бухгалтеру відділу кадрів');
    assert.equal(title('голова', 7), 'голово');
    assert.equal(title('голова', 7, { rules: 'legacy' }), title('голова', 7, { rules: 'legacy', office: null }));
    assert.equal(office('відділ кадрів', 6), 'відділі кадрів');
    assert.equal(office('відділ постачання', 4), 'відділ постачання');
  });

  test('bad arguments', () => {
    throwsCode(() => title('директор', 9), 'ZARVO_ECHO_CASE');
    throwsCode(() => office('відділ', 2, { rules: 'new' }), 'ZARVO_E_ARGUMENT');
    assert.throws(() => title('директор', 2, { office: 5 }), TypeError);
    assert.throws(() => office('відділ', 2, { sex: 'm' }), /unknown key "sex"/);
  });
});

describe('split and sex', () => {
  test('split cuts at the first two blanks', () => {
    const table = [
      ['Коваленко Петро Іванович', ['Коваленко', 'Петро', 'Іванович']],
      ['Мамедов Гейдар Алі огли', ['Мамедов', 'Гейдар', 'Алі огли']],
      ['Коваленко', ['Коваленко', '', '']],
      ['', ['', '', '']],
    ];
    for (const [name, [surname, firstName, patronymic]] of table) {
      assert.deepEqual(split(name), { surname, firstName, patronymic }, name);
    }
    throwsCode(() => split('Коваленко 😀'), 'ZARVO_E_ENCODING');
  });

  test('splitOrder reads the parts in any order and with initials, and tells the order', () => {
    const table = [
      ['Шевченко Тарас Григорович', ['Шевченко', 'Тарас', 'Григорович', 'SFP']],
      ['Тарас Григорович Шевченко', ['Шевченко', 'Тарас', 'Григорович', 'FPS']],
      ['Тарас Шевченко', ['Шевченко', 'Тарас', '', 'FS']],
      ['Тарас Григорович', ['', 'Тарас', 'Григорович', 'FP']],
      // The surname in capitals, as registers write it.
      ['ШЕВЧЕНКО Тарас Григорович', ['ШЕВЧЕНКО', 'Тарас', 'Григорович', 'SFP']],
      ['Олег СТЕПАН', ['СТЕПАН', 'Олег', '', 'FS']],
      // Two readings equally possible: the surname comes first.
      ['Олег Степан', ['Олег', 'Степан', '', 'SF']],
      ['Павлова О. Є.', ['Павлова', 'О.', 'Є.', 'Sfp']],
      ['Павлова О.Є.', ['Павлова', 'О.', 'Є.', 'Sfp']],
      ['О. Є. Павлова', ['Павлова', 'О.', 'Є.', 'fpS']],
      ['Павлова О.', ['Павлова', 'О.', '', 'Sf']],
      ['Мамедов Гейдар Алі огли', ['Мамедов', 'Гейдар', 'Алі огли', 'SFP']],
      ['', ['', '', '', '']],
    ];
    for (const [name, [surname, firstName, patronymic, order]] of table) {
      assert.deepEqual(splitOrder(name), { surname, firstName, patronymic, order }, name);
      assert.deepEqual(splitOrder(name, { rules: 'norm' }), splitOrder(name), name);
    }
  });

  test('splitOrder under legacy gives the parts of split()', () => {
    for (const name of ['Тарас Григорович Шевченко', 'Павлова О.Є.', 'Олег СТЕПАН', 'Коваленко']) {
      const { order, ...parts } = splitOrder(name, { rules: 'legacy' });
      assert.deepEqual(parts, split(name), name);
      assert.match(order, /^S?F?P?$/, name);
    }
    assert.equal(splitOrder('Тарас Григорович Шевченко', { rules: 'legacy' }).order, 'SFP');
  });

  test('splitOrder refuses what split and the options refuse', () => {
    throwsCode(() => splitOrder('Коваленко 😀'), 'ZARVO_E_ENCODING');
    throwsCode(() => splitOrder('Шевчук', { rules: 'other' }), 'ZARVO_E_ARGUMENT');
    assert.throws(() => splitOrder('Шевчук', { sex: 'm' }), /unknown key "sex"/);
    assert.throws(() => splitOrder(42), TypeError);
    const closed = createDictionary('');
    closed.close();
    throwsCode(() => splitOrder('Шевчук', { dictionary: closed }), 'ZARVO_E_ARGUMENT');
  });

  test('sex from the patronymic, under norm also from the first name', () => {
    const table = [
      ['Коваленко Петро Іванович', 'm'], ['Петрівна', 'f'], ['Мамедов Гейдар Алі огли', 'm'],
      ['Коваленко Ольга', 'f'], ['Коваленко', null], ['', null],
    ];
    for (const [text, expected] of table) assert.equal(sex(text), expected, text);
    assert.equal(sex('Коваленко Ольга', { rules: 'legacy' }), null);
    assert.equal(sex('Петрівна', { rules: 'legacy' }), 'f');
    throwsCode(() => sex('Ольга', { rules: 'x' }), 'ZARVO_E_ARGUMENT');
  });
});

describe('dictionaries', () => {
  test('a dictionary text serves the calls that name it, the built-in one the others', () => {
    const own = createDictionary('[МягкаяР]\r\nЗахар\r\n');
    const legacy = { rules: 'legacy', sex: 'm' };
    assert.equal(decline({ firstName: 'Захар' }, 2, legacy), 'Захара');
    assert.equal(decline({ firstName: 'Захар' }, 2, { ...legacy, dictionary: own }), 'Захаря');
    assert.equal(decline({ firstName: 'Ігор' }, 2, { ...legacy, dictionary: own }), 'Ігора');
    assert.equal(decline({ firstName: 'Ігор' }, 2, legacy), 'Ігоря');
    own.close();
    own.close();
    throwsCode(() => decline({ firstName: 'Захар' }, 2, { ...legacy, dictionary: own }), 'ZARVO_E_ARGUMENT');
  });

  test('the bytes of a Windows-1251 file give the same dictionary', () => {
    const file = readFileSync(process.env.ZARVO_DICTIONARY);
    const fromFile = createDictionary(new Uint8Array(file));
    for (const name of [SHEVCHENKO, 'Коваленко Ігор Лазарович', 'Капуста Ольга Петрівна']) {
      for (const rules of ['norm', 'legacy']) {
        assert.equal(decline(name, 2, { rules, dictionary: fromFile }), decline(name, 2, { rules }), name);
      }
    }
    fromFile.close();
  });

  test('a dictionary is not held to the 1 MiB of a text to decline', () => {
    const large = createDictionary(`[МягкаяР]\nЗахар\n${'; a comment line of the file\n'.repeat(80000)}`);
    assert.equal(decline({ firstName: 'Захар' }, 2, { rules: 'legacy', sex: 'm', dictionary: large }), 'Захаря');
    large.close();
  });

  test('what cannot be a dictionary', () => {
    throwsCode(() => createDictionary('[МягкаяР]\n😀\n'), 'ZARVO_E_ENCODING');
    assert.throws(() => createDictionary(42), TypeError);
    assert.throws(() => decline(SHEVCHENKO, 2, { dictionary: {} }), TypeError);
  });
});

test('nominative: from the case the name is in, or unavailable in this build', () => {
  if (process.env.ZARVO_JS_NOMINATIVE === 'ON') {
    assert.equal(nominative('Шевченка Тараса Григоровича', { from: 2 }), SHEVCHENKO);
    assert.equal(nominative('Шевченку Тарасу Григоровичу'), SHEVCHENKO);
    assert.equal(nominative('Шевченку Тарасу Григоровичу', { from: 0 }), SHEVCHENKO);
    assert.equal(nominative('директорові департаменту', { kind: 'title' }), 'директор департаменту');
    assert.equal(nominative('відділі кадрів', { kind: 'office' }), 'відділ кадрів');
    // Павлову: Павлов's dative and Павлова's accusative; the likeliest first.
    assert.equal(nominative('Павлову'), 'Павлов');
    throwsCode(() => nominative('Шевченка', { from: 3 }), 'ZARVO_NO_NOMINATIVE');
    throwsCode(() => nominative('Павлову', { kind: 'department' }), 'ZARVO_E_ARGUMENT');
  } else {
    throwsCode(() => nominative('Шевченка Тараса Григоровича'), 'ZARVO_E_UNAVAILABLE');
  }
  throwsCode(() => nominative('Шевченка', { from: 9 }), 'ZARVO_ECHO_CASE');
});

test('the version is the package version, and init() resolves at once under Node.js', async () => {
  const manifest = JSON.parse(readFileSync(new URL('./node_modules/zarvo-ua/package.json', import.meta.url)));
  assert.equal(version(), manifest.version);
  assert.match(version(), /^\d+\.\d+\.\d+$/);
  await init();
  assert.equal(decline(SHEVCHENKO, 2), 'Шевченка Тараса Григоровича');
});

test('every function the type declarations name is exported, and nothing else', () => {
  const declarations = readFileSync(new URL('./node_modules/zarvo-ua/dist/index.d.ts', import.meta.url), 'utf8');
  const declared = [...declarations.matchAll(/^export declare (?:function|class|const) (\w+)/gm)].map((m) => m[1]);
  assert.deepEqual([...declared].sort(), Object.keys(zarvo).sort());
});
