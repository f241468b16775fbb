// names/s of the npm package zarvo-ua beside the npm package shevchenko,
// over one generated list of full names with their sex, all declined into
// the genitive and the dative. Run by bench/js_bench.sh from a temporary
// folder where both packages are installed.
import { performance } from 'node:perf_hooks';
import * as zarvo from 'zarvo-ua';
import * as shevchenko from 'shevchenko';

// [masculine, feminine] forms of surnames, and first names with the
// patronymic of each sex made from a father's name.
const surnames = [
  ['Шевченко', 'Шевченко'], ['Коваленко', 'Коваленко'], ['Бондаренко', 'Бондаренко'],
  ['Мельник', 'Мельник'], ['Кравчук', 'Кравчук'], ['Ткачук', 'Ткачук'], ['Олійник', 'Олійник'],
  ['Шевчук', 'Шевчук'], ['Поліщук', 'Поліщук'], ['Бойко', 'Бойко'], ['Ткаченко', 'Ткаченко'],
  ['Грушевський', 'Грушевська'], ['Коцюбинський', 'Коцюбинська'], ['Савчук', 'Савчук'],
  ['Іваненко', 'Іваненко'], ['Лисенко', 'Лисенко'], ['Руденко', 'Руденко'], ['Марченко', 'Марченко'],
  ['Петренко', 'Петренко'], ['Мороз', 'Мороз'], ['Коваль', 'Коваль'], ['Гончар', 'Гончар'],
  ['Бабій', 'Бабій'], ['Шульга', 'Шульга'], ['Петров', 'Петрова'], ['Іванов', 'Іванова'],
  ['Зайченко', 'Зайченко'], ['Дорошенко', 'Дорошенко'], ['Левченко', 'Левченко'], ['Сидоренко', 'Сидоренко'],
];
const men = ['Тарас', 'Петро', 'Іван', 'Олександр', 'Андрій', 'Михайло', 'Сергій', 'Олег', 'Юрій', 'Микола',
  'Василь', 'Дмитро', 'Богдан', 'Ігор', 'Віктор'];
const women = ['Ольга', 'Марія', 'Олена', 'Наталія', 'Ірина', 'Тетяна', 'Оксана', 'Світлана', 'Галина',
  'Людмила', 'Юлія', 'Катерина', 'Надія', 'Любов', 'Дарʼя'];
const fathers = [['Григорович', 'Григорівна'], ['Іванович', 'Іванівна'], ['Петрович', 'Петрівна'],
  ['Сергійович', 'Сергіївна'], ['Олександрович', 'Олександрівна'], ['Миколайович', 'Миколаївна'],
  ['Васильович', 'Василівна'], ['Андрійович', 'Андріївна']];

const people = [];
surnames.forEach(([male, female], s) => {
  men.forEach((first, f) => people.push({ sex: 'm', familyName: male, givenName: first,
    patronymicName: fathers[(s + f) % fathers.length][0] }));
  women.forEach((first, f) => people.push({ sex: 'f', familyName: female, givenName: first,
    patronymicName: fathers[(s + f) % fathers.length][1] }));
});

const zarvoCases = [zarvo.inGenitive, zarvo.inDative];
const shevchenkoCases = [shevchenko.inGenitive, shevchenko.inDative];
const zarvoInput = people.map((p) => `${p.familyName} ${p.givenName} ${p.patronymicName}`);
const shevchenkoInput = people.map((p) => ({
  gender: p.sex === 'm' ? shevchenko.GrammaticalGender.MASCULINE : shevchenko.GrammaticalGender.FEMININE,
  givenName: p.givenName, patronymicName: p.patronymicName, familyName: p.familyName,
}));

// Runs one round over every name and case until seconds have passed; the
// best round's names/s.
async function measure(round, seconds) {
  let best = 0;
  const end = performance.now() + seconds * 1000;
  do {
    const start = performance.now();
    await round();
    const rate = (people.length * 2) / ((performance.now() - start) / 1000);
    best = Math.max(best, rate);
  } while (performance.now() < end);
  return best;
}

const seconds = Number(process.env.ZARVO_BENCH_SECONDS || 5);
const zarvoResults = [], shevchenkoResults = [];
const zarvoRate = await measure(() => {
  zarvoResults.length = 0;
  for (const decline of zarvoCases) {
    zarvoInput.forEach((name, i) => zarvoResults.push(decline(name, { sex: people[i].sex })));
  }
}, seconds);
const zarvoAutoRate = await measure(() => {
  for (const decline of zarvoCases) zarvoInput.forEach((name) => decline(name));
}, seconds);
const shevchenkoRate = await measure(async () => {
  shevchenkoResults.length = 0;
  for (const decline of shevchenkoCases) {
    for (const input of shevchenkoInput) {
      const r = await decline(input);
      shevchenkoResults.push(`${r.familyName} ${r.givenName} ${r.patronymicName}`);
    }
  }
}, seconds);
const same = zarvoResults.filter((r, i) => r === shevchenkoResults[i]).length;

const round = (n) => Math.round(n).toLocaleString('en-US');
console.log(`names: ${people.length} full names, genitive and dative, the sex given; best of ${seconds} s each`);
console.log(`zarvo-ua ${zarvo.version()}:   ${round(zarvoRate)} names/s (synchronous)`);
console.log(`zarvo-ua, the sex found from the name: ${round(zarvoAutoRate)} names/s`);
console.log(`shevchenko:         ${round(shevchenkoRate)} names/s (a Promise per name, awaited in turn)`);
console.log(`ratio: zarvo-ua is ${(zarvoRate / shevchenkoRate).toFixed(1)} times as fast`);
console.log(`the same result for ${same} of ${zarvoResults.length} declined names`);
const differing = zarvoResults.map((r, i) => [r, shevchenkoResults[i]]).filter(([a, b]) => a !== b);
for (const [a, b] of differing.slice(0, Number(process.env.ZARVO_BENCH_DIFFERENCES || 5))) {
  console.log(`  zarvo-ua «${a}», shevchenko «${b}»`);
}
