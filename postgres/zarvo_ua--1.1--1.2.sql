-- zarvo_ua 1.2: the nominative of a full name, job title or department
-- given in another case (zarvo_nominative), and every nominative that is as
-- likely (zarvo_nominatives). CREATE EXTENSION runs the 1.0 and 1.1 scripts
-- and then this one. The functions of 1.0 and 1.1 stay as they are.
\echo Use "ALTER EXTENSION zarvo_ua UPDATE TO '1.2'" to load this file. \quit

CREATE FUNCTION zarvo_nominative(text text, from_case text DEFAULT NULL, sex text DEFAULT NULL,
                                 kind text DEFAULT 'name', rules text DEFAULT 'norm',
                                 strict boolean DEFAULT false)
RETURNS text AS 'MODULE_PATHNAME', 'zarvo_nominative_sql'
LANGUAGE C IMMUTABLE PARALLEL SAFE COST 500;
COMMENT ON FUNCTION zarvo_nominative(text, text, text, text, text, boolean) IS
  'The nominative of a text in another case: kind ''name'' (a full name), ''title'' (a job title with its department) or ''office''; from_case the case by name or number, NULL: found; sex ''m'', ''f'' or NULL (found). Where two are as likely, the likeliest. A text that no nominative declines into comes back as given unless strict => true.';

CREATE FUNCTION zarvo_nominative(text text, from_case int, sex text DEFAULT NULL,
                                 kind text DEFAULT 'name', rules text DEFAULT 'norm',
                                 strict boolean DEFAULT false)
RETURNS text AS 'MODULE_PATHNAME', 'zarvo_nominative_sql'
LANGUAGE C IMMUTABLE PARALLEL SAFE COST 500;
COMMENT ON FUNCTION zarvo_nominative(text, int, text, text, text, boolean) IS
  'zarvo_nominative with the case the text is in as a number 1..7 (0: found).';

CREATE FUNCTION zarvo_nominatives(text text, from_case text DEFAULT NULL, sex text DEFAULT NULL,
                                  kind text DEFAULT 'name', rules text DEFAULT 'norm')
RETURNS text[] AS 'MODULE_PATHNAME', 'zarvo_nominatives_sql'
LANGUAGE C IMMUTABLE PARALLEL SAFE COST 500;
COMMENT ON FUNCTION zarvo_nominatives(text, text, text, text, text) IS
  'Every nominative of a text in another case that is as likely, the likeliest first: one, two, or none (an empty array) when none declines into the text.';

CREATE FUNCTION zarvo_nominatives(text text, from_case int, sex text DEFAULT NULL,
                                  kind text DEFAULT 'name', rules text DEFAULT 'norm')
RETURNS text[] AS 'MODULE_PATHNAME', 'zarvo_nominatives_sql'
LANGUAGE C IMMUTABLE PARALLEL SAFE COST 500;
COMMENT ON FUNCTION zarvo_nominatives(text, int, text, text, text) IS
  'zarvo_nominatives with the case the text is in as a number 1..7 (0: found).';
