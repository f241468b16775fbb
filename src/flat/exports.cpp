// The flat functions of zarvo_ua.h (all but the UTF-8 ones): each converts
// its arguments, calls one core operation and places the result by the
// buffer-and-length protocol.
#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

#include "boundary/c_call.h"
#include "core/appointment.h"
#include "core/full_name.h"
#include "core/join.h"
#include "core/name_order.h"
#include "core/name_parts.h"
#include "core/string_api.h"
#include "flat/library.h"
#include "zarvo_ua.h"

namespace {

// The edge every C function shares: Guarded, Arg, DeclineCall, PlaceText, ...
using namespace zarvo::boundary;
using zarvo::library::Request;

// Takes the caller's Request instead of making one, so that a sex looked up beforehand and the
// declension come from the same dictionary and rule set. An unknown case number is no failure: the
// parts come back undeclined, joined surname first, with ZARVO_ECHO_CASE.
int32_t FullNameParts(const Request& request, std::string_view last, std::string_view first,
                      std::string_view middle, zarvo::Sex sex, int32_t case_number, char* result,
                      int32_t* length) {
  // Tested first, so that CaseByte below gets only numbers that IsCaseNumber accepts.
  if (!IsCaseNumber(case_number)) {
    return PlaceText(zarvo::JoinAll({last, first, middle}), ZARVO_ECHO_CASE, result, length);
  }
  // Declension fills this local, and result is written only by PlaceText afterwards, so nothing
  // here overwrites the arguments while they are being read, even if they lie in the result
  // buffer.
  zarvo::DeclinedText declined;
  zarvo::DeclineFullNamePartsInto(request.context(), last, first, middle, sex,
                                  CaseByte(case_number), false, declined);
  return PlaceText(declined, ZARVO_OK, result, length);
}

int32_t FullName(const Request& request, std::string_view fio, zarvo::Sex sex, int32_t case_number,
                 char* result, int32_t* length) {
  // The echo is the text exactly as given, whereas FullNameParts has to join its parts for it.
  if (!IsCaseNumber(case_number)) return PlaceText(fio, ZARVO_ECHO_CASE, result, length);
  zarvo::DeclinedText declined;
  zarvo::DeclineFullNameInto(request.context(), fio, sex, CaseByte(case_number), false, declined);
  return PlaceText(declined, ZARVO_OK, result, length);
}

// Serves a title, an office or both: the exports for one of them pass an empty view for the other.
int32_t Appointment(std::string_view appointment, std::string_view office, int32_t case_number,
                    char* result, int32_t* length) {
  if (!IsCaseNumber(case_number)) {
    return PlaceText(zarvo::JoinAll({appointment, office}), ZARVO_ECHO_CASE, result, length);
  }
  // Made only after the case number is accepted, so an echo takes no dictionary slot.
  const Request request;
  zarvo::DeclinedText declined;
  zarvo::DeclineAppointmentAndOfficeInto(request.context(), appointment, office,
                                         CaseByte(case_number), declined);
  return PlaceText(declined, ZARVO_OK, result, length);
}

// GetFIOZarvoFSAS's echo when the sex is not found: cut to the capacity,
// *nLen left as it was given.
void PlaceCutEcho(std::string_view text, char* result, int32_t capacity) {
  // Without this test a capacity of 0 would wrap round in the subtraction below to the largest
  // size, and the whole text would be copied.
  if (capacity < 1) return;
  // One byte is kept for the terminator: with capacity 5, a text of 8 gives n = 4 and the zero
  // goes to result[4]; a text of 3 is copied whole.
  const std::size_t n = std::min<std::size_t>(text.size(), static_cast<std::size_t>(capacity) - 1);
  // memmove, because the caller may pass one buffer as both the name and the result.
  std::memmove(result, text.data(), n);
  result[n] = '\0';
}

}  // namespace

