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
#include <vector>

#include "core/repeated_words.h"
#include "core/text.h"

namespace zarvo {
namespace {

constexpr uint32_t kNone = UINT32_MAX;

// Cuts every occurrence of part (not empty) from text, left to right,
// without overlaps. The kept bytes move down over the cut ones, so the
// search ahead reads text not yet moved.
void RemoveAll(DeclinedText& text, std::string_view part) {
  const std::string_view all = text.view();
  std::size_t kept = 0;
  std::size_t from = 0;
  for (std::size_t at; (at = all.find(part, from)) != std::string_view::npos;) {
    std::memmove(text.data() + kept, all.data() + from, at - from);
    kept += at - from;
    from = at + part.size();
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

  // The child of node along c, or 0.
  uint32_t Child(uint32_t node, char c) const {
    const uint64_t key = Key(node, c);
    for (std::size_t i = Slot(key);; i = (i + 1) & (keys_.size() - 1)) {
      if (keys_[i] == key) return children_[i];
      if (keys_[i] == 0) return 0;
    }
  }
  std::size_t size() const { return size_; }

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

// Which pieces the department repeats: one walk of each trie from each
// blank of the department, forwards for " " + w, backwards for w + " ".
// Stopped, it says none; progress counts the bytes of the pieces and the
// blanks of the department.
std::vector<bool> RepeatedPieces(const std::vector<std::string_view>& pieces,
                                 std::string_view department, ProgressCounter& progress) {
  Trie after_blank;
  Trie before_blank;
  std::vector<uint32_t> after_nodes;
  std::vector<uint32_t> before_nodes;
  after_nodes.reserve(pieces.size());
  before_nodes.reserve(pieces.size());
  for (const std::string_view piece : pieces) {
    after_nodes.push_back(after_blank.AddAfterBlank(piece, progress));
    before_nodes.push_back(before_blank.AddReversedBeforeBlank(piece, progress));
    if (progress.stopped()) return std::vector<bool>(pieces.size());
  }
  std::vector<bool> after_found(after_blank.size());
  std::vector<bool> before_found(before_blank.size());
  for (std::size_t blank = 0; blank < department.size(); ++blank) {
    if (department[blank] != ' ') continue;
    if (progress.Stopping(1)) return std::vector<bool>(pieces.size());
    uint32_t node = 0;
    for (std::size_t i = blank; i < department.size(); ++i) {
      node = after_blank.Child(node, department[i]);
      if (node == 0) break;
      after_found[node] = true;
    }
    node = 0;
    for (std::size_t i = blank + 1; i-- > 0;) {
      node = before_blank.Child(node, department[i]);
      if (node == 0) break;
      before_found[node] = true;
    }
  }
  std::vector<bool> repeated(pieces.size());
  for (std::size_t k = 0; k < pieces.size(); ++k) {
    repeated[k] = after_found[after_nodes[k]] || before_found[before_nodes[k]];
  }
  return repeated;
}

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

// The title as a linked list of its characters, from which occurrences of
// " " + w are cut in the order of the pieces. Each blank keeps the walk of
// the trie of the cut texts along the title from it: the cut texts it
// begins (registered under the text's number) and, when the walk ended on
// a blank, that blank, since cutting there lets the walk go on.
class Cutter {
 public:
  Cutter(std::string_view title, const Trie& trie, const std::vector<int32_t>& text_of_node,
         std::size_t text_count)
      : title_(title),
        end_(static_cast<uint32_t>(title.size())),
        trie_(trie),
        text_of_node_(text_of_node),
        next_(title.size() + 1),
        prev_(title.size() + 1),
        cut_(title.size()),
        blank_(title),
        version_(blank_.count()),
        walk_node_(blank_.count()),
        waiting_(blank_.count(), kNone),
        starts_(text_count) {
    // Position end_ is both ends of the ring.
    for (uint32_t i = 0; i <= end_; ++i) {
      next_[i] = i == end_ ? 0 : i + 1;
      prev_[i] = i == 0 ? end_ : i - 1;
    }
    if (end_ == 0) next_[end_] = end_;
    for (uint32_t i = 0; i < end_; ++i) {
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

  // Writes the title as it stands to out, in a block of the title's size.
  void WriteTo(DeclinedText& out) const {
    out.assign(title_);
    std::size_t kept = 0;
    for (uint32_t i = next_[end_]; i != end_; i = next_[i]) out[kept++] = title_[i];
    out.truncate(kept);
  }

 private:
  struct Start {
    uint32_t blank;
    uint32_t version;
  };
  struct Waiter {
    uint32_t blank;
    uint32_t version;
    uint32_t next;
  };

  bool Current(const Start& s) const {
    return !cut_[s.blank] && version_[blank_(s.blank)] == s.version;
  }

  // Goes on with the walk of blank from node at position at.
  void Walk(uint32_t blank, uint32_t node, uint32_t at) {
    for (; at != end_; at = next_[at]) {
      const uint32_t child = trie_.Child(node, title_[at]);
      if (child == 0) {
        if (title_[at] == ' ') {
          uint32_t& newest = waiting_[blank_(at)];
          waiters_.push_back({blank, version_[blank_(blank)], newest});
          newest = static_cast<uint32_t>(waiters_.size() - 1);
        }
        break;
      }
      node = child;
      if (const int32_t text = text_of_node_[node]; text >= 0) {
        starts_[static_cast<std::size_t>(text)].push_back({blank, version_[blank_(blank)]});
      }
    }
    walk_node_[blank_(blank)] = node;
  }

  // Cuts length characters from the blank at. Walks that read position at
  // are those of the blanks up to three characters before it (walked
  // again) and those that ended there (continued after the cut).
  void Cut(uint32_t at, std::size_t length) {
    uint32_t again[3];
    int again_count = 0;
    for (uint32_t i = prev_[at], k = 0; k < 3 && i != end_; i = prev_[i], ++k) {
      if (title_[i] == ' ') again[again_count++] = i;
    }
    resumed_.clear();
    uint32_t& waiting = waiting_[blank_(at)];
    for (uint32_t w = waiting; w != kNone; w = waiters_[w].next) {
      const Waiter& waiter = waiters_[w];
      if (cut_[waiter.blank] || version_[blank_(waiter.blank)] != waiter.version) continue;
      if (std::find(again, again + again_count, waiter.blank) != again + again_count) continue;
      resumed_.push_back(waiter.blank);
    }
    waiting = kNone;

    const uint32_t before = prev_[at];
    uint32_t after = at;
    for (std::size_t k = 0; k < length; ++k) {
      cut_[after] = true;
      after = next_[after];
    }
    next_[before] = after;
    prev_[after] = before;

    for (int k = 0; k < again_count; ++k) {
      ++version_[blank_(again[k])];
      Walk(again[k], 0, again[k]);
    }
    for (const uint32_t blank : resumed_) Walk(blank, walk_node_[blank_(blank)], after);
  }

  std::string_view title_;
  uint32_t end_;
  const Trie& trie_;
  const std::vector<int32_t>& text_of_node_;
  std::vector<uint32_t> next_;
  std::vector<uint32_t> prev_;
  std::vector<bool> cut_;
  BlankNumbers blank_;
  // Per blank, by its number:
  std::vector<uint32_t> version_;
  std::vector<uint32_t> walk_node_;
  std::vector<uint32_t> waiting_;  // the newest walk that ended there
  std::vector<Waiter> waiters_;
  std::vector<std::vector<Start>> starts_;
  std::vector<Start> batch_;
  std::vector<uint32_t> resumed_;
};

}  // namespace

bool SearchesDirectly(std::size_t title_size, std::size_t department_size) {
  // In 64 bits: on a 32-bit target the product of two long lengths would
  // wrap around and send them to the quadratic search.
  constexpr uint64_t kDirectLimit = 1 << 16;
  const uint64_t title = title_size;
  return title * (title + department_size) <= kDirectLimit;
}

void WithoutRepeatedWordsInto(std::string_view title, std::string_view department,
                              DeclinedText& out, const ProgressCheck& progress) {
  if (!SearchesDirectly(title.size(), department.size())) {
    WithoutRepeatedWordsLinearInto(title, department, out, progress);
    return;
  }
  DeclinedText lower_department(department);
  for (char& c : lower_department) c = LowerChar(c);
  out.assign(title);
  DeclinedText key;
  ForEachPiece(title, [&](std::string_view piece) {
    key.assign(piece).append(" ");
    const bool repeated = Contains(lower_department, key);
    key.assign(" ").append(piece);
    if (repeated || Contains(lower_department, key)) RemoveAll(out, key);
  });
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
  std::vector<std::string_view> pieces;
  ForEachPiece(title, [&pieces](std::string_view piece) { pieces.push_back(piece); });
  if (pieces.empty()) {
    out.assign(title);
    return;
  }
  ProgressCounter counter(progress);
  const std::vector<bool> repeated = RepeatedPieces(pieces, LowerText(department), counter);
  if (counter.stopped()) {
    out.assign(title);
    return;
  }

  // The texts to cut, " " + w, numbered by their trie nodes.
  Trie cut_texts;
  std::vector<uint32_t> node_of_piece(pieces.size(), 0);
  for (std::size_t k = 0; k < pieces.size(); ++k) {
    if (repeated[k]) node_of_piece[k] = cut_texts.AddAfterBlank(pieces[k], counter);
  }
  if (cut_texts.size() == 1 || counter.stopped()) {
    out.assign(title);
    return;
  }
  std::vector<int32_t> text_of_node(cut_texts.size(), -1);
  int32_t text_count = 0;
  for (std::size_t k = 0; k < pieces.size(); ++k) {
    if (repeated[k] && text_of_node[node_of_piece[k]] < 0) text_of_node[node_of_piece[k]] = text_count++;
  }

  Cutter cutter(title, cut_texts, text_of_node, static_cast<std::size_t>(text_count));
  for (std::size_t k = 0; k < pieces.size(); ++k) {
    if (!repeated[k]) continue;
    if (counter.Stopping(pieces[k].size() + 1)) break;
    cutter.CutAll(text_of_node[node_of_piece[k]], pieces[k].size() + 1);
  }
  cutter.WriteTo(out);
}

}  // namespace zarvo
