// Reading the order of a full name's words, its initials, and the sex a
// surname's form tells.
#include "core/name_order.h"

#include "core/lexicon.h"
#include "core/small_text.h"
#include "core/text.h"

namespace zarvo {
namespace {

bool IsCasedLetter(char c) { return LowerChar(c) != UpperChar(c); }

}  // namespace

std::size_t InitialsIn(std::string_view word) {
  if (word.size() != 2 && word.size() != 4) return 0;
  for (std::size_t i = 0; i < word.size(); i += 2) {
    if (!IsCasedLetter(word[i]) || word[i + 1] != '.') return 0;
  }
  return word.size() / 2;
}

namespace {

// A word in capitals: two letters or more and no small letter (ШЕВЧЕНКО).
bool InCapitals(std::string_view word) {
  std::size_t capitals = 0;
  for (const char c : word) {
    if (UpperChar(c) != c) return false;
    if (LowerChar(c) != c) ++capitals;
  }
  return capitals >= 2;
}

bool IsGivenName(const Context& context, std::string_view word) {
  return SexFromFirstName(context, word) != Sex::kUnknown;
}

// Of two words without a patronymic, whether the first is the surname: the
// given-name lists decide when they list one of the two (Коваль КАТЕРИНА);
// else the one word in capitals is the surname (Олег СТЕПАН); else the
// surname is first.
bool SurnameFirstOfTwo(const Context& context, std::string_view a, std::string_view b) {
  const bool b_given = IsGivenName(context, b);
  if (b_given != IsGivenName(context, a)) return b_given;
  const bool a_capitals = InCapitals(a);
  return a_capitals != InCapitals(b) ? a_capitals : true;
}

constexpr char kRoleLetter[] = {'S', 'F', 'P'};

void SetPart(NameViews& parts, NameRole role, std::string_view text) {
  if (role == NameRole::kSurname) parts.last_name = text;
  if (role == NameRole::kFirstName) parts.first_name = text;
  if (role == NameRole::kPatronymic) parts.middle_name = text;
}

// Words with initials: the one or two other words are the surname (with
// the first name when there are two); the initials, in order, stand for
// the roles left, first name before patronymic. False when they do not fit.
bool ReadInitials(const Context& context, const std::string_view (&word)[3], std::size_t count,
                  const std::size_t (&initials)[3], NameLayout& layout) {
  std::size_t others[3], other_count = 0, initial_count = 0;
  for (std::size_t i = 0; i < count; ++i) {
    if (initials[i] == 0) others[other_count++] = i;
    initial_count += initials[i];
  }
  if (other_count == 0 || other_count > 2) return false;
  NameRole role_of[3] = {NameRole::kInitials, NameRole::kInitials, NameRole::kInitials};
  if (other_count == 1) {
    role_of[others[0]] = NameRole::kSurname;
  } else {
    const bool surname_first = SurnameFirstOfTwo(context, word[others[0]], word[others[1]]);
    role_of[others[0]] = surname_first ? NameRole::kSurname : NameRole::kFirstName;
    role_of[others[1]] = surname_first ? NameRole::kFirstName : NameRole::kSurname;
  }
  const std::size_t roles_left = 3 - other_count;
  if (initial_count > roles_left) return false;
  layout.parts = {};
  auto next_role = static_cast<unsigned char>(other_count == 1 ? NameRole::kFirstName
                                                                : NameRole::kPatronymic);
  std::size_t letters = 0;
  for (std::size_t i = 0; i < count; ++i) {
    layout.words[i] = {word[i], role_of[i]};
    if (role_of[i] != NameRole::kInitials) {
      SetPart(layout.parts, role_of[i], word[i]);
      layout.order[letters++] = kRoleLetter[static_cast<int>(role_of[i])];
      continue;
    }
    for (std::size_t k = 0; k < initials[i]; ++k, ++next_role) {
      SetPart(layout.parts, static_cast<NameRole>(next_role), word[i].substr(2 * k, 2));
      layout.order[letters++] = LowerChar(kRoleLetter[next_role]);
    }
  }
  layout.order[letters] = '\0';
  return true;
}

// Fills the layout with the words in the given roles.
void SetWords(NameLayout& layout, const std::string_view (&word)[3], std::size_t count,
              const NameRole (&roles)[3]) {
  layout.count = count;
  layout.parts = {};
  std::size_t letters = 0;
  for (std::size_t i = 0; i < count; ++i) {
    layout.words[i] = {word[i], roles[i]};
    SetPart(layout.parts, roles[i], word[i]);
    if (!word[i].empty()) layout.order[letters++] = kRoleLetter[static_cast<int>(roles[i])];
  }
  layout.order[letters] = '\0';
}

// Norm's reading of two or three words when it differs from surname first;
// false keeps surname first.
bool ReadOtherOrder(const Context& context, const std::string_view (&word)[3], std::size_t count,
                    NameLayout& layout) {
  using enum NameRole;
  // A leading blank leaves the surname empty: read as cut.
  if (word[0].empty()) return false;
  const Sex patronymic_second = PatronymicSex(word[1]);
  std::size_t initials[3] = {}, initial_count = 0;
  for (std::size_t i = 0; i < count; ++i) initial_count += initials[i] = InitialsIn(word[i]);
  if (initial_count > 0) {
    layout.count = count;
    return ReadInitials(context, word, count, initials, layout);
  }
  if (count == 3) {
    // Тарас Григорович Шевченко; with two words in -ич (Гнат Мартинович
    // Хоткевич) the first one must be a first name.
    if (patronymic_second == Sex::kUnknown) return false;
    if (EndsAsPatronymic(word[2]) && !IsGivenName(context, word[0])) return false;
    SetWords(layout, word, count, {kFirstName, kPatronymic, kSurname});
    return true;
  }
  // Тарас Григорович, Ольга Петрівна: a first name whose sex the
  // patronymic repeats (Ольга Хоткевич is a first name and a surname).
  if (patronymic_second != Sex::kUnknown &&
      SexFromFirstName(context, word[0]) == patronymic_second) {
    SetWords(layout, word, count, {kFirstName, kPatronymic, kSurname});
    return true;
  }
  if (SurnameFirstOfTwo(context, word[0], word[1])) return false;
  SetWords(layout, word, count, {kFirstName, kSurname, kSurname});
  return true;
}

bool EndsWithAny(std::string_view word, std::initializer_list<std::string_view> endings) {
  for (const std::string_view ending : endings) {
    if (word.size() > ending.size() + 1 && word.ends_with(ending)) return true;
  }
  return false;
}

}  // namespace

NameLayout ReadNameLayout(const Context& context, std::string_view full_name) {
  NameLayout layout;
  // Decision point: norm reads the words, whatever blanks lead or trail
  // (« Тарас Шевченко»); legacy cuts at the first blanks as they stand.
  layout.parts = SplitFullNameViews(IsNorm(context) ? TrimText(full_name) : full_name);
  const std::string_view word[3] = {layout.parts.last_name, layout.parts.first_name,
                                    layout.parts.middle_name};
  const std::size_t count = !word[2].empty() ? 3 : !word[1].empty() ? 2 : !word[0].empty() ? 1 : 0;
  // Decision point: norm reads other orders and initials.
  if (IsNorm(context) && !PlainlySurnameFirst(layout.parts) &&
      ReadOtherOrder(context, word, count, layout)) {
    layout.surname_first_ = false;
    return layout;
  }
  SetWords(layout, word, count, {NameRole::kSurname, NameRole::kFirstName, NameRole::kPatronymic});
  return layout;
}

Sex SexFromSurname(std::string_view surname) {
  SmallText<32> word;
  for (const char c : TrimText(surname)) word += LowerChar(c);
  const std::string_view w = word.view();
  if (EndsWithAny(w, {"ська"_cp, "цька"_cp, "зька"_cp, "ая"_cp})) return Sex::kFemale;
  if (EndsWithAny(w, {"ський"_cp, "цький"_cp, "зький"_cp})) return Sex::kMale;
  const bool feminine_ending = EndsWithAny(w, {"ова"_cp, "ева"_cp, "єва"_cp, "іна"_cp, "їна"_cp});
  const bool masculine_ending =
      EndsWithAny(w, {"ов"_cp, "ев"_cp, "єв"_cp, "ін"_cp, "їн"_cp, "ий"_cp});
  const lexicon::LexiconFacts facts = lexicon::FindWord(w).facts;
  // A common noun (Підкова, Калина, Лев) is a surname of either sex.
  if (feminine_ending && !facts.first_declension_noun) return Sex::kFemale;
  if (masculine_ending && !facts.masculine_noun) return Sex::kMale;
  if (facts.feminine_adjective != lexicon::AdjectiveKind::kNone) return Sex::kFemale;  // Весела
  // A possessive in -ів, -ин (Пилипів) is a surname of either sex.
  if (facts.adjective == lexicon::AdjectiveKind::kHard ||
      facts.adjective == lexicon::AdjectiveKind::kSoft) {
    return Sex::kMale;  // Синій
  }
  return Sex::kUnknown;
}

Sex FindSexOfParts(const Context& context, const NameViews& parts) {
  const Sex found = FindSex(context, parts.first_name, parts.middle_name);
  // Decision point: norm reads the surname's form when neither the
  // patronymic nor the first name tells the sex.
  if (found != Sex::kUnknown || !IsNorm(context)) return found;
  return SexFromSurname(parts.last_name);
}

}  // namespace zarvo
