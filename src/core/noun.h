// Noun declension by group and type.
#ifndef ZARVO_CORE_NOUN_H_
#define ZARVO_CORE_NOUN_H_

#include <cstdint>

#include "core/case_row.h"
#include "core/context.h"
#include "core/engine_types.h"
#include "core/group_and_type.h"
#include "core/sex.h"
#include "core/word_form.h"

namespace zarvo {

// Appends the declined noun to out; the word itself when its group or type
// cannot be found. kNoCase: the case number has no ending.
Ending DeclineNoun(const Context& context, const WordForm& word, const GivenSex& sex,
                   PartKind kind, uint8_t case_number, DeclinedText& out);
// DeclineNoun for a word whose group and type are found already (found,
// from DetermineGroupAndType for word and sex), so that two cases of one
// word find them once.
Ending DeclineNounOfGroup(const Context& context, const WordForm& word, const GroupAndType& found,
                          const GivenSex& sex, PartKind kind, uint8_t case_number,
                          DeclinedText& out);

}  // namespace zarvo

#endif  // ZARVO_CORE_NOUN_H_
