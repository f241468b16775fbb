// Cutting from a job title the pieces that its department repeats: short
// texts by direct search, long ones in time linear in the two texts.
//
// The rule: for each piece w of the title, in order, when the lower-cased
// department holds w + " " or " " + w, every " " + w is cut from the title
// as it stands by then. A piece has separators only among its first three
// characters, so " " + w has blanks only among its first four. Hence a walk
// along either text from one of its blanks, through a trie of the pieces,
// stops within four characters of the next blank: every blank is walked
// once (and again only where a cut joins text up to three characters after
// it).
#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/repeated_words.h"
#include "core/text.h"

namespace zarvo {
namespace {

constexpr uint32_t kNone = UINT32_MAX;

// Texts searched directly: at most kDirectLimit steps of |title| *
// (|title| + |department|), so a title of at most 256 bytes.
constexpr uint64_t kDirectLimit = 1 << 16;
constexpr std::size_t kDirectTitleLimit = 256;

// Whether text equals the lower case of the department's bytes from at.
bool EqualsLowered(std::string_view department, std::size_t at, std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (LowerChar(department[at + i]) != text[i]) return false;
  }
  return true;
}

// A short department with the positions of its blanks, asked whether its
// lower case holds piece + " " or " " + piece: whether a blank has the
// piece before or after it.
class ShortDepartment {
 public:
  explicit ShortDepartment(std::string_view text) : text_(text) {
    for (std::size_t blank = text.find(' '); blank != std::string_view::npos;
         blank = text.find(' ', blank + 1)) {
      if (blank_count_ == kMostBlanks) {
        many_blanks_ = true;
        break;
      }
      blanks_[blank_count_++] = static_cast<uint32_t>(blank);
    }
  }

  bool Repeats(std::string_view piece) const {
    if (many_blanks_) {
      for (std::size_t blank = text_.find(' '); blank != std::string_view::npos;
           blank = text_.find(' ', blank + 1)) {
        if (RepeatsAt(blank, piece)) return true;
      }
      return false;
    }
    for (std::size_t k = 0; k < blank_count_; ++k) {
      if (RepeatsAt(blanks_[k], piece)) return true;
    }
    return false;
  }

 private:
  static constexpr std::size_t kMostBlanks = 16;

  bool RepeatsAt(std::size_t blank, std::string_view piece) const {
    const std::size_t n = piece.size();
    if (blank + n < text_.size() && LowerChar(text_[blank + 1]) == piece.front() &&
        EqualsLowered(text_, blank + 1, piece)) {
      return true;
    }
    return blank >= n && LowerChar(text_[blank - 1]) == piece.back() &&
           EqualsLowered(text_, blank - n, piece);
  }

  std::string_view text_;
  uint32_t blanks_[kMostBlanks];
  std::size_t blank_count_ = 0;
  bool many_blanks_ = false;
};

// Cuts every occurrence of " " + piece from text, left to right, without
// overlaps (piece must not view text). The kept bytes move down over the
// cut ones, so the search ahead reads text not yet moved.
void CutAfterBlanks(DeclinedText& text, std::string_view piece) {
  const std::string_view all = text.view();
  std::size_t kept = 0;
  std::size_t from = 0;
  for (std::size_t blank = all.find(' '); blank != std::string_view::npos;) {
    if (all.compare(blank + 1, piece.size(), piece) != 0) {
      blank = all.find(' ', blank + 1);
      continue;
    }
    std::memmove(text.data() + kept, all.data() + from, blank - from);
    kept += blank - from;
    from = blank + 1 + piece.size();
    blank = all.find(' ', from);
  }
  if (from == 0) return;
  std::memmove(text.data() + kept, all.data() + from, all.size() - from);
  text.truncate(kept + all.size() - from);
}

// A trie of byte strings; node 0 is the root. Its edges are kept in one
// open-addressing table keyed by (node, byte), so a step is one probe.
class Trie {
 public:
  Trie() : keys_(16, 0), children_(16) {}

