/*
 * The declining UTF-8 functions of zarvo_ua.h with a stop check, for a
 * caller that compiles the UTF-8 layer in (the PostgreSQL extension); no
 * library exports them. During a long text the core calls stop(user) now and
 * then; once it returns true the core stops early, and the call's result and
 * code are to be discarded (the caller knows its check said stop). With stop
 * NULL each function is its zarvo_ua.h namesake.
 */
#ifndef ZARVO_UTF8_CHECKED_H_
#define ZARVO_UTF8_CHECKED_H_

#ifndef __cplusplus
#include <stdbool.h>
#endif

#include "zarvo_ua.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct zarvo_stop_check {
  bool (*stop)(void* user);
  void* user;
} zarvo_stop_check;

int32_t zarvo_name_checked(zarvo_stop_check check, const zarvo_dictionary* dictionary,
                           const char* full_name, int32_t case_number, int32_t sex, int32_t rules,
                           char* result, int32_t* length);
int32_t zarvo_name_ex_checked(zarvo_stop_check check, const zarvo_dictionary* dictionary,
                              const char* full_name, int32_t case_number, int32_t sex,
                              int32_t rules, int32_t flags, char* result, int32_t* length);
int32_t zarvo_name_parts_checked(zarvo_stop_check check, const zarvo_dictionary* dictionary,
                                 const char* surname, const char* first_name,
                                 const char* patronymic, int32_t case_number, int32_t sex,
                                 int32_t rules, char* result, int32_t* length);
int32_t zarvo_title_checked(zarvo_stop_check check, const zarvo_dictionary* dictionary,
                            const char* title, const char* office, int32_t case_number,
                            int32_t rules, char* result, int32_t* length);
int32_t zarvo_office_checked(zarvo_stop_check check, const zarvo_dictionary* dictionary,
                             const char* office, int32_t case_number, int32_t rules, char* result,
                             int32_t* length);
int32_t zarvo_nominative_checked(zarvo_stop_check check, const zarvo_dictionary* dictionary,
                                 const char* text, int32_t from_case, int32_t sex, int32_t rules,
                                 int32_t flags, char* result, int32_t* length);

#ifdef __cplusplus
}
#endif

#endif /* ZARVO_UTF8_CHECKED_H_ */
