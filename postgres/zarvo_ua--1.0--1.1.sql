-- zarvo_ua 1.1: a text that cannot be declined (a sex that cannot be found
-- from the name, a character that Windows-1251 lacks) comes back as given
-- unless strict => true, so that one such row does not abort an UPDATE or
-- an index build; the case may be given by name ('genitive', 'gen',
-- 'родовий'), the sex too ('female', 'ж'). CREATE EXTENSION runs the 1.0
-- script and then this one, so a new installation and an updated one are
-- alike.
--
-- The functions of 1.0 stay as they are (indexes, views and generated
-- columns over them keep working) and behave as strict => false. The forms
-- added here never match a call that a 1.0 form matches: the strict form
-- takes strict right after the case number, without a default, and the
-- form with a case name takes text where 1.0 takes int.
\echo Use "ALTER EXTENSION zarvo_ua UPDATE TO '1.1'" to load this file. \quit

-- What \df+ shows, for the functions of 1.0 and then with each new one.
COMMENT ON FUNCTION zarvo_name(text, int, text, text) IS
  'A full name "Surname First-name Patronymic" declined into case 1..7; sex ''m'', ''f'' or NULL (found from the name); rules ''norm'' or ''legacy''. A text that cannot be declined comes back as given.';
COMMENT ON FUNCTION zarvo_name_parts(text, text, text, int, text, text) IS
  'A full name from its parts (NULL: an empty part) declined into case 1..7; sex ''m'', ''f'' or NULL (found from the name); rules ''norm'' or ''legacy''. A text that cannot be declined comes back as given.';
COMMENT ON FUNCTION zarvo_title(text, int, text, text) IS
  'A job title, followed by its department (office) when given, declined into case 1..7; rules ''norm'' or ''legacy''. A text that cannot be declined comes back as given.';
COMMENT ON FUNCTION zarvo_office(text, int, text) IS
  'A department declined into case 1..7; rules ''norm'' or ''legacy''. A text that cannot be declined comes back as given.';
COMMENT ON FUNCTION zarvo_sex(text) IS
  'The sex that a patronymic, a full name or (norm) a first name shows: ''m'', ''f'', or NULL when it cannot be found.';
COMMENT ON FUNCTION zarvo_split(text) IS
  'A full name cut at its first two blanks into surname, first_name and patronymic (everything after the second blank).';

CREATE FUNCTION zarvo_name(full_name text, case_number int, strict boolean,
                           sex text DEFAULT NULL, rules text DEFAULT 'norm')
RETURNS text AS 'MODULE_PATHNAME', 'zarvo_name_sql'
LANGUAGE C IMMUTABLE PARALLEL SAFE COST 50;
COMMENT ON FUNCTION zarvo_name(text, int, boolean, text, text) IS
  'zarvo_name with strict: true raises an error for a text that cannot be declined, false gives it back as given.';

CREATE FUNCTION zarvo_name(full_name text, case_name text, sex text DEFAULT NULL,
                           rules text DEFAULT 'norm', strict boolean DEFAULT false)
RETURNS text AS 'MODULE_PATHNAME', 'zarvo_name_by_case_name_sql'
LANGUAGE C IMMUTABLE PARALLEL SAFE COST 50;
COMMENT ON FUNCTION zarvo_name(text, text, text, text, boolean) IS
  'zarvo_name with the case by name (''genitive'', ''gen'', ''родовий'') or number (''2''); strict => true raises an error for a text that cannot be declined.';

CREATE FUNCTION zarvo_name_parts(surname text, first_name text, patronymic text,
                                 case_number int, strict boolean, sex text DEFAULT NULL,
                                 rules text DEFAULT 'norm')
RETURNS text AS 'MODULE_PATHNAME', 'zarvo_name_parts_sql'
LANGUAGE C IMMUTABLE PARALLEL SAFE COST 50;
COMMENT ON FUNCTION zarvo_name_parts(text, text, text, int, boolean, text, text) IS
  'zarvo_name_parts with strict: true raises an error for a text that cannot be declined, false gives the parts back as given.';

CREATE FUNCTION zarvo_name_parts(surname text, first_name text, patronymic text,
                                 case_name text, sex text DEFAULT NULL,
                                 rules text DEFAULT 'norm', strict boolean DEFAULT false)
RETURNS text AS 'MODULE_PATHNAME', 'zarvo_name_parts_by_case_name_sql'
LANGUAGE C IMMUTABLE PARALLEL SAFE COST 50;
COMMENT ON FUNCTION zarvo_name_parts(text, text, text, text, text, text, boolean) IS
  'zarvo_name_parts with the case by name (''genitive'', ''gen'', ''родовий'') or number (''2''); strict => true raises an error for a text that cannot be declined.';

CREATE FUNCTION zarvo_title(title text, case_number int, strict boolean,
                            office text DEFAULT NULL, rules text DEFAULT 'norm')
RETURNS text AS 'MODULE_PATHNAME', 'zarvo_title_sql'
LANGUAGE C IMMUTABLE PARALLEL SAFE COST 50;
COMMENT ON FUNCTION zarvo_title(text, int, boolean, text, text) IS
  'zarvo_title with strict: true raises an error for a text that cannot be declined, false gives it back as given.';

CREATE FUNCTION zarvo_title(title text, case_name text, office text DEFAULT NULL,
                            rules text DEFAULT 'norm', strict boolean DEFAULT false)
RETURNS text AS 'MODULE_PATHNAME', 'zarvo_title_by_case_name_sql'
LANGUAGE C IMMUTABLE PARALLEL SAFE COST 50;
COMMENT ON FUNCTION zarvo_title(text, text, text, text, boolean) IS
  'zarvo_title with the case by name (''genitive'', ''gen'', ''родовий'') or number (''2''); strict => true raises an error for a text that cannot be declined.';

CREATE FUNCTION zarvo_office(office text, case_number int, strict boolean,
                             rules text DEFAULT 'norm')
RETURNS text AS 'MODULE_PATHNAME', 'zarvo_office_sql'
LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE COST 50;
COMMENT ON FUNCTION zarvo_office(text, int, boolean, text) IS
  'zarvo_office with strict: true raises an error for a text that cannot be declined, false gives it back as given.';

CREATE FUNCTION zarvo_office(office text, case_name text, rules text DEFAULT 'norm',
                             strict boolean DEFAULT false)
RETURNS text AS 'MODULE_PATHNAME', 'zarvo_office_by_case_name_sql'
LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE COST 50;
COMMENT ON FUNCTION zarvo_office(text, text, text, boolean) IS
  'zarvo_office with the case by name (''genitive'', ''gen'', ''родовий'') or number (''2''); strict => true raises an error for a text that cannot be declined.';