  // The node of blank + text, or of blank + text reversed; progress counts
  // the bytes added (stopped, the node is of a part of the text).
  uint32_t AddAfterBlank(std::string_view text, ProgressCounter& progress) {
    uint32_t node = Step(0, ' ');
    for (const char c : text) {
      if (progress.Stopping(1)) break;
      node = Step(node, c);
    }
    return node;
  }
  uint32_t AddReversedBeforeBlank(std::string_view text, ProgressCounter& progress) {
    uint32_t node = Step(0, ' ');
    for (auto c = text.rbegin(); c != text.rend(); ++c) {
      if (progress.Stopping(1)) break;
      node = Step(node, *c);
    }
    return node;
  }

  // The node of blank + text, added before.
  uint32_t FindAfterBlank(std::string_view text) const {
    uint32_t node = Child(0, ' ');
    for (const char c : text) node = Child(node, c);
    return node;
  }
  uint32_t FindReversedBeforeBlank(std::string_view text) const {
    uint32_t node = Child(0, ' ');
    for (auto c = text.rbegin(); c != text.rend(); ++c) node = Child(node, *c);
    return node;
  }

  // The child of node along c, or 0.
  uint32_t Child(uint32_t node, char c) const {
    const uint64_t key = Key(node, c);
    for (std::size_t i = Slot(key);; i = (i + 1) & (keys_.size() - 1)) {
      if (keys_[i] == key) return children_[i];
      if (keys_[i] == 0) return 0;
    }
  }
  std::size_t size() const { return size_; }
  // Which nodes have a child, one bit each.
  std::vector<bool> Parents() const {
    std::vector<bool> parents(size_);
    for (const uint64_t key : keys_) {
      if (key != 0) parents[static_cast<std::size_t>((key - 1) >> 8)] = true;
    }
    return parents;
  }

 private:
  static uint64_t Key(uint32_t node, char c) {
    return ((static_cast<uint64_t>(node) << 8) | static_cast<unsigned char>(c)) + 1;
  }
  std::size_t Slot(uint64_t key) const {
    return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> 32) & (keys_.size() - 1);
  }
  uint32_t Step(uint32_t node, char c) {
    const uint64_t key = Key(node, c);
    std::size_t i = Slot(key);
    for (; keys_[i] != 0; i = (i + 1) & (keys_.size() - 1)) {
      if (keys_[i] == key) return children_[i];
    }
    const auto added = static_cast<uint32_t>(size_++);
    keys_[i] = key;
    children_[i] = added;
    if (2 * size_ > keys_.size()) Grow();
    return added;
  }
  void Grow() {
    std::vector<uint64_t> keys(2 * keys_.size(), 0);
    std::vector<uint32_t> children(keys.size());
    keys.swap(keys_);
    children.swap(children_);
    for (std::size_t k = 0; k < keys.size(); ++k) {
      if (keys[k] == 0) continue;
      std::size_t i = Slot(keys[k]);
      while (keys_[i] != 0) i = (i + 1) & (keys_.size() - 1);
      keys_[i] = keys[k];
      children_[i] = children[k];
    }
  }

  std::vector<uint64_t> keys_;  // 0: free
  std::vector<uint32_t> children_;
  std::size_t size_ = 1;
};

