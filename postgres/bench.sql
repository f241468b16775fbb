-- Rows a second of zarvo_name over 1,000,000 generated names, serial and
-- with 4 parallel workers (run by scripts/postgres_bench.sh).
\set QUIET on
CREATE EXTENSION IF NOT EXISTS zarvo_ua;
DROP TABLE IF EXISTS zarvo_bench_people;
CREATE TABLE zarvo_bench_people AS
SELECT i AS id,
       (ARRAY['Шевченко', 'Коваленко', 'Бондаренко', 'Ткаченко', 'Кравченко', 'Мельник',
              'Шульга', 'Бабій', 'Дудка', 'Соловйов', 'Гладкий', 'Коломієць'])[1 + i % 12] || ' ' ||
       CASE WHEN i % 2 = 0
         THEN (ARRAY['Тарас', 'Петро', 'Олег', 'Андрій', 'Микола', 'Ігор', 'Юрій'])[1 + (i / 12) % 7] || ' ' ||
              (ARRAY['Григорович', 'Іванович', 'Петрович', 'Олегович', 'Ілліч'])[1 + (i / 84) % 5]
         ELSE (ARRAY['Ольга', 'Марія', 'Дарʼя', 'Ірина', 'Любов', 'Наталія', 'Олена'])[1 + (i / 12) % 7] || ' ' ||
              (ARRAY['Петрівна', 'Іванівна', 'Олегівна', 'Миколаївна', 'Ігорівна'])[1 + (i / 84) % 5]
       END AS full_name
FROM generate_series(1, 1000000) AS i;
ALTER TABLE zarvo_bench_people SET (parallel_workers = 4);
VACUUM ANALYZE zarvo_bench_people;
SET parallel_setup_cost = 0;
SET parallel_tuple_cost = 0;
-- Each query three times; scripts/postgres_bench.sh reads the times.
\echo serial
SET max_parallel_workers_per_gather = 0;
\timing on
SELECT count(zarvo_name(full_name, 2)) FROM zarvo_bench_people;
SELECT count(zarvo_name(full_name, 2)) FROM zarvo_bench_people;
SELECT count(zarvo_name(full_name, 2)) FROM zarvo_bench_people;
\timing off
\echo parallel
SET max_parallel_workers_per_gather = 4;
\timing on
SELECT count(zarvo_name(full_name, 2)) FROM zarvo_bench_people;
SELECT count(zarvo_name(full_name, 2)) FROM zarvo_bench_people;
SELECT count(zarvo_name(full_name, 2)) FROM zarvo_bench_people;
\timing off
\echo scan
SET max_parallel_workers_per_gather = 0;
\timing on
SELECT count(full_name) FROM zarvo_bench_people;
\timing off
DROP TABLE zarvo_bench_people;
