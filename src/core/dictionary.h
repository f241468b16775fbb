// The exception dictionary: named sections of words that break the rules,
// with a look-up of the sections that the rules consult.
#ifndef ZARVO_CORE_DICTIONARY_H_
#define ZARVO_CORE_DICTIONARY_H_

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/case_fold.h"
#include "core/context.h"
#include "core/line_list.h"
#include "core/name_forms.h"
#include "core/section.h"
#include "core/value_list.h"

namespace zarvo {

// The built-in default dictionary, byte for byte as written to a missing file.
std::string_view BuiltinDictionaryText();

class ExceptionDictionary {
 public:
  // Builds the dictionary from the lines of a dictionary file, with the
  // forms of its names (false: without them, so that the engine declines
  // every name by the rules; the results are the same).
  static std::unique_ptr<ExceptionDictionary> Parse(const Текст& lines,
                                                    bool with_forms_of_names = true);
  // The dictionary of the built-in text.
  static std::unique_ptr<ExceptionDictionary> Builtin();

  // The section of that name (letter case ignored), or none.
  const СписокЗначений* FindSection(std::string_view name) const { return names_.НайтиСписок(name); }
  // The same for a consulted section, without comparing names.
  const СписокЗначений* Find(Section section) const { return known_[static_cast<int>(section)]; }
  // The consulted sections that hold word (letter case ignored): one
  // look-up in a table made when the dictionary is built.
  SectionSet SectionsOf(std::string_view word) const {
    if (!MayHold(word)) return 0;
    const auto found = sections_of_.find(word);
    return found == sections_of_.end() ? 0 : found->second;
  }
  // True when the section exists and holds word (letter case ignored).
  bool Lists(Section section, std::string_view word) const {
    return (SectionsOf(word) & SectionBit(section)) != 0;
  }
  // Section names in order of first appearance.
  const СписокЗначений& Names() const { return names_; }
  // The rule set the file asks for: norm when its section "[Правопис]"
  // lists "2019", legacy otherwise (also without the section).
  Rules RequestedRules() const { return requested_rules_; }
  // The declined forms of its first names and patronymics under the rule
  // set, made when it was built (none while they are being made).
  const NameForms* FormsOfNames(Rules rules) const {
    return name_forms_[static_cast<int>(rules)].get();
  }

 private:
  СписокЗначений names_;
  std::vector<std::unique_ptr<СписокЗначений>> sections_;
  std::array<const СписокЗначений*, static_cast<int>(Section::kCount)> known_{};
  // Every word of the consulted sections, case-folded, with the sections
  // that hold it.
  std::unordered_map<std::string, SectionSet, CaseFoldHash, CaseFoldEqual> sections_of_;
  Rules requested_rules_ = Rules::kLegacy;
  std::unique_ptr<NameForms> name_forms_[2];

  // Declines the names under both rule sets, once the rest is built.
  void MakeFormsOfNames();

  // A filter in front of sections_of_: one bit for each length with first
  // and last letter (case-folded) that a word of it has, so that most words
  // are turned away without hashing them.
  static constexpr std::size_t kFilterBits = 1u << 14;
  static std::size_t FilterIndex(std::string_view word) {
    const auto first = static_cast<unsigned char>(LowerChar(word.front()));
    const auto last = static_cast<unsigned char>(LowerChar(word.back()));
    return (word.size() * 0x9E5u + first * 0x65u + last) & (kFilterBits - 1);
  }
  bool MayHold(std::string_view word) const {
    if (word.empty()) return false;
    const std::size_t i = FilterIndex(word);
    return (filter_[i / 64] >> (i % 64) & 1) != 0;
  }
  std::array<uint64_t, kFilterBits / 64> filter_{};
};

// Lookup that tolerates "no dictionary".
inline bool Lists(const ExceptionDictionary* dictionary, Section section, std::string_view word) {
  return dictionary != nullptr && dictionary->Lists(section, word);
}
inline SectionSet SectionsOf(const ExceptionDictionary* dictionary, std::string_view word) {
  return dictionary == nullptr ? 0 : dictionary->SectionsOf(word);
}
inline const СписокЗначений* FindSection(const ExceptionDictionary* dictionary, Section section) {
  return dictionary == nullptr ? nullptr : dictionary->Find(section);
}

}  // namespace zarvo

#endif  // ZARVO_CORE_DICTIONARY_H_
