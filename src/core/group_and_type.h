// A noun's declension group and type, from its ending and gender.
#ifndef ZARVO_CORE_GROUP_AND_TYPE_H_
#define ZARVO_CORE_GROUP_AND_TYPE_H_

#include "core/context.h"
#include "core/sex.h"
#include "core/word_form.h"

namespace zarvo {

enum class DeclensionType : char { kNone, kHard, kSoft, kMixed };  // "", "Т", "М", "С"

struct GroupAndType {
  bool ok = false;
  int group = 0;  // 1..3; 0 when not determined
  DeclensionType type = DeclensionType::kNone;
};

// Group and type of the word for its gender (kUnknown finds no group).
// Failures send their "!" message.
GroupAndType DetermineGroupAndType(const Context& context, const WordForm& word,
                                   const GivenSex& gender);

}  // namespace zarvo

#endif  // ZARVO_CORE_GROUP_AND_TYPE_H_
