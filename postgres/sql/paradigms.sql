-- The shared table of paradigms (tests/paradigms/names.tsv) through the SQL
-- functions. psql reads the file (its folder comes from pg_regress), the
-- query cuts it into rows and cells by the column names of its header, and
-- every form that differs is listed with its line and case: none.
\getenv abs_srcdir PG_ABS_SRCDIR
\set table_file :abs_srcdir '/../tests/paradigms/names.tsv'
\set table_text `cat :'table_file'`
CREATE TEMP TABLE paradigm_line AS
SELECT n::int AS line, string_to_array(l, E'\t') AS cells
FROM regexp_split_to_table(:'table_text', E'\n') WITH ORDINALITY AS t(l, n)
WHERE l <> '' AND l NOT LIKE '#%';

CREATE TEMP TABLE paradigm AS
WITH header AS (SELECT cells FROM paradigm_line ORDER BY line LIMIT 1),
     rows AS (SELECT * FROM paradigm_line WHERE line > (SELECT min(line) FROM paradigm_line))
SELECT r.line, r.cells[array_position(h.cells, 'rules')] AS rules,
       r.cells[array_position(h.cells, 'kind')] AS kind,
       NULLIF(NULLIF(r.cells[array_position(h.cells, 'sex')], 'auto'), '') AS sex,
       r.cells[array_position(h.cells, 'input')] AS input,
       c AS case_number,
       r.cells[array_position(h.cells, (ARRAY['nominative', 'genitive', 'dative', 'accusative',
                                              'instrumental', 'locative', 'vocative'])[c])] AS expected
FROM rows AS r, header AS h, generate_series(1, 7) AS c;

-- Every row has the header's cells, and the table is not empty.
SELECT line FROM paradigm_line
WHERE cardinality(cells) <> (SELECT cardinality(cells) FROM paradigm_line ORDER BY line LIMIT 1);
SELECT count(DISTINCT line) > 0 AS rows_read FROM paradigm WHERE expected <> '';

SELECT line, rules, kind, sex, input, case_number, expected, declined
FROM (SELECT *, CASE kind
        WHEN 'name' THEN zarvo_name(input, case_number, sex, rules)
        WHEN 'parts' THEN zarvo_name_parts(split_part(input, '|', 1), split_part(input, '|', 2),
                                           split_part(input, '|', 3), case_number, sex, rules)
        WHEN 'title' THEN zarvo_title(input, case_number, NULL, rules)
        WHEN 'office' THEN zarvo_office(input, case_number, rules)
        WHEN 'title+office' THEN zarvo_title(split_part(input, '|', 1), case_number,
                                             split_part(input, '|', 2), rules)
      END AS declined
      FROM paradigm WHERE expected <> '') AS d
WHERE declined IS DISTINCT FROM expected
ORDER BY line, case_number;
