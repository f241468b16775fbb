// The flat functions of zarvo_ua.h that write into a caller's buffer, as
// one table: the function's name, how to call it with a set of arguments,
// and the codes it may return. The buffer tests, the fuzzer and the Windows
// tests walk this table instead of each listing the functions. Calls go
// through FlatFunctions, so that the same table serves a program linked with
// the flat layer and one that found the functions in the DLL.
#ifndef ZARVO_TESTS_SUPPORT_FLAT_CALLS_H_
#define ZARVO_TESTS_SUPPORT_FLAT_CALLS_H_

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <vector>

#include "zarvo_ua.h"

namespace zarvo_test {

// Pointers to the flat functions with a result buffer.
struct FlatFunctions {
  decltype(&::GetFIOZarvo) GetFIOZarvo = nullptr;
  decltype(&::GetFIOZarvoAS) GetFIOZarvoAS = nullptr;
  decltype(&::GetFIOZarvoFS) GetFIOZarvoFS = nullptr;
  decltype(&::GetFIOZarvoFSAS) GetFIOZarvoFSAS = nullptr;
  decltype(&::GetIFZarvo) GetIFZarvo = nullptr;
  decltype(&::GetIFZarvoFS) GetIFZarvoFS = nullptr;
  decltype(&::GetAppointmentZarvo) GetAppointmentZarvo = nullptr;
  decltype(&::GetOfficeZarvo) GetOfficeZarvo = nullptr;
  decltype(&::GetFullAppointmentZarvo) GetFullAppointmentZarvo = nullptr;
  decltype(&::GetExceptionsFileName) GetExceptionsFileName = nullptr;
};

// The functions of a program linked with the flat layer (never called in
// a program that loads the DLL, so it needs no import there).
inline FlatFunctions LinkedFlatFunctions() {
  FlatFunctions f;
  f.GetFIOZarvo = &::GetFIOZarvo;
  f.GetFIOZarvoAS = &::GetFIOZarvoAS;
  f.GetFIOZarvoFS = &::GetFIOZarvoFS;
  f.GetFIOZarvoFSAS = &::GetFIOZarvoFSAS;
  f.GetIFZarvo = &::GetIFZarvo;
  f.GetIFZarvoFS = &::GetIFZarvoFS;
  f.GetAppointmentZarvo = &::GetAppointmentZarvo;
  f.GetOfficeZarvo = &::GetOfficeZarvo;
  f.GetFullAppointmentZarvo = &::GetFullAppointmentZarvo;
  f.GetExceptionsFileName = &::GetExceptionsFileName;
  return f;
}

// What a call reads its texts from: a name in three parts (surname, first
// name, patronymic) and in one text; or a job title and a department.
// Texts are Windows-1251; nil stands for a nil argument.
struct FlatArguments {
  const char* surname_or_title = nullptr;
  const char* first_name_or_office = nullptr;
  const char* patronymic = nullptr;
  const char* full_name = nullptr;
  int32_t male = 1;  // bMale
  int32_t case_number = 2;
};

enum class FlatFunction {
  kGetFIOZarvo,
  kGetFIOZarvoAS,
  kGetFIOZarvoFS,
  kGetFIOZarvoFSAS,
  kGetIFZarvo,
  kGetIFZarvoFS,
  kGetAppointmentZarvo,
  kGetOfficeZarvo,
  kGetFullAppointmentZarvo,
  kGetExceptionsFileName,
};

// Which texts of FlatArguments a function reads.
enum class FlatTexts { kName, kTitle, kNone };

struct FlatCall {
  FlatFunction function;
  const char* name;
  FlatTexts texts;
  int32_t (*call)(const FlatFunctions& f, const FlatArguments& x, char* result, int32_t* length);
  std::vector<int32_t> codes;  // every code it may return
  // GetFIOZarvoFSAS: the text of its ZARVO_ECHO_SEX is cut to the capacity
  // and the length value left as given.
  bool cut_sex_echo = false;

