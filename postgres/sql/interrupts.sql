-- A call on the largest texts allowed (a job title and a department of a
-- megabyte each, the slowest kind) stops on a pending interrupt instead of
-- finishing first: a statement timeout or a cancel ends the statement with
-- its usual error, and the session declines as before afterwards.
CREATE TEMP TABLE longest AS
SELECT repeat('ab', 524288) AS title, repeat('cd', 524288) AS office,
       repeat('відділ ', 80659) AS words;
SELECT octet_length(title), octet_length(office), octet_length(words) FROM longest;
SET statement_timeout = '50ms';
SELECT length(zarvo_title(title, 2, office, 'legacy')) FROM longest;
SELECT length(zarvo_title(title, 2, office)) FROM longest;
RESET statement_timeout;
-- The cancel is pending when the call starts.
SELECT pg_cancel_backend(pg_backend_pid()), length(zarvo_title(title, 2, office)) FROM longest;
SELECT zarvo_title('головний спеціаліст', 2, 'відділ кадрів');
-- Without an interrupt the same call gives its whole result.
SELECT length(zarvo_title(title, 2, office, 'legacy')), length(zarvo_title(words, 2, words, 'legacy'))
FROM longest;
