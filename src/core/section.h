// The dictionary sections that the rules consult, as values and bit sets.
#ifndef ZARVO_CORE_SECTION_H_
#define ZARVO_CORE_SECTION_H_

#include <cstdint>
#include <string_view>

namespace zarvo {

// The sections the declension rules consult. Each has its header name in
// dictionary.cpp (kSectionNames), checked at compile time.
enum class Section : int {
  kSoftR,                // "МягкаяР"
  kNoIoAlternation,      // "НетЧередованияИО"
  kAsNouns,              // "КакСуществительные"
  kAsAdjectives,         // "КакПрилагательные"
  kIndeclinableBeforeHyphen,  // "НеСклоняетсяПередДефисом"
  kGenitiveInU,          // "РодительныйПадеж2огоСклоненияОкончаниеУЮ"
  kNeuter,               // "СреднийРод"
  kIndeclinable,         // "НеСклоняется"
  kLowerCaseOfficeWord,  // "НижнийРегистрПервоеСловоОтдела"
  // Consulted by the norm rules only (see norm_words.h):
  kAlternationIO,        // "ЧергуванняІО": і of the last syllable becomes о
  kAlternationIE,        // "ЧергуванняІЕ": і of the last syllable becomes е
  kFleetingVowel,        // "ВипаднийГолосний": the last о or е of the stem drops
  kKeepsVowel,           // "БезВипадання": -ок words that keep their о
  kMaleNames,            // "ЧоловічіІмена"
  kFemaleNames,          // "ЖіночіІмена"
  kGenitiveInA,          // "РодовийНаА": department nouns with the genitive in -а
  kAbbreviatedHeads,     // "СкороченіПосади": abbreviated head nouns of job titles
  kCount
};

// A set of consulted sections, one bit each.
using SectionSet = uint32_t;
static_assert(static_cast<int>(Section::kCount) <= 32, "a SectionSet holds every Section");
constexpr SectionSet SectionBit(Section section) {
  return SectionSet{1} << static_cast<int>(section);
}

// The header name of a section (Windows-1251); section below kCount.
std::string_view SectionName(Section section);

}  // namespace zarvo

#endif  // ZARVO_CORE_SECTION_H_
