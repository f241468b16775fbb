// The second accepted form of a name, read from the forward declension: the
// dative and the locative of a masculine noun differ only by -у/-ю against
// -ові/-еві/-єві; the vocative of Оля in -ю has a twin in -е.
#include "core/name_variants.h"

#include <cstddef>

#include "core/full_name.h"
#include "core/name_parts.h"
#include "core/text.h"

namespace zarvo {
namespace {

// The blank-separated words of a text, at most kMaxWords.
constexpr std::size_t kMaxWords = 8;
struct Words {
  std::string_view word[kMaxWords];
  std::size_t count = 0;
  bool overflow = false;
};

Words WordsOf(std::string_view text) {
  Words words;
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && IsBlankChar(text[i])) ++i;
    const std::size_t start = i;
    while (i < text.size() && !IsBlankChar(text[i])) ++i;
    if (i == start) break;
    if (words.count == kMaxWords) {
      words.overflow = true;
      break;
    }
    words.word[words.count++] = text.substr(start, i - start);
  }
  return words;
}

// Whether word ends with the lower-case ending in any letter case.
bool EndsWith(std::string_view word, std::string_view ending) {
  if (word.size() <= ending.size()) return false;
  const std::string_view tail = word.substr(word.size() - ending.size());
  for (std::size_t i = 0; i < tail.size(); ++i) {
    if (LowerChar(tail[i]) != ending[i]) return false;
  }
  return true;
}

// Whether the word stands before an ending of `size` letters in both forms.
bool SameStem(std::string_view a, std::size_t a_ending, std::string_view b, std::size_t b_ending) {
  return a.substr(0, a.size() - a_ending) == b.substr(0, b.size() - b_ending);
}

// -у/-ю (Петру, Ковалю, Андрію) against -ові/-еві/-єві (Петрові, Ковалеві,
// Андрієві) of the same stem.
bool DativeAgainstOvi(std::string_view u_form, std::string_view ovi_form) {
  const bool u = EndsWith(u_form, "у"_cp) || EndsWith(u_form, "ю"_cp);
  const bool ovi = EndsWith(ovi_form, "ові"_cp) || EndsWith(ovi_form, "еві"_cp) ||
                   EndsWith(ovi_form, "єві"_cp);
  return u && ovi && SameStem(u_form, 1, ovi_form, 3);
}

// Оля, Наталя, Маруся: a woman's given name in -ля, -ся, whose vocative
// in -ю (Олю) has a twin in -е (Оле).
bool VocativeInYu(const Context& context, std::string_view nominative, std::string_view vocative) {
  return (EndsWith(nominative, "ля"_cp) || EndsWith(nominative, "ся"_cp)) &&
         EndsWith(vocative, "ю"_cp) && SameStem(nominative, 1, vocative, 1) &&
         SexFromFirstName(context, nominative) == Sex::kFemale;
}

// Decision point: norm names the second accepted forms of the dative, the
// locative and the vocative; legacy has one form.
bool HasSecondForms(const Context& context, uint8_t case_number) {
  return IsNorm(context) && (TwinCase(case_number) != 0 || case_number == 7);
}

// The second accepted form of one word under norm, as AppendSecondForm.
bool AppendNormSecondForm(const Context& context, uint8_t case_number, std::string_view given,
                          std::string_view form, std::string_view twin, DeclinedText& out) {
  if (case_number == 7) {
    if (!VocativeInYu(context, given, form)) return false;
    out.append(form.substr(0, form.size() - 1));
    out.append(UpperChar(form.back()) == form.back() ? "Е"_cp : "е"_cp);
    return true;
  }
  if (!(case_number == 3 ? DativeAgainstOvi(form, twin) : DativeAgainstOvi(twin, form))) {
    return false;
  }
  out.append(twin);
  return true;
}

// Appends to out (declined in case_number from `given`) the second variant,
// when a word of it has a second accepted form; decline(case, text) writes
// the name in another case.
template <typename Decline>
void AppendSecondVariant(const Context& context, std::string_view given, uint8_t case_number,
                         Decline&& decline, DeclinedText& out) {
  if (!HasSecondForms(context, case_number)) return;
  const uint8_t twin_case = TwinCase(case_number);
  DeclinedText twin;
  if (twin_case != 0) decline(twin_case, twin);
  const Words words = WordsOf(given), first = WordsOf(out.view());
  const Words other = twin_case != 0 ? WordsOf(twin.view()) : first;
  if (first.overflow || first.count != other.count || first.count != words.count) return;
  DeclinedText second;
  bool differs = false;
  for (std::size_t i = 0; i < first.count; ++i) {
    if (i > 0) second += ' ';
    const bool has_second = AppendNormSecondForm(context, case_number, words.word[i],
                                                 first.word[i], other.word[i], second);
    if (!has_second) second.append(first.word[i]);
    differs = differs || has_second;
  }
  if (!differs) return;
  out += kVariantSeparator;
  out.append(second.view());
}

}  // namespace

uint8_t TwinCase(uint8_t case_number) {
  if (case_number == 3) return 6;
  if (case_number == 6) return 3;
  return 0;
}

bool AppendSecondForm(const Context& context, uint8_t case_number, std::string_view given,
                      std::string_view form, std::string_view twin, DeclinedText& out) {
  if (!HasSecondForms(context, case_number)) return false;
  return AppendNormSecondForm(context, case_number, given, form, twin, out);
}

void DeclineFullNameVariantsInto(const Context& context, std::string_view full_name,
                                 const GivenSex& sex, uint8_t case_number, DeclinedText& out) {
  auto decline = [&](uint8_t n, DeclinedText& into) {
    DeclineFullNameInto(context, full_name, sex, n, false, into);
  };
  decline(case_number, out);
  AppendSecondVariant(context, full_name, case_number, decline, out);
}

void DeclineFullNamePartsVariantsInto(const Context& context, std::string_view last_name,
                                      std::string_view first_name, std::string_view middle_name,
                                      const GivenSex& sex, uint8_t case_number,
                                      DeclinedText& out) {
  auto decline = [&](uint8_t n, DeclinedText& into) {
    DeclineFullNamePartsInto(context, last_name, first_name, middle_name, sex, n, false, into);
  };
  decline(case_number, out);
  DeclinedText given;
  for (const std::string_view part : {last_name, first_name, middle_name}) {
    if (IsBlank(part)) continue;
    if (!given.empty()) given += ' ';
    given.append(part);
  }
  AppendSecondVariant(context, given.view(), case_number, decline, out);
}

}  // namespace zarvo
