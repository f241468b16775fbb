/*
 * zarvo_ua: declension of Ukrainian personal names, job titles and
 * department names into the seven grammatical cases.
 *
 * Two interfaces:
 *   the flat functions (GetSex ... GetRules): NUL-terminated Windows-1251
 *     texts, with the process-wide dictionary file and rule set;
 *   the UTF-8 functions (zarvo_*): NUL-terminated UTF-8 texts, with the
 *     rule set and the sex named in every call and nothing process-wide.
 * A NULL text counts as the empty text.
 *
 * Buffer protocol. A function with a result buffer takes its capacity in
 * *nLen (terminating NUL included), writes nothing beyond it, and sets *nLen
 * to the length of the text it produced (NUL not counted) also when that
 * text does not fit, so that a second call with *nLen + 1 bytes succeeds.
 * An echo (ZARVO_ECHO_CASE, ZARVO_ECHO_SEX) is the input placed in the
 * buffer instead of a result; it keeps its code when it does not fit.
 * ZARVO_E_FAILED leaves nothing useful in the buffer and in *nLen. Each
 * function states where it departs from this.
 *
 * Case numbers (nZarvo, case_number): 1 nominative, 2 genitive, 3 dative,
 * 4 accusative, 5 instrumental, 6 locative, 7 vocative.
 *
 * Every value that a function returns is named below. The numbers are part
 * of the binary interface and never change.
 *
 * zarvo_ua.dll, 32-bit or 64-bit, exports the functions under undecorated
 * names with fixed ordinals. The 32-bit DLL uses the stdcall convention;
 * elsewhere they use the platform's C convention (libzarvo_ua.so on Linux).
 */
#ifndef ZARVO_UA_H_
#define ZARVO_UA_H_

#include <stdint.h>

#if defined(_WIN32)
#define ZARVO_CALL __stdcall
#else
#define ZARVO_CALL
#endif

#if defined(ZARVO_BUILDING_LIBRARY)
#if defined(_WIN32)
#define ZARVO_API
#else
#define ZARVO_API __attribute__((visibility("default")))
#endif
#else
#define ZARVO_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* ---- Named values ---- */

/* Result codes of the functions with a result buffer. */
#define ZARVO_OK 0                     /* done, the text is in the buffer */
#define ZARVO_ECHO_CASE (-1)           /* case number outside 1..7; the buffer holds the echo */
#define ZARVO_ECHO_SEX (-2)            /* sex not found; the buffer holds the echo */
#define ZARVO_E_BUFFER (-3)            /* buffer too small (GetFIOParts: the surname's), or a
                                          NULL buffer, length or record: nothing written then */
#define ZARVO_E_FIRST_NAME_BUFFER (-4) /* GetFIOParts, zarvo_split: first name's buffer */
#define ZARVO_E_PATRONYMIC_BUFFER (-5) /* GetFIOParts, zarvo_split: patronymic's buffer */
#define ZARVO_E_FAILED (-6)            /* not completed (memory exhausted) */
#define ZARVO_E_ENCODING (-7)          /* UTF-8 functions: not UTF-8, or no Windows-1251 form */
#define ZARVO_E_ARGUMENT (-8)          /* UTF-8 functions: unknown rule set, sex or flag value */
#define ZARVO_NOT_CYRILLIC (-9)        /* zarvo_name, zarvo_name_parts under norm: a word has no
                                          Cyrillic letter; the buffer holds the name with that
                                          word as written (the echo when the sex is not found) */
#define ZARVO_E_TOO_LONG (-10)         /* UTF-8 functions: a text is longer than
                                          ZARVO_MAX_TEXT_BYTES; nothing written */
#define ZARVO_AMBIGUOUS (-11)          /* zarvo_nominative: another nominative declines into the
                                          text as well; the buffer holds the likeliest (with
                                          ZARVO_NOMINATIVE_ALTERNATIVE: "likeliest|other") */
