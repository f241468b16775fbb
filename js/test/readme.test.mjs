// The examples of the READMEs, as written: every line of a js block that
// ends with a comment holding a value (`decline(...);  // 'Шевченка ...'`)
// must give that value. The package's README comes with the package; the
// repository's is named by ZARVO_README.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import * as zarvo from 'zarvo-ua';

const EXAMPLE = /^(?!\s*\/\/)(.+?);\s*\/\/\s*((?:'|\{|\[|-?\d|null\b|true\b|false\b).*)$/;

// The example lines of the js blocks of a markdown text: [expression, value].
function examples(markdown) {
  const found = [];
  for (const [, body] of markdown.matchAll(/^```js\n([\s\S]*?)^```/gm)) {
    for (const line of body.split('\n')) {
      const m = EXAMPLE.exec(line);
      if (m) found.push([m[1].trim(), m[2].trim()]);
    }
  }
  return found;
}

const evaluate = (expression) =>
  new Function(...Object.keys(zarvo), `return (${expression});`)(...Object.values(zarvo));

const readmes = [
  ['the package README', new URL('./node_modules/zarvo-ua/README.md', import.meta.url), 5],
  ['the repository README, "JavaScript"', process.env.ZARVO_README, 8],
];
for (const [what, path, least] of readmes) {
  test(`${what}: every example gives the value its comment names`, () => {
    assert.ok(path, `${what}: no path`);
    const found = examples(readFileSync(path, 'utf8'));
    assert.ok(found.length >= least, `${what}: ${found.length} examples found`);
    for (const [expression, value] of found) {
      assert.deepEqual(evaluate(expression), evaluate(value), expression);
    }
  });
}
