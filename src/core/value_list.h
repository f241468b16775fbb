// СписокЗначений, the core's ordered list of values: never sorted,
// duplicates allowed, searches from the first entry that ignore letter case
// and stop at the first match. Each entry may have another list attached,
// which makes it a list of named lists as well.
#ifndef ZARVO_CORE_VALUE_LIST_H_
#define ZARVO_CORE_VALUE_LIST_H_

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/case_fold.h"

namespace zarvo {

// Raised by СписокЗначений::ПолучитьЗначениеСтроки outside 1..count.
class ListRangeError : public std::out_of_range {
 public:
  using std::out_of_range::out_of_range;
};

// Attached lists are not owned.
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

}  // namespace zarvo

#endif  // ZARVO_CORE_VALUE_LIST_H_