// Which pieces of the title the department repeats, one bit each in the
// order of the pieces: one walk of each trie from each blank of the
// department, forwards for " " + w, backwards for w + " ". Stopped, it says
// none; progress counts the bytes of the pieces and the blanks of the
// department.
std::vector<bool> RepeatedPieces(std::string_view title, std::string_view department,
                                 ProgressCounter& progress) {
  Trie after_blank;
  Trie before_blank;
  std::size_t count = 0;
  ForEachPiece(title, [&](std::string_view piece) {
    if (progress.stopped()) return;
    after_blank.AddAfterBlank(piece, progress);
    before_blank.AddReversedBeforeBlank(piece, progress);
    ++count;
  });
  if (progress.stopped()) return {};
  const std::string lower = LowerText(department);
  std::vector<bool> after_found(after_blank.size());
  std::vector<bool> before_found(before_blank.size());
  for (std::size_t blank = 0; blank < lower.size(); ++blank) {
    if (lower[blank] != ' ') continue;
    if (progress.Stopping(1)) return {};
    uint32_t node = 0;
    for (std::size_t i = blank; i < lower.size(); ++i) {
      node = after_blank.Child(node, lower[i]);
      if (node == 0) break;
      after_found[node] = true;
    }
    node = 0;
    for (std::size_t i = blank + 1; i-- > 0;) {
      node = before_blank.Child(node, lower[i]);
      if (node == 0) break;
      before_found[node] = true;
    }
  }
  std::vector<bool> repeated(count);
  std::size_t k = 0;
  ForEachPiece(title, [&](std::string_view piece) {
    repeated[k++] = after_found[after_blank.FindAfterBlank(piece)] ||
                    before_found[before_blank.FindReversedBeforeBlank(piece)];
  });
  return repeated;
}

// The positions of a text still in it, one bit each, with a bit per word
// of 64 bits above them that says whether the word holds any, and so on:
// the next and the previous position still in the text are found in a few
// steps however much around them has been cut.
class Positions {
 public:
  static constexpr uint32_t kNone = UINT32_MAX;

  explicit Positions(std::size_t size) {
    std::size_t bits = size;
    do {
      std::vector<uint64_t> level((bits + 63) / 64, ~uint64_t{0});
      if (bits % 64 != 0) level.back() = (uint64_t{1} << (bits % 64)) - 1;
      levels_.push_back(std::move(level));
      bits = levels_.back().size();
    } while (bits > 1);
  }

  bool Has(uint32_t at) const { return (levels_[0][at / 64] >> (at % 64) & 1) != 0; }
  void Remove(uint32_t at) {
    for (auto& level : levels_) {
      uint64_t& word = level[at / 64];
      word &= ~(uint64_t{1} << (at % 64));
      if (word != 0) return;
      at /= 64;
    }
  }
  // The first position after at (kNone: from the start) still in the
  // text, or kNone.
  uint32_t After(uint32_t at) const { return at == kNone ? From(0, 0) : From(0, uint64_t{at} + 1); }
  // The last position before at (kNone: from the end), or kNone.
  uint32_t Before(uint32_t at) const {
    if (at == kNone) return UpTo(0, levels_[0].size() * 64 - 1);
    return at == 0 ? kNone : UpTo(0, at - 1);
  }

 private:
  // The first set bit of a level at or after at, or kNone.
  uint32_t From(std::size_t level, uint64_t at) const {
    const std::vector<uint64_t>& bits = levels_[level];
    const uint64_t word = at / 64;
    if (word >= bits.size()) return kNone;
    if (const uint64_t here = bits[word] & (~uint64_t{0} << (at % 64)); here != 0) {
      return static_cast<uint32_t>(word * 64 + static_cast<unsigned>(std::countr_zero(here)));
    }
    if (level + 1 == levels_.size()) return kNone;
    const uint32_t next = From(level + 1, word + 1);
    if (next == kNone) return kNone;
    return next * 64 + static_cast<uint32_t>(std::countr_zero(bits[next]));
  }
  // The last set bit of a level at or before at, or kNone.
  uint32_t UpTo(std::size_t level, uint64_t at) const {
    const std::vector<uint64_t>& bits = levels_[level];
    const uint64_t word = at / 64;
    if (const uint64_t here = bits[word] & (~uint64_t{0} >> (63 - at % 64)); here != 0) {
      return static_cast<uint32_t>(word * 64 + 63 - static_cast<unsigned>(std::countl_zero(here)));
    }
    if (word == 0 || level + 1 == levels_.size()) return kNone;
    const uint32_t previous = UpTo(level + 1, word - 1);
    if (previous == kNone) return kNone;
    return previous * 64 + 63 - static_cast<uint32_t>(std::countl_zero(bits[previous]));
  }

  std::vector<std::vector<uint64_t>> levels_;
};

