// The built-in default dictionary, laid out byte for byte at compile time.
#include <array>
#include <cstddef>
#include <string_view>

#include "core/cp1251.h"
#include "core/dictionary.h"

namespace zarvo {
namespace {

// One line of the text before layout. Lengths count Windows-1251 bytes, so one letter is one
// column; when both views are empty the line comes out as blanks only.
struct Line {
  std::string_view entry;    // entry or section header, may be empty
  std::string_view comment;  // from its ";" on, may be empty
  int trailing = 0;          // blanks after the text; 0: pad to kWidth
};

constexpr int kWidth = 71;
// Counted from 1: «Ігор» (4 bytes) is followed by 16 blanks, and its comment starts at offset 20.
constexpr int kCommentColumn = 21;

// The order here is the order in the text. The four lines with a trailing count leave the common
// width: the first takes 44 + 3 bytes, the one on the first word of a department 84 + 2.
constexpr Line kLines[] = {
    {{}, "; Словарь исключений из правил при склонении"_cp, 3},
    {{}, "; При склонении -р смягчается"_cp},
    {"[МягкаяР]"_cp, {}},
    {"Ігор"_cp, ";Ігоря"_cp},
    {"Лазар"_cp, ";Лазаря"_cp},
    {"Секретар"_cp, ";Секретаря"_cp},
    {},
    {{}, "; При склонении не чередуется і-о"_cp},
    {"[НетЧередованияИО]"_cp, {}},
    {"Лаврін"_cp, ";Лавріна"_cp},
    {"Олефір"_cp, ";Олефіра"_cp},
    {"Леонід"_cp, ";Леоніда"_cp},
    {},
    {{}, "; Склонять как существительные"_cp},
    {"[КакСуществительные]"_cp, {}},
    {"Гідзула"_cp, ";Гідзули"_cp},
    {"Дружина"_cp, ";Дружини"_cp},
    {"Завалихата"_cp, ";..."},
    {"Іволга"_cp, {}},
    {"Іговіна"_cp, {}},
    {"Капуста"_cp, {}},
    {"Лопата"_cp, {}},
    {"Притула"_cp, {}},
    {"Прядка"_cp, {}},
    {"Рева"_cp, {}},
    {"Рябіна"_cp, {}},
    {"Сарана"_cp, {}},
    {"Щербина"_cp, {}},
    {},
    {{}, "; Другие существительные, которые программа склоняет как прилагательные"_cp, 3},
    {"водій"_cp, {}},
    {},
    {{}, "; Склонять как прилагательные"_cp},
    {"[КакПрилагательные]"_cp, {}},
    {"Плоха"_cp, ";Плохої"_cp},
    {},
    {{}, "; Другие прилагательные, которые программа склоняет как существительные"_cp, 3},
    {},
    {},
    {{}, "; Несклоняемые первые части составных слов (и ФИО)"_cp},
    {"[НеСклоняетсяПередДефисом]"_cp, {}},
    {"пресс"_cp, "; -центр, -аташе, -секретар"_cp},
    {"санкт"_cp, "; -петербург"_cp},
    {"риск"_cp, "; -менеджер"_cp},
    {"веб"_cp, "; -дізайнер"_cp},
    {"арт"_cp, "; -директор"_cp},
    {"дн"_cp, "; Дн-вськ (Дніпропетровськ)"_cp},
    {"центрально"_cp, {}},
    {},
    {{}, "; Переводить в нижний регистр первый символ For отдела при склонении должность+отдел"_cp, 2},
    {"[НижнийРегистрПервоеСловоОтдела]"_cp, {}},
    {"відділ"_cp, ";Відділ -> відділ"_cp},
    {"підрозділ"_cp, {}},
    {"апарат"_cp, {}},
    {},
    {{}, ";"},
    {"[РодительныйПадеж2огоСклоненияОкончаниеУЮ]"_cp, {}},
    {"відділ"_cp, "; начальник відділу"_cp},
    {"підрозділ"_cp, {}},
    {"апарат"_cp, {}},
    {},
    {{}, "; Существительные среднего рода"_cp},
    {"[СреднийРод]"_cp, {}},
    {"управління"_cp, {}},
    {},
    {"[НеСклоняется]"_cp, {}},
    {"пані"_cp, {}},
    {"авто"_cp, {}},
    {"бюро"_cp, {}},
    {"депо"_cp, {}},
    {"кіно"_cp, {}},
    {"манто"_cp, {}},
    {"метро"_cp, {}},
    {"радіо"_cp, {}},
    {"Арно"_cp, {}},
    {"Буало"_cp, {}},
    {"Гюго"_cp, {}},
    {"Дідро"_cp, {}},
    {"Лонгфелло"_cp, {}},
    {"Тюссо"_cp, {}},
    {"Глазго"_cp, {}},
    {"Гойя"_cp, {}},
    {"Золя"_cp, {}},
    {"Аліс"_cp, {}},
    {"Долорес"_cp, {}},
    {"Зейнаб"_cp, {}},
    {"Острово"_cp, {}},
    {"Плевако"_cp, {}},
    {"Гладких"_cp, {}},
    {},
};

// Appends one laid-out line (or only counts its bytes when out is null).
constexpr std::size_t LayOut(const Line& line, char* out) {
  // n is both the write offset and the length, so the counting pass and the writing pass follow
  // the same path and agree.
  std::size_t n = 0;
  auto put = [&](char c) {
    if (out != nullptr) out[n] = c;
    ++n;
  };
  for (const char c : line.entry) put(c);
  if (!line.comment.empty()) {
    // An entry of 20 bytes or more gets no blank before its comment; a comment without an entry
    // starts at the first column.
    if (!line.entry.empty()) {
      while (n < kCommentColumn - 1) put(' ');
    }
    for (const char c : line.comment) put(c);
  }
  // A trailing count replaces the padding and does not add to it. Without one, a text of kWidth
  // bytes or more gets no blanks.
  if (line.trailing > 0) {
    for (int i = 0; i < line.trailing; ++i) put(' ');
  } else {
    while (n < kWidth) put(' ');
  }
  // The line end lies outside kWidth, so a padded line takes 73 bytes.
  put('\r');
  put('\n');
  return n;
}

constexpr std::size_t TotalSize() {
  std::size_t total = 0;
  for (const Line& line : kLines) total += LayOut(line, nullptr);
  return total;
}

// The array needs its size before it can be filled, so LayOut goes over kLines twice at compile
// time: in TotalSize, then here. Each line starts where the one before ended, the second at 49.
constexpr auto kText = [] {
  std::array<char, TotalSize()> text{};
  std::size_t at = 0;
  for (const Line& line : kLines) at += LayOut(line, text.data() + at);
  return text;
}();

static_assert(sizeof(kLines) / sizeof(kLines[0]) == 90);
// 90 lines of 73 bytes would make 6570; the four with trailing counts differ by -24, +3, +3 and
// +15. An edit that padding absorbs keeps this number, while a new line changes both checks.
static_assert(kText.size() == 6567);

}  // namespace

// The view is of static storage and stays valid for the whole run. No NUL follows the last line,
// so a reader must go by the size.
std::string_view BuiltinDictionaryText() { return {kText.data(), kText.size()}; }

}  // namespace zarvo