extern "C" {

ZARVO_API int32_t ZARVO_CALL GetSex(const char* cMiddleName) {
  // Works from the patronymic alone, so no Request is made and neither the dictionary nor the rule
  // set plays a part.
  return Guarded(ZARVO_GETSEX_UNKNOWN,
                 [&] { return GetSexCode(zarvo::SexFromPatronymic(Arg(cMiddleName))); });
}

ZARVO_API int32_t ZARVO_CALL GetFIOParts(const char* cFIO, FIOPartsRecord* pParts) {
  return Guarded(ZARVO_E_FAILED, [&]() -> int32_t {
    // Must come before the buffer and length pairs below, which read the record's fields.
    if (pParts == nullptr) return ZARVO_E_BUFFER;
    // Copies: a part's buffer may be the caller's text itself.
    const zarvo::NameParts parts = zarvo::SplitFullName(Arg(cFIO));
    return PlaceNameParts(
        parts, {pParts->cLastName, &pParts->nLastName}, {pParts->cFirstName, &pParts->nFirstName},
        {pParts->cMiddleName, &pParts->nMiddleName}, PlaceIfFits);
  });
}

ZARVO_API void ZARVO_CALL SetStatusProc(void* pProc) { zarvo::library::SetStatusProc(pProc); }

// Registering may call pProc at once, on this thread, when the start-up load left a failure to
// report; that message is handed over once. A request that began while no callback was set sends
// no messages even if one is registered before it ends.
ZARVO_API void ZARVO_CALL SetMessageProc(ZarvoMessageProc pProc) {
  zarvo::library::SetMessageProc(pProc);
}

ZARVO_API int32_t ZARVO_CALL GetFIOZarvo(const char* cLastName, const char* cFirstName,
                                         const char* cMiddleName, int32_t bMale, int32_t nZarvo,
                                         char* cResult, int32_t* nLen) {
  return DeclineCall(cResult, nLen, [&]() -> int32_t {
    const Request request;
    return FullNameParts(request, Arg(cLastName), Arg(cFirstName), Arg(cMiddleName),
                         zarvo::SexOfMaleFlag(bMale), nZarvo, cResult, nLen);
  });
}

ZARVO_API int32_t ZARVO_CALL GetFIOZarvoAS(const char* cLastName, const char* cFirstName,
                                           const char* cMiddleName, int32_t nZarvo, char* cResult,
                                           int32_t* nLen) {
  return DeclineCall(cResult, nLen, [&]() -> int32_t {
    // One Request serves both the sex lookup and the declension: a reload or SetRules on another
    // thread cannot fall between them.
    const Request request;
    const zarvo::Sex sex =
        zarvo::FindSexOfParts(request.context(), {Arg(cLastName), Arg(cFirstName), Arg(cMiddleName)});
    // Decided before the case number is looked at, so a name of unknown sex with a bad case number
    // gives ZARVO_ECHO_SEX, not ZARVO_ECHO_CASE.
    if (sex == zarvo::Sex::kUnknown) {
      return PlaceText(zarvo::JoinAll({Arg(cLastName), Arg(cFirstName), Arg(cMiddleName)}),
                       ZARVO_ECHO_SEX, cResult, nLen);
    }
    return FullNameParts(request, Arg(cLastName), Arg(cFirstName), Arg(cMiddleName), sex, nZarvo,
                         cResult, nLen);
  });
}

ZARVO_API int32_t ZARVO_CALL GetFIOZarvoFS(const char* cFIO, int32_t bMale, int32_t nZarvo,
                                           char* cResult, int32_t* nLen) {
  return DeclineCall(cResult, nLen, [&]() -> int32_t {
    const Request request;
    return FullName(request, Arg(cFIO), zarvo::SexOfMaleFlag(bMale), nZarvo, cResult, nLen);
  });
}

ZARVO_API int32_t ZARVO_CALL GetFIOZarvoFSAS(const char* cFIO, int32_t nZarvo, char* cResult,
                                             int32_t* nLen) {
  return DeclineCall(cResult, nLen, [&]() -> int32_t {
    const std::string_view fio = Arg(cFIO);
    const Request request;
    const zarvo::Sex sex = zarvo::FindSexOfFullName(request.context(), fio);
    if (sex != zarvo::Sex::kUnknown) return FullName(request, fio, sex, nZarvo, cResult, nLen);
    // *nLen serves only as the capacity. ZARVO_ECHO_SEX is returned whether or not the text was
    // cut, so the code does not tell the caller which happened.
    PlaceCutEcho(fio, cResult, *nLen);
    return ZARVO_ECHO_SEX;
  });
}

ZARVO_API int32_t ZARVO_CALL GetIFZarvo(const char* cFirstName, const char* cLastName,
                                        int32_t bMale, int32_t nZarvo, char* cResult,
                                        int32_t* nLen) {
  return DeclineCall(cResult, nLen, [&]() -> int32_t {
    const Request request;
    // The export takes the first name first, but FullNameParts wants the surname first, hence the
    // swap. The echo for a bad case number is therefore surname first, unlike that of
    // GetIFZarvoFS.
    return FullNameParts(request, Arg(cLastName), Arg(cFirstName), {}, zarvo::SexOfMaleFlag(bMale),
                         nZarvo, cResult, nLen);
  });
}

ZARVO_API int32_t ZARVO_CALL GetIFZarvoFS(const char* cIF, int32_t bMale, int32_t nZarvo,
                                          char* cResult, int32_t* nLen) {
  return DeclineCall(cResult, nLen, [&]() -> int32_t {
    // The first word is the first name, the second the surname; a third is dropped.
    const zarvo::NameViews words = zarvo::SplitFullNameViews(Arg(cIF));
    // The splitter labels words in surname-first order, so its last_name is the first word here,
    // and the labels are exchanged.
    const std::string_view first = words.last_name, last = words.first_name;
    if (!IsCaseNumber(nZarvo)) {
      // Echoes only the two words kept, so the echo can be shorter than cIF.
      return PlaceText(zarvo::JoinAll({first, last}), ZARVO_ECHO_CASE, cResult, nLen);
    }
    const Request request;
    zarvo::DeclinedText declined;
    zarvo::DeclineFirstNameAndSurnameInto(request.context(), first, last,
                                          zarvo::SexOfMaleFlag(bMale), CaseByte(nZarvo),
                                          declined);
    return PlaceText(declined, ZARVO_OK, cResult, nLen);
  });
}

ZARVO_API int32_t ZARVO_CALL GetAppointmentZarvo(const char* cAppointment, int32_t nZarvo,
                                                 char* cResult, int32_t* nLen) {
  return DeclineCall(cResult, nLen,
                     [&] { return Appointment(Arg(cAppointment), {}, nZarvo, cResult, nLen); });
}

ZARVO_API int32_t ZARVO_CALL GetOfficeZarvo(const char* cOffice, int32_t nZarvo, char* cResult,
                                            int32_t* nLen) {
  return DeclineCall(cResult, nLen,
                     [&] { return Appointment({}, Arg(cOffice), nZarvo, cResult, nLen); });
}

ZARVO_API int32_t ZARVO_CALL GetFullAppointmentZarvo(const char* cAppointment, const char* cOffice,
                                                     int32_t nZarvo, char* cResult,
                                                     int32_t* nLen) {
  return DeclineCall(cResult, nLen, [&] {
    return Appointment(Arg(cAppointment), Arg(cOffice), nZarvo, cResult, nLen);
  });
}

ZARVO_API int32_t ZARVO_CALL UpdateExceptions(void) {
  return Guarded(ZARVO_DICTIONARY_NOT_LOADED, [] {
    // A result of not loaded does not mean that nothing changed: when the file was missing and
    // could not be created, the built-in dictionary has been put in force. The call may also wait
    // up to 50 ms for requests that hold the replaced dictionary.
    return zarvo::library::LoadDictionary() ? ZARVO_DICTIONARY_LOADED : ZARVO_DICTIONARY_NOT_LOADED;
  });
}

ZARVO_API int32_t ZARVO_CALL GetExceptionsFileName(char* cResult, int32_t* nLen) {
  return DeclineCall(cResult, nLen, [&] {
    // DictionaryFileName returns a copy made under the lock, so a SetDictionary on another thread
    // cannot alter the text while it is placed.
    return PlaceText(zarvo::library::DictionaryFileName(), ZARVO_OK, cResult, nLen);
  });
}

ZARVO_API int32_t ZARVO_CALL SetDictionary(const char* cFileName) {
  return Guarded(ZARVO_DICTIONARY_NOT_LOADED, [&] {
    // The name stays set even when the load fails, so a later UpdateExceptions tries this same
    // file again.
    zarvo::library::SetDictionaryFileName(Arg(cFileName));
    return zarvo::library::LoadDictionary() ? ZARVO_DICTIONARY_LOADED : ZARVO_DICTIONARY_NOT_LOADED;
  });
}

ZARVO_API int32_t ZARVO_CALL SetRules(int32_t nRules) {
  return Guarded(ZARVO_SETRULES_REFUSED, [&]() -> int32_t {
    // The rule set is stored in the single low bit of the word that also holds the dictionary
    // pointer; any value but 0 or 1 would spoil the pointer. A refused number changes nothing.
    if (nRules != ZARVO_RULES_LEGACY && nRules != ZARVO_RULES_NORM) return ZARVO_SETRULES_REFUSED;
    // Returns the rule set that was in force before, so a caller can put it back later; doing so
    // still counts as a choice that overrides the dictionary's.
    return static_cast<int32_t>(zarvo::library::SetRules(static_cast<zarvo::Rules>(nRules)));
  });
}

ZARVO_API int32_t ZARVO_CALL GetRules(void) {
  // A single atomic read that takes no lock, so it does not wait for a reload in progress.
  // Requests already running may still use an earlier rule set.
  return static_cast<int32_t>(zarvo::library::RulesInForce());
}

}  // extern "C"
