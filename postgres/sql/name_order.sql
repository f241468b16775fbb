-- Names in any order and with initials, the sex of a surname, and every
-- accepted form of a name (1.2).
SELECT full_name, zarvo_name(full_name, 3) AS dative, (zarvo_split_order(full_name)).*
FROM (VALUES ('Тарас Григорович Шевченко'), ('Тарас Шевченко'), ('ШЕВЧЕНКО Тарас Григорович'),
             ('Павлова О. Є.'), ('О.Є. Павлова'), ('Олег Степан')) AS t (full_name);
SELECT * FROM zarvo_split_order('Тарас Шевченко', 'legacy');
SELECT zarvo_split_order(NULL) IS NULL AS null_name;
SELECT text, zarvo_sex(text) FROM (VALUES ('Павлова О. Є.'), ('Ковальська'), ('Павлов'),
                                          ('Шевчук')) AS t (text);
SELECT zarvo_name_variants('Коваленко Петро Іванович', 3) AS dative,
       zarvo_name_variants('Коваленко Петро Іванович', 'місцевий') AS locative,
       zarvo_name_variants('Коваленко Оля', 'voc', sex => 'f') AS vocative,
       zarvo_name_variants('Коваленко Петро Іванович', 2) AS genitive;
SELECT zarvo_name_variants('Коваленко Петро Іванович', 3)
         = ARRAY[zarvo_name('Коваленко Петро Іванович', 3), 'Коваленкові Петрові Івановичу'] AS first_is_zarvo_name;
SELECT zarvo_name_variants('Коваленко Петро', 3, 'm', 'legacy') AS legacy,
       zarvo_name_variants('Шевчук', 3) AS as_given,
       zarvo_name_variants(NULL, 3) IS NULL AS null_name;
\set VERBOSITY terse
SELECT zarvo_name_variants('Шевчук', 'dat', strict => true);
SELECT zarvo_name_variants('Коваленко|Петро', 3, 'm');
SELECT zarvo_name_variants('Коваленко Петро', 9);
SELECT * FROM zarvo_split_order('Тарас Шевченко', 'old');
