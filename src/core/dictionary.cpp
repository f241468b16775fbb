#include "core/dictionary.h"

namespace zarvo {

std::string_view SectionName(Section section) {
  static constexpr std::array<std::string_view, static_cast<int>(Section::kCount)> kNames = {
      "МягкаяР"_cp,
      "НетЧередованияИО"_cp,
      "КакСуществительные"_cp,
      "КакПрилагательные"_cp,
      "НеСклоняетсяПередДефисом"_cp,
      "РодительныйПадеж2огоСклоненияОкончаниеУЮ"_cp,
      "СреднийРод"_cp,
      "НеСклоняется"_cp,
      "НижнийРегистрПервоеСловоОтдела"_cp,
  };
  return kNames[static_cast<int>(section)];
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
    dictionary->known_[k] = dictionary->names_.НайтиСписок(SectionName(static_cast<Section>(k)));
  }
  return dictionary;
}

std::unique_ptr<ExceptionDictionary> ExceptionDictionary::Builtin() {
  Текст lines;
  lines.ДобавитьСтрокиТекста(BuiltinDictionaryText());
  return Parse(lines);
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
    try {
      lines.СохранитьВФайл(file_name, fs);
    } catch (const FileError&) {
      load.ok = false;
    }
  }
  load.dictionary = ExceptionDictionary::Parse(lines);
  return load;
}

}  // namespace zarvo