#define ZARVO_NO_NOMINATIVE (-12)      /* zarvo_nominative: no nominative declines into the text
                                          (in the case and sex given); the buffer holds the echo */

/* The longest text, in UTF-8 bytes, that a UTF-8 function takes as one of
 * its texts (1 MiB, far above any name, title or department). */
#define ZARVO_MAX_TEXT_BYTES 1048576

/* Rule sets: the rules of the first releases, and the 2019 orthography. */
#define ZARVO_RULES_LEGACY 0
#define ZARVO_RULES_NORM 1
#define ZARVO_SETRULES_REFUSED (-1)    /* SetRules: no such rule set, nothing changed */

/* Sex arguments and results of the UTF-8 functions. */
#define ZARVO_SEX_AUTO 0               /* argument: find it from the name; result: not found */
#define ZARVO_SEX_MALE 1
#define ZARVO_SEX_FEMALE 2

/* Flags of zarvo_name_ex. */
#define ZARVO_FLAG_VARIANTS 1          /* every accepted form, separated by '|' */

/* The size of zarvo_split_order's order buffer: three letters and a NUL. */
#define ZARVO_ORDER_SIZE 4

/* Flags of zarvo_nominative: what the text is (none: a full name), and
 * whether an ambiguous result names the other nominative too. */
#define ZARVO_NOMINATIVE_TITLE 1       /* a job title, with the department it names */
#define ZARVO_NOMINATIVE_OFFICE 2      /* a department alone */
#define ZARVO_NOMINATIVE_ALTERNATIVE 4 /* ZARVO_AMBIGUOUS gives "likeliest|other" */

/* Results of GetSex (numbers of their own, unlike ZARVO_SEX_*). */
#define ZARVO_GETSEX_MALE 1
#define ZARVO_GETSEX_FEMALE 0
#define ZARVO_GETSEX_UNKNOWN (-1)      /* not found */

/* Results of UpdateExceptions and SetDictionary. */
#define ZARVO_DICTIONARY_LOADED 1      /* the file was read, or was missing and has been created */
#define ZARVO_DICTIONARY_NOT_LOADED 0  /* it could not be read or created */

/* ---- Name parts and sex ---- */

/* The record of GetFIOParts, laid out by the caller. The pointers have the
 * natural width of the target:
 *   32-bit zarvo_ua.dll (x86): six 32-bit fields, the three buffer pointers
 *     at offsets 0, 4, 8 and the three int32 capacities at 12, 16, 20
 *     (24 bytes);
 *   64-bit zarvo_ua.dll (x64) and other 64-bit platforms: three 8-byte
 *     pointers at offsets 0, 8, 16, then the three int32 capacities at 24,
 *     28, 32 (36 bytes used, 40 with the tail padding of the C struct).
 * A caller that declares the record itself (another language, a 32-bit
 * declaration reused in a 64-bit process) must follow the layout of the DLL
 * that its process loads. */
typedef struct FIOPartsRecord {
  char* cLastName;
  char* cFirstName;
  char* cMiddleName;
  int32_t nLastName;   /* in: capacity, NUL included; out: length */
  int32_t nFirstName;
  int32_t nMiddleName;
} FIOPartsRecord;

/* The sex that the last four characters of cMiddleName, a patronymic or a
 * full name ending with one, show: a man's "-ич", "-іч", "огли", a woman's
 * "-вна", "кизи". Reads the patronymic alone under either rule set.
 * Returns: ZARVO_GETSEX_MALE, ZARVO_GETSEX_FEMALE or ZARVO_GETSEX_UNKNOWN. */
ZARVO_API int32_t ZARVO_CALL GetSex(const char* cMiddleName);

/* Cuts cFIO at its first two blanks into the three buffers of *pParts;
 * everything after the second blank is the patronymic. Each length field
 * receives its part's length, also when that part does not fit; the parts
 * that fit are written. A NULL buffer with room enough receives nothing.
 * Returns: ZARVO_OK; for a part that does not fit ZARVO_E_FIRST_NAME_BUFFER,
 * ZARVO_E_BUFFER (surname) or ZARVO_E_PATRONYMIC_BUFFER, of several the
 * code of the last in this order; ZARVO_E_BUFFER for a NULL pParts;
 * ZARVO_E_FAILED. */
