/* A caller linked against an import library of zarvo_ua.dll rather than
 * loading it: built with clang for the MSVC ABI and linked by lld-link
 * against zarvo_ua.lib (no C runtime, hence no library calls here), and
 * with MinGW gcc against zarvo_ua.dll.a. Calls through the header's
 * declarations reach the undecorated exports. The exit code is 0, or the
 * number of the first check that failed. */
#include "zarvo_ua.h"

/* Windows-1251 bytes. */
#define IVANOVYCH "\xB2\xE2\xE0\xED\xEE\xE2\xE8\xF7"
#define KOVALENKO "\xCA\xEE\xE2\xE0\xEB\xE5\xED\xEA\xEE"
#define PETRO "\xCF\xE5\xF2\xF0\xEE"
#define PETRIVNA "\xCF\xE5\xF2\xF0\xB3\xE2\xED\xE0"
#define DATIVE "\xCA\xEE\xE2\xE0\xEB\xE5\xED\xEA\xF3 \xCF\xE5\xF2\xF0\xF3 \xB2\xE2\xE0\xED\xEE\xE2\xE8\xF7\xF3"
#define GENITIVE "\xCA\xEE\xE2\xE0\xEB\xE5\xED\xEA\xE0 \xCF\xE5\xF2\xF0\xE0 \xB2\xE2\xE0\xED\xEE\xE2\xE8\xF7\xE0"

static int same(const char* a, const char* b) {
  while (*a && *a == *b) ++a, ++b;
  return *a == *b;
}

static int length(const char* s) {
  int n = 0;
  while (s[n]) ++n;
  return n;
}

/* Every exported function, so that the link resolves each one. */
static void* volatile all_functions[] = {
    (void*)GetSex,          (void*)GetFIOParts,           (void*)SetStatusProc,
    (void*)SetMessageProc,  (void*)GetFIOZarvo,           (void*)GetFIOZarvoAS,
    (void*)GetFIOZarvoFS,   (void*)GetFIOZarvoFSAS,       (void*)GetIFZarvo,
    (void*)GetIFZarvoFS,    (void*)GetAppointmentZarvo,   (void*)GetOfficeZarvo,
    (void*)GetFullAppointmentZarvo, (void*)UpdateExceptions, (void*)GetExceptionsFileName,
    (void*)SetDictionary,           (void*)SetRules,              (void*)GetRules,
    (void*)zarvo_dictionary_open, (void*)zarvo_dictionary_close, (void*)zarvo_name,
    (void*)zarvo_name_parts, (void*)zarvo_title, (void*)zarvo_office, (void*)zarvo_split,
    (void*)zarvo_sex, (void*)zarvo_result_message, (void*)zarvo_version,
};

/* Room for the longest path of either system (no allocation without a C
 * runtime). */
static char file_name[32768];

static int run_checks(void) {
  char buf[128];
  int32_t len;
  for (unsigned i = 0; i < sizeof all_functions / sizeof all_functions[0]; ++i)
    if (!all_functions[i]) return 1;

  if (GetSex(IVANOVYCH) != ZARVO_GETSEX_MALE) return 2;
  if (GetSex(PETRIVNA) != ZARVO_GETSEX_FEMALE) return 3;
  if (GetSex(PETRO) != ZARVO_GETSEX_UNKNOWN) return 4;

  len = sizeof buf;
  if (GetFIOZarvo(KOVALENKO, PETRO, IVANOVYCH, 1, 3, buf, &len) != ZARVO_OK) return 5;
  if (!same(buf, DATIVE) || len != length(DATIVE)) return 6;

  len = sizeof buf;
  if (GetFIOZarvoFSAS(KOVALENKO " " PETRO " " IVANOVYCH, 2, buf, &len) != ZARVO_OK) return 7;
  if (!same(buf, GENITIVE)) return 8;

  /* Too small a buffer: -3 and the length needed. */
  len = 4;
  if (GetFIOZarvo(KOVALENKO, PETRO, IVANOVYCH, 1, 3, buf, &len) != ZARVO_E_BUFFER) return 9;
  if (len != length(DATIVE)) return 10;

  {
    char last[32], first[32], middle[32];
    FIOPartsRecord parts = {last, first, middle, sizeof last, sizeof first, sizeof middle};
    if (GetFIOParts(KOVALENKO " " PETRO " " IVANOVYCH, &parts) != ZARVO_OK) return 11;
    if (!same(last, KOVALENKO) || !same(first, PETRO) || !same(middle, IVANOVYCH)) return 12;
    if (parts.nLastName != 9 || parts.nFirstName != 5 || parts.nMiddleName != 8) return 13;
  }

  /* The file name beside the program is as long as the program's path: the
   * first call reports its length, the second fills room for any path. */
  len = 0;
  if (GetExceptionsFileName(file_name, &len) != ZARVO_E_BUFFER || len < 12) return 14;
  len = sizeof file_name;
  if (GetExceptionsFileName(file_name, &len) != ZARVO_OK) return 14;
  if (!same(file_name + len - 12, "zarvo_ua.dic")) return 15;

  /* The UTF-8 functions: "Коваленко Петро Іванович" to the dative. */
  len = sizeof buf;
  if (zarvo_name(0, "\xD0\x9A\xD0\xBE\xD0\xB2\xD0\xB0\xD0\xBB\xD0\xB5\xD0\xBD\xD0\xBA\xD0\xBE "
                 "\xD0\x9F\xD0\xB5\xD1\x82\xD1\x80\xD0\xBE "
                 "\xD0\x86\xD0\xB2\xD0\xB0\xD0\xBD\xD0\xBE\xD0\xB2\xD0\xB8\xD1\x87",
                 3, ZARVO_SEX_AUTO, ZARVO_RULES_LEGACY, buf, &len) != ZARVO_OK) return 16;
  if (!same(buf, "\xD0\x9A\xD0\xBE\xD0\xB2\xD0\xB0\xD0\xBB\xD0\xB5\xD0\xBD\xD0\xBA\xD1\x83 "
                 "\xD0\x9F\xD0\xB5\xD1\x82\xD1\x80\xD1\x83 "
                 "\xD0\x86\xD0\xB2\xD0\xB0\xD0\xBD\xD0\xBE\xD0\xB2\xD0\xB8\xD1\x87\xD1\x83")) return 17;
  if (zarvo_sex("\xD0\x9F\xD0\xB5\xD1\x82\xD1\x80\xD1\x96\xD0\xB2\xD0\xBD\xD0\xB0", ZARVO_RULES_NORM) != ZARVO_SEX_FEMALE)
    return 18;
  if (!zarvo_version()[0]) return 19;

  /* The rule set of the flat functions: legacy until changed. */
  if (GetRules() != ZARVO_RULES_LEGACY) return 20;
  if (SetRules(ZARVO_RULES_NORM) != ZARVO_RULES_LEGACY || GetRules() != ZARVO_RULES_NORM) return 21;
  if (SetRules(7) != ZARVO_SETRULES_REFUSED || SetRules(ZARVO_RULES_LEGACY) != ZARVO_RULES_NORM)
    return 22;
  return 0;
}

#if defined(ZARVO_NO_CRT)
int zarvo_entry(void) { return run_checks(); }
#else
int main(void) { return run_checks(); }
#endif
