-- 200,000 generated names declined by parallel workers: the plan runs the
-- function in a Parallel Seq Scan, and the results equal the serial ones.
CREATE TABLE people AS
SELECT i AS id,
       (ARRAY['Шевченко', 'Коваленко', 'Бондаренко', 'Ткаченко', 'Кравченко', 'Мельник',
              'Шульга', 'Бабій', 'Дудка', 'Соловйов', 'Гладкий', 'Коломієць'])[1 + i % 12] || ' ' ||
       CASE WHEN i % 2 = 0
         THEN (ARRAY['Тарас', 'Петро', 'Олег', 'Андрій', 'Микола', 'Ігор', 'Юрій'])[1 + (i / 12) % 7] || ' ' ||
              (ARRAY['Григорович', 'Іванович', 'Петрович', 'Олегович', 'Ілліч'])[1 + (i / 84) % 5]
         ELSE (ARRAY['Ольга', 'Марія', 'Дарʼя', 'Ірина', 'Любов', 'Наталія', 'Олена'])[1 + (i / 12) % 7] || ' ' ||
              (ARRAY['Петрівна', 'Іванівна', 'Олегівна', 'Миколаївна', 'Ігорівна'])[1 + (i / 84) % 5]
       END AS full_name
FROM generate_series(1, 200000) AS i;
ALTER TABLE people SET (parallel_workers = 4);
ANALYZE people;

SET max_parallel_workers_per_gather = 0;
CREATE TEMP TABLE serial AS
SELECT id, zarvo_name(full_name, 2) AS genitive, zarvo_name(full_name, 7, rules => 'legacy') AS vocative,
       zarvo_sex(full_name) AS sex
FROM people;

SET max_parallel_workers_per_gather = 4;
SET parallel_setup_cost = 0;
SET parallel_tuple_cost = 0;
SET min_parallel_table_scan_size = 0;
EXPLAIN (COSTS OFF, VERBOSE)
SELECT id, zarvo_name(full_name, 2) AS genitive, zarvo_name(full_name, 7, rules => 'legacy') AS vocative,
       zarvo_sex(full_name) AS sex
FROM people;
CREATE TABLE parallel_result AS
SELECT id, zarvo_name(full_name, 2) AS genitive, zarvo_name(full_name, 7, rules => 'legacy') AS vocative,
       zarvo_sex(full_name) AS sex
FROM people;

-- Workers really ran the function.
CREATE FUNCTION pg_temp.workers_launched(query text) RETURNS int LANGUAGE plpgsql AS $$
DECLARE plan json;
BEGIN
  EXECUTE 'EXPLAIN (ANALYZE, FORMAT JSON, COSTS OFF, TIMING OFF) ' || query INTO plan;
  RETURN (plan -> 0 -> 'Plan' ->> 'Workers Launched')::int;
END
$$;
SELECT pg_temp.workers_launched($$SELECT zarvo_name(full_name, 2) FROM people$$) > 0 AS workers_ran;

SELECT count(*) AS rows, count(*) FILTER (WHERE s.genitive IS DISTINCT FROM p.genitive
                                              OR s.vocative IS DISTINCT FROM p.vocative
                                              OR s.sex IS DISTINCT FROM p.sex) AS different
FROM serial AS s FULL JOIN parallel_result AS p USING (id);
SELECT vocative, count(*) FROM parallel_result GROUP BY vocative ORDER BY count(*) DESC, vocative LIMIT 4;

RESET ALL;
DROP TABLE people, parallel_result;
