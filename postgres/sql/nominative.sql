-- zarvo_nominative and zarvo_nominatives (1.2): the nominative of a text in
-- another case. The extension was created by functions.sql.

-- Full names, the case and the sex found or given.
SELECT zarvo_nominative('Шевченка Тараса Григоровича');
SELECT zarvo_nominative('Павловій Ользі', 3, sex => 'f'), zarvo_nominative('Павловій Ользі', 'давальний');
SELECT zarvo_nominative('Кравця Андрія', from_case => 'gen'), zarvo_nominative('Коваленко Петро Іванович', 0);
-- Job titles with their departments, and departments.
SELECT zarvo_nominative('директорові департаменту', kind => 'title'),
       zarvo_nominative('відділу кадрів', kind => 'office');
-- Two as likely: the likeliest, or both.
SELECT zarvo_nominative('Павлову') AS likeliest, zarvo_nominatives('Павлову') AS both,
       zarvo_nominatives('Павлову', sex => 'f') AS feminine;
-- A text that no nominative declines into: as given, an empty array, or
-- with strict an error.
SELECT zarvo_nominative('Шевченко Тарас', 3) AS as_given, zarvo_nominatives('Шевченко Тарас', 3) AS none;
SELECT zarvo_nominative('Шевченко Тарас', 3, strict => true);
SELECT zarvo_nominative('Шевченко 中') AS as_given, zarvo_nominatives('Шевченко 中') AS none;
-- Bad arguments, whatever strict says; NULL text, kind or rules give NULL.
SELECT zarvo_nominative('Шевченка', 8);
SELECT zarvo_nominative('Шевченка', 'восьмий');
SELECT zarvo_nominative('Шевченка', kind => 'job');
SELECT zarvo_nominative('Шевченка', sex => 'x');
SELECT zarvo_nominative('Шевченка', rules => 'new');
SELECT zarvo_nominative(repeat('а', 4097));
SELECT zarvo_nominative(NULL) IS NULL AS null_text, zarvo_nominative('Шевченка', kind => NULL) IS NULL AS null_kind,
       zarvo_nominatives('Шевченка', rules => NULL) IS NULL AS null_rules,
       zarvo_nominative('Шевченка', strict => NULL) IS NULL AS null_strict;
-- A table's column back to the nominative.
CREATE TABLE genitives AS
SELECT zarvo_name(n, 2) AS genitive, n AS nominative
FROM (VALUES ('Шевченко Тарас Григорович'), ('Коваленко Ольга Петрівна'), ('Кравець Андрій Іванович'),
             ('Бондар Олена Іванівна'), ('Грушевський Михайло Сергійович')) AS v(n);
SELECT genitive, zarvo_nominative(genitive, 2) = nominative AS round_trip FROM genitives ORDER BY genitive;
DROP TABLE genitives;
