// Look-ups in the generated lexicon automaton.
#include "core/lexicon.h"

#include <array>

#include "core/cp1251.h"

namespace zarvo::lexicon {
namespace {

#include "core/lexicon/lexicon_data.inc"

using lexicon_data::kFacts;
using lexicon_data::kLetterLabel;
using lexicon_data::kStemEdits;
using lexicon_data::kTransitions;

constexpr std::uint32_t LabelOf(std::uint32_t transition) { return transition >> 26; }
constexpr bool IsLastSibling(std::uint32_t transition) { return ((transition >> 25) & 1u) != 0; }
constexpr std::uint32_t TargetOf(std::uint32_t transition) { return transition & 0x1FFFFFFu; }

// Follows the transition labelled `label` out of the node whose transitions
// start at `node`. Siblings are sorted by label, the end-of-word one first.
// The label is a transition's top bits, so the scan compares whole
// transitions with the bounds of the label's range, without shifting each.
bool Follow(std::uint32_t& node, std::uint32_t label) {
  const std::uint32_t low = label << 26;
  const std::uint32_t high = low | 0x3FFFFFFu;
  for (std::uint32_t i = node;; ++i) {
    const std::uint32_t transition = kTransitions[i];
    if (transition >= low) {
      if (transition > high) return false;
      node = TargetOf(transition);
      return true;
    }
    if (IsLastSibling(transition)) return false;
  }
}

constexpr std::uint32_t kLabels = 64;
constexpr std::uint32_t kNoNode = 0xFFFFFFFFu;

// The node one transition below `node` for each label; kNoNode where none.
constexpr std::array<std::uint32_t, kLabels> ChildrenOf(std::uint32_t node) {
  std::array<std::uint32_t, kLabels> children{};
  for (std::uint32_t& child : children) child = kNoNode;
  for (std::uint32_t i = node;; ++i) {
    const std::uint32_t transition = kTransitions[i];
    if (LabelOf(transition) != 0) children[LabelOf(transition)] = TargetOf(transition);
    if (IsLastSibling(transition)) break;
  }
  return children;
}

// The nodes one and two steps below the root, by the labels of a word's
// last letters: the first steps of a walk have the most siblings to scan,
// so they are looked up in place.
constexpr auto kFirstStep = ChildrenOf(0);
constexpr auto kSecondStep = [] {
  std::array<std::uint32_t, kLabels * kLabels> table{};
  for (std::uint32_t first = 0; first < kLabels; ++first) {
    const auto children = kFirstStep[first] == kNoNode ? std::array<std::uint32_t, kLabels>{}
                                                        : ChildrenOf(kFirstStep[first]);
    for (std::uint32_t second = 0; second < kLabels; ++second) {
      table[first * kLabels + second] = kFirstStep[first] == kNoNode ? kNoNode : children[second];
    }
  }
  return table;
}();

// A place in the automaton on a walk from a word's last letter.
class Cursor {
 public:
  // Steps over the label of the letter before those walked; false when no
  // lexicon word ends with the letters walked.
  bool Step(std::uint32_t label) {
    if (depth_ == 0) {
      node_ = kFirstStep[label];
      first_label_ = label;
      if (node_ == kNoNode) return false;
    } else if (depth_ == 1) {
      node_ = kSecondStep[first_label_ * kLabels + label];
      if (node_ == kNoNode) return false;
    } else if (!Follow(node_, label)) {
      return false;
    }
    ++depth_;
    return true;
  }
  std::size_t depth() const { return depth_; }
  // Whether a lexicon word ends here, and the class of its facts.
  bool WordEnds(std::uint32_t& facts_class) const {
    const std::uint32_t first = kTransitions[node_];
    if (LabelOf(first) != 0) return false;
    facts_class = TargetOf(first);
    return true;
  }

