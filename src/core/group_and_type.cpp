/*
 * Finds a noun's group from its gender and ending, then its type from the group and the softness
 * of the stem. TypeOf runs only once a group is found, because it takes whatever is not 1 or 2 for
 * group 3. A step that fails sends one message and leaves ok false.
 */
#include "core/group_and_type.h"

#include <string>

#include "core/letter_classes.h"
#include "core/norm_words.h"
#include "core/text.h"
#include "core/word_lexicon.h"

namespace zarvo {

namespace {

struct Gender {
  bool masculine, feminine, neuter;
};

// 1: -а/-я of a man or woman; 2: a man's -о or no ending, a neuter -о, -е,
// -я; 3: a woman's word without an ending. 0: none of these.
int GroupOf(const WordForm& word, Gender g) {
  if (!word.e.empty()) {
    if ((g.masculine || g.feminine) && IsOneOf(word.e_last, "ая"_cp)) return 1;
    if (g.masculine && word.e_last == "о"_cp) return 2;
    if (g.neuter && IsOneOf(word.e_last, "оея"_cp)) return 2;
    return 0;
  }
  // Without an ending a neuter word shares group 2 with the masculine; an unknown gender falls
  // through to 0.
  if (g.masculine || g.neuter) return 2;
  return g.feminine ? 3 : 0;
}

// A soft stem: a vowel before a soft ending («-ія»), or a soft last
// consonant of the stem.
bool HasSoftStem(const WordForm& word) {
  // An ending like «-ія» settles it whatever the stem; otherwise the ending supplies the letter
  // that follows the consonant.
  if (word.e.size() >= 2 && IsVowel(word.e_pen) && IsOneOf(word.e_last, "іяєюї"_cp)) return true;
  return IsSoftConsonant(word.s_last, LetterAt(word.e, 1), LastLetter(word.s_body));
}

DeclensionType TypeOf(const Context& context, const WordForm& word, int group, Gender g) {
  const bool soft = HasSoftStem(word);
  const bool sibilant = IsSibilant(word.s_last);
  switch (group) {
    case 1:
      if (soft) return DeclensionType::kSoft;
      return sibilant ? DeclensionType::kMixed : DeclensionType::kHard;
    case 2:
      // Comes before the general rules, so that for such a stem a soft ending alone does not make
      // the type soft.
      if (word.s_last == "р"_cp && IsVowel(LastLetter(word.s_body))) {
        // -р after a vowel is hard unless the soft-р list or (norm) the
        // lexicon makes it soft.
        return IsSoftR(context, word) ? DeclensionType::kSoft : DeclensionType::kHard;
      }
      if (!soft && !sibilant) {
        // IsSoftConsonant does not count «ь» after a labial, a velar or a sibilant as soft, so
        // such a stem arrives here and is mixed.
        return word.s_last == "ь"_cp ? DeclensionType::kMixed : DeclensionType::kHard;
      }
      // From here on the stem is soft, sibilant or both. The order matters: a masculine stem on a
      // doubled sibilant is both, and soft wins over mixed.
      if (g.masculine && soft) return DeclensionType::kSoft;
      if (g.neuter && word.e == "е"_cp && !sibilant) return DeclensionType::kSoft;
      if (g.neuter && word.e_last == "я"_cp) return DeclensionType::kSoft;
      if ((g.masculine || g.neuter) && sibilant) return DeclensionType::kMixed;
      // Left over: a neuter soft stem without a sibilant whose ending is neither «-е» nor one in
      // «-я».
      return DeclensionType::kNone;
    default:  // 3
      // A sibilant counts as soft here, where group 1 makes it mixed.
      return (soft || sibilant) ? DeclensionType::kSoft : DeclensionType::kHard;
  }
}

void ReportNoGroup(const Context& context, const WordForm& word, const GivenSex& gender) {
  if (!HasSink(context)) return;
  std::string message;
  message.append("Неопределена группа, род: "_cp);
  AppendSexSpelling(gender, message);
  if (!word.e.empty()) message.append(" окончание: -"_cp).append(word.e_last);
  else message.append(" без окончания"_cp);
  message.append("! ").append(word.w);
  SendDiagnostic(context, message, "!");
}

void ReportNoType(const Context& context, const WordForm& word, const GivenSex& gender,
                  int group) {
  if (!HasSink(context)) return;
  std::string message;
  message.append("Неопределен тип, род: "_cp);
  AppendSexSpelling(gender, message);
  message.append(", группа: "_cp).append(IntToText(group));
  message.append("! ").append(word.w);
  SendDiagnostic(context, message, "!");
}

}  // namespace

GroupAndType DetermineGroupAndType(const Context& context, const WordForm& word,
                                   const GivenSex& gender) {
  const Gender g{gender == Sex::kMale, gender == Sex::kFemale, gender == Sex::kNeuter};
  GroupAndType result;
  result.group = GroupOf(word, g);
  if (result.group == 0) {
    ReportNoGroup(context, word, gender);
    return result;
  }
  result.type = TypeOf(context, word, result.group, g);
  if (result.type == DeclensionType::kNone) {
    ReportNoType(context, word, gender, result.group);
    // The group stays set although the type is missing, so callers must go by ok and not by group.
    return result;
  }
  result.ok = true;
  return result;
}

}  // namespace zarvo
