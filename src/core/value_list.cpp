/*
 * Keeps entries in the order they were added and finds them by text. Each search goes through
 * Find, which scans the vector until Индексировать has run and from then on asks a small bit
 * filter and then a hash map. After that point a new value has to reach the vector, the map and
 * the filter together, or searches would miss it. Entries are not removed or reordered, so the
 * positions stored in the map stay right.
 */
#include "core/value_list.h"

namespace zarvo {

void СписокЗначений::NoteInFilter(std::string_view text) {
  // A text of 5 letters sets bit 5, and lengths of 63 and more share bit 63. A first letter "a" or
  // "A" (97 in lower case) sets bit 33 of first_bytes_[1].
  lengths_ |= uint64_t{1} << (text.size() < 63 ? text.size() : 63);
  if (!text.empty()) {
    const auto first = static_cast<unsigned char>(LowerChar(text.front()));
    first_bytes_[first >> 6] |= uint64_t{1} << (first & 63);
  }
}

// False is final; true only means that the map has to be asked, since length and first letter may
// come from different entries.
bool СписокЗначений::MayHold(std::string_view text) const {
  if ((lengths_ >> (text.size() < 63 ? text.size() : 63) & 1) == 0) return false;
  if (text.empty()) return true;
  const auto first = static_cast<unsigned char>(LowerChar(text.front()));
  return (first_bytes_[first >> 6] >> (first & 63) & 1) != 0;
}

int32_t СписокЗначений::Find(std::string_view text) const {
  if (indexed_) {
    if (!MayHold(text)) return 0;
    const auto it = first_position_.find(text);
    return it == first_position_.end() ? 0 : it->second;
  }
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    if (EqualIgnoringCase(entries_[i].text, text)) return static_cast<int32_t>(i + 1);
  }
  return 0;
}

const СписокЗначений* СписокЗначений::НайтиСписок(std::string_view name) const {
  const int32_t at = Find(name);
  return at == 0 ? nullptr : entries_[at - 1].attached;
}

void СписокЗначений::ДобавитьСписок(std::string_view name, const СписокЗначений* list) {
  const int32_t at = Find(name);
  if (at > 0) {
    entries_[at - 1].attached = list;
    return;
  }
  ДобавитьЗначение(name);
  entries_.back().attached = list;
}

int32_t СписокЗначений::ПозицияЗначения(std::string_view value) const { return Find(value); }

void СписокЗначений::ДобавитьЗначение(std::string_view value) {
  entries_.push_back(Entry{std::string(value), nullptr});
  if (indexed_) {
    // The count already includes the entry just added, so it is its position. try_emplace leaves
    // an equal text's earlier position alone, which keeps the first match for duplicates.
    first_position_.try_emplace(std::string(value), КоличествоЗначений());
    NoteInFilter(value);
  }
}

// The reference points into entries_, so adding a value later can invalidate it.
const std::string& СписокЗначений::ПолучитьЗначениеСтроки(int32_t position) const {
  if (position < 1 || position > КоличествоЗначений()) {
    std::string message;
    message.append("Выход за пределы списка значений. ПолучитьЗначениеСтроки(). Позиция: "_cp);
    message += IntToText(position);
    message += ". Элементов в списке: "_cp;
    message += IntToText(КоличествоЗначений());
    throw ListRangeError(message);
  }
  return entries_[position - 1].text;
}

void СписокЗначений::Индексировать() {
  if (indexed_) return;
  indexed_ = true;
  first_position_.reserve(entries_.size());
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    first_position_.try_emplace(entries_[i].text, static_cast<int32_t>(i + 1));
    NoteInFilter(entries_[i].text);
  }
}

}  // namespace zarvo
