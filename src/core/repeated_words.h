// The words of a job title that its department repeats, cut from the
// title.
#ifndef ZARVO_CORE_REPEATED_WORDS_H_
#define ZARVO_CORE_REPEATED_WORDS_H_

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "core/context.h"
#include "core/engine_types.h"

namespace zarvo {

// The separators that end a piece of a job title: " -.,/()?[]".
inline constexpr auto kPieceSeparators = [] {
  std::array<bool, 256> table{};
  for (const char c : std::string_view(" -.,/()?[]")) table[static_cast<unsigned char>(c)] = true;
  return table;
}();
inline bool IsPieceSeparator(char c) { return kPieceSeparators[static_cast<unsigned char>(c)]; }

// Calls piece(view) for each piece of text, in order: the text is cut at
// the separators " -.,/()?[]", a piece shorter than three characters stays
// at the head of the next one (so separators occur only among the first
// three characters of a piece), and a shorter tail is dropped.
template <typename Piece>
void ForEachPiece(std::string_view text, Piece&& piece) {
  std::size_t start = 0;
  for (std::size_t i = 3; i < text.size(); ++i) {
    if (IsPieceSeparator(text[i])) {
      piece(text.substr(start, i - start));
      start = i + 1;
      i += 3;  // the next piece's first three characters
    }
  }
  if (text.size() >= start + 3) piece(text.substr(start));
}

// The number of pieces of text.
std::size_t CountPieces(std::string_view text);

// The job title without each of its pieces that the department repeats:
// for each piece w of the title, in order, when the lower-cased department
// holds w + " " or " " + w, every " " + w is cut from the title as it stands
// by then (plain text replacement, left to right). Short texts are searched
// directly; longer ones go to WithoutRepeatedWordsLinear.
std::string WithoutRepeatedWords(std::string_view title, std::string_view department);
// WithoutRepeatedWords writing to out (replacing what it held; neither text
// may view out). Short texts are cut in out's own bytes, without a heap
// block when they fit there.
// A check that stops the search leaves out incomplete.
void WithoutRepeatedWordsInto(std::string_view title, std::string_view department,
                              DeclinedText& out, const ProgressCheck& progress = {});
// The same in time linear in both lengths, by walking each text once.
std::string WithoutRepeatedWordsLinear(std::string_view title, std::string_view department);
// The same writing to out (replacing what it held; neither text may view
// out).
void WithoutRepeatedWordsLinearInto(std::string_view title, std::string_view department,
                                    DeclinedText& out, const ProgressCheck& progress = {});

// WithoutRepeatedWordsInto cutting title in its own bytes: no other block
// of the title's size. A check that stops the search leaves title
// incomplete.
void CutRepeatedWords(DeclinedText& title, std::string_view department,
                      const ProgressCheck& progress = {});
// A job title before its department, which takes the genitive or the
// instrumental: cuts from title the words the genitive repeats, or those
// the instrumental repeats when that leaves fewer pieces; says whether it
// is the instrumental. Long texts take time linear in their lengths and no
// block of the title's size.
bool CutForDepartment(DeclinedText& title, std::string_view genitive,
                      std::string_view instrumental, const ProgressCheck& progress = {});

// Whether WithoutRepeatedWords searches texts of these lengths directly:
// when the work of the direct search, below |title| * (|title| +
// |department|) steps, is small.
bool SearchesDirectly(std::size_t title_size, std::size_t department_size);

}  // namespace zarvo

#endif  // ZARVO_CORE_REPEATED_WORDS_H_
