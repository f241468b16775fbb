// Adjectival declension: whether a word declines as an adjective, by which
// pattern, and its endings.
#ifndef ZARVO_CORE_ADJECTIVE_H_
#define ZARVO_CORE_ADJECTIVE_H_

#include <cstdint>
#include <string_view>

#include "core/case_row.h"
#include "core/context.h"
#include "core/engine_types.h"
#include "core/sex.h"
#include "core/word_form.h"

namespace zarvo {

enum class AdjectivePattern : char {
  kNone,
  kHard,        // "Т"
  kSoft,        // "М"
  kVowelJ,      // "Й"
  kLytsyi,      // "Л": the -лиций words
  kPossessive,  // "3": -ов, -ев, -ін ...
};

struct AdjectiveChoice {
  bool adjectival = false;
  AdjectivePattern pattern = AdjectivePattern::kNone;
  GivenSex sex;           // may become kFemale or kNeuter
  std::string_view stem;  // may lose its last two letters
  std::string_view stem_tail;  // letters that follow the stem (Донськ-ого)
};

// Decides whether the word declines as an adjective, and by which pattern.
void RecogniseAdjective(const Context& context, const WordForm& word, PartKind kind,
                        SpeechPart hint, AdjectiveChoice& choice);

// Appends stem + the adjectival ending to out.
Ending DeclineAdjective(const AdjectiveChoice& choice, uint8_t case_number, std::string_view w,
                        DeclinedText& out);

}  // namespace zarvo

#endif  // ZARVO_CORE_ADJECTIVE_H_
