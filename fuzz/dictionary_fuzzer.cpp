// The dictionary parser: arbitrary bytes as a dictionary file, cut into
// lines and parsed, then every consulted section looked up and a few
// words declined with the dictionary that came out.
//
// Input: the file's bytes, whatever they are.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/decline_word.h"
#include "core/dictionary_file.h"
#include "core/string_api.h"
#include "core/text.h"
#include "fuzz_support.h"

namespace {

using zarvo::ExceptionDictionary;
using zarvo::Section;
using zarvo::СписокЗначений;
using zarvo::Текст;

// A file system of one file held in memory; may refuse to read it.
class MemoryFileSystem final : public zarvo::FileSystem {
 public:
  MemoryFileSystem(bool exists, bool readable, std::string bytes)
      : exists_(exists), readable_(readable), bytes_(std::move(bytes)) {}
  bool IsExistingFile(const std::string&) const override { return exists_; }
  std::string ReadAll(const std::string& path) const override {
    if (!readable_) throw zarvo::FileError("cannot read " + path);
    return bytes_;
  }
  void WriteAll(const std::string&, std::string_view bytes) const override {
    written_.assign(bytes);
    ++writes_;
  }
  bool CreateNew(const std::string& path, std::string_view bytes) const override {
    if (exists_) return false;
    WriteAll(path, bytes);
    return true;
  }
  const std::string& written() const { return written_; }
  int writes() const { return writes_; }

 private:
  bool exists_;
  bool readable_;
  std::string bytes_;
  mutable std::string written_;
  mutable int writes_ = 0;
};

std::vector<std::string> LinesOf(const Текст& text) {
  std::vector<std::string> lines;
  for (int32_t i = 1; i <= text.КоличествоСтрок(); ++i) lines.push_back(text.ПолучитьСтроку(i));
  return lines;
}

std::vector<std::string> EntriesOf(const СписокЗначений& list) {
  std::vector<std::string> entries;
  for (int32_t i = 1; i <= list.КоличествоЗначений(); ++i) {
    entries.push_back(list.ПолучитьЗначениеСтроки(i));
  }
  return entries;
}

bool ThrowsRangeError(const СписокЗначений& list, int32_t position) {
  try {
    list.ПолучитьЗначениеСтроки(position);
  } catch (const zarvo::ListRangeError&) {
    return true;
  }
  return false;
}

// Same sections, in the same order, with the same entries.
bool SameDictionary(const ExceptionDictionary& a, const ExceptionDictionary& b) {
  if (EntriesOf(a.Names()) != EntriesOf(b.Names())) return false;
  for (int32_t i = 1; i <= a.Names().КоличествоЗначений(); ++i) {
    const std::string& name = a.Names().ПолучитьЗначениеСтроки(i);
    const СписокЗначений* sa = a.FindSection(name);
    const СписокЗначений* sb = b.FindSection(name);
    if ((sa == nullptr) != (sb == nullptr)) return false;
    if (sa != nullptr && EntriesOf(*sa) != EntriesOf(*sb)) return false;
  }
  return true;
}

void CheckSection(const ExceptionDictionary& dictionary, Section section, int32_t line_count) {
  const СписокЗначений* found = dictionary.Find(section);
  // The shortcut by enum and the lookup by name agree.
  FUZZ_CHECK(found == dictionary.FindSection(zarvo::SectionName(section)));
  if (found == nullptr) return;
  FUZZ_CHECK(found->КоличествоЗначений() <= line_count);
  FUZZ_CHECK(ThrowsRangeError(*found, 0));
  FUZZ_CHECK(ThrowsRangeError(*found, found->КоличествоЗначений() + 1));
  for (int32_t i = 1; i <= found->КоличествоЗначений(); ++i) {
    const std::string& entry = found->ПолучитьЗначениеСтроки(i);
    FUZZ_CHECK(!entry.empty());
    FUZZ_CHECK(zarvo::LowerText(entry) == entry);
    FUZZ_CHECK(entry.find(';') == std::string::npos);
    // Lookups find the first equal entry, whatever the letter case asked.
    const int32_t at = found->ПозицияЗначения(entry);
    FUZZ_CHECK(at >= 1 && at <= i);
    FUZZ_CHECK(found->ПозицияЗначения(zarvo::UpperText(entry)) == at);
    FUZZ_CHECK(dictionary.Lists(section, entry));
  }
}

void CheckLoadPaths(const std::string& bytes, const ExceptionDictionary& parsed) {
  // An existing file is read and parsed, never written.
  const MemoryFileSystem existing(true, true, bytes);
  zarvo::DictionaryLoad load = zarvo::LoadExceptionDictionary("x.dic", existing);
  FUZZ_CHECK(load.ok && load.dictionary != nullptr && existing.writes() == 0);
  FUZZ_CHECK(SameDictionary(*load.dictionary, parsed));

  // An unreadable file: false and no dictionary (the old one stays).
  const MemoryFileSystem unreadable(true, false, bytes);
  load = zarvo::LoadExceptionDictionary("x.dic", unreadable);
  FUZZ_CHECK(!load.ok && load.dictionary == nullptr && unreadable.writes() == 0);
}

void CheckMissingFileOnce() {
  static bool done = false;
  if (done) return;
  done = true;
  // A missing file is created with the built-in text, byte for byte.
  const MemoryFileSystem missing(false, true, {});
  const zarvo::DictionaryLoad load = zarvo::LoadExceptionDictionary("x.dic", missing);
  FUZZ_CHECK(load.ok && load.dictionary != nullptr && missing.writes() == 1);
  FUZZ_CHECK(missing.written() == zarvo::BuiltinDictionaryText());
  FUZZ_CHECK(SameDictionary(*load.dictionary, zarvo_fuzz::BuiltinDictionary()));
}

void DeclineWith(const ExceptionDictionary& dictionary) {
  zarvo_fuzz::MessageLog log;
  zarvo::Context context;
  context.dictionary = &dictionary;
  context.diagnostics = log.Sink();

  // Words the dictionary may speak of: a few of each consulted section's
  // entries, and some the built-in dictionary lists.
  static constexpr std::string_view kWords[] = {"Ігор"_cp, "Олефір"_cp, "Лаврін"_cp,
                                                "Рева"_cp, "пресс-секретар"_cp, "управління"_cp};
  std::vector<std::string> words;
  for (const std::string_view word : kWords) words.emplace_back(word);
  for (int k = 0; k < static_cast<int>(Section::kCount); ++k) {
    const СписокЗначений* section = dictionary.Find(static_cast<Section>(k));
    if (section == nullptr) continue;
    for (int32_t i = 1; i <= section->КоличествоЗначений() && i <= 3; ++i) {
      words.push_back(section->ПолучитьЗначениеСтроки(i));
    }
  }
  uint8_t case_number = 2;
  for (const std::string& word : words) {
    for (const zarvo::PartKind kind : {zarvo::PartKind::kSurname, zarvo::PartKind::kFirstName,
                                       zarvo::PartKind::kAppointment}) {
      bool head = false;
      zarvo::DeclineWord(context, word, zarvo::Sex::kMale, head, case_number, kind);
    }
    case_number = static_cast<uint8_t>(case_number % 7 + 1);
  }
  zarvo::DeclineFullName(context, "Коваленко Ігор Петрович"_cp, zarvo::Sex::kMale, 2, true);
  zarvo::DeclineAppointmentAndOffice(context, "пресс-секретар"_cp, "Відділ кадрів"_cp, 3);
  zarvo::DeclineAppointmentAndOffice(context, "начальник"_cp, "управління справами"_cp, 5);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);