ZARVO_API int32_t ZARVO_CALL GetFIOParts(const char* cFIO, FIOPartsRecord* pParts);

/* Stores a status callback for compatibility: the library never calls it.
 * Returns: nothing. */
ZARVO_API void ZARVO_CALL SetStatusProc(void* pProc);

typedef void(ZARVO_CALL* ZarvoMessageProc)(const char* message);

/* The callback that receives the declension's messages as Windows-1251
 * text valid during the call, on the thread of the request: a word whose
 * declension group or type cannot be found ("!..."), and, from the
 * automation object's full-name methods only (the flat functions never
 * check the sex), a sex that the patronymic contradicts or cannot tell.
 * NULL: no messages.
 * Returns: nothing. */
ZARVO_API void ZARVO_CALL SetMessageProc(ZarvoMessageProc pProc);

/* ---- Full names ----
 * bMale: only its low byte counts; non-zero is male. An nZarvo outside 1..7
 * gives ZARVO_ECHO_CASE with the input, parts joined by blanks, as the
 * echo. Parts that decline to nothing are left out of the result. */

/* Surname, first name, patronymic, declined and joined in this order.
 * Returns: ZARVO_OK, ZARVO_ECHO_CASE, ZARVO_E_BUFFER or ZARVO_E_FAILED. */
ZARVO_API int32_t ZARVO_CALL GetFIOZarvo(const char* cLastName, const char* cFirstName,
                                         const char* cMiddleName, int32_t bMale, int32_t nZarvo,
                                         char* cResult, int32_t* nLen);

/* GetFIOZarvo with the sex found from cMiddleName (norm: from the first
 * name when the patronymic tells none); the three parts are the echo when
 * it cannot be found, which is checked before the case number.
 * Returns: ZARVO_OK, ZARVO_ECHO_SEX, ZARVO_ECHO_CASE, ZARVO_E_BUFFER or
 * ZARVO_E_FAILED. */
ZARVO_API int32_t ZARVO_CALL GetFIOZarvoAS(const char* cLastName, const char* cFirstName,
                                           const char* cMiddleName, int32_t nZarvo, char* cResult,
                                           int32_t* nLen);

/* A full name in one text, "Surname First-name Patronymic"; the echo is the
 * text as given.
 * Returns: ZARVO_OK, ZARVO_ECHO_CASE, ZARVO_E_BUFFER or ZARVO_E_FAILED. */
ZARVO_API int32_t ZARVO_CALL GetFIOZarvoFS(const char* cFIO, int32_t bMale, int32_t nZarvo,
                                           char* cResult, int32_t* nLen);

/* GetFIOZarvoFS with the sex found from the last four characters of cFIO.
 * Unlike every other function, when the sex cannot be found the echo is
 * cut to the capacity (NUL-terminated when the capacity is at least 1) and
 * *nLen is left as given, so the length needed is not reported.
 * Returns: ZARVO_OK, ZARVO_ECHO_SEX, ZARVO_ECHO_CASE, ZARVO_E_BUFFER or
 * ZARVO_E_FAILED. */
ZARVO_API int32_t ZARVO_CALL GetFIOZarvoFSAS(const char* cFIO, int32_t nZarvo, char* cResult,
                                             int32_t* nLen);

/* First name and surname: note the order of the arguments, first name
 * first. The result puts the surname first, as GetFIOZarvo does with an
 * empty patronymic.
 * Returns: ZARVO_OK, ZARVO_ECHO_CASE, ZARVO_E_BUFFER or ZARVO_E_FAILED. */
ZARVO_API int32_t ZARVO_CALL GetIFZarvo(const char* cFirstName, const char* cLastName,
                                        int32_t bMale, int32_t nZarvo, char* cResult,
                                        int32_t* nLen);

