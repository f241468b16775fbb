-- Bad input is an SQL error with its SQLSTATE and a message; the backend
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
  ($$SELECT zarvo_name('Коваленко Петро', 2, rules => 'legacy')$$),
  ($$SELECT zarvo_name('Ковалéнко Петро Іванович', 2)$$),
  ($$SELECT zarvo_name_parts('Коваленко', '中', 'Іванович', 2)$$),
  ($$SELECT zarvo_title('інженер', 2, office => 'відділ 😀')$$),
  ($$SELECT zarvo_sex('Ковалéнко')$$),
  ($$SELECT zarvo_split('Ковалéнко')$$)
) AS v(q);

-- The hint of a case outside 1..7, as psql shows it.
SELECT zarvo_name('Коваленко Петро Іванович', 0);
SELECT 'still connected' AS backend;