// The numbers of the blanks of a text, in order: the walks' state is kept
// per blank, not per character. A bit per character and a count per 64.
class BlankNumbers {
 public:
  explicit BlankNumbers(std::string_view text) : bits_(text.size() / 64 + 1), before_(bits_.size()) {
    for (std::size_t i = 0; i < text.size(); ++i) {
      if (text[i] == ' ') bits_[i / 64] |= uint64_t{1} << (i % 64);
    }
    uint32_t count = 0;
    for (std::size_t w = 0; w < bits_.size(); ++w) {
      before_[w] = count;
      count += static_cast<uint32_t>(std::popcount(bits_[w]));
    }
    count_ = count;
  }
  // The number of the blank at position at.
  uint32_t operator()(uint32_t at) const {
    const uint64_t below = bits_[at / 64] & ((uint64_t{1} << (at % 64)) - 1);
    return before_[at / 64] + static_cast<uint32_t>(std::popcount(below));
  }
  std::size_t count() const { return count_; }

 private:
  std::vector<uint64_t> bits_;
  std::vector<uint32_t> before_;
  std::size_t count_ = 0;
};

// The newest walk that waits at each blank that has one (an index of the
// waiters, chained to the older ones): a table keyed by the blank's
// position, for few blanks have one.
class WaitingWalks {
 public:
  WaitingWalks() : keys_(16, kNone), values_(16, kNone) {}

  // The entry of blank, added (kNone) when it has none.
  uint32_t& At(uint32_t blank) {
    if (2 * (size_ + 1) > keys_.size()) Grow();
    std::size_t i = Slot(blank);
    for (; keys_[i] != kNone; i = (i + 1) & (keys_.size() - 1)) {
      if (keys_[i] == blank) return values_[i];
    }
    keys_[i] = blank;
    ++size_;
    return values_[i];
  }
  // The entry of blank, which is emptied; kNone when it has none.
  uint32_t Take(uint32_t blank) {
    for (std::size_t i = Slot(blank); keys_[i] != kNone; i = (i + 1) & (keys_.size() - 1)) {
      if (keys_[i] == blank) return std::exchange(values_[i], kNone);
    }
    return kNone;
  }

 private:
  std::size_t Slot(uint32_t blank) const {
    return static_cast<std::size_t>((uint64_t{blank} * 0x9E3779B97F4A7C15ull) >> 32) &
           (keys_.size() - 1);
  }
  void Grow() {
    std::vector<uint32_t> keys(2 * keys_.size(), kNone);
    std::vector<uint32_t> values(keys.size(), kNone);
    keys.swap(keys_);
    values.swap(values_);
    for (std::size_t k = 0; k < keys.size(); ++k) {
      if (keys[k] == kNone) continue;
      std::size_t i = Slot(keys[k]);
      while (keys_[i] != kNone) i = (i + 1) & (keys_.size() - 1);
      keys_[i] = keys[k];
      values_[i] = values[k];
    }
  }

  std::vector<uint32_t> keys_;  // kNone: free
  std::vector<uint32_t> values_;
  std::size_t size_ = 0;
};

// The title, from which occurrences of " " + w are cut in the order of the
// pieces: its bytes stay where they are, and a set of positions says which
// are still in it. Each blank keeps the walk of
// the trie of the cut texts along the title from it: the cut texts it
// begins (registered under the text's number) and, when the walk ended on
// a blank, that blank, since cutting there lets the walk go on.
class Cutter {
 public:
  Cutter(std::string_view title, const Trie& trie, const std::vector<int32_t>& text_of_node,
         std::size_t text_count)
      : title_(title),
        trie_(trie),
        parents_(trie.Parents()),
        text_of_node_(text_of_node),
        kept_(title.size()),
        blank_(title),
        version_(blank_.count()),
        starts_(text_count) {
    for (uint32_t i = 0; i < title_.size(); ++i) {
      if (title_[i] == ' ') Walk(i, 0, i);
    }
  }

