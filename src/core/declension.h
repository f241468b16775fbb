// The declension operations of the core. Texts are Windows-1251; sex
// letters are "м", "ж" or "-" in any letter case. None of them fails: every
// input yields a text, possibly empty; problems go to the context's sink.
#ifndef ZARVO_CORE_DECLENSION_H_
#define ZARVO_CORE_DECLENSION_H_

#include <cstdint>
#include <string>
#include <string_view>

#include "core/context.h"
#include "core/small_text.h"

namespace zarvo {

// What DeclineWord declines.
enum class PartKind : char {
  kSurname,      // "Ф"
  kFirstName,    // "И"
  kPatronymic,   // "О"
  kAppointment,  // "Д": a word of a job title or of a department name
  kOffice,       // "Д" as well, known to be a department: norm declines it as inanimate
};

// Job-title and department words share the rules of "Д".
constexpr bool IsAppointmentKind(PartKind kind) {
  return kind == PartKind::kAppointment || kind == PartKind::kOffice;
}

// Part-of-speech hint of DeclineWord.
enum class SpeechPart : char { kUndecided, kAdjective, kNoun };

// A declined word, name or phrase as the core builds it. An ordinary full
// name fits in place, so that declining it allocates nothing.
using DeclinedText = SmallText<192>;

// Declines a word or phrase into case_number (1..7; any other value gives
// the empty text wherever an ending would be chosen). head_declined is
// shared by the calls for the parts of one name or phrase; set it to false
// before a new one.
std::string DeclineWord(const Context& context, std::string_view word, std::string_view sex,
                        bool& head_declined, uint8_t case_number, PartKind kind,
                        SpeechPart hint = SpeechPart::kUndecided);
// DeclineWord appending to out, with the sex already in lower case. The
// word is read while out grows, so it must not view out.
void DeclineWordInto(const Context& context, std::string_view word, std::string_view lower_sex,
                     bool& head_declined, uint8_t case_number, PartKind kind, SpeechPart hint,
                     DeclinedText& out);

struct NameParts {
  std::string last_name;
  std::string first_name;
  std::string middle_name;
};

// Cuts a one-text full name at its first two blanks; everything after the
// second belongs to the patronymic.
NameParts SplitFullName(std::string_view full_name);

// SplitFullName as views of full_name, for the declension itself.
struct NameViews {
  std::string_view last_name;
  std::string_view first_name;
  std::string_view middle_name;
};
NameViews SplitFullNameViews(std::string_view full_name);

// "м", "ж" or "-" from the last four characters of the text.
std::string_view SexFromPatronymic(std::string_view text);

// A sex letter as the flat functions and the automation object report it:
// 1 for "м", 0 for "ж", -1 for anything else.
int32_t SexCode(std::string_view sex);

// The sex of a flat function's bMale argument: "м" when its low byte is
// non-zero, else "ж".
std::string_view SexOfMaleFlag(int32_t male);

// "м", "ж" or "-" for a name under the context's rules: legacy reads the
// patronymic alone; norm falls back to the first name when the patronymic
// tells nothing.
std::string_view FindSex(const Context& context, std::string_view first_name,
                         std::string_view patronymic);

// A full name: the surname, first name and patronymic declined in this
// order (the first of them that takes an ending is the head) and joined by
// blanks, blank results left out. check_sex: the sex FindSex tells (legacy:
// the patronymic's), when it tells one, replaces the given sex; a given sex
// that differs from it, or a name that tells none, is reported to the
// context's sink.
std::string DeclineFullName(const Context& context, std::string_view full_name,
                            std::string_view sex, uint8_t case_number, bool check_sex);

// DeclineFullName writing the joined text to out (replacing what it held),
// so that a boundary copies it into its caller's buffer once.
void DeclineFullNameInto(const Context& context, std::string_view full_name,
                         std::string_view sex, uint8_t case_number, bool check_sex,
                         DeclinedText& out);
// The sex of a one-text full name from the last four characters of the
// whole text; norm first asks FindSex with its patronymic and first name.
std::string_view FindSexOfFullName(const Context& context, std::string_view full_name);
std::string DeclineFullNameParts(const Context& context, std::string_view last_name,
                                 std::string_view first_name, std::string_view middle_name,
                                 std::string_view sex, uint8_t case_number, bool check_sex);
// DeclineFullNameParts writing the joined text to out (replacing what it held).
void DeclineFullNamePartsInto(const Context& context, std::string_view last_name,
                              std::string_view first_name, std::string_view middle_name,
                              std::string_view sex, uint8_t case_number, bool check_sex,
                              DeclinedText& out);

// A first name and a surname, first name first: declined as a full name
// without a patronymic (the surname first, so that it is the head) and
// joined in the given order. No sex check.
std::string DeclineFirstNameAndSurname(const Context& context, std::string_view first_name,
                                       std::string_view surname, std::string_view sex,
                                       uint8_t case_number);
// DeclineFirstNameAndSurname writing the joined text to out (replacing what it held).
void DeclineFirstNameAndSurnameInto(const Context& context, std::string_view first_name,
                                    std::string_view surname, std::string_view sex,
                                    uint8_t case_number, DeclinedText& out);

// The declined job title (in lower case) and department joined by a blank.
std::string DeclineAppointmentAndOffice(const Context& context, std::string_view appointment,
                                        std::string_view office, uint8_t case_number);
// DeclineAppointmentAndOffice writing the joined text to out (replacing what
// it held), so that a boundary copies it into its caller's buffer once.
void DeclineAppointmentAndOfficeInto(const Context& context, std::string_view appointment,
                                     std::string_view office, uint8_t case_number,
                                     DeclinedText& out);

}  // namespace zarvo

#endif  // ZARVO_CORE_DECLENSION_H_
