/*
 * Sorts a lower-case word into a declension group and type by its gender and last letters, and
 * gives a declined word the letter case of a model. SplitVowelEnding cuts off the trailing vowels;
 * DetermineGroupAndType works from such an ending, taking the group from the gender and the last
 * letter, then the type from whether the stem's last consonant is soft or sibilant. The letter
 * lists are in lower case, so capitals match none of them.
 */
#include "core/word_analysis.h"

#include "core/dictionary.h"
#include "core/letters.h"
#include "core/text.h"

namespace zarvo {
namespace {

// The apostrophe and quote characters count as vowels, so SplitVowelEnding moves them into the
// ending too.
constexpr std::string_view kVowels = "аеёиоуэыюяіїє'`\""_cp;


}  // namespace

bool IsVowel(std::string_view letter) { return IsOneOf(letter, kVowels); }
bool IsSibilant(std::string_view letter) { return IsOneOf(letter, "жшчщ"_cp); }

// The order of the tests matters: vowels, labials, velars and single sibilants are ruled out
// before next is looked at, so "ф" stays hard even before "і".
bool IsSoftConsonant(std::string_view c, std::string_view next, std::string_view previous) {
  if (previous.empty() && next != "ь"_cp) return false;
  if (IsVowel(c)) return false;
  if (IsOneOf(c, "мвбпф"_cp)) return false;
  if (IsOneOf(c, "ґгкх"_cp)) return false;
  // A sibilant is soft only when doubled, as in "збіжжя".
  if (IsSibilant(c)) return previous == c;
  if (IsOneOf(next, "яюєіїь"_cp)) return true;
  // A final "ь" takes its answer from the letter before it: soft after "н", not after "п". The
  // inner call has "ь" as next, so it does not recurse again.
  if (c == "ь"_cp) return IsSoftConsonant(previous, "ь"_cp, {});
  if (c == "й"_cp) return IsVowel(previous);
  return false;
}

StemAndEnding SplitVowelEnding(std::string_view word) {
  std::size_t stem = word.size();
  while (stem > 0 && IsVowel(word.substr(stem - 1, 1))) --stem;
  return {word.substr(0, stem), word.substr(stem)};
}

// The ending must be the tail of word, since the stem is found by length alone. The result's ok is
// set only when both group and type are found.
GroupAndType DetermineGroupAndType(const Context& context, std::string_view word,
                                   std::string_view ending, std::string_view gender) {
  const int n = static_cast<int>(ending.size());
  const std::string_view e_first = LetterAt(ending, 1);
  const std::string_view e_last = LetterAt(ending, n);
  const std::string_view e_pen = n >= 2 ? LetterAt(ending, n - 1) : std::string_view();
  const std::string_view stem = word.substr(0, word.size() - ending.size());
  const int stem_length = static_cast<int>(stem.size());
  const std::string_view s_last = LetterAt(stem, stem_length);
  const std::string_view s_pen = stem_length >= 2 ? LetterAt(stem, stem_length - 1) : std::string_view();

  const bool masculine = gender == "м"_cp;
  const bool feminine = gender == "ж"_cp;
  const bool neuter = gender == "с"_cp;

  GroupAndType result;
  if (n >= 1) {
    if ((masculine || feminine) && IsOneOf(e_last, "ая"_cp)) result.group = 1;
    else if (masculine && e_last == "о"_cp) result.group = 2;
    else if (neuter && IsOneOf(e_last, "оея"_cp)) result.group = 2;
  } else {
    if (masculine || neuter) result.group = 2;
    else if (feminine) result.group = 3;
  }
  // A feminine word in "и", such as "мати", fits no group and ends here with a diagnostic.
  if (result.group == 0) {
    std::string message;
    message.append("Неопределена группа, род: "_cp);
    message.append(gender);
    if (n >= 1) message.append(" окончание: -"_cp).append(e_last);
    else message.append(" без окончания"_cp);
    message.append("! ").append(word);
    SendDiagnostic(context, message, "!");
    return result;
  }

  // Two vowels at the end can make a word soft whatever its stem: "софія" splits into "соф" and
  // "ія", and "ф" alone would make it hard.
  const bool soft = (n >= 2 && IsVowel(e_pen) && IsOneOf(e_last, "іяєюї"_cp))
                        ? true
                        : IsSoftConsonant(s_last, e_first, s_pen);
  const bool hard = !soft;
  const bool sibilant = IsSibilant(s_last);

  DeclensionType type = DeclensionType::kNone;
  switch (result.group) {
    case 1:
      type = hard ? (sibilant ? DeclensionType::kMixed : DeclensionType::kHard) : DeclensionType::kSoft;
      break;
    case 2:
      // A "р" after a vowel is tested first, so the dictionary's list decides and the softness
      // worked out above is not used.
      if (s_last == "р"_cp && IsVowel(s_pen)) {
        type = Lists(context.dictionary, Section::kSoftR, word) ? DeclensionType::kSoft
                                                                : DeclensionType::kHard;
      } else if (hard && !sibilant) {
        type = s_last == "ь"_cp ? DeclensionType::kMixed : DeclensionType::kHard;
      } else if (masculine && soft) {
        type = DeclensionType::kSoft;
      } else if (neuter && ending == "е"_cp && !sibilant) {
        type = DeclensionType::kSoft;
      } else if (neuter && e_last == "я"_cp) {
        // This stands before the sibilant case so that "збіжжя" becomes soft and not mixed.
        type = DeclensionType::kSoft;
      } else if ((masculine || neuter) && sibilant) {
        type = DeclensionType::kMixed;
      }
      break;
    default:  // 3
      type = (soft || sibilant) ? DeclensionType::kSoft : DeclensionType::kHard;
      break;
  }
  // Only group 2 can arrive here without a type, for example with a neuter word that has a soft
  // stem and no ending.
  if (type == DeclensionType::kNone) {
    std::string message;
    message.append("Неопределен тип, род: "_cp);
    message.append(gender).append(", группа: "_cp).append(IntToText(result.group));
    message.append("! ").append(word);
    SendDiagnostic(context, message, "!");
    return result;
  }
  result.ok = true;
  result.type = type;
  return result;
}

// Letters are only raised, not lowered: a model "ІВАН" raises the whole text, "Іван" just its
// first letter, "іван" nothing. An empty model counts as upper form, so model.front() is not
// reached for it.
void MatchLetterCaseInPlace(std::string& declined, std::string_view model) {
  if (IsUpperForm(model)) {
    for (char& c : declined) c = UpperChar(c);
  } else if (!declined.empty() && UpperChar(model.front()) == model.front()) {
    declined.front() = UpperChar(declined.front());
  }
}

std::string MatchLetterCase(std::string_view declined, std::string_view model) {
  std::string out(declined);
  MatchLetterCaseInPlace(out, model);
  return out;
}

}  // namespace zarvo