/* One text "First-name Surname": the result keeps that order, first name
 * first, and a third word is dropped (from the result and from the echo).
 * The automation object's GetIFZarvoFS differs: it keeps the third word as
 * the patronymic and puts the surname first. Both have always done so.
 * Returns: ZARVO_OK, ZARVO_ECHO_CASE, ZARVO_E_BUFFER or ZARVO_E_FAILED. */
ZARVO_API int32_t ZARVO_CALL GetIFZarvoFS(const char* cIF, int32_t bMale, int32_t nZarvo,
                                          char* cResult, int32_t* nLen);

/* ---- Job titles and departments ----
 * A job title comes back in lower case. The echo is the job title, a blank
 * and the department, the blank also when one of them is empty. */

/* A job title and its department: the department follows the title in the
 * genitive or the instrumental, without the words the title repeats.
 * Returns: ZARVO_OK, ZARVO_ECHO_CASE, ZARVO_E_BUFFER or ZARVO_E_FAILED. */
ZARVO_API int32_t ZARVO_CALL GetFullAppointmentZarvo(const char* cAppointment, const char* cOffice,
                                                     int32_t nZarvo, char* cResult,
                                                     int32_t* nLen);

/* GetFullAppointmentZarvo with an empty department: a job title alone.
 * Returns: ZARVO_OK, ZARVO_ECHO_CASE, ZARVO_E_BUFFER or ZARVO_E_FAILED. */
ZARVO_API int32_t ZARVO_CALL GetAppointmentZarvo(const char* cAppointment, int32_t nZarvo,
                                                 char* cResult, int32_t* nLen);

/* GetFullAppointmentZarvo with an empty job title: a department alone,
 * declined into nZarvo itself.
 * Returns: ZARVO_OK, ZARVO_ECHO_CASE, ZARVO_E_BUFFER or ZARVO_E_FAILED. */
ZARVO_API int32_t ZARVO_CALL GetOfficeZarvo(const char* cOffice, int32_t nZarvo, char* cResult,
                                            int32_t* nLen);

/* ---- Exception dictionary and rule set ----
 * The dictionary file is zarvo_ua.dic next to the host program's
 * executable until SetDictionary names another (a Windows-1251 path). A
 * host folder whose name Windows-1251 cannot write is used by its wide path
 * (GetExceptionsFileName shows such letters as "?"). libzarvo_ua.so never
 * creates that start-up file: while it is missing the built-in dictionary
 * is in force and UpdateExceptions returns ZARVO_DICTIONARY_NOT_LOADED
 * there. Calls running during a reload keep the dictionary they began with;
 * the replaced one is freed by the reloading call (or the next reload),
 * never by a declension call. */

/* Reads the dictionary file again. A missing file is created from the
 * built-in text (not the start-up file of libzarvo_ua.so, see above): written
 * to a temporary file beside it and moved into place without replacing
 * anything, so that other programs see no file or the whole one, and a file
 * that another program creates meanwhile is read, never overwritten. A file
 * cut off by others loads as far as it goes. What is not a regular file (a
 * FIFO, a device) and a file over 256 MB are not read; why goes to the
 * message callback, as for any file that cannot be read (at start-up, when
 * no callback can be registered yet, to the first one registered, and the
 * built-in dictionary is in force).
 * Returns: ZARVO_DICTIONARY_LOADED when the file was read (or was missing
 * and has been created); ZARVO_DICTIONARY_NOT_LOADED when it could not be
 * read (the dictionary in force stays) or not created (the built-in
 * dictionary is in force). */
ZARVO_API int32_t ZARVO_CALL UpdateExceptions(void);

/* The dictionary file name, by the buffer protocol.
 * Returns: ZARVO_OK, ZARVO_E_BUFFER or ZARVO_E_FAILED. */
ZARVO_API int32_t ZARVO_CALL GetExceptionsFileName(char* cResult, int32_t* nLen);

