#include "core/dictionary.h"

#include <iterator>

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

std::unique_ptr<ExceptionDictionary> ExceptionDictionary::Parse(const Текст& lines) {
  auto dictionary = std::make_unique<ExceptionDictionary>();
  dictionary->names_.Индексировать();  // headers are looked up as they come
  bool section_open = false;
  СписокЗначений* current = nullptr;
  for (int32_t i = 1; i <= lines.КоличествоСтрок(); ++i) {
    std::string_view line = lines.ПолучитьСтроку(i);
    if (const int32_t comment = PosIn(line, ";"); comment > 0) line = LeftStr(line, comment - 1);
    line = TrimText(line);
    if (line.empty()) continue;
    if (line.front() == '[' && line.back() == ']') {
      const std::string_view name = MidStr(line, 2, TextLength(line) - 2);
      section_open = !IsBlank(name);
      if (section_open) {
        // A repeated name starts its section afresh in its first place;
        // the section it replaces is released with the dictionary.
        dictionary->sections_.push_back(std::make_unique<СписокЗначений>());
        current = dictionary->sections_.back().get();
        dictionary->names_.ДобавитьСписок(name, current);
      }
      continue;
    }
    if (section_open) current->ДобавитьЗначение(LowerText(line));
  }
  for (auto& section : dictionary->sections_) section->Индексировать();
  for (int k = 0; k < static_cast<int>(Section::kCount); ++k) {
    const СписокЗначений* known = dictionary->names_.НайтиСписок(SectionName(static_cast<Section>(k)));
    dictionary->known_[k] = known;
    if (known == nullptr) continue;
    for (int32_t i = 1; i <= known->КоличествоЗначений(); ++i) {
      const std::string_view word = known->ПолучитьЗначениеСтроки(i);
      dictionary->sections_of_[std::string(word)] |= SectionBit(static_cast<Section>(k));
      if (!word.empty()) {
        const std::size_t bit = FilterIndex(word);
        dictionary->filter_[bit / 64] |= uint64_t{1} << (bit % 64);
      }
    }
  }
  // A host program that cannot be rebuilt switches to the 2019 orthography
  // by its dictionary file. The section is not one the rules consult.
  const СписокЗначений* orthography = dictionary->names_.НайтиСписок("Правопис"_cp);
  if (orthography != nullptr && orthography->Содержит("2019")) {
    dictionary->requested_rules_ = Rules::kNorm;
  }
  return dictionary;
}

std::unique_ptr<ExceptionDictionary> ExceptionDictionary::Builtin() {
  Текст lines;
  lines.ДобавитьСтрокиТекста(BuiltinDictionaryText());
  return Parse(lines);
}

std::unique_ptr<ExceptionDictionary> ReadExceptionDictionary(const std::string& file_name,
                                                             const FileSystem& fs) {
  Текст lines;
  lines.ЗагрузитьИзФайла(file_name, fs);
  return ExceptionDictionary::Parse(lines);
}

DictionaryLoad LoadExceptionDictionary(const std::string& file_name, const FileSystem& fs) {
  DictionaryLoad load;
  load.ok = true;
  Текст lines;
  if (fs.IsExistingFile(file_name)) {
    try {
      lines.ЗагрузитьИзФайла(file_name, fs);
    } catch (const FileError&) {
      load.ok = false;
      return load;
    }
  } else {
    lines.ДобавитьСтрокиТекста(BuiltinDictionaryText());
    bool created = true;
    try {
      created = fs.CreateNew(file_name, lines.КакТекстФайла());
    } catch (const FileError&) {
      load.ok = false;
    }
    if (!created && !fs.IsExistingFile(file_name)) {
      load.ok = false;  // a folder of that name, say: the built-in text is in force
    } else if (!created) {
      // Another program created it since we looked: theirs is read.
      try {
        lines.ЗагрузитьИзФайла(file_name, fs);
      } catch (const FileError&) {
        load.ok = false;
        return load;
      }
    }
  }
  load.dictionary = ExceptionDictionary::Parse(lines);
  return load;
}

}  // namespace zarvo
