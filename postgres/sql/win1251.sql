-- A WIN1251 database: the functions take and give its own encoding.
\set home :DBNAME
CREATE DATABASE zarvo_win1251 ENCODING 'WIN1251' LC_COLLATE 'C' LC_CTYPE 'C' TEMPLATE template0;
\c zarvo_win1251
SET client_encoding = 'UTF8';
CREATE EXTENSION zarvo_ua;
SELECT current_setting('server_encoding') AS server_encoding;
SELECT zarvo_name('Шевченко Тарас Григорович', 2), zarvo_name('Коваленко Ольга Петрівна', 3, rules => 'legacy');
SELECT zarvo_name_parts('Коваленко', 'Дар’я', 'Петрівна', 5, rules => 'legacy');
-- The locative of a department: norm -і for an inanimate noun (у відділі), legacy -ові.
SELECT zarvo_title('начальник відділу кадрів', 3, office => 'відділ кадрів'),
       zarvo_office('відділ кадрів', 6) AS norm, zarvo_office('відділ кадрів', 6, 'legacy') AS legacy;
SELECT zarvo_sex('Петрівна'), (zarvo_split('Коваленко Петро Іванович')).*;
CREATE TABLE names AS SELECT 'Ґонта Євгенія Олексіївна'::text AS n;
SELECT zarvo_name(n, 2, rules => 'legacy'), zarvo_name(n, 5, rules => 'legacy') FROM names;
-- A text that cannot be declined comes back as given, and strict => true
-- names it in the database's letters.
SELECT zarvo_name(n, 2) = n AS as_given, zarvo_name(n, 'родовий', 'ж') AS female FROM (VALUES ('Ґонта')) AS v(n);
SELECT zarvo_name('Ґонта Євгенія', 'Родовий', rules => 'legacy') AS as_given;
SELECT zarvo_name_parts('Ґонта', 'Євгенія', NULL, 2, true, rules => 'legacy');
SELECT zarvo_office('відділ кадрів', 'кличний') AS vocative;
SELECT zarvo_office('відділ кадрів', 'кличній');
\c :home
DROP DATABASE zarvo_win1251;