/* Names the dictionary file and reads it as UpdateExceptions does; the name
 * stays also when the file cannot be read. NULL is the empty name.
 * Returns: as UpdateExceptions. A bad path (no file there, and none can be
 * created) gives ZARVO_DICTIONARY_NOT_LOADED and puts the built-in
 * dictionary in force. */
ZARVO_API int32_t ZARVO_CALL SetDictionary(const char* cFileName);

/* Sets the rule set of the flat functions and the automation object,
 * process-wide: ZARVO_RULES_LEGACY (the default) or ZARVO_RULES_NORM. A
 * request declines by the rule set in force when it begins, also while
 * another thread switches it. Until SetRules is called, every load of the
 * dictionary file sets the rule set: norm when the file has a section
 * "[Правопис]" with the entry "2019", legacy otherwise; after it, the file
 * no longer does.
 * Returns: the previous rule set (ZARVO_RULES_LEGACY or ZARVO_RULES_NORM);
 * ZARVO_SETRULES_REFUSED for any other nRules, which changes nothing. */
ZARVO_API int32_t ZARVO_CALL SetRules(int32_t nRules);

/* The rule set in force for the flat functions and the automation object.
 * Returns: ZARVO_RULES_LEGACY or ZARVO_RULES_NORM. */
ZARVO_API int32_t ZARVO_CALL GetRules(void);

/* ---- UTF-8 interface ------------------------------------------------------
 * Texts are NUL-terminated UTF-8; results use the buffer protocol, lengths
 * in bytes. Every call names its rule set (ZARVO_RULES_*) and, for names,
 * its sex (ZARVO_SEX_*); nothing is process-wide, no message callback is
 * called, and any thread may call at any time. A NULL dictionary means the
 * built-in one.
 *
 * ZARVO_E_ENCODING (a text is not UTF-8 or holds a character that
 * Windows-1251 lacks), ZARVO_E_ARGUMENT (unknown rule set or sex value) and
 * ZARVO_E_TOO_LONG (a text longer than ZARVO_MAX_TEXT_BYTES bytes, checked
 * before anything else is read) write nothing. The flat functions have no
 * such limit. Echoes are the caller's texts as given, the non-empty ones
 * joined by single blanks. With ZARVO_SEX_AUTO a sex that cannot be found
 * is ZARVO_ECHO_SEX, which comes before ZARVO_ECHO_CASE.
 * Apostrophes: ' and ’ (U+2019) pass as they are; ʼ (U+02BC) is declined as
 * an apostrophe and comes back as ʼ. */
typedef struct zarvo_dictionary zarvo_dictionary;

/* Reads a dictionary file (UTF-8 path); never creates or writes one. The
 * handle may be shared by threads.
 * Returns: the handle, or NULL when the file cannot be read, is not a
 * regular file or is over 256 MB. */
ZARVO_API zarvo_dictionary* ZARVO_CALL zarvo_dictionary_open(const char* path);

/* Frees a handle of zarvo_dictionary_open once no call uses it; NULL is
 * allowed and does nothing.
 * Returns: nothing. */
ZARVO_API void ZARVO_CALL zarvo_dictionary_close(zarvo_dictionary* dictionary);

/* A full name "Surname First-name Patronymic" in one text; with
 * ZARVO_SEX_AUTO the sex is found from the patronymic (norm: else from the
 * first name). Under norm a word without a Cyrillic letter is left as
 * written and a part in capitals stays in capitals.
 * Returns: ZARVO_OK, ZARVO_NOT_CYRILLIC (norm: the result holds a word left
 * as written), ZARVO_ECHO_SEX, ZARVO_ECHO_CASE, ZARVO_E_BUFFER,
 * ZARVO_E_ENCODING, ZARVO_E_ARGUMENT, ZARVO_E_TOO_LONG or ZARVO_E_FAILED. */
