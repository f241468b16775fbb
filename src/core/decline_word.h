// The word engine: one word or phrase of a name, job title or department
// declined into a case. It never fails: every input yields a text, possibly
// empty; problems go to the context's sink.
//
// One engine serves both rule sets. Norm differs from legacy only at the
// decision points, each marked "Decision point" where it reads the rule set
// (IsNorm), and through its word lists (norm_words.h):
//   word lists      Listed, SectionPresent, LookUpSections: the built-in
//                   supplement beside the dictionary
//   the driver      the typographic apostrophe (DeclineWordInto); neuter
//                   nouns, adverbs in -о, fixed first parts of compounds,
//                   abbreviated heads, ordinals in figures and the inanimate
//                   accusative in job titles and departments
//   adjectives      SoftAdjectiveInIi, PossessiveInIshyn,
//                   FeminineAdjectiveTail; no possessives and their own
//                   feminine tails in job titles (RecogniseMasculine,
//                   RecogniseFeminine)
//   nouns           FirstGroupVelarChange, the soft -я vocative
//                   (NormFirstGroupSoftVocative), the stem changes
//                   (SecondGroupStemChange: NormStemChange, EtsAlternation),
//                   NormOfficeGenitiveInU, NormInanimate, the neuter
//                   instrumental in -ям, the patronymic's locative in -у,
//                   the second group's vocative (NormSecondGroupVocative)
//   full names      FindSex, FindSexOfFullName, the sex found when not
//                   given (full_name.cpp)
#ifndef ZARVO_CORE_DECLINE_WORD_H_
#define ZARVO_CORE_DECLINE_WORD_H_

#include <cstdint>
#include <string_view>

#include "core/context.h"
#include "core/engine_types.h"
#include "core/sex.h"

namespace zarvo {

// Appends the word or phrase declined into case_number (1..7; any other
// value gives the empty text wherever an ending would be chosen) to out.
// head_declined is shared by the calls for the parts of one name or phrase;
// set it to false before a new one. The word is read while out grows, so it
// must not view out.
void DeclineWordInto(const Context& context, std::string_view word, const GivenSex& sex,
                     bool& head_declined, uint8_t case_number, PartKind kind, SpeechPart hint,
                     DeclinedText& out);

// The word or phrase of a new name or phrase declined into two cases,
// appended to out and to second_out: the texts of two DeclineWordInto
// calls. For two cases of 2..7 the word is read and its rules decided
// once, and only the endings are written twice. Messages to the sink come
// word by word for both cases, not all of one case first.
void DeclineWordIntoTwoCases(const Context& context, std::string_view word, const GivenSex& sex,
                             PartKind kind, SpeechPart hint, uint8_t case_number,
                             DeclinedText& out, uint8_t second_case, DeclinedText& second_out);

}  // namespace zarvo

#endif  // ZARVO_CORE_DECLINE_WORD_H_
