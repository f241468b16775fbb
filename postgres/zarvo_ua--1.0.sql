-- zarvo_ua: declension of Ukrainian personal names, job titles and
-- department names. Cases are 1..7 (nominative, genitive, dative,
-- accusative, instrumental, locative, vocative); rules are 'norm' (the 2019
-- orthography) or 'legacy'; sex is 'm', 'f' or NULL (found from the name).
\echo Use "CREATE EXTENSION zarvo_ua" to load this file. \quit

-- The functions with an optional NULL argument (sex, office) cannot be
-- STRICT, or the default call would give NULL: they return NULL themselves
-- when a required argument is NULL.
CREATE FUNCTION zarvo_name(full_name text, case_number int, sex text DEFAULT NULL,
                           rules text DEFAULT 'norm')
RETURNS text AS 'MODULE_PATHNAME', 'zarvo_name_sql'
LANGUAGE C IMMUTABLE PARALLEL SAFE COST 50;

-- A NULL part is an empty part; all three NULL give NULL.
CREATE FUNCTION zarvo_name_parts(surname text, first_name text, patronymic text,
                                 case_number int, sex text DEFAULT NULL,
                                 rules text DEFAULT 'norm')
RETURNS text AS 'MODULE_PATHNAME', 'zarvo_name_parts_sql'
LANGUAGE C IMMUTABLE PARALLEL SAFE COST 50;

CREATE FUNCTION zarvo_title(title text, case_number int, office text DEFAULT NULL,
                            rules text DEFAULT 'norm')
RETURNS text AS 'MODULE_PATHNAME', 'zarvo_title_sql'
LANGUAGE C IMMUTABLE PARALLEL SAFE COST 50;

CREATE FUNCTION zarvo_office(office text, case_number int, rules text DEFAULT 'norm')
RETURNS text AS 'MODULE_PATHNAME', 'zarvo_office_sql'
LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE COST 50;

-- 'm', 'f' or NULL (not found), by the norm rules.
CREATE FUNCTION zarvo_sex(text) RETURNS text
AS 'MODULE_PATHNAME', 'zarvo_sex_sql'
LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE COST 10;

CREATE FUNCTION zarvo_split(full_name text, OUT surname text, OUT first_name text,
                            OUT patronymic text)
AS 'MODULE_PATHNAME', 'zarvo_split_sql'
LANGUAGE C IMMUTABLE STRICT PARALLEL SAFE COST 10;
