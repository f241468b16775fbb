// The declined forms of the first names and patronymics that a dictionary
// knows: the men's and women's first names of its name sections and of
// norm's built-in lists, and the patronymics made from the men's names.
// Made once by the word engine itself when the dictionary is built, for
// each rule set, and then only read (by any number of threads): a name it
// holds costs one look-up instead of the rules. Every form is the engine's
// own result for that dictionary, so the two never differ; a word whose
// declension sends a message is left out, so that the message still goes.
#ifndef ZARVO_CORE_NAME_FORMS_H_
#define ZARVO_CORE_NAME_FORMS_H_

#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/context.h"
#include "core/engine_types.h"
#include "core/sex.h"

namespace zarvo {

class NameForms {
 public:
  // One word of one part kind and sex, declined into cases 2..7.
  struct Entry {
    uint32_t word_start;
    uint16_t word_size;
    PartKind kind;
    Sex sex;
    bool sets_head;                    // the engine marks a head when declining it
    std::array<uint32_t, 7> form_at;  // cases 2..7 begin at form_at[0..5], end at [6]
  };

  // Declines the dictionary's names by the rule set (the context has no
  // sink). context.dictionary must not have forms of its own yet.
  static std::unique_ptr<NameForms> Build(const Context& context);

  // The entry of a lower-case word of that kind and sex, or none (every
  // word held has two bytes or more).
  const Entry* Find(std::string_view lower, PartKind kind, Sex sex) const {
    if (slots_.empty() || lower.size() < 2) return nullptr;
    for (std::size_t i = SlotOf(lower, kind, sex);; i = (i + 1) & mask_) {
      const uint32_t at = slots_[i];
      if (at == kEmpty) return nullptr;
      const Entry& entry = entries_[at];
      if (entry.word_size == lower.size() && entry.kind == kind && entry.sex == sex &&
          std::memcmp(text_.data() + entry.word_start, lower.data(), lower.size()) == 0) {
        return &entry;
      }
    }
  }
  // The form of case_number (2..7) of an entry.
  std::string_view Form(const Entry& entry, uint8_t case_number) const {
    const uint32_t begin = entry.form_at[case_number - 2];
    return std::string_view(text_.data() + begin, entry.form_at[case_number - 1] - begin);
  }
  const std::vector<Entry>& entries() const { return entries_; }
  std::string_view WordOf(const Entry& entry) const {
    return std::string_view(text_.data() + entry.word_start, entry.word_size);
  }

 private:
  static constexpr uint32_t kEmpty = UINT32_MAX;

  // The first two, the middle and the last two bytes of the word (at least
  // two bytes), its length, kind and sex, mixed by one multiplication: no
  // loop over the word, and names that share a suffix (-ович, -івна) or a
  // beginning still spread, so that a look-up mostly probes one slot.
  std::size_t SlotOf(std::string_view w, PartKind kind, Sex sex) const {
    const std::size_t n = w.size();
    uint16_t head, tail;
    std::memcpy(&head, w.data(), 2);
    std::memcpy(&tail, w.data() + n - 2, 2);
    const uint64_t tag = static_cast<uint64_t>(kind) << 2 | static_cast<uint64_t>(sex);
    const uint64_t key = head | static_cast<uint64_t>(tail) << 16 |
                         static_cast<uint64_t>(static_cast<unsigned char>(w[n / 2])) << 32 |
                         (static_cast<uint64_t>(n) << 5 ^ tag) << 40;
    return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15u) >> 40) & mask_;
  }
  void Add(const Context& context, std::string_view lower, PartKind kind, Sex sex);
  void Index();

  std::string text_;  // the words and their forms, one after another
  std::vector<Entry> entries_;
  std::vector<uint32_t> slots_;  // open addressing, at most half full
  std::size_t mask_ = 0;
};

}  // namespace zarvo

#endif  // ZARVO_CORE_NAME_FORMS_H_
