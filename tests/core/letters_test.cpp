// EndingList answers as a search of its written text would, whatever the
// filters of lengths and first and last bytes skip.
#include "core/letters.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "core/cp1251.h"

namespace {

using zarvo::EndingList;
using zarvo::operator""_cp;

// The written list's own answers: key followed by the mark (and preceded by
// it when framed) somewhere in the text.
bool Occurs(std::string_view text, char mark, std::string_view key, bool framed) {
  for (std::size_t at = text.find(key); at != std::string_view::npos; at = text.find(key, at + 1)) {
    const std::size_t after = at + key.size();
    if (after < text.size() && text[after] == mark && (!framed || (at > 0 && text[at - 1] == mark))) {
      return true;
    }
  }
  return false;
}

// Every piece of the list's text and of some other words, as words and as
// tails: pieces of words, whole words, words with marks, other lengths and
// letters.
std::vector<std::string> Probes(std::string_view text) {
  std::vector<std::string> probes;
  for (std::size_t i = 0; i <= text.size(); ++i) {
    for (std::size_t n = 0; i + n <= text.size() && n <= 14; ++n) probes.emplace_back(text.substr(i, n));
  }
  for (std::string_view extra : {"першийй"_cp, "п'ятдесят"_cp, "тисячн"_cp, "ТИСЯЧН"_cp,
                                 "ов"_cp, "а"_cp, "ая"_cp, "х"_cp, "n"_cp}) {
    probes.emplace_back(extra);
  }
  probes.emplace_back(100, 'x');
  return probes;
}

constexpr std::string_view kFramed =
    " перш друг трет п'ят дев'ят  десят одинадцят  двадцят тисячн "_cp;
// Words of one to three letters beside longer ones, framed: the short ones
// and every short tail are found by the binary search of the sorted tails.
constexpr std::string_view kFramedShort = " а ов ая ній ная перш тисячн я "_cp;
constexpr std::string_view kEndings = "ов ев єв ин ін ий "_cp;
constexpr std::string_view kCommas = "лая, ная, я, цька,"_cp;
constexpr EndingList kFramedList{kFramed, ' '};
constexpr EndingList kFramedShortList{kFramedShort, ' '};
constexpr EndingList kEndingList{kEndings, ' '};
constexpr EndingList kCommaList{kCommas, ','};

TEST(EndingList, AnswersAsTheSearchOfItsText) {
  const struct {
    std::string_view text;
    char mark;
    const EndingList& list;
  } lists[] = {{kFramed, ' ', kFramedList},
               {kFramedShort, ' ', kFramedShortList},
               {kEndings, ' ', kEndingList},
               {kCommas, ',', kCommaList}};
  for (const auto& l : lists) {
    for (const std::string& probe : Probes(l.text)) {
      SCOPED_TRACE(std::string(l.text) + " / [" + probe + "]");
      EXPECT_EQ(l.list.HoldsEnding(probe), Occurs(l.text, l.mark, probe, false));
      if (l.list.StartsWithMark()) {  // HoldsWord asks of such lists only
        EXPECT_EQ(l.list.HoldsWord(probe), !probe.empty() && Occurs(l.text, l.mark, probe, true));
      }
    }
  }
}

}  // namespace
