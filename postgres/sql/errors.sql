-- Bad arguments are SQL errors with their SQLSTATE and a message, and so
-- is, with strict => true, a text that cannot be declined; the backend
-- stays up.
CREATE FUNCTION pg_temp.outcome(query text) RETURNS text LANGUAGE plpgsql AS $$
BEGIN
  EXECUTE query;
  RETURN 'no error';
EXCEPTION WHEN OTHERS THEN
  RETURN SQLSTATE || ': ' || SQLERRM;
END
$$;

SELECT q AS query, pg_temp.outcome(q) AS outcome FROM (VALUES
  ($$SELECT zarvo_name('Коваленко Петро Іванович', 0)$$),
  ($$SELECT zarvo_name('Коваленко Петро Іванович', 8)$$),
  ($$SELECT zarvo_name_parts('Коваленко', 'Петро', 'Іванович', -1)$$),
  ($$SELECT zarvo_title('інженер', 9)$$),
  ($$SELECT zarvo_office('відділ кадрів', 2147483647)$$),
  ($$SELECT zarvo_name('Коваленко Петро Іванович', 2, sex => 'x')$$),
  ($$SELECT zarvo_name('Коваленко Петро Іванович', 2, rules => '2019')$$),
  ($$SELECT zarvo_office('відділ кадрів', 2, 'Norm')$$),
  ($$SELECT zarvo_name('Коваленко Петро Іванович', '9')$$),
  ($$SELECT zarvo_name_parts('Коваленко', 'Петро', 'Іванович', '0')$$),
  ($$SELECT zarvo_title('інженер', 'genitiv')$$),
  ($$SELECT zarvo_office('відділ кадрів', '')$$),
  ($$SELECT zarvo_office('відділ кадрів', '-2')$$),
  ($$SELECT zarvo_office('відділ кадрів', 'родовий відмінок')$$),
  ($$SELECT zarvo_name('Коваленко Петро Іванович', 9, strict => false)$$),
  ($$SELECT zarvo_name('Коваленко Петро Іванович', 2, sex => 'жінка')$$),
  ($$SELECT zarvo_name('Коваленко Петро Іванович', 'gen', sex => '')$$),
  ($$SELECT zarvo_name('Коваленко Петро Іванович', 2, false, rules => 'Legacy')$$),
  ($$SELECT zarvo_title('інженер', 'gen', rules => 'old')$$),
  ($$SELECT zarvo_name('Коваленко Петро', 2, strict => true, rules => 'legacy')$$),
  ($$SELECT zarvo_name('Коваленко Петро', 'gen', rules => 'legacy', strict => true)$$),
  ($$SELECT zarvo_name('Ковалéнко Петро Іванович', 2, strict => true)$$),
  ($$SELECT zarvo_name_parts('Коваленко', '中', 'Іванович', 2, strict => true)$$),
  ($$SELECT zarvo_name_parts('Коваленко', 'Петро', NULL, 2, strict => true, rules => 'legacy')$$),
  ($$SELECT zarvo_title('інженер', 2, strict => true, office => 'відділ 😀')$$),
  ($$SELECT zarvo_office('відділ 😀', 'gen', strict => true)$$),
  ($$SELECT zarvo_sex('Ковалéнко')$$),
  ($$SELECT zarvo_split('Ковалéнко')$$)
) AS v(q);

-- The hint of a case outside 1..7, as psql shows it.
SELECT zarvo_name('Коваленко Петро Іванович', 0);
SELECT 'still connected' AS backend;
-- A text over the library's limit (1 MiB) is refused with SQLSTATE 54000.
DO $$ BEGIN PERFORM zarvo_name(repeat('а', 1048577), 2, 'm'); EXCEPTION WHEN program_limit_exceeded THEN RAISE NOTICE 'too long: %', SQLERRM; END $$;
-- A message quotes at most 80 characters of a long text, and its length.
DO $$ BEGIN PERFORM zarvo_name(repeat('Коваленко ', 1000), 2, true); EXCEPTION WHEN invalid_parameter_value THEN RAISE NOTICE 'length %: %', length(SQLERRM), SQLERRM; END $$;