  // Cuts every occurrence of text number `text` (of the given length) that
  // the title holds now, left to right, without overlaps.
  void CutAll(int32_t text, std::size_t length) {
    std::vector<Start>& registered = starts_[static_cast<std::size_t>(text)];
    if (registered.empty()) return;
    batch_.swap(registered);
    registered.clear();
    std::erase_if(batch_, [this](const Start& s) { return !Current(s); });
    std::sort(batch_.begin(), batch_.end(),
              [](const Start& a, const Start& b) { return a.blank < b.blank; });
    for (const Start& s : batch_) {
      if (Current(s)) Cut(s.blank, length);  // not inside an occurrence cut just before
    }
    batch_.clear();
  }

  // The number of pieces of the title as it stands (as CountPieces).
  std::size_t CountPieces() const {
    std::size_t pieces = 0;
    std::size_t run = 0;  // the characters since the last piece
    for (uint32_t i = kept_.After(kEnd); i != kEnd; i = kept_.After(i)) {
      if (run >= 3 && IsPieceSeparator(title_[i])) {
        ++pieces;
        run = 0;
      } else {
        ++run;
      }
    }
    return pieces + (run >= 3 ? 1 : 0);
  }

  // Moves the bytes still in the title down over the cut ones: title is
  // the text the cutter was made on.
  void Compact(DeclinedText& title) const {
    std::size_t kept = 0;
    for (uint32_t i = kept_.After(kEnd); i != kEnd; i = kept_.After(i)) title[kept++] = title_[i];
    title.truncate(kept);
  }

 private:
  struct Start {
    uint32_t blank;
    uint32_t version;
  };
  // A walk that ended on a blank, where it stood: cutting there lets it
  // go on.
  struct Waiter {
    uint32_t blank;
    uint32_t version;
    uint32_t node;
    uint32_t next;
  };
  struct Resumed {
    uint32_t blank;
    uint32_t node;
  };

  bool Current(const Start& s) const {
    return kept_.Has(s.blank) && version_[blank_(s.blank)] == s.version;
  }

  // Goes on with the walk of blank from node at position at.
  void Walk(uint32_t blank, uint32_t node, uint32_t at) {
    for (; at != kEnd; at = kept_.After(at)) {
      const uint32_t child = trie_.Child(node, title_[at]);
      if (child == 0) {
        // A walk that can go on (its node has a child) waits for a cut there.
        if (title_[at] == ' ' && parents_[node]) {
          uint32_t& newest = waiting_.At(at);
          waiters_.push_back({blank, version_[blank_(blank)], node, newest});
          newest = static_cast<uint32_t>(waiters_.size() - 1);
        }
        break;
      }
      node = child;
      if (const int32_t text = text_of_node_[node]; text >= 0) {
        starts_[static_cast<std::size_t>(text)].push_back({blank, version_[blank_(blank)]});
      }
    }
  }

  // Cuts length characters from the blank at. Walks that read position at
  // are those of the blanks up to three characters before it (walked
  // again) and those that ended there (continued after the cut).
  void Cut(uint32_t at, std::size_t length) {
    uint32_t again[3];
    int again_count = 0;
    for (uint32_t i = kept_.Before(at), k = 0; k < 3 && i != kEnd; i = kept_.Before(i), ++k) {
      if (title_[i] == ' ') again[again_count++] = i;
    }
    resumed_.clear();
    for (uint32_t w = waiting_.Take(at); w != kNone; w = waiters_[w].next) {
      const Waiter& waiter = waiters_[w];
      if (!kept_.Has(waiter.blank) || version_[blank_(waiter.blank)] != waiter.version) continue;
      if (std::find(again, again + again_count, waiter.blank) != again + again_count) continue;
      resumed_.push_back({waiter.blank, waiter.node});
    }

    uint32_t after = at;
    for (std::size_t k = 0; k < length && after != kEnd; ++k) {
      const uint32_t next = kept_.After(after);
      kept_.Remove(after);
      after = next;
    }

    for (int k = 0; k < again_count; ++k) {
      ++version_[blank_(again[k])];
      Walk(again[k], 0, again[k]);
    }
    for (const Resumed& walk : resumed_) Walk(walk.blank, walk.node, after);
  }

