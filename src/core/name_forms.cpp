// The forms of a dictionary's first names and patronymics, declined by the
// word engine when the dictionary is built.
#include "core/name_forms.h"

#include <bit>
#include <set>
#include <tuple>

#include "core/cp1251.h"
#include "core/decline_word.h"
#include "core/dictionary.h"
#include "core/norm_words.h"

namespace zarvo {
namespace {

// The words of a name section: the dictionary's and the built-in list's.
// The list only says which words to decline ahead, by either rule set.
void AddWordsOf(const Context& context, Section section, std::vector<std::string>& words) {
  if (const СписокЗначений* listed = FindSection(context.dictionary, section)) {
    for (int32_t i = 1; i <= listed->КоличествоЗначений(); ++i) {
      words.push_back(listed->ПолучитьЗначениеСтроки(i));
    }
  }
  for (const std::string_view word : NormSupplementWords(section)) words.emplace_back(word);
}

// The patronymics a man's first name (lower case) may give a son and a
// daughter: Іван, Іванович, Іванівна; Андрій, Андрійович, Андріївна;
// Петро, Петрович; Микола, Миколайович; Лука, Лукич; Ілля, Ілліч; Федір,
// Федорович; Яків, Якович, Яківна. A form that no one writes only takes
// room: what any of them declines to is the engine's.
void AddPatronymicsOf(std::string_view name, std::vector<std::string>& sons,
                      std::vector<std::string>& daughters) {
  const auto add = [](std::vector<std::string>& to, std::string_view stem, std::string_view tail) {
    to.emplace_back(stem).append(tail);
  };
  if (name.size() < 2) return;
  const std::string_view stem = name.substr(0, name.size() - 1);
  if (name.ends_with("ій"_cp)) {
    const std::string_view root = name.substr(0, name.size() - 2);
    add(sons, name, "ович"_cp);
    add(sons, root, "ович"_cp);
    add(daughters, root, "іївна"_cp);
    add(daughters, root, "івна"_cp);
  } else if (name.ends_with("й"_cp)) {
    add(sons, name, "ович"_cp);
    add(daughters, stem, "ївна"_cp);
  } else if (name.ends_with("о"_cp)) {
    add(sons, stem, "ович"_cp);
    add(daughters, stem, "івна"_cp);
  } else if (name.ends_with("а"_cp)) {
    add(sons, stem, "ович"_cp);
    add(sons, stem, "айович"_cp);
    add(sons, stem, "ич"_cp);
    add(daughters, stem, "івна"_cp);
    add(daughters, stem, "аївна"_cp);
  } else if (name.ends_with("я"_cp)) {
    add(sons, stem, "іч"_cp);
    add(sons, stem, "ович"_cp);
    add(daughters, stem, "івна"_cp);
  } else if (name.ends_with("ь"_cp)) {
    add(sons, name, "ович"_cp);
    add(daughters, stem, "івна"_cp);
  } else {
    add(sons, name, "ович"_cp);
    add(daughters, name, "івна"_cp);
    // і of the closed last syllable as о: Федір, Федорович; Яків, Якович.
    const std::size_t i = name.rfind("і"_cp[0]);
    if (i != std::string_view::npos && i + 1 < name.size() && i > 0) {
      std::string open(name);
      open[i] = "о"_cp[0];
      add(sons, open, "ович"_cp);
      add(sons, open, "ич"_cp);
      add(daughters, open, "івна"_cp);
      add(daughters, name, "на"_cp);
    }
  }
}

// Counts the messages of a declension.
void CountMessage(void* user, const char*) { ++*static_cast<int*>(user); }

}  // namespace

void NameForms::Add(const Context& context, std::string_view lower, PartKind kind, Sex sex) {
  Context quiet = context;
  int messages = 0;
  quiet.diagnostics = {CountMessage, &messages};
  Entry entry{};
  entry.word_start = static_cast<uint32_t>(text_.size());
  entry.word_size = static_cast<uint16_t>(lower.size());
  entry.kind = kind;
  entry.sex = sex;
  text_.append(lower);
  DeclinedText out;
  for (uint8_t case_number = 2; case_number <= 7; ++case_number) {
    entry.form_at[case_number - 2] = static_cast<uint32_t>(text_.size());
    bool head = false;
    out.clear();
    DeclineWordInto(quiet, lower, sex, head, case_number, kind, SpeechPart::kUndecided, out);
    // The head mark is the same for every case of a plain name; a word
    // whose mark varied would not be kept.
    if (case_number == 2) entry.sets_head = head;
    if (head != entry.sets_head) ++messages;
    text_.append(out.view());
  }
  entry.form_at[6] = static_cast<uint32_t>(text_.size());
  if (messages != 0 || lower.size() > UINT16_MAX) {
    text_.resize(entry.word_start);
    return;
  }
  entries_.push_back(entry);
}

void NameForms::Index() {
  slots_.assign(std::bit_ceil(2 * entries_.size() + 2), kEmpty);
  mask_ = slots_.size() - 1;
  for (uint32_t at = 0; at < entries_.size(); ++at) {
    const Entry& entry = entries_[at];
    std::size_t i = SlotOf(WordOf(entry), entry.kind, entry.sex);
    while (slots_[i] != kEmpty) i = (i + 1) & mask_;
    slots_[i] = at;
  }
}

std::unique_ptr<NameForms> NameForms::Build(const Context& context) {
  std::vector<std::string> men, women, sons, daughters;
  AddWordsOf(context, Section::kMaleNames, men);
  AddWordsOf(context, Section::kFemaleNames, women);
  for (const std::string& name : men) AddPatronymicsOf(name, sons, daughters);
  // Each word of a kind and sex once; words the engine would not read as
  // plain lower-case words (blanks, hyphens, capitals) are left to it.
  std::set<std::tuple<std::string, PartKind, Sex>> words;
  const auto take = [&words](const std::vector<std::string>& list, PartKind kind, Sex sex) {
    for (const std::string& word : list) {
      if (word.size() < 2 || LowerText(word) != word ||
          word.find_first_of(" -./()\t\"") != std::string::npos) {
        continue;
      }
      words.emplace(word, kind, sex);
    }
  };
  take(men, PartKind::kFirstName, Sex::kMale);
  take(women, PartKind::kFirstName, Sex::kFemale);
  take(sons, PartKind::kPatronymic, Sex::kMale);
  take(daughters, PartKind::kPatronymic, Sex::kFemale);

  auto forms = std::make_unique<NameForms>();
  for (const auto& [word, kind, sex] : words) forms->Add(context, word, kind, sex);
  forms->Index();
  return forms;
}

}  // namespace zarvo
