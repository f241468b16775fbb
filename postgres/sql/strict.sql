-- A text that cannot be declined (a sex that cannot be found, a character
-- that Windows-1251 lacks) comes back as given, so that one row does not
-- abort a statement over a table; strict => true raises the error.
CREATE TABLE staff (id int PRIMARY KEY, full_name text, genitive text);
INSERT INTO staff (id, full_name) VALUES
  (1, 'Шевченко Тарас Григорович'),
  (2, 'Коваленко'),                    -- no first name, no patronymic: no sex
  (3, 'Бондар Олена Іванівна'),
  (4, 'Ковалéнко Петро Іванович'),     -- é has no Windows-1251 form
  (5, 'Ткаченко  Юрій  Олегович'),
  (6, NULL);

UPDATE staff SET genitive = zarvo_name(full_name, 2);
SELECT id, full_name, genitive, genitive IS NOT DISTINCT FROM full_name AS as_given
FROM staff ORDER BY id;

-- strict => true: the statement fails and changes nothing.
UPDATE staff SET genitive = zarvo_name(full_name, 2, strict => true);
UPDATE staff SET genitive = zarvo_name(full_name, 'genitive', strict => true) WHERE id <> 2;
SELECT count(*) AS unchanged FROM staff WHERE genitive IS NOT DISTINCT FROM zarvo_name(full_name, 2);
-- Without the rows that cannot be declined, strict => true changes nothing.
SELECT count(*) AS same_when_declinable FROM staff
WHERE id NOT IN (2, 4) AND zarvo_name(full_name, 2, strict => true) IS NOT DISTINCT FROM genitive;

-- An index on the expression builds over those rows and answers queries.
CREATE INDEX staff_genitive ON staff (zarvo_name(full_name, 2));
CREATE INDEX staff_dative ON staff (zarvo_name(full_name, 'dative'));
SET enable_seqscan = off;
EXPLAIN (COSTS OFF) SELECT id FROM staff WHERE zarvo_name(full_name, 2) = 'Коваленко';
SELECT id FROM staff WHERE zarvo_name(full_name, 2) = 'Коваленко';
SELECT id FROM staff WHERE zarvo_name(full_name, 'dative') = 'Бондар Олені Іванівні';
RESET enable_seqscan;
CREATE INDEX staff_strict ON staff (zarvo_name(full_name, 2, strict => true));
SELECT count(*) AS strict_index_absent FROM pg_class WHERE relname = 'staff_strict';

-- Each function in each form: the 1.0 form, strict => false, the case by
-- name; an undeclinable text comes back as given in all three.
SELECT f, v1_0, strict_false, by_name FROM (VALUES
  ('name', zarvo_name('Коваленко Ольга', 2), zarvo_name('Коваленко Ольга', 2, false),
   zarvo_name('Коваленко Ольга', 'gen')),
  ('name legacy', zarvo_name('Коваленко Ольга', 2, rules => 'legacy'),
   zarvo_name('Коваленко Ольга', 2, false, rules => 'legacy'),
   zarvo_name('Коваленко Ольга', 'gen', rules => 'legacy')),
  ('name auto', zarvo_name('Бабій Мар’яна', 3), zarvo_name('Бабій Мар’яна', 3, false),
   zarvo_name('Бабій Мар’яна', 'dat')),
  ('parts', zarvo_name_parts('Коваленко', NULL, '', 2), zarvo_name_parts('Коваленко', NULL, '', 2, false),
   zarvo_name_parts('Коваленко', NULL, '', 'gen', strict => false)),
  ('parts é', zarvo_name_parts('Шевченко', 'Тарас', 'Григоровичé', 5),
   zarvo_name_parts('Шевченко', 'Тарас', 'Григоровичé', 5, false),
   zarvo_name_parts('Шевченко', 'Тарас', 'Григоровичé', 'ins')),
  ('parts sex given', zarvo_name_parts('Коваленко', '', '', 2, sex => 'м'),
   zarvo_name_parts('Коваленко', '', '', 2, false, 'м'), zarvo_name_parts('Коваленко', '', '', 'gen', 'м')),
  ('title', zarvo_title('інженер', 5, office => 'відділ 😀'), zarvo_title('інженер', 5, false, 'відділ 😀'),
   zarvo_title('інженер', 'орудний', office => 'відділ 😀')),
  ('title alone', zarvo_title('головний інженер', 5), zarvo_title('головний інженер', 5, false),
   zarvo_title('головний інженер', 'ins')),
  ('office', zarvo_office('відділ 😀', 6), zarvo_office('відділ 😀', 6, false),
   zarvo_office('відділ 😀', 'loc', strict => false)),
  ('office declined', zarvo_office('відділ кадрів', 6), zarvo_office('відділ кадрів', 6, false),
   zarvo_office('відділ кадрів', 'місцевий'))
) AS v(f, v1_0, strict_false, by_name);

-- strict => true: the declinable texts as before, the others raise.
SELECT zarvo_name('Коваленко Ольга', 2, true) AS name, zarvo_name('Бабій Мар’яна', 'dat', strict => true) AS auto,
       zarvo_name_parts('Коваленко', '', '', 2, true, 'м') AS parts,
       zarvo_title('головний інженер', 'ins', strict => true) AS title,
       zarvo_office('відділ кадрів', 6, true) AS office;