  // Both ends of the text, in the walks along it.
  static constexpr uint32_t kEnd = Positions::kNone;

  std::string_view title_;
  const Trie& trie_;
  const std::vector<bool> parents_;
  const std::vector<int32_t>& text_of_node_;
  Positions kept_;
  BlankNumbers blank_;
  // Per blank, by its number:
  std::vector<uint32_t> version_;
  WaitingWalks waiting_;
  std::vector<Waiter> waiters_;
  std::vector<std::vector<Start>> starts_;
  std::vector<Start> batch_;
  std::vector<Resumed> resumed_;
};

// Cuts from title the pieces the department repeats, in time linear in
// both lengths, and hands the cutter to done: nullptr when nothing is
// repeated or a check stopped the work. The title's bytes are left as they
// are.
template <typename Done>
void CutLinear(std::string_view title, std::string_view department, const ProgressCheck& progress,
               Done&& done) {
  ProgressCounter counter(progress);
  const std::vector<bool> repeated = RepeatedPieces(title, department, counter);
  if (std::find(repeated.begin(), repeated.end(), true) == repeated.end()) {
    done(nullptr);
    return;
  }
  // The texts to cut, " " + w, numbered by their trie nodes.
  Trie cut_texts;
  std::size_t k = 0;
  ForEachPiece(title, [&](std::string_view piece) {
    if (repeated[k++]) cut_texts.AddAfterBlank(piece, counter);
  });
  if (counter.stopped()) {
    done(nullptr);
    return;
  }
  std::vector<int32_t> text_of_node(cut_texts.size(), -1);
  int32_t text_count = 0;
  k = 0;
  ForEachPiece(title, [&](std::string_view piece) {
    if (!repeated[k++]) return;
    int32_t& text = text_of_node[cut_texts.FindAfterBlank(piece)];
    if (text < 0) text = text_count++;
  });

  Cutter cutter(title, cut_texts, text_of_node, static_cast<std::size_t>(text_count));
  k = 0;
  ForEachPiece(title, [&](std::string_view piece) {
    if (!repeated[k++] || counter.stopped() || counter.Stopping(piece.size() + 1)) return;
    cutter.CutAll(text_of_node[cut_texts.FindAfterBlank(piece)], piece.size() + 1);
  });
  done(counter.stopped() ? nullptr : &cutter);
}

void CutRepeatedWordsLinear(DeclinedText& title, std::string_view department,
                            const ProgressCheck& progress) {
  CutLinear(title.view(), department, progress, [&title](const Cutter* cutter) {
    if (cutter != nullptr) cutter->Compact(title);
  });
}

// CutForDepartment for long texts: the cut for each department is counted
// on the title's own bytes, and only the chosen one is written.
bool CutForDepartmentLinear(DeclinedText& title, std::string_view genitive,
                            std::string_view instrumental, const ProgressCheck& progress) {
  std::size_t instrumental_pieces = 0;
  CutLinear(title.view(), instrumental, progress, [&](const Cutter* cutter) {
    instrumental_pieces = cutter != nullptr ? cutter->CountPieces() : CountPieces(title.view());
  });
  bool by_instrumental = false;
  CutLinear(title.view(), genitive, progress, [&](const Cutter* cutter) {
    const std::size_t pieces = cutter != nullptr ? cutter->CountPieces() : CountPieces(title.view());
    by_instrumental = pieces > instrumental_pieces;
    if (cutter != nullptr && !by_instrumental) cutter->Compact(title);
  });
  if (by_instrumental) CutRepeatedWordsLinear(title, instrumental, progress);
  return by_instrumental;
}

// A short title's bytes on the stack and its pieces, found in one pass:
// the pieces are read from here while the title shrinks under them. A
// title of kDirectTitleLimit bytes has at most 64 pieces, since a piece
// and its separator take four bytes or more.
class ShortPieces {
 public:
  explicit ShortPieces(std::string_view title) : size_(title.size()) {
    std::memcpy(bytes_, title.data(), size_);
    ForEachPiece(view(), [this](std::string_view piece) {
      starts_[count_] = static_cast<uint16_t>(piece.data() - bytes_);
      sizes_[count_++] = static_cast<uint16_t>(piece.size());
    });
  }
  std::string_view view() const { return {bytes_, size_}; }
  std::size_t count() const { return count_; }

