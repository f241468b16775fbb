// The vocabulary that the word engine's layers share: what a word is, the
// part-of-speech hint, and the text a declension is written into.
#ifndef ZARVO_CORE_ENGINE_TYPES_H_
#define ZARVO_CORE_ENGINE_TYPES_H_

#include "core/small_text.h"

namespace zarvo {

// What a word is.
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

// Part-of-speech hint.
enum class SpeechPart : char { kUndecided, kAdjective, kNoun };

// A declined word, name or phrase as the core builds it. An ordinary full
// name fits in place, so that declining it allocates nothing.
using DeclinedText = SmallText<192>;

}  // namespace zarvo

#endif  // ZARVO_CORE_ENGINE_TYPES_H_
