// The CommonJS side of the declarations (tsc --noEmit --strict).
import zarvo = require('zarvo-ua');

const genitive: string = zarvo.decline('Шевченко Тарас Григорович', zarvo.Case.GENITIVE);
const found: 'm' | 'f' | null = zarvo.sex('Петрівна');
// @ts-expect-error: a case is a number or a name
zarvo.decline('Шевченко Тарас Григорович', [2]);
void [genitive, found];
