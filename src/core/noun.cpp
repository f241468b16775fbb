// Noun declension by group and type, with the stem changes of Ukrainian.
#include "core/dictionary.h"
#include "core/letters.h"
#include "core/text.h"
#include "core/word_form.h"

namespace zarvo {
namespace {

constexpr std::string_view kVocativeInE = "ів їв ов ев єв ин ін їн "_cp;
constexpr auto kVocativeInEList = SplitList<CountListWords(kVocativeInE)>(kVocativeInE);

bool IsCase(uint8_t n, int a, int b) { return n == a || n == b; }

Ending GroupOne(const WordForm& word, DeclensionType type, std::string_view sex, PartKind kind,
                uint8_t case_number, std::string& stem, std::string& out) {
  std::string_view ending;
  switch (type) {
    case DeclensionType::kHard: {
      if ((sex == "ж"_cp || kind == PartKind::kAppointment) && IsCase(case_number, 3, 6)) {
        std::string_view replacement;
        if (word.s_last == "г"_cp) replacement = "з"_cp;
        else if (word.s_last == "к"_cp) replacement = "ц"_cp;
        else if (word.s_last == "х"_cp) replacement = "с"_cp;
        if (!replacement.empty()) stem.assign(word.s_body).append(replacement);
      }
      static constexpr std::string_view kRow[] = {"и"_cp, "і"_cp, "у"_cp, "ою"_cp, "і"_cp, "о"_cp};
      if (case_number >= 2 && case_number <= 7) ending = kRow[case_number - 2];
      break;
    }
    case DeclensionType::kSoft: {
      const bool soft_before = IsVowel(word.e_pen) || word.s_last == "й"_cp;
      switch (case_number) {
        case 2: case 3: case 6: ending = soft_before ? "ї"_cp : "і"_cp; break;
        case 4: ending = "ю"_cp; break;
        case 5: ending = soft_before ? "єю"_cp : "ею"_cp; break;
        case 7: ending = (sex == "м"_cp || IsVowel(word.e_pen)) ? "є"_cp : "ю"_cp; break;
        default: break;
      }
      break;
    }
    default: {  // mixed
      static constexpr std::string_view kRow[] = {"і"_cp, "і"_cp, "у"_cp, "ею"_cp, "і"_cp, "е"_cp};
      if (case_number >= 2 && case_number <= 7) ending = kRow[case_number - 2];
      break;
    }
  }
  if (ending.empty()) return Ending::kNoCase;
  out.append(stem).append(ending);
  return Ending::kDone;
}

Ending GroupTwo(const Context& context, const WordForm& word, DeclensionType type, PartKind kind,
                uint8_t case_number, std::string& stem, std::string& out) {
  if (case_number < 2 || case_number > 7) return Ending::kNoCase;
  std::string_view s_last = word.s_last;
  bool soft_sign_stem = false;
  bool j_stem = false;
  if (s_last == "ь"_cp) {
    stem.pop_back();
    soft_sign_stem = true;
  }
  if (s_last == "й"_cp && type == DeclensionType::kSoft) {
    stem.pop_back();
    j_stem = true;
  } else if (word.s_prev == "і"_cp && kind == PartKind::kFirstName) {
    const СписокЗначений* keep_i = FindSection(context.dictionary, Section::kNoIoAlternation);
    if (keep_i != nullptr && !keep_i->Содержит(word.w)) {
      // W followed by a blank occurs in "яків ": W is «яків» or its ending.
      if (IsCase(case_number, 3, 6) && "яків"_cp.ends_with(word.w)) {
        s_last = "б"_cp;
      }
      stem.assign(LeftStr(word.s_body, TextLength(word.s_body) - 1)).append("о"_cp).append(s_last);
    }
  } else if (word.w.ends_with("ець"_cp)) {
    const std::string_view change = case_number == 7 ? "ч"_cp : "ц"_cp;
    if (word.w.ends_with("швець"_cp)) {
      stem.assign(LeftStr(word.w, TextLength(word.w) - 5)).append("шев"_cp).append(change);
    } else {
      stem.assign(LeftStr(word.s_body, TextLength(word.s_body) - 2)).append(change);
    }
  }

  const bool hard_r = s_last == "р"_cp && FindSection(context.dictionary, Section::kSoftR) != nullptr &&
                      !Lists(context.dictionary, Section::kSoftR, word.w);
  const bool listed_for_u = Lists(context.dictionary, Section::kGenitiveInU, word.w);
  const bool sibilant = IsSibilant(s_last);
  const bool hard_type = type == DeclensionType::kHard;

  std::string_view ending;
  switch (case_number) {
    case 2:
      if (hard_type || hard_r || sibilant) ending = listed_for_u ? "у"_cp : "а"_cp;
      else ending = listed_for_u ? "ю"_cp : "я"_cp;
      break;
    case 3:
      if (hard_type) ending = "у"_cp;
      else if (j_stem || soft_sign_stem || type == DeclensionType::kSoft) ending = "ю"_cp;
      else ending = "у"_cp;
      break;
    case 4:
      ending = (hard_type || hard_r || sibilant) ? "а"_cp : "я"_cp;
      break;
    case 5:
      ending = hard_type ? "ом"_cp : (j_stem ? "єм"_cp : "ем"_cp);
      break;
    case 6:
      ending = hard_type ? "ові"_cp : (j_stem ? "єві"_cp : "еві"_cp);
      break;
    default:  // 7
      if (hard_type) {
        // The last two letters of W followed by a blank stand in the list.
        const std::string_view tail = RightStr(word.w, 2);
        const bool listed = HasListMark(tail) ? Contains(kVocativeInE, std::string(tail) + ' ')
                                              : kVocativeInEList.HasEnding(tail);
        ending = listed ? "е"_cp : "у"_cp;
      } else if (sibilant) {
        ending = "е"_cp;
      } else if (type == DeclensionType::kSoft && word.w.ends_with("ець"_cp)) {
        ending = "е"_cp;
      } else if (j_stem || soft_sign_stem) {
        ending = "ю"_cp;
      } else {
        ending = "у"_cp;
      }
      break;
  }
  out.append(stem).append(ending);
  return Ending::kDone;
}

Ending GroupThree(const WordForm& original, DeclensionType type, uint8_t case_number,
                  std::string& stem, std::string& out) {
  WordForm word = original;
  std::string_view ending_e = word.e;
  if (word.s_last == "ь"_cp) {
    stem.pop_back();
    ending_e = "ь"_cp;
    word.s = std::string_view(stem);
    word.DeriveStemLetters();
  }
  switch (case_number) {
    case 2: case 3: case 6: out.append(stem).append("і"_cp); return Ending::kDone;
    case 4: out.append(stem).append(ending_e); return Ending::kDone;
    case 7: out.append(stem).append("е"_cp); return Ending::kDone;
    case 5:
      if (!IsOneOf(word.s_last, "мвбпфр"_cp) && IsVowel(word.s_prev)) {
        const char doubled = word.s_last[0];  // s_last views stem itself
        stem += doubled;
      } else if (type == DeclensionType::kHard) {
        stem += '\'';
      }
      out.append(stem).append("ю"_cp);
      return Ending::kDone;
    default:
      return Ending::kNoCase;
  }
}

}  // namespace

Ending DeclineNoun(const Context& context, const WordForm& word, std::string_view sex,
                   PartKind kind, uint8_t case_number, std::string& out) {
  const GroupAndType found = DetermineGroupAndType(context, word.w, word.e, sex);
  if (!found.ok) {
    out.append(word.w);
    return Ending::kDone;
  }
  std::string stem(word.s);
  if (word.e.size() > 1) stem.append(word.e.substr(0, word.e.size() - 1));
  switch (found.group) {
    case 1: return GroupOne(word, found.type, sex, kind, case_number, stem, out);
    case 2: return GroupTwo(context, word, found.type, kind, case_number, stem, out);
    default: return GroupThree(word, found.type, case_number, stem, out);
  }
}

}  // namespace zarvo