ZARVO_API int32_t ZARVO_CALL zarvo_name(const zarvo_dictionary* dictionary, const char* full_name,
                                        int32_t case_number, int32_t sex, int32_t rules,
                                        char* result, int32_t* length);

/* zarvo_name from the parts; empty parts are left out of the result.
 * Returns: as zarvo_name. */
ZARVO_API int32_t ZARVO_CALL zarvo_name_parts(const zarvo_dictionary* dictionary,
                                              const char* surname, const char* first_name,
                                              const char* patronymic, int32_t case_number,
                                              int32_t sex, int32_t rules, char* result,
                                              int32_t* length);

/* A job title, followed by its department when office is not NULL or
 * empty, as GetFullAppointmentZarvo declines them.
 * Returns: ZARVO_OK, ZARVO_ECHO_CASE, ZARVO_E_BUFFER, ZARVO_E_ENCODING,
 * ZARVO_E_ARGUMENT, ZARVO_E_TOO_LONG or ZARVO_E_FAILED. */
ZARVO_API int32_t ZARVO_CALL zarvo_title(const zarvo_dictionary* dictionary, const char* title,
                                         const char* office, int32_t case_number, int32_t rules,
                                         char* result, int32_t* length);

/* A department alone, declined into case_number itself, as GetOfficeZarvo
 * declines it; the echo is the department.
 * Returns: as zarvo_title. */
ZARVO_API int32_t ZARVO_CALL zarvo_office(const zarvo_dictionary* dictionary, const char* office,
                                          int32_t case_number, int32_t rules, char* result,
                                          int32_t* length);

/* Splits a full name at its first two blanks, as GetFIOParts does: the
 * three lengths are capacities in and lengths out. A NULL buffer only
 * learns its length.
 * Returns: ZARVO_OK; for a part that does not fit ZARVO_E_FIRST_NAME_BUFFER,
 * ZARVO_E_BUFFER (surname) or ZARVO_E_PATRONYMIC_BUFFER, of several the
 * code of the last in this order; ZARVO_E_BUFFER for a NULL length;
 * ZARVO_E_ENCODING; ZARVO_E_TOO_LONG; ZARVO_E_FAILED. */
ZARVO_API int32_t ZARVO_CALL zarvo_split(const char* full_name, char* surname,
                                         int32_t* surname_length, char* first_name,
                                         int32_t* first_name_length, char* patronymic,
                                         int32_t* patronymic_length);

/* zarvo_name with flags: 0, or ZARVO_FLAG_VARIANTS. Under norm the words of
 * a name may come in any order («Тарас Григорович Шевченко», «Тарас
 * Шевченко») and with initials («Павлова О. Є.», kept as written), as
 * zarvo_split_order reads them, and the result keeps the caller's order;
 * so does zarvo_name. With ZARVO_FLAG_VARIANTS the result holds every
 * accepted form of the name, separated by '|': first the one zarvo_name
 * gives, then, where the orthography accepts a second ending (the dative
 * and locative of men's names and surnames, Петру|Петрові; the vocative of
 * women's names in -ля, -ся, Оле|Олю), the name with each such word in it
 * («Коваленку Петру|Коваленкові Петрові»). A name with one form gets one;
 * legacy always gives one. A full_name that holds '|' is refused with
 * ZARVO_E_ARGUMENT when variants are asked for.
 * Returns: as zarvo_name; ZARVO_E_ARGUMENT also for an unknown flag. */
ZARVO_API int32_t ZARVO_CALL zarvo_name_ex(const zarvo_dictionary* dictionary,
                                           const char* full_name, int32_t case_number,
                                           int32_t sex, int32_t rules, int32_t flags,
                                           char* result, int32_t* length);

