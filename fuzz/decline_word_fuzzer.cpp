// The word engine: DeclineWord with every part kind under both rule sets,
// with the built-in dictionary and without one.
//
// Input: 3 control bytes, then the word (any bytes). Control: 0 the case
// number (b % 10, so 0..9), 1 the sex ("м", "ж", "-", "", "М", "Ж"), 2 the
// speech-part hint (b % 3) and the head flag the call starts with
// ((b / 3) & 1).
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/decline_word.h"
#include "core/string_api.h"
#include "core/text.h"
#include "fuzz_support.h"

namespace {

using zarvo::PartKind;
using zarvo::SpeechPart;

constexpr PartKind kKinds[] = {PartKind::kSurname, PartKind::kFirstName, PartKind::kPatronymic,
                               PartKind::kAppointment, PartKind::kOffice};
constexpr SpeechPart kHints[] = {SpeechPart::kUndecided, SpeechPart::kAdjective,
                                 SpeechPart::kNoun};

// Case 1 gives the word undeclined: trimmed, with Latin look-alikes turned
// into Cyrillic letters. So it keeps the trimmed length, and only ASCII
// bytes may change.
void CheckNominative(std::string_view word, const std::string& out) {
  const std::string_view trimmed = zarvo::TrimText(word);
  FUZZ_CHECK(out.size() == trimmed.size());
  for (std::size_t i = 0; i < out.size(); ++i) {
    FUZZ_CHECK(out[i] == trimmed[i] || static_cast<unsigned char>(trimmed[i]) < 0x80);
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // Parse the dictionary before the first input, so that its allocation
  // does not look like a leak of that input.
  zarvo_fuzz::BuiltinDictionary();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const zarvo_fuzz::Input input = zarvo_fuzz::SplitHeader(data, size, 3);
  const auto case_number = static_cast<uint8_t>(zarvo_fuzz::ControlByte(input.control, 0) % 10);
  const std::string_view sex = zarvo_fuzz::SexChoice(zarvo_fuzz::ControlByte(input.control, 1));
  const uint8_t flags = zarvo_fuzz::ControlByte(input.control, 2);
  const SpeechPart hint = kHints[flags % 3];
  const bool head_at_start = ((flags / 3) & 1) != 0;

  const zarvo::ExceptionDictionary* dictionaries[] = {&zarvo_fuzz::BuiltinDictionary(), nullptr};
  const bool long_input = size > zarvo_fuzz::kLongInput;
  for (const zarvo::ExceptionDictionary* dictionary : dictionaries) {
    if (long_input && dictionary == nullptr) break;
    zarvo_fuzz::MessageLog log;
    zarvo::Context context;
    context.dictionary = dictionary;
    context.diagnostics = log.Sink();
    for (const zarvo::Rules rules : {zarvo::Rules::kLegacy, zarvo::Rules::kNorm}) {
      context.rules = rules;
      for (const PartKind kind : kKinds) {
        // A long input takes the norm rules as a department only, and legacy
        // (where a department word is a job-title word) not as one (see
        // kLongInput).
        if (long_input && (rules == zarvo::Rules::kNorm) != (kind == PartKind::kOffice)) continue;
        bool head = head_at_start;
        const std::string out =
            zarvo::DeclineWord(context, input.text, zarvo::ReadSex(sex), head, case_number, kind,
                               hint);
        if (case_number == 1) CheckNominative(input.text, out);
      }
    }
    // The word engine's messages all carry the "!" prefix.
    FUZZ_CHECK(log.without_bang == 0);
  }
  return 0;
}