SELECT zarvo_name('Коваленко Ольга', 'gen', rules => 'legacy', strict => true);
SELECT zarvo_name_parts('Коваленко', NULL, '', 2, true);
SELECT zarvo_name_parts('Шевченко', 'Тарас', 'Григоровичé', 'ins', strict => true);
SELECT zarvo_title('інженер', 5, true, office => 'відділ 😀');
SELECT zarvo_office('відділ 😀', 6, true);

-- The text as given is the caller's, to the byte (blanks, apostrophes).
SELECT zarvo_name(t, 2) = t AS byte_for_byte
FROM (VALUES ('  Коваленко  '), ('Дар’я'), ('Дарʼя'), ('Ковалéнко Петро Іванович')) AS v(t);

-- NULL in a required argument, strict among them, gives NULL.
SELECT zarvo_name('Коваленко', 2, NULL::boolean) IS NULL AS a, zarvo_name('Коваленко', 'gen', strict => NULL) IS NULL AS b,
       zarvo_name(NULL, 'gen') IS NULL AS c, zarvo_name('Коваленко', NULL::text) IS NULL AS d,
       zarvo_name_parts(NULL, NULL, NULL, 'gen') IS NULL AS e, zarvo_title(NULL, 'gen') IS NULL AS f,
       zarvo_office('відділ', 2, NULL::boolean) IS NULL AS g, zarvo_office('відділ', 'gen', NULL) IS NULL AS h;

-- A case by name or as a text number gives what its number gives, and a
-- sex by name what 'm' or 'f' gives, for every function.
CREATE TEMP TABLE case_name (case_number int, name text);
INSERT INTO case_name
SELECT c, n FROM (VALUES
  (1, 'nominative'), (1, 'nom'), (1, 'називний'), (1, 'Називний'),
  (2, 'genitive'), (2, 'gen'), (2, 'родовий'), (2, ' GENITIVE '), (2, 'РОДОВИЙ'),
  (3, 'dative'), (3, 'dat'), (3, 'давальний'), (3, 'Dative'),
  (4, 'accusative'), (4, 'acc'), (4, 'знахідний'), (4, 'ЗНАХІДНИЙ'),
  (5, 'instrumental'), (5, 'ins'), (5, 'орудний'), (5, 'Ins'),
  (6, 'locative'), (6, 'loc'), (6, 'місцевий'), (6, 'МІСЦЕВИЙ'),
  (7, 'vocative'), (7, 'voc'), (7, 'кличний'), (7, 'Кличний')) AS v(c, n)
UNION ALL SELECT c, c::text FROM generate_series(1, 7) AS c
UNION ALL SELECT c, '0' || c FROM generate_series(1, 7) AS c;
SELECT count(*) AS names, count(DISTINCT case_number) AS cases FROM case_name;
SELECT case_number, name FROM case_name
WHERE zarvo_name('Коваленко Ольга Петрівна', name) IS DISTINCT FROM zarvo_name('Коваленко Ольга Петрівна', case_number)
   OR zarvo_name('Гладкий Ігор', name, rules => 'legacy', sex => 'm')
      IS DISTINCT FROM zarvo_name('Гладкий Ігор', case_number, 'm', 'legacy')
   OR zarvo_name_parts('Ґонта', 'Євгенія', 'Олексіївна', name) IS DISTINCT FROM zarvo_name_parts('Ґонта', 'Євгенія', 'Олексіївна', case_number)
   OR zarvo_title('головний бухгалтер', name, 'відділ кадрів') IS DISTINCT FROM zarvo_title('головний бухгалтер', case_number, 'відділ кадрів')
   OR zarvo_office('Міністерство охорони здоровʼя', name, 'legacy') IS DISTINCT FROM zarvo_office('Міністерство охорони здоровʼя', case_number, 'legacy');
-- The forms differ from case to case, so a wrong number would show above.
SELECT count(DISTINCT zarvo_name('Коваленко Ольга Петрівна', case_number) || ', ' ||
                      zarvo_office('відділ кадрів', case_number)) AS distinct_forms FROM case_name;

SELECT s, expected FROM (VALUES
  ('m', 'm'), ('M', 'm'), ('male', 'm'), ('Male', 'm'), ('м', 'm'), ('М', 'm'), (' m ', 'm'),
  ('f', 'f'), ('F', 'f'), ('female', 'f'), ('FEMALE', 'f'), ('ж', 'f'), ('Ж', 'f')) AS v(s, expected)
WHERE zarvo_name('Коваленко Саша', 2, s) IS DISTINCT FROM zarvo_name('Коваленко Саша', 2, expected)
   OR zarvo_name_parts('Коваленко', 'Саша', '', 'gen', s) IS DISTINCT FROM zarvo_name_parts('Коваленко', 'Саша', '', 2, expected)
   OR zarvo_name('Коваленко Саша', 2, true, s) IS DISTINCT FROM zarvo_name('Коваленко Саша', 2, expected);
SELECT zarvo_name('Коваленко Саша', 2, 'm') AS male, zarvo_name('Коваленко Саша', 2, 'f') AS female;

-- A word without a Cyrillic letter stays as written (the others decline);
-- strict => true raises.
SELECT zarvo_name('Kovalenko Petro Ivanovych', 2, 'm') AS latin,
       zarvo_name('Smith Іван Петрович', 2) AS mixed;
SELECT zarvo_name('Smith Іван Петрович', 2, true);

DROP TABLE staff;
