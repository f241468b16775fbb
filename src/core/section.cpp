#include "core/section.h"

#include <iterator>

#include "core/cp1251.h"

namespace zarvo {

namespace {

struct NamedSection {
  Section section;
  std::string_view name;
};

// Every Section with its header name, in the order of the enum. A section
// added to the enum without its name here (or out of order) fails to
// compile at the static_assert below.
constexpr NamedSection kSectionNames[] = {
    {Section::kSoftR, "МягкаяР"_cp},
    {Section::kNoIoAlternation, "НетЧередованияИО"_cp},
    {Section::kAsNouns, "КакСуществительные"_cp},
    {Section::kAsAdjectives, "КакПрилагательные"_cp},
    {Section::kIndeclinableBeforeHyphen, "НеСклоняетсяПередДефисом"_cp},
    {Section::kGenitiveInU, "РодительныйПадеж2огоСклоненияОкончаниеУЮ"_cp},
    {Section::kNeuter, "СреднийРод"_cp},
    {Section::kIndeclinable, "НеСклоняется"_cp},
    {Section::kLowerCaseOfficeWord, "НижнийРегистрПервоеСловоОтдела"_cp},
    {Section::kAlternationIO, "ЧергуванняІО"_cp},
    {Section::kAlternationIE, "ЧергуванняІЕ"_cp},
    {Section::kFleetingVowel, "ВипаднийГолосний"_cp},
    {Section::kKeepsVowel, "БезВипадання"_cp},
    {Section::kMaleNames, "ЧоловічіІмена"_cp},
    {Section::kFemaleNames, "ЖіночіІмена"_cp},
    {Section::kGenitiveInA, "РодовийНаА"_cp},
    {Section::kAbbreviatedHeads, "СкороченіПосади"_cp},
};

constexpr bool EverySectionNamedInOrder() {
  if (std::size(kSectionNames) != static_cast<std::size_t>(Section::kCount)) return false;
  for (std::size_t i = 0; i < std::size(kSectionNames); ++i) {
    if (static_cast<std::size_t>(kSectionNames[i].section) != i) return false;
    if (kSectionNames[i].name.empty()) return false;
  }
  return true;
}
static_assert(EverySectionNamedInOrder(), "kSectionNames must name every Section, in order");

}  // namespace

std::string_view SectionName(Section section) {
  return kSectionNames[static_cast<std::size_t>(section)].name;
}

}  // namespace zarvo
