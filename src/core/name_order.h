// Which word of a one-text full name is the surname, the first name, the
// patronymic or initials, whatever their order: under norm «Тарас Григорович
// Шевченко», «Тарас Шевченко» and «Павлова О. Є.» are read as well as the
// surname-first form; legacy reads every name surname first.
#ifndef ZARVO_CORE_NAME_ORDER_H_
#define ZARVO_CORE_NAME_ORDER_H_

#include <cstddef>
#include <string_view>

#include "core/context.h"
#include "core/cp1251.h"
#include "core/name_parts.h"
#include "core/text.h"

namespace zarvo {

// What a word of a name is. kInitials is kept as written.
enum class NameRole : unsigned char { kSurname, kFirstName, kPatronymic, kInitials };

struct NameWord {
  std::string_view text;
  NameRole role;
};

// The words of a name in the caller's order with their roles, and the
// parts they give (a word of two initials, «О.Є.», gives the first name's
// and the patronymic's).
struct NameLayout {
  NameWord words[3];
  std::size_t count = 0;
  NameViews parts;
  // The parts in the caller's order, a letter each: S surname, F first
  // name, P patronymic, f and p their initials ("SFP", "FPS", "FS", "Sfp",
  // "fpS"); NUL-terminated.
  char order[4] = {};
  // The words are surname, first name, patronymic in this order, none of
  // them initials: the reading of SplitFullNameViews.
  bool surname_first() const { return surname_first_; }

 private:
  friend NameLayout ReadNameLayout(const Context& context, std::string_view full_name);
  bool surname_first_ = true;
};

// Reads a one-text full name (cut as SplitFullNameViews cuts it). Norm:
// a patronymic is found by its suffix, a first name by the given-name
// lists, where they do not decide a word in capitals among others that are
// not is the surname, and
// initials («О.», «О.Є.») are kept as written; the surname is what remains.
// Where two readings are equally possible («Олег Степан») the surname comes
// first. Legacy: always SplitFullNameViews.
NameLayout ReadNameLayout(const Context& context, std::string_view full_name);

// How many initials a word is made of: 1 for «О.», 2 for «О.Є.», 0 for any
// other word.
std::size_t InitialsIn(std::string_view word);

// SexFromPatronymic of a trimmed word, read from its last letters without
// a copy: most first names and surnames fail at the last one.
inline Sex PatronymicSex(std::string_view word) {
  const std::size_t n = word.size();
  if (n < 2) return Sex::kUnknown;
  const char last = LowerChar(word[n - 1]), before = LowerChar(word[n - 2]);
  if (last == "ч"_cp[0]) return before == "и"_cp[0] || before == "і"_cp[0] ? Sex::kMale : Sex::kUnknown;
  if (last == "а"_cp[0]) {
    return n >= 3 && before == "н"_cp[0] && LowerChar(word[n - 3]) == "в"_cp[0] ? Sex::kFemale
                                                                                : Sex::kUnknown;
  }
  return last == "и"_cp[0] ? SexFromPatronymic(word) : Sex::kUnknown;  // огли, кизи
}

inline bool EndsAsPatronymic(std::string_view word) {
  return PatronymicSex(word) != Sex::kUnknown;
}

// Whether a name cut by SplitFullNameViews is read surname first under any
// rule set without asking more: one word, or three whose last alone ends
// as a patronymic (Шевченко Тарас Григорович). A few comparisons, so that
// the common form skips ReadNameLayout.
inline bool PlainlySurnameFirst(const NameViews& cut) {
  if (cut.first_name.empty()) return true;
  return !EndsAsPatronymic(cut.first_name) && EndsAsPatronymic(cut.middle_name) &&
         !cut.last_name.empty() && cut.last_name.back() != '.' && cut.first_name.back() != '.';
}

// The sex the parts tell: FindSex, and under norm, when neither the
// patronymic nor the first name tells one, the surname's form.
Sex FindSexOfParts(const Context& context, const NameViews& parts);

// The sex the form of a surname tells (norm): Павлова, Ковальська, Весела
// female; Павлов, Ковальський, Білий male; Шевченко, Шевчук, Пилипів,
// Калина (a noun) none.
Sex SexFromSurname(std::string_view surname);

}  // namespace zarvo

#endif  // ZARVO_CORE_NAME_ORDER_H_