  // The pieces that the department repeats, one bit each in their order.
  uint64_t RepeatedIn(const ShortDepartment& department) const {
    uint64_t mask = 0;
    for (std::size_t k = 0; k < count_; ++k) {
      if (department.Repeats(piece(k))) mask |= uint64_t{1} << k;
    }
    return mask;
  }
  // Cuts " " + w from text for each piece w the mask names, in order.
  void Cut(DeclinedText& text, uint64_t mask) const {
    for (std::size_t k = 0; mask >> k != 0; ++k) {
      if ((mask >> k & 1) != 0) CutAfterBlanks(text, piece(k));
    }
  }

 private:
  std::string_view piece(std::size_t k) const { return {bytes_ + starts_[k], sizes_[k]}; }

  static_assert(kDirectTitleLimit / 4 <= 64);
  char bytes_[kDirectTitleLimit];
  std::size_t size_;
  // Where each piece starts and its length, left unset beyond count_.
  uint16_t starts_[64];
  uint16_t sizes_[64];
  std::size_t count_ = 0;
};

}  // namespace

std::size_t CountPieces(std::string_view text) {
  std::size_t n = 0;
  ForEachPiece(text, [&n](std::string_view) { ++n; });
  return n;
}

bool SearchesDirectly(std::size_t title_size, std::size_t department_size) {
  // In 64 bits: on a 32-bit target the product of two long lengths would
  // wrap around and send them to the quadratic search.
  const uint64_t title = title_size;
  return title * (title + department_size) <= kDirectLimit;
}

void CutRepeatedWords(DeclinedText& title, std::string_view department,
                      const ProgressCheck& progress) {
  if (!SearchesDirectly(title.size(), department.size())) {
    CutRepeatedWordsLinear(title, department, progress);
    return;
  }
  const ShortPieces pieces(title);
  pieces.Cut(title, pieces.RepeatedIn(ShortDepartment(department)));
}

bool CutForDepartment(DeclinedText& title, std::string_view genitive,
                      std::string_view instrumental, const ProgressCheck& progress) {
  if (!SearchesDirectly(title.size(), std::max(genitive.size(), instrumental.size()))) {
    return CutForDepartmentLinear(title, genitive, instrumental, progress);
  }
  const ShortPieces pieces(title);
  const uint64_t by_genitive = pieces.RepeatedIn(ShortDepartment(genitive));
  const uint64_t by_instrumental = pieces.RepeatedIn(ShortDepartment(instrumental));
  pieces.Cut(title, by_genitive);
  // The same pieces cut give the same text, and so the genitive.
  if (by_instrumental == by_genitive) return false;
  DeclinedText before_instrumental(pieces.view());
  pieces.Cut(before_instrumental, by_instrumental);
  if (CountPieces(title) <= CountPieces(before_instrumental)) return false;
  title.assign(before_instrumental);
  return true;
}

void WithoutRepeatedWordsInto(std::string_view title, std::string_view department,
                              DeclinedText& out, const ProgressCheck& progress) {
  out.assign(title);
  CutRepeatedWords(out, department, progress);
}

std::string WithoutRepeatedWords(std::string_view title, std::string_view department) {
  DeclinedText out;
  WithoutRepeatedWordsInto(title, department, out);
  return out.str();
}

std::string WithoutRepeatedWordsLinear(std::string_view title, std::string_view department) {
  DeclinedText out;
  WithoutRepeatedWordsLinearInto(title, department, out);
  return out.str();
}

void WithoutRepeatedWordsLinearInto(std::string_view title, std::string_view department,
                                    DeclinedText& out, const ProgressCheck& progress) {
  out.assign(title);
  CutRepeatedWordsLinear(out, department, progress);
}

}  // namespace zarvo