  bool MayReturn(int32_t code) const {
    for (const int32_t c : codes) {
      if (c == code) return true;
    }
    return false;
  }
  // The call bound to a set of functions and arguments.
  std::function<int32_t(char*, int32_t*)> Bind(const FlatFunctions& f, const FlatArguments& x) const {
    return [call = call, f, x](char* result, int32_t* length) { return call(f, x, result, length); };
  }
};

// Every function with a result buffer, in the order of zarvo_ua.h.
inline const std::vector<FlatCall>& FlatCalls() {
  using F = FlatFunctions;
  using X = FlatArguments;
  static const std::vector<FlatCall> calls = {
      {FlatFunction::kGetFIOZarvo, "GetFIOZarvo", FlatTexts::kName,
       [](const F& f, const X& x, char* r, int32_t* n) {
         return f.GetFIOZarvo(x.surname_or_title, x.first_name_or_office, x.patronymic, x.male,
                              x.case_number, r, n);
       },
       {ZARVO_OK, ZARVO_ECHO_CASE, ZARVO_E_BUFFER}},
      {FlatFunction::kGetFIOZarvoAS, "GetFIOZarvoAS", FlatTexts::kName,
       [](const F& f, const X& x, char* r, int32_t* n) {
         return f.GetFIOZarvoAS(x.surname_or_title, x.first_name_or_office, x.patronymic,
                                x.case_number, r, n);
       },
       {ZARVO_OK, ZARVO_ECHO_CASE, ZARVO_ECHO_SEX, ZARVO_E_BUFFER}},
      {FlatFunction::kGetFIOZarvoFS, "GetFIOZarvoFS", FlatTexts::kName,
       [](const F& f, const X& x, char* r, int32_t* n) {
         return f.GetFIOZarvoFS(x.full_name, x.male, x.case_number, r, n);
       },
       {ZARVO_OK, ZARVO_ECHO_CASE, ZARVO_E_BUFFER}},
      {FlatFunction::kGetFIOZarvoFSAS, "GetFIOZarvoFSAS", FlatTexts::kName,
       [](const F& f, const X& x, char* r, int32_t* n) {
         return f.GetFIOZarvoFSAS(x.full_name, x.case_number, r, n);
       },
       {ZARVO_OK, ZARVO_ECHO_CASE, ZARVO_ECHO_SEX, ZARVO_E_BUFFER}, true},
      {FlatFunction::kGetIFZarvo, "GetIFZarvo", FlatTexts::kName,
       [](const F& f, const X& x, char* r, int32_t* n) {
         return f.GetIFZarvo(x.first_name_or_office, x.surname_or_title, x.male, x.case_number, r,
                             n);
       },
       {ZARVO_OK, ZARVO_ECHO_CASE, ZARVO_E_BUFFER}},
      {FlatFunction::kGetIFZarvoFS, "GetIFZarvoFS", FlatTexts::kName,
       [](const F& f, const X& x, char* r, int32_t* n) {
         return f.GetIFZarvoFS(x.full_name, x.male, x.case_number, r, n);
       },
       {ZARVO_OK, ZARVO_ECHO_CASE, ZARVO_E_BUFFER}},
      {FlatFunction::kGetAppointmentZarvo, "GetAppointmentZarvo", FlatTexts::kTitle,
       [](const F& f, const X& x, char* r, int32_t* n) {
         return f.GetAppointmentZarvo(x.surname_or_title, x.case_number, r, n);
       },
       {ZARVO_OK, ZARVO_ECHO_CASE, ZARVO_E_BUFFER}},
      {FlatFunction::kGetOfficeZarvo, "GetOfficeZarvo", FlatTexts::kTitle,
       [](const F& f, const X& x, char* r, int32_t* n) {
         return f.GetOfficeZarvo(x.first_name_or_office, x.case_number, r, n);
       },
       {ZARVO_OK, ZARVO_ECHO_CASE, ZARVO_E_BUFFER}},
      {FlatFunction::kGetFullAppointmentZarvo, "GetFullAppointmentZarvo", FlatTexts::kTitle,
       [](const F& f, const X& x, char* r, int32_t* n) {
         return f.GetFullAppointmentZarvo(x.surname_or_title, x.first_name_or_office,
                                          x.case_number, r, n);
       },
       {ZARVO_OK, ZARVO_ECHO_CASE, ZARVO_E_BUFFER}},
      {FlatFunction::kGetExceptionsFileName, "GetExceptionsFileName", FlatTexts::kNone,
       [](const F& f, const X&, char* r, int32_t* n) { return f.GetExceptionsFileName(r, n); },
       {ZARVO_OK, ZARVO_E_BUFFER}},
  };
  return calls;
}

inline const FlatCall& Flat(FlatFunction function) {
  for (const FlatCall& c : FlatCalls()) {
    if (c.function == function) return c;
  }
  throw std::invalid_argument("no such flat call");
}

// The name of a result code, for messages.
inline const char* FlatCodeName(int32_t code) {
  switch (code) {
    case ZARVO_OK: return "ZARVO_OK";
    case ZARVO_ECHO_CASE: return "ZARVO_ECHO_CASE";
    case ZARVO_ECHO_SEX: return "ZARVO_ECHO_SEX";
    case ZARVO_E_BUFFER: return "ZARVO_E_BUFFER";
    case ZARVO_E_FIRST_NAME_BUFFER: return "ZARVO_E_FIRST_NAME_BUFFER";
    case ZARVO_E_PATRONYMIC_BUFFER: return "ZARVO_E_PATRONYMIC_BUFFER";
    case ZARVO_E_FAILED: return "ZARVO_E_FAILED";
    default: return "an unknown code";
  }
}

}  // namespace zarvo_test

#endif  // ZARVO_TESTS_SUPPORT_FLAT_CALLS_H_
