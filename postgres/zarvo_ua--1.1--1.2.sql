-- zarvo_ua 1.2: names in any order, initials and the accepted forms of a
-- name; the nominative of a full name, job title or department given in
-- another case. CREATE EXTENSION runs the 1.0 and 1.1 scripts and then this
-- one, so a new installation and an updated one are alike.
\echo Use "ALTER EXTENSION zarvo_ua UPDATE TO '1.2'" to load this file. \quit

-- ---- Names in any order, initials, and the accepted forms of a name ----
-- zarvo_name and zarvo_split keep their forms; under norm zarvo_name now
-- also reads «Тарас Григорович Шевченко», «Тарас Шевченко» and «Павлова
-- О. Є.» and keeps the caller's order, and zarvo_sex reads the surname's
-- form when nothing else tells the sex.

CREATE FUNCTION zarvo_split_order(full_name text, rules text DEFAULT 'norm',
                                  OUT surname text, OUT first_name text, OUT patronymic text,
                                  OUT name_order text)
AS 'MODULE_PATHNAME', 'zarvo_split_order_sql'
LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE COST 20;
COMMENT ON FUNCTION zarvo_split_order(text, text) IS
  'A full name in any order (norm) cut into surname, first_name and patronymic, with name_order, a letter a part in the text''s order: S surname, F first name, P patronymic, f and p their initials (''FPS'', ''Sfp''). Legacy: as zarvo_split.';

CREATE FUNCTION zarvo_name_variants(full_name text, case_number int, sex text DEFAULT NULL,
                                    rules text DEFAULT 'norm')
RETURNS text[] AS 'MODULE_PATHNAME', 'zarvo_name_variants_sql'
LANGUAGE C IMMUTABLE PARALLEL SAFE COST 100;
COMMENT ON FUNCTION zarvo_name_variants(text, int, text, text) IS
  'Every accepted form of a full name in case 1..7, the one zarvo_name gives first (the dative {Коваленку Петру,Коваленкові Петрові}); one under legacy. A text that cannot be declined comes back as given, alone.';

CREATE FUNCTION zarvo_name_variants(full_name text, case_name text, sex text DEFAULT NULL,
                                    rules text DEFAULT 'norm', strict boolean DEFAULT false)
RETURNS text[] AS 'MODULE_PATHNAME', 'zarvo_name_variants_by_case_name_sql'
LANGUAGE C IMMUTABLE PARALLEL SAFE COST 100;
COMMENT ON FUNCTION zarvo_name_variants(text, text, text, text, boolean) IS
  'zarvo_name_variants with the case by name (''dative'', ''dat'', ''давальний'') or number (''3''); strict => true raises an error for a text that cannot be declined.';

COMMENT ON FUNCTION zarvo_sex(text) IS
  'The sex that a patronymic, a full name or (norm) a first name shows, else (norm) the form of the surname (Павлова О. Є.): ''m'', ''f'', or NULL when it cannot be found.';
-- ---- end of names in any order ----

-- ---- The nominative of a text in another case ----
-- zarvo_nominative gives the likeliest; zarvo_nominatives every one that is
-- as likely. The functions of 1.0 and 1.1 stay as they are.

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
-- ---- end of the nominative ----
