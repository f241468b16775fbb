// The sixteen flat functions: argument checks, echoes, return codes and the
// buffer-and-length protocol around the core's operations.
#include <cstring>
#include <string>
#include <string_view>

#include "core/declension.h"
#include "core/text.h"
#include "flat/library.h"
#include "zarvo_ua.h"

namespace {

using zarvo::library::Request;
using zarvo::operator""_cp;

constexpr int32_t kDone = 0;
constexpr int32_t kBadCase = -1;
constexpr int32_t kSexNotFound = -2;
constexpr int32_t kBufferTooSmall = -3;
constexpr int32_t kFailed = -6;

// No C++ exception may unwind into the caller's frames: a failure the
// declension cannot foresee (exhausted memory) becomes a code.
template <typename Body>
int32_t Guarded(int32_t on_failure, Body&& body) noexcept {
  try {
    return body();
  } catch (...) {
    return on_failure;
  }
}

// A nil text is the empty text (a view with a valid pointer, so that it may
// be copied like any other).
std::string_view Arg(const char* text) { return text == nullptr ? std::string_view("") : text; }

bool IsCaseNumber(int32_t n) { return n >= 1 && n <= 7; }

std::string_view SexOf(int32_t male) {
  return (male & 0xFF) != 0 ? "м"_cp : "ж"_cp;
}

// Copies text and its NUL when they fit into capacity bytes. Returns
// whether they did.
bool CopyIfFits(std::string_view text, char* buffer, int32_t capacity) {
  if (static_cast<int64_t>(text.size()) + 1 > capacity) return false;
  if (buffer != nullptr) {
    std::memmove(buffer, text.data(), text.size());  // the text may be the caller's buffer
    buffer[text.size()] = '\0';
  }
  return true;
}

// Places a result (code 0) or an echo (code -1, -2) into the caller's buffer.
int32_t PlaceText(std::string_view text, int32_t code, char* result, int32_t* length) {
  if (result == nullptr || length == nullptr) return kBufferTooSmall;
  const int32_t capacity = *length;
  *length = static_cast<int32_t>(text.size());
  if (!CopyIfFits(text, result, capacity) && code == kDone) return kBufferTooSmall;
  return code;
}

std::string Join3(std::string_view a, std::string_view b, std::string_view c) {
  std::string echo;
  echo.reserve(a.size() + b.size() + c.size() + 2);
  echo.append(a).append(" ").append(b).append(" ").append(c);
  return echo;
}

std::string Join2(std::string_view a, std::string_view b) {
  std::string echo;
  echo.reserve(a.size() + b.size() + 1);
  echo.append(a).append(" ").append(b);
  return echo;
}

int32_t FullNameParts(std::string_view last, std::string_view first, std::string_view middle,
                      int32_t male, int32_t case_number, char* result, int32_t* length) {
  if (result == nullptr || length == nullptr) return kBufferTooSmall;
  if (!IsCaseNumber(case_number)) return PlaceText(Join3(last, first, middle), kBadCase, result, length);
  const Request request;
  return PlaceText(zarvo::DeclineFullNameParts(request.context(), last, first, middle, SexOf(male),
                                               static_cast<uint8_t>(case_number), false),
                   kDone, result, length);
}

int32_t FullName(std::string_view fio, int32_t male, int32_t case_number, char* result,
                 int32_t* length) {
  if (result == nullptr || length == nullptr) return kBufferTooSmall;
  if (!IsCaseNumber(case_number)) return PlaceText(fio, kBadCase, result, length);
  const Request request;
  return PlaceText(zarvo::DeclineFullName(request.context(), fio, SexOf(male),
                                          static_cast<uint8_t>(case_number), false),
                   kDone, result, length);
}

int32_t Appointment(std::string_view appointment, std::string_view office, int32_t case_number,
                    char* result, int32_t* length) {
  if (result == nullptr || length == nullptr) return kBufferTooSmall;
  if (!IsCaseNumber(case_number)) {
    return PlaceText(Join2(appointment, office), kBadCase, result, length);
  }
  const Request request;
  return PlaceText(zarvo::DeclineAppointmentAndOffice(request.context(), appointment, office,
                                                      static_cast<uint8_t>(case_number)),
                   kDone, result, length);
}

int32_t SexCode(std::string_view sex) {
  if (sex == "м"_cp) return 1;
  if (sex == "ж"_cp) return 0;
  return -1;
}

}  // namespace