 private:
  std::uint32_t node_ = 0;
  std::uint32_t first_label_ = 0;
  std::size_t depth_ = 0;
};

void AddStoredFacts(std::uint32_t facts_class, LexiconFacts& facts) {
  const FactsData& data = kFacts[facts_class];
  if (data.masculine_noun) {
    facts.masculine_noun = true;
    facts.masculine_group = data.masculine_group;
    facts.genitive_a = data.genitive_a;
    facts.genitive_u = data.genitive_u;
    facts.genitive_soft_letter = data.genitive_soft_letter;
    facts.stem_edit_data = &kStemEdits[data.stem_edit];
    facts.stem_edit = facts.stem_edit_data->kind;
  }
  if (data.first_declension_noun) {
    facts.first_declension_noun = true;
    facts.first_declension_group = data.first_declension_group;
    facts.dative_alternation = data.dative_alternation;
  }
  if (data.adjective != AdjectiveKind::kNone) facts.adjective = data.adjective;
}

// A masculine adjective lemma that a feminine form may come from: the word's
// last `replaced` letters give way to `ending` (весела: весел + ий).
struct FeminineSource {
  std::string_view ending;
  std::size_t replaced;
  AdjectiveKind kind;
};

constexpr FeminineSource kHardSource{"ий"_cp, 1, AdjectiveKind::kHard};          // весела: веселий
constexpr FeminineSource kPossessiveSource{""_cp, 1, AdjectiveKind::kPossessive};  // Марусина: Марусин
constexpr FeminineSource kOvaSource{"ів"_cp, 3, AdjectiveKind::kPossessive};      // Петрова: Петрів
constexpr FeminineSource kYevaSource{"їв"_cp, 3, AdjectiveKind::kPossessive};     // Андрієва: Андріїв
constexpr FeminineSource kSoftSource{"ій"_cp, 1, AdjectiveKind::kSoft};          // синя: синій
constexpr FeminineSource kSoftYiSource{"їй"_cp, 1, AdjectiveKind::kSoft};        // безкрая: безкраїй

// The sources whose feminine ending ends `word` (at most three), chosen by
// its last letters.
struct FeminineSources {
  const FeminineSource* items[3];
  std::size_t count = 0;
};

inline FeminineSources FeminineSourcesOf(std::string_view word) {
  FeminineSources sources;
  const std::size_t n = word.size();
  auto add = [&](const FeminineSource& source) {
    if (n > source.replaced) sources.items[sources.count++] = &source;
  };
  if (n == 0) return sources;
  if (word[n - 1] == "а"_cp[0]) {
    add(kHardSource);
    add(kPossessiveSource);
    if (n >= 3 && word[n - 2] == "в"_cp[0]) {
      if (word[n - 3] == "о"_cp[0]) add(kOvaSource);
      if (word[n - 3] == "є"_cp[0]) add(kYevaSource);
    }
  } else if (word[n - 1] == "я"_cp[0]) {
    add(kSoftSource);
    add(kSoftYiSource);
  }
  return sources;
}

// Walks the word stem + ending from its last letter and calls
// visit(letters walked, facts class) wherever a lexicon word ends.
template <typename Visit>
void WalkBackwards(std::string_view stem, std::string_view ending, Visit&& visit) {
  Cursor cursor;
  std::uint32_t facts_class = 0;
  auto step = [&](char letter) {
    const std::uint32_t label = kLetterLabel[static_cast<unsigned char>(letter)];
    if (label == 0 || !cursor.Step(label)) return false;
    if (cursor.WordEnds(facts_class)) visit(cursor.depth(), facts_class);
    return true;
  };
  for (std::size_t i = ending.size(); i-- > 0;) {
    if (!step(ending[i])) return;
  }
  for (std::size_t i = stem.size(); i-- > 0;) {
    if (!step(stem[i])) return;
  }
}

// Calls visit(matched letters of the word, kind) for every masculine
// adjective lemma that the end of `word` is a feminine form of. The lemmas
// follow other paths of the automaton than the word, so each is walked on
// its own; the word's last letters choose which are walked at all.
template <typename Visit>
void ForEachFeminineMatch(std::string_view word, Visit&& visit) {
  const FeminineSources sources = FeminineSourcesOf(word);
  for (std::size_t s = 0; s < sources.count; ++s) {
    const FeminineSource& source = *sources.items[s];
    const std::string_view stem = word.substr(0, word.size() - source.replaced);
    WalkBackwards(stem, source.ending, [&](std::size_t depth, std::uint32_t facts_class) {
      if (depth <= source.ending.size() || kFacts[facts_class].adjective != source.kind) return;
      visit(depth - source.ending.size() + source.replaced, source.kind);
    });
  }
}

}  // namespace

LexiconMatch FindStoredWord(std::string_view lower_word) {
  LexiconMatch match;
  WalkBackwards(lower_word, {}, [&](std::size_t depth, std::uint32_t facts_class) {
    if (depth == lower_word.size()) {
      AddStoredFacts(facts_class, match.facts);
      match.length = depth;
    }
  });
  return match;
}

LexiconMatch FindWord(std::string_view lower_word) {
  LexiconMatch match = FindStoredWord(lower_word);
  ForEachFeminineMatch(lower_word, [&](std::size_t length, AdjectiveKind kind) {
    if (length == lower_word.size()) {
      match.facts.feminine_adjective = kind;
      match.length = length;
    }
  });
  return match;
}

LexiconMatch FindLongestEnding(std::string_view lower_word, std::size_t min_letters) {
  if (min_letters == 0) min_letters = 1;
  std::size_t stored_length = 0;
  std::uint32_t stored_class = 0;
  std::size_t feminine_length = 0;
  AdjectiveKind feminine_kind = AdjectiveKind::kNone;
  WalkBackwards(lower_word, {}, [&](std::size_t depth, std::uint32_t facts_class) {
    if (depth >= min_letters) {
      stored_length = depth;
      stored_class = facts_class;
    }
  });
  ForEachFeminineMatch(lower_word, [&](std::size_t length, AdjectiveKind kind) {
    if (length >= min_letters && length > feminine_length) {
      feminine_length = length;
      feminine_kind = kind;
    }
  });
  LexiconMatch match;
  if (stored_length != 0 && stored_length >= feminine_length) {
    AddStoredFacts(stored_class, match.facts);
    match.length = stored_length;
  }
  if (feminine_length != 0 && feminine_length >= stored_length) {
    match.facts.feminine_adjective = feminine_kind;
    match.length = feminine_length;
  }
  return match;
}

GenitiveStem GenitiveStemOf(std::string_view word, const LexiconFacts& facts) {
  const StemEditData* edit = facts.stem_edit_data;
  if (!facts.masculine_noun || edit == nullptr || word.size() < edit->strip) return {};
  return {word.substr(0, word.size() - edit->strip), std::string_view(edit->append, edit->append_length)};
}

}  // namespace zarvo::lexicon