  Текст lines;
  lines.ДобавитьСтрокиТекста(bytes);
  for (int32_t i = 1; i <= lines.КоличествоСтрок(); ++i) {
    const std::string& line = lines.ПолучитьСтроку(i);
    FUZZ_CHECK(line.find_first_of(std::string_view("\r\n\0", 3)) == std::string::npos);
  }
  // Lines written with CR LF read back as the same lines.
  Текст again;
  again.ДобавитьСтрокиТекста(lines.КакТекстФайла());
  FUZZ_CHECK(LinesOf(again) == LinesOf(lines));

  const std::unique_ptr<ExceptionDictionary> dictionary = ExceptionDictionary::Parse(lines);
  FUZZ_CHECK(dictionary != nullptr);
  const СписокЗначений& names = dictionary->Names();
  for (int32_t i = 1; i <= names.КоличествоЗначений(); ++i) {
    const std::string& name = names.ПолучитьЗначениеСтроки(i);
    FUZZ_CHECK(!zarvo::IsBlank(name));
    FUZZ_CHECK(dictionary->FindSection(name) != nullptr);
    FUZZ_CHECK(names.ПозицияЗначения(name) == i);  // each name once
  }
  for (int k = 0; k < static_cast<int>(Section::kCount); ++k) {
    CheckSection(*dictionary, static_cast<Section>(k), lines.КоличествоСтрок());
  }

  CheckLoadPaths(bytes, *dictionary);
  CheckMissingFileOnce();
  DeclineWith(*dictionary);
  return 0;
}
