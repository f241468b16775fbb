// The nominative of a full name, job title or department given in another
// case, found by analysis by synthesis: each word's possible nominatives are
// made by replacing its ending (and undoing the stem changes of the
// declension: Кравця, Кравець; Вовкогона, Вовкогін; Ользі, Ольга), each is
// declined forward by the word engine into the case the text may be in, and
// those that give the text back are kept. The likeliest of them wins: given
// names of the sex read, the suffixes of patronymics and surnames, words the
// lexicon knows. No rule of its own declines anything.
#ifndef ZARVO_CORE_NOMINATIVE_H_
#define ZARVO_CORE_NOMINATIVE_H_

#include <cstdint>
#include <string_view>

#include "core/context.h"
#include "core/engine_types.h"
#include "core/sex.h"

namespace zarvo {

// What the text is, read as its forward declension declines it.
enum class NominativeOf : unsigned char {
  kFullName,  // "Surname First-name Patronymic", as DeclineFullNamePartsInto
  kJobTitle,  // a job title, with the department it names in the genitive
  kOffice,    // a department alone
};

struct NominativeRequest {
  std::string_view text;    // Windows-1251
  uint8_t from_case = 0;    // the case the text is in, 1..7; 0: found
  Sex sex = Sex::kUnknown;  // kMale or kFemale; kUnknown: found (names only)
  NominativeOf what = NominativeOf::kFullName;
};

struct Nominative {
  bool found = false;        // some nominative declines into the text
  DeclinedText text;         // the likeliest nominative, in the text's letter case
  DeclinedText alternative;  // a different nominative as likely (empty when none)
  uint8_t case_number = 0;   // the case the text was read in
  Sex sex = Sex::kUnknown;   // the sex it was read with (names)
  bool ambiguous() const { return !alternative.empty(); }
};

// Fills out (replacing what it held). Words are read between blanks; the
// result joins them by single blanks. A from_case outside 0..7 finds
// nothing.
void FindNominativeInto(const Context& context, const NominativeRequest& request,
                        Nominative& out);

}  // namespace zarvo

#endif  // ZARVO_CORE_NOMINATIVE_H_