/* Splits a full name under a rule set and tells the order of its parts.
 * Norm: a patronymic is found by its suffix, a first name by the given-name
 * lists, a word in capitals among words that are not is the surname, and
 * initials «О.», «О.Є.» stand for the first name and the patronymic; the
 * surname is what remains, and where two readings are equally possible
 * («Олег Степан») the surname comes first. Legacy: as zarvo_split. The
 * parts are placed as zarvo_split places them (a word of two initials gives
 * «О.» and «Є.»). order, unless NULL, receives ZARVO_ORDER_SIZE bytes at
 * most: a letter a part in the caller's order, NUL-terminated: S surname,
 * F first name, P patronymic, f and p their initials ("SFP", "FPS", "FS",
 * "SF", "FP", "Sfp", "fpS", "" for an empty name).
 * Returns: as zarvo_split; ZARVO_E_ARGUMENT for an unknown rule set. */
ZARVO_API int32_t ZARVO_CALL zarvo_split_order(const zarvo_dictionary* dictionary,
                                               const char* full_name, int32_t rules,
                                               char* surname, int32_t* surname_length,
                                               char* first_name, int32_t* first_name_length,
                                               char* patronymic, int32_t* patronymic_length,
                                               char* order);

/* The sex of a patronymic, a full name, a first name with its patronymic,
 * or (norm) a first name; under norm also of a name in another order or
 * with initials, and, when neither a patronymic nor a first name tells it,
 * from the form of the surname (Павлова, Ковальська: female; Павлов: male;
 * Шевченко, Шевчук: not found).
 * Returns: ZARVO_SEX_MALE, ZARVO_SEX_FEMALE, ZARVO_SEX_AUTO (not found),
 * ZARVO_E_ENCODING, ZARVO_E_ARGUMENT, ZARVO_E_TOO_LONG or ZARVO_E_FAILED. */
ZARVO_API int32_t ZARVO_CALL zarvo_sex(const char* text, int32_t rules);

/* The nominative of a full name (surname first, or under norm in the other
 * orders zarvo_name reads: «Тарасу Шевченку», «Павловій О. Є.»), job title
 * or department (flags ZARVO_NOMINATIVE_TITLE, _OFFICE) given in any case:
 * «Шевченка Тараса Григоровича» gives «Шевченко Тарас Григорович»,
 * «директорові департаменту» «директор департаменту». from_case is the case
 * the text is in, 1..7, or 0 to find it; sex is ZARVO_SEX_* (ZARVO_SEX_AUTO:
 * found; titles ignore it). The result is a nominative whose declension
 * into that case (and sex) gives the text back, the likeliest when several
 * do: given names of the sex, the suffixes of patronymics and surnames and
 * the words of the lexicon decide; a job title keeps the words after its
 * head (the department in the genitive) as written. When another, different
 * nominative is as likely (Павлову: Павлов or Павлова), the code is
 * ZARVO_AMBIGUOUS and, with ZARVO_NOMINATIVE_ALTERNATIVE, the result is
 * both, the likeliest first, joined by "|".
 * Returns: ZARVO_OK, ZARVO_AMBIGUOUS, ZARVO_NOT_CYRILLIC (norm, not
 * ambiguous: a word left as written), ZARVO_NO_NOMINATIVE (echo),
 * ZARVO_ECHO_CASE (from_case outside 0..7; echo), ZARVO_E_BUFFER,
 * ZARVO_E_ENCODING, ZARVO_E_ARGUMENT (also unknown flags, or both kinds),
 * ZARVO_E_TOO_LONG (here a text over 4096 bytes) or ZARVO_E_FAILED. */
ZARVO_API int32_t ZARVO_CALL zarvo_nominative(const zarvo_dictionary* dictionary,
                                              const char* text, int32_t from_case, int32_t sex,
                                              int32_t rules, int32_t flags, char* result,
                                              int32_t* length);

/* A UTF-8 English sentence for a result code.
 * Returns: a static text, never NULL; never free it. */
ZARVO_API const char* ZARVO_CALL zarvo_result_message(int32_t code);

/* The library version.
 * Returns: a static text "MAJOR.MINOR.PATCH". */
ZARVO_API const char* ZARVO_CALL zarvo_version(void);

#ifdef __cplusplus
}
#endif

#endif /* ZARVO_UA_H_ */
