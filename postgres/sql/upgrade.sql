-- An installation of 1.0 with an index, a view and a generated column over
-- its functions updates to the newest version (1.1, then 1.2): they keep
-- working, and the result is the extension that CREATE EXTENSION makes.
\set home :DBNAME
CREATE DATABASE zarvo_upgrade TEMPLATE template0;
\c zarvo_upgrade
CREATE EXTENSION zarvo_ua VERSION '1.0';
CREATE TABLE staff (id int PRIMARY KEY, full_name text,
                    dative text GENERATED ALWAYS AS (zarvo_name(full_name, 3)) STORED);
INSERT INTO staff (id, full_name) VALUES
  (1, 'Шевченко Тарас Григорович'), (2, 'Коваленко'), (3, 'Бондар Олена Іванівна');
CREATE INDEX staff_genitive ON staff (zarvo_name(full_name, 2));
CREATE VIEW staff_office AS SELECT id, zarvo_office('відділ кадрів', id, 'legacy') AS office FROM staff;

ALTER EXTENSION zarvo_ua UPDATE;
SELECT extversion FROM pg_extension WHERE extname = 'zarvo_ua';

SET enable_seqscan = off;
EXPLAIN (COSTS OFF) SELECT id FROM staff WHERE zarvo_name(full_name, 2) = 'Бондар Олени Іванівни';
SELECT id FROM staff WHERE zarvo_name(full_name, 2) = 'Бондар Олени Іванівни';
RESET enable_seqscan;
INSERT INTO staff (id, full_name) VALUES (4, 'Ткаченко Юрій Олегович');
SELECT s.id, s.dative, o.office FROM staff AS s JOIN staff_office AS o USING (id) ORDER BY id;
SELECT pg_get_indexdef('staff_genitive'::regclass) AS index;

-- The functions and comments of the updated extension, then of a new one.
CREATE TEMP TABLE updated AS
SELECT oid::regprocedure::text AS function, prosrc, provolatile, proparallel, proisstrict,
       obj_description(oid, 'pg_proc') AS comment
FROM pg_proc WHERE proname LIKE 'zarvo\_%';
DROP VIEW staff_office;
DROP TABLE staff;
DROP EXTENSION zarvo_ua;
CREATE EXTENSION zarvo_ua;
CREATE TEMP TABLE created AS
SELECT oid::regprocedure::text AS function, prosrc, provolatile, proparallel, proisstrict,
       obj_description(oid, 'pg_proc') AS comment
FROM pg_proc WHERE proname LIKE 'zarvo\_%';
SELECT (SELECT count(*) FROM updated) AS functions,
       (SELECT count(*) FROM (TABLE updated EXCEPT TABLE created) AS d) AS only_updated,
       (SELECT count(*) FROM (TABLE created EXCEPT TABLE updated) AS d) AS only_created;
\c :home
DROP DATABASE zarvo_upgrade;
