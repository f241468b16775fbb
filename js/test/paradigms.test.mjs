// The shared table of paradigms (tests/paradigms/names.tsv) through the
// installed package: one test per row, named after its line.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { decline, title, office } from 'zarvo-ua';

const CASES = ['nominative', 'genitive', 'dative', 'accusative', 'instrumental', 'locative', 'vocative'];
const table = process.env.ZARVO_PARADIGMS;
assert.ok(table, 'ZARVO_PARADIGMS names tests/paradigms/names.tsv');

function readTable(path) {
  let columns = null;
  const rows = [];
  readFileSync(path, 'utf8').split('\n').forEach((line, index) => {
    if (line === '' || line.startsWith('#')) return;
    const cells = line.split('\t');
    if (columns === null) { columns = cells; return; }
    assert.equal(cells.length, columns.length, `names.tsv:${index + 1}: ${cells.length} cells`);
    rows.push([index + 1, Object.fromEntries(columns.map((c, i) => [c, cells[i]]))]);
  });
  return rows;
}

function declined(row, grammaticalCase) {
  const { rules, kind, input } = row;
  const sex = { m: 'm', f: 'f', auto: undefined, '': undefined }[row.sex];
  switch (kind) {
    case 'name': return decline(input, grammaticalCase, { sex, rules });
    case 'parts': {
      const [surname, firstName, patronymic] = input.split('|');
      return decline({ surname, firstName, patronymic }, grammaticalCase, { sex, rules });
    }
    case 'title': return title(input, grammaticalCase, { rules });
    case 'office': return office(input, grammaticalCase, { rules });
    case 'title+office': {
      const [job, department] = input.split('|');
      return title(job, grammaticalCase, { office: department, rules });
    }
    default: throw new Error(`unknown kind ${kind}`);
  }
}

const rows = readTable(table);
test('the table has rows under both rule sets', () => {
  assert.ok(rows.some(([, r]) => r.rules === 'norm') && rows.some(([, r]) => r.rules === 'legacy'));
});
for (const [line, row] of rows) {
  test(`names.tsv:${line} ${row.rules} ${row.kind} ${row.input}`, () => {
    let checked = 0;
    CASES.forEach((column, index) => {
      const expected = row[column];
      if (!expected) return;
      const where = `names.tsv:${line} case ${index + 1}${row.note ? ` (${row.note})` : ''}`;
      assert.equal(declined(row, index + 1), expected, where);
      checked += 1;
    });
    assert.ok(checked > 0, `names.tsv:${line}: no form given`);
  });
}
