-- The functions on the built-in dictionary in a UTF8 database.
CREATE EXTENSION zarvo_ua;

-- The forms of both rule sets are rows of tests/paradigms/names.tsv
-- (paradigms.sql).

-- Norm is the default rule set.
SELECT zarvo_name('Шевченко Тарас Григорович', 7) = zarvo_name('Шевченко Тарас Григорович', 7, rules => 'norm') AS norm_is_default;

-- A given sex, the name in parts (a NULL part is an empty one).
SELECT zarvo_name('Грищенко Олег', 2, sex => 'm');
-- Without a patronymic norm reads the sex from the first name; legacy cannot.
SELECT zarvo_name('Грищенко Олег', 2) AS norm, zarvo_sex('Грищенко Олена') AS sex;
SELECT zarvo_name('Коваленко Ольга', 3, 'f', 'legacy');
SELECT zarvo_name_parts('Коваленко', 'Петро', 'Іванович', 3);
SELECT zarvo_name_parts('Коваленко', 'Петро', NULL, 2, sex => 'm');
SELECT zarvo_name_parts('', 'Петро', 'Іванович', 5, rules => 'legacy');

-- Job titles and departments.
SELECT zarvo_title('начальник відділу кадрів', 3, office => 'відділ кадрів');
SELECT zarvo_title('головний бухгалтер', 5);
SELECT zarvo_title('головний бухгалтер', 5, office => '');
SELECT zarvo_office('відділ кадрів', 2);
SELECT zarvo_office('Міністерство охорони здоровʼя', 6, 'legacy');

-- Split and sex.
SELECT * FROM zarvo_split('Коваленко Петро Іванович');
SELECT (zarvo_split('Коваленко  Дарʼя Петрівна Огли')).*;
SELECT t, zarvo_sex(t) FROM (VALUES ('Іванович'), ('Петрівна'), ('Коваленко Петро Іванович'),
                                    ('Мамедов Рашид Огли'), ('Алієва Лейла Кизи'), ('')) AS v(t);

-- The modifier letter apostrophe comes back as the caller wrote it.
SELECT zarvo_name_parts('Коваленко', 'Дарʼя', 'Петрівна', 2) = replace(zarvo_name_parts('Коваленко', 'Дар’я', 'Петрівна', 2), '’', 'ʼ') AS apostrophe_kept;

-- NULL in a required argument gives NULL.
SELECT zarvo_name(NULL, 2) IS NULL AS a, zarvo_name('Коваленко Петро Іванович', NULL) IS NULL AS b,
       zarvo_name('Коваленко Петро Іванович', 2, NULL, NULL) IS NULL AS c,
       zarvo_name_parts(NULL, NULL, NULL, 2) IS NULL AS d, zarvo_title(NULL, 2) IS NULL AS e,
       zarvo_office(NULL, 2) IS NULL AS f, zarvo_sex(NULL) IS NULL AS g,
       zarvo_split(NULL) IS NULL AS h;

-- Every function is immutable and parallel safe, and has a comment (\df+).
SELECT oid::regprocedure AS function, provolatile, proparallel, proisstrict,
       obj_description(oid, 'pg_proc') AS comment
FROM pg_proc WHERE proname LIKE 'zarvo\_%' ORDER BY oid::regprocedure::text;