extern "C" {

ZARVO_API int32_t ZARVO_CALL GetSex(const char* cMiddleName) {
  return Guarded(-1, [&]() -> int32_t {
    return SexCode(zarvo::SexFromPatronymic(Arg(cMiddleName)));
  });
}

ZARVO_API int32_t ZARVO_CALL GetFIOParts(const char* cFIO, FIOPartsRecord* pParts) {
  return Guarded(kFailed, [&]() -> int32_t {
    if (pParts == nullptr) return kBufferTooSmall;
    const zarvo::NameParts parts = zarvo::SplitFullName(Arg(cFIO));
    int32_t code = kDone;
    // First name, surname, patronymic: a later part's code replaces an earlier one.
    auto place = [&code](std::string_view text, char* buffer, int32_t& field, int32_t part_code) {
      const int32_t capacity = field;
      field = static_cast<int32_t>(text.size());
      if (!CopyIfFits(text, buffer, capacity)) code = part_code;
    };
    place(parts.first_name, pParts->cFirstName, pParts->nFirstName, -4);
    place(parts.last_name, pParts->cLastName, pParts->nLastName, -3);
    place(parts.middle_name, pParts->cMiddleName, pParts->nMiddleName, -5);
    return code;
  });
}

ZARVO_API void ZARVO_CALL SetStatusProc(void* pProc) { zarvo::library::SetStatusProc(pProc); }

ZARVO_API void ZARVO_CALL SetMessageProc(ZarvoMessageProc pProc) {
  zarvo::library::SetMessageProc(pProc);
}

ZARVO_API int32_t ZARVO_CALL GetFIOZarvo(const char* cLastName, const char* cFirstName,
                                         const char* cMiddleName, int32_t bMale, int32_t nZarvo,
                                         char* cResult, int32_t* nLen) {
  return Guarded(kFailed, [&]() -> int32_t {
    return FullNameParts(Arg(cLastName), Arg(cFirstName), Arg(cMiddleName), bMale, nZarvo, cResult,
                         nLen);
  });
}

ZARVO_API int32_t ZARVO_CALL GetFIOZarvoAS(const char* cLastName, const char* cFirstName,
                                           const char* cMiddleName, int32_t nZarvo, char* cResult,
                                           int32_t* nLen) {
  return Guarded(kFailed, [&]() -> int32_t {
    if (cResult == nullptr || nLen == nullptr) return kBufferTooSmall;
    const int32_t sex = SexCode(zarvo::SexFromPatronymic(Arg(cMiddleName)));
    if (sex < 0) {
      return PlaceText(Join3(Arg(cLastName), Arg(cFirstName), Arg(cMiddleName)), kSexNotFound,
                       cResult, nLen);
    }
    return FullNameParts(Arg(cLastName), Arg(cFirstName), Arg(cMiddleName), sex, nZarvo, cResult,
                         nLen);
  });
}

ZARVO_API int32_t ZARVO_CALL GetFIOZarvoFS(const char* cFIO, int32_t bMale, int32_t nZarvo,
                                           char* cResult, int32_t* nLen) {
  return Guarded(kFailed, [&]() -> int32_t {
    return FullName(Arg(cFIO), bMale, nZarvo, cResult, nLen);
  });
}

ZARVO_API int32_t ZARVO_CALL GetFIOZarvoFSAS(const char* cFIO, int32_t nZarvo, char* cResult,
                                             int32_t* nLen) {
  return Guarded(kFailed, [&]() -> int32_t {
    if (cResult == nullptr || nLen == nullptr) return kBufferTooSmall;
    const std::string_view fio = Arg(cFIO);
    const int32_t sex = SexCode(zarvo::SexFromPatronymic(fio));
    if (sex >= 0) return FullName(fio, sex, nZarvo, cResult, nLen);
    // The echo is cut to the capacity; the length value stays as given.
    const int32_t capacity = *nLen;
    if (capacity >= 1) {
      const std::size_t n = std::min<std::size_t>(fio.size(), static_cast<std::size_t>(capacity) - 1);
      std::memmove(cResult, fio.data(), n);
      cResult[n] = '\0';
    }
    return kSexNotFound;
  });
}

ZARVO_API int32_t ZARVO_CALL GetIFZarvo(const char* cFirstName, const char* cLastName,
                                        int32_t bMale, int32_t nZarvo, char* cResult,
                                        int32_t* nLen) {
  return Guarded(kFailed, [&]() -> int32_t {
    return FullNameParts(Arg(cLastName), Arg(cFirstName), {}, bMale, nZarvo, cResult, nLen);
  });
}

ZARVO_API int32_t ZARVO_CALL GetIFZarvoFS(const char* cIF, int32_t bMale, int32_t nZarvo,
                                          char* cResult, int32_t* nLen) {
  return Guarded(kFailed, [&]() -> int32_t {
    if (cResult == nullptr || nLen == nullptr) return kBufferTooSmall;
    const zarvo::NameParts words = zarvo::SplitFullName(Arg(cIF));
    const std::string_view first = words.last_name;   // the first word
    const std::string_view last = words.first_name;   // the second word
    if (!IsCaseNumber(nZarvo)) return PlaceText(Join2(first, last), kBadCase, cResult, nLen);
    const Request request;
    const std::string_view sex = SexOf(bMale);
    const auto case_number = static_cast<uint8_t>(nZarvo);
    bool head_declined = false;
    const std::string surname = zarvo::DeclineWord(request.context(), last, sex, head_declined,
                                                   case_number, zarvo::PartKind::kSurname);
    const std::string first_name = zarvo::DeclineWord(request.context(), first, sex, head_declined,
                                                      case_number, zarvo::PartKind::kFirstName);
    std::string joined;
    if (!zarvo::IsBlank(first_name)) joined = first_name;
    if (!zarvo::IsBlank(surname)) {
      if (!joined.empty()) joined += ' ';
      joined += surname;
    }
    return PlaceText(joined, kDone, cResult, nLen);
  });
}

ZARVO_API int32_t ZARVO_CALL GetAppointmentZarvo(const char* cAppointment, int32_t nZarvo,
                                                 char* cResult, int32_t* nLen) {
  return Guarded(kFailed, [&]() -> int32_t {
    return Appointment(Arg(cAppointment), {}, nZarvo, cResult, nLen);
  });
}

ZARVO_API int32_t ZARVO_CALL GetOfficeZarvo(const char* cOffice, int32_t nZarvo, char* cResult,
                                            int32_t* nLen) {
  return Guarded(kFailed, [&]() -> int32_t {
    return Appointment({}, Arg(cOffice), nZarvo, cResult, nLen);
  });
}

ZARVO_API int32_t ZARVO_CALL GetFullAppointmentZarvo(const char* cAppointment, const char* cOffice,
                                                     int32_t nZarvo, char* cResult,
                                                     int32_t* nLen) {
  return Guarded(kFailed, [&]() -> int32_t {
    return Appointment(Arg(cAppointment), Arg(cOffice), nZarvo, cResult, nLen);
  });
}

ZARVO_API int32_t ZARVO_CALL UpdateExceptions(void) {
  return Guarded(0, [&]() -> int32_t {
    return zarvo::library::LoadDictionary() ? 1 : 0;
  });
}

ZARVO_API int32_t ZARVO_CALL GetExceptionsFileName(char* cResult, int32_t* nLen) {
  return Guarded(kFailed, [&]() -> int32_t {
    return PlaceText(zarvo::library::DictionaryFileName(), kDone, cResult, nLen);
  });
}

ZARVO_API int32_t ZARVO_CALL SetDictionary(const char* cFileName) {
  return Guarded(0, [&]() -> int32_t {
    zarvo::library::SetDictionaryFileName(Arg(cFileName));
    return zarvo::library::LoadDictionary() ? 1 : 0;
  });
}

}  // extern "C"
