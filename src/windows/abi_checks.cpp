// The binary layout that callers of zarvo_ua.dll build from its description,
// checked for each target: a change to the public header that would move a
// field breaks the build instead of the callers.
#include <cstddef>
#include <cstdint>

#include "zarvo_ua.h"

#if defined(_WIN64)
// x86-64: three 8-byte pointers, then the three int32 capacities; 4 bytes of
// tail padding round the record to 8.
static_assert(sizeof(void*) == 8);
static_assert(offsetof(FIOPartsRecord, cLastName) == 0);
static_assert(offsetof(FIOPartsRecord, cFirstName) == 8);
static_assert(offsetof(FIOPartsRecord, cMiddleName) == 16);
static_assert(offsetof(FIOPartsRecord, nLastName) == 24);
static_assert(offsetof(FIOPartsRecord, nFirstName) == 28);
static_assert(offsetof(FIOPartsRecord, nMiddleName) == 32);
static_assert(sizeof(FIOPartsRecord) == 40);
#else
// x86: six 32-bit fields.
static_assert(sizeof(void*) == 4);
static_assert(offsetof(FIOPartsRecord, cLastName) == 0);
static_assert(offsetof(FIOPartsRecord, cFirstName) == 4);
static_assert(offsetof(FIOPartsRecord, cMiddleName) == 8);
static_assert(offsetof(FIOPartsRecord, nLastName) == 12);
static_assert(offsetof(FIOPartsRecord, nFirstName) == 16);
static_assert(offsetof(FIOPartsRecord, nMiddleName) == 20);
static_assert(sizeof(FIOPartsRecord) == 24);
#endif
static_assert(sizeof(int32_t) == 4 && sizeof(ZarvoMessageProc) == sizeof(void*));
