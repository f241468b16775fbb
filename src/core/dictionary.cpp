#include "core/dictionary.h"

namespace zarvo {

std::unique_ptr<ExceptionDictionary> ExceptionDictionary::Parse(const Текст& lines,
                                                                bool with_forms_of_names) {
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
  if (with_forms_of_names) dictionary->MakeFormsOfNames();
  return dictionary;
}

void ExceptionDictionary::MakeFormsOfNames() {
  // Made apart and attached together: while they are made, the engine
  // reads this dictionary without them.
  std::unique_ptr<NameForms> made[2];
  for (const Rules rules : {Rules::kLegacy, Rules::kNorm}) {
    Context context;
    context.dictionary = this;
    context.rules = rules;
    made[static_cast<int>(rules)] = NameForms::Build(context);
  }
  for (int i = 0; i < 2; ++i) name_forms_[i] = std::move(made[i]);
}

std::unique_ptr<ExceptionDictionary> ExceptionDictionary::Builtin() {
  Текст lines;
  lines.ДобавитьСтрокиТекста(BuiltinDictionaryText());
  return Parse(lines);
}

}  // namespace zarvo
