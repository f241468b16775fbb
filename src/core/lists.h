// The core's two ordered string lists: never sorted, duplicates allowed,
// searches from the first entry that ignore letter case and stop at the
// first match.
#ifndef ZARVO_CORE_LISTS_H_
#define ZARVO_CORE_LISTS_H_

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/text.h"

namespace zarvo {

// Raised by СписокЗначений::ПолучитьЗначениеСтроки outside 1..count.
class ListRangeError : public std::out_of_range {
 public:
  using std::out_of_range::out_of_range;
};

// Raised by Текст when a file cannot be opened, read, created or written.
class FileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The file operations the core needs; a boundary may supply its own
// (sharing modes, wide file names). Paths are Windows-1251 texts.
class FileSystem {
 public:
  virtual ~FileSystem() = default;
  // True when path names an existing file that is not a directory.
  virtual bool IsExistingFile(const std::string& path) const = 0;
  // Reads the whole file, letting others read but not write meanwhile.
  // Throws FileError naming the file and the reason.
  virtual std::string ReadAll(const std::string& path) const = 0;
  // Creates or empties the file and writes bytes. Throws FileError.
  virtual void WriteAll(const std::string& path, std::string_view bytes) const = 0;
};

// Standard C++ file access, byte paths used as they are.
const FileSystem& StandardFileSystem();

// Hash and equality that ignore letter case by the 73 pairs.
struct CaseFoldHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view text) const noexcept;
};
struct CaseFoldEqual {
  using is_transparent = void;
  bool operator()(std::string_view a, std::string_view b) const noexcept {
    return EqualIgnoringCase(a, b);
  }
};

// List of values; also a list of named lists, each entry with another
// СписокЗначений attached. Attached lists are not owned.
class СписокЗначений {
 public:
  // The list attached to the first entry equal to name, or none.
  const СписокЗначений* НайтиСписок(std::string_view name) const;
  // Replaces the list of the first entry equal to name (its text stays as
  // first written), or appends name with list attached.
  void ДобавитьСписок(std::string_view name, const СписокЗначений* list);
  // 1-based position of the first entry equal to value; 0 when none.
  int32_t ПозицияЗначения(std::string_view value) const;
  bool Содержит(std::string_view value) const { return ПозицияЗначения(value) > 0; }
  void ДобавитьЗначение(std::string_view value);
  int32_t КоличествоЗначений() const { return static_cast<int32_t>(entries_.size()); }
  // Throws ListRangeError outside 1..КоличествоЗначений().
  const std::string& ПолучитьЗначениеСтроки(int32_t position) const;

  // Keeps a case-folded index of first positions from now on, so that
  // ПозицияЗначения no longer scans. Results stay those of a scan.
  void Индексировать();

 private:
  struct Entry {
    std::string text;
    const СписокЗначений* attached = nullptr;
  };
  int32_t Find(std::string_view text) const;
  void NoteInFilter(std::string_view text);
  bool MayHold(std::string_view text) const;

  std::vector<Entry> entries_;
  bool indexed_ = false;
  // With the index: which lengths (capped at 63) and which lower-case first
  // bytes the entries have, so that most misses cost no hashing.
  uint64_t lengths_ = 0;
  uint64_t first_bytes_[4] = {};
  std::unordered_map<std::string, int32_t, CaseFoldHash, CaseFoldEqual> first_position_;
};

// The lines of a text file.
class Текст {
 public:
  int32_t КоличествоСтрок() const { return static_cast<int32_t>(lines_.size()); }
  // Callers keep position within 1..КоличествоСтрок().
  const std::string& ПолучитьСтроку(int32_t position) const { return lines_[position - 1]; }
  void ДобавитьСтроку(std::string_view line) { lines_.emplace_back(line); }
  // Replaces the lines by those of the file. Throws FileError; the lines
  // then stay as they were.
  void ЗагрузитьИзФайла(const std::string& file_name, const FileSystem& fs);
  // Writes every line followed by CR LF. Throws FileError.
  void СохранитьВФайл(const std::string& file_name, const FileSystem& fs) const;

  // Cuts bytes into lines: CR LF, a lone CR or a lone LF end a line, a NUL
  // ends the text, no empty last line after a final break.
  void ДобавитьСтрокиТекста(std::string_view bytes);
  std::string КакТекстФайла() const;

 private:
  std::vector<std::string> lines_;
};

}  // namespace zarvo

#endif  // ZARVO_CORE_LISTS_H_
