// The forms of a dictionary's first names and patronymics, declined by the
// word engine when the dictionary is built.
#include "core/name_forms.h"

#include <algorithm>
#include <array>
#include <bit>
#include <set>
#include <tuple>

#include "core/cp1251.h"
#include "core/decline_word.h"
#include "core/dictionary.h"
#include "core/look_alikes.h"
#include "core/norm_words.h"

namespace zarvo {
namespace {

// The most words of a dictionary's own name section declined ahead, so that
// a huge section costs no more at loading; the rest go by the rules, with
// the same results.
constexpr int32_t kMostWordsOfASection = 1024;

// The words of a name section: the dictionary's and the built-in list's.
// The list only says which words to decline ahead, by either rule set.
void AddWordsOf(const Context& context, Section section, std::vector<std::string>& words) {
  if (const СписокЗначений* listed = FindSection(context.dictionary, section)) {
    const int32_t count = std::min(listed->КоличествоЗначений(), kMostWordsOfASection);
    for (int32_t i = 1; i <= count; ++i) {
      words.push_back(listed->ПолучитьЗначениеСтроки(i));
    }
  }
  for (const std::string_view word : NormSupplementWords(section)) words.emplace_back(word);
}

// A patronymic made from a man's first name: the name without its last
// `drop` letters, then `tail`.
struct Tail {
  std::size_t drop;
  std::string_view tail;
};

// The patronymics of the names with an ending (the first that fits; ""
// fits every name): Андрій, Андрійович, Андріївна; Петро, Петрович; Микола,
// Миколайович; Лука, Лукич; Ілля, Ілліч; Василь, Васильович, Василівна;
// Іван, Іванович, Іванівна.
struct PatronymicRule {
  std::string_view ending;
  std::array<Tail, 3> sons;       // empty tails unused
  std::array<Tail, 2> daughters;
};
constexpr PatronymicRule kPatronymicRules[] = {
    {"ій"_cp, {{{0, "ович"_cp}, {2, "ович"_cp}}}, {{{2, "іївна"_cp}, {2, "івна"_cp}}}},
    {"й"_cp, {{{0, "ович"_cp}}}, {{{1, "ївна"_cp}}}},
    {"о"_cp, {{{1, "ович"_cp}}}, {{{1, "івна"_cp}}}},
    {"а"_cp, {{{1, "ович"_cp}, {1, "айович"_cp}, {1, "ич"_cp}}}, {{{1, "івна"_cp}, {1, "аївна"_cp}}}},
    {"я"_cp, {{{1, "іч"_cp}, {1, "ович"_cp}}}, {{{1, "івна"_cp}}}},
    {"ь"_cp, {{{0, "ович"_cp}}}, {{{1, "івна"_cp}}}},
    {""_cp, {{{0, "ович"_cp}}}, {{{0, "івна"_cp}}}},
};

// The patronymics a man's first name (lower case) may give a son and a
// daughter. A form that no one writes only takes room: what any of them
// declines to is the engine's.
void AddPatronymicsOf(std::string_view name, std::vector<std::string>& sons,
                      std::vector<std::string>& daughters) {
  if (name.size() < 2) return;
  const auto add = [](std::vector<std::string>& to, std::string_view name, const Tail& tail) {
    if (!tail.tail.empty()) to.emplace_back(name.substr(0, name.size() - tail.drop)).append(tail.tail);
  };
  for (const PatronymicRule& rule : kPatronymicRules) {
    if (!name.ends_with(rule.ending)) continue;
    for (const Tail& tail : rule.sons) add(sons, name, tail);
    for (const Tail& tail : rule.daughters) add(daughters, name, tail);
    if (!rule.ending.empty()) return;
    break;
  }
  // A name in a consonant whose і of the closed last syllable opens to о:
  // Федір, Федорович; Яків, Якович, Яківна.
  const std::size_t i = name.rfind("і"_cp[0]);
  if (i == std::string_view::npos || i == 0 || i + 1 == name.size()) return;
  std::string open(name);
  open[i] = "о"_cp[0];
  add(sons, open, {0, "ович"_cp});
  add(sons, open, {0, "ич"_cp});
  add(daughters, open, {0, "івна"_cp});
  add(daughters, name, {0, "на"_cp});
}

// Counts the messages of a declension.
void CountMessage(void* user, const char*) { ++*static_cast<int*>(user); }

}  // namespace

void NameForms::Add(const Context& context, std::string_view lower, PartKind kind, Sex sex) {
  Context counted = context;
  int messages = 0;
  counted.diagnostics = {CountMessage, &messages};
  bool kept = true;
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
    DeclineWordInto(counted, lower, sex, head, case_number, kind, SpeechPart::kUndecided, out);
    // The head mark is the same for every case of a plain name; a word
    // whose mark varied is left to the rules.
    if (case_number == 2) entry.sets_head = head;
    kept = kept && head == entry.sets_head;
    text_.append(out.view());
  }
  entry.form_at[6] = static_cast<uint32_t>(text_.size());
  if (!kept || messages != 0 || lower.size() > UINT16_MAX) {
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
  // Each word of a kind and sex once, and only plain names: small Cyrillic
  // letters and the apostrophe. The engine keeps a word without Cyrillic
  // letters under norm as it is written, in whatever letter case, so such a
  // word, and any other, is left to it.
  std::set<std::tuple<std::string, PartKind, Sex>> words;
  const auto take = [&words](const std::vector<std::string>& list, PartKind kind, Sex sex) {
    for (const std::string& word : list) {
      const bool plain = std::all_of(word.begin(), word.end(), [](char c) {
        return c == '\'' || (IsCyrillicLetter(c) && LowerChar(c) == c);
      });
      if (word.size() >= 2 && plain) words.emplace(word, kind, sex);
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
