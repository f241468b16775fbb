// The built-in supplement of the norm rules: words of each dictionary
// section that the 2019 orthography treats apart from the general rules.
// Lists are lower-case and hashed at compile time.
#include "core/norm_words.h"

#include <array>
#include <bit>
#include <cstdint>

#include "core/text.h"

namespace zarvo {
namespace {

// The words of a list written as one text, separated by blanks.
constexpr std::size_t CountWords(std::string_view text) {
  std::size_t n = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != ' ' && (i == 0 || text[i - 1] == ' ')) ++n;
  }
  return n;
}

// The length and the first two and last two bytes of a non-empty word,
// mixed: enough to spread the lists' words over the table, without a loop
// over the word.
constexpr uint32_t HashOf(std::string_view word) {
  const std::size_t n = word.size();
  const auto at = [word](std::size_t i) { return static_cast<uint32_t>(static_cast<unsigned char>(word[i])); };
  const uint32_t key = static_cast<uint32_t>(n) << 24 ^ at(0) << 16 ^ at(n > 1 ? 1 : 0) << 8 ^
                       at(n - 1) ^ at(n > 1 ? n - 2 : 0) << 4;
  return (key * 0x9E3779B1u) >> 12;
}

// Lookups take the engine's lower-case words, so the lists hold no capital.
constexpr bool AllLowerCase(std::string_view text) {
  for (const char c : text) {
    if (text_detail::kCase.lower[static_cast<unsigned char>(c)] != static_cast<unsigned char>(c)) {
      return false;
    }
  }
  return true;
}

#define ZARVO_WORD_LIST(name, text)  \
  constexpr std::string_view name = text; \
  static_assert(AllLowerCase(name))

// Final р soft: Ігоря, Бондаря, Кобзаря. Every other р after a vowel is hard
// (Захара, Макара, Назара, Комара, Маляра, Кушніра).
ZARVO_WORD_LIST(kSoftR,
                "ігор лазар секретар бондар пономар кухар кобзар лікар пекар писар шинкар "
                "аптекар бібліотекар слюсар косар цар лимар дігтяр лихвар звонар сухар кесар "
                "вівчар воротар друкар шахтар токар "
                // professions (бібліотекаря; комісара, бригадира, маляра are hard)
                "бунтар винар господар дзвонар ключар кустар паламар рибар свинар хлібопекар"_cp);

// Nouns that the adjective rules would take: nouns in -ній (Чорній, Чорнія),
// and feminine surnames that are nouns (Дудка, Дудки; Голова, Голови).
ZARVO_WORD_LIST(kAsNouns,
                "чорній арсеній антоній євгеній геній "
                "дудка будка прядка рибка шабка голова сова вдова удова основа підкова корова "
                "полова сила могила жила кобила притула лопата хата капуста весна гідзула "
                "дружина завалихата іволга іговіна рева рябіна сарана щербина "
                // words of job titles: person nouns in -а, nouns in -ала, -дка,
                // -ста, -ова, and the neuter nouns in -е
                "зала мова розвідка розмова староста "
                "кладовище місце море поле селище сонце сховище училище"_cp);

// Borrowed nouns that do not decline; the adjectival endings of job titles
// would take those in -е, -є.
ZARVO_WORD_LIST(kIndeclinable, "ательє аудіо бістро відео казино кафе кашне лото піаніно фойє фото"_cp);

// Adjectives that the adjectival endings of job titles miss.
ZARVO_WORD_LIST(kAsAdjectives, "велика верхня давня остання"_cp);

// Neuter nouns of job titles and departments that their ending does not
// tell (the -ство, -цтво nouns and those in -я after a doubled consonant
// are neuter by rule).
ZARVO_WORD_LIST(kNeuter,
                "вікно кладовище місто місце море поле село селище сонце сховище училище"_cp);

// First names whose і does not alternate in the closed last syllable: in norm
// only the listed names alternate (ЧергуванняІО), so this list guards a
// user's additions there. The legacy entries stay in it.
ZARVO_WORD_LIST(kNoIoAlternation, "лаврін олефір леонід гліб веніамін"_cp);

// і of the last syllable becomes о outside the nominative: Федір, Федора;
// Кіт, Кота (first names and surnames alike).
ZARVO_WORD_LIST(kAlternationIO,
                "федір сидір тихін антін прокіп яків никифір ісидір тиміш харитін нестір "
                "кіт ніс віл чорновіл"_cp);

// і of the last syllable becomes е: Лебідь, Лебедя; Кремінь, Кременя.
ZARVO_WORD_LIST(kAlternationIE, "лебідь кремінь гребінь камінь корінь ячмінь"_cp);

// The last о or е of the stem drops outside the nominative (Журавель,
// Журавля; Орел, Орла); -ець and -ок words drop theirs by rule.
ZARVO_WORD_LIST(kFleetingVowel,
                "журавель орел козел котел осел "
                "вузол відділок осередок посол садок учень"_cp);

// -ок words whose о stays: the root «бок» and words that are no diminutives.
ZARVO_WORD_LIST(kKeepsVowel, "чорнобок білобок кривобок жовтобок пророк урок сорок"_cp);

ZARVO_WORD_LIST(kMaleNames,
                "адам альберт анатолій андрій андрон антін антон аркадій арсен арсеній "
                "артем артур аскольд афанасій бажан богдан борис бронислав вадим валентин "
                "валерій вальдемар василь веніамін віктор віталій владислав володимир "
                "всеволод в'ячеслав гаврило геннадій георгій герман гліб гнат гордій "
                "григорій давид данило демид дем'ян денис дмитро едуард еміль євген "
                "євстахій єгор захар зенон зеновій зиновій зорян іван ігнат ігор ізяслав "
                "іларіон ілля ілько йосип казимир карл кирило климент корній костянтин "
                "кузьма лаврентій лаврін левко лев леонід леонтій лука лук'ян любомир макар "
                "максим марко мар'ян мартин матвій микола мирон мирослав михайло мстислав мусій "
                "назар назарій наум нестор никифір нікіта олег олекса олександр олексій олесь омелян "
                "онисим опанас орест осип остап охрім павло панас петро пилип платон "
                "потап прокіп прохор радим роберт родіон роман ростислав руслан рустам "
                "сава савелій самійло святослав севастьян северин семен сергій сидір "
                "сильвестр симон спиридон станіслав стах степан стефан тарас теодор "
                "тиміш тимофій тимур тит тихін трохим улас устим федір фелікс філімон "
                "фома харитон хома христофор юліан юрій юрко юхим яким яків ян ярема "
                "ярополк ярослав"_cp);

ZARVO_WORD_LIST(kFemaleNames,
                "аделіна аліна аліса алла алевтина алеся альона анастасія ангеліна анжела "
                "анна антоніна богдана божена валентина валерія варвара василина вероніка "
                "віолета віра вікторія влада владислава галина галя ганна дана дарина "
                "дар'я діана діна домініка єва євгенія євдокія єлизавета жанна зінаїда "
                "злата зореслава зоряна зоя іванна іванка ізабелла ілона інга інна ірина "
                "калина камілла кароліна катерина килина кіра клавдія ксенія лада лариса "
                "леся лідія лілія ліля ліна любов людмила майя маргарита марина марія "
                "марта маруся мар'яна меланія мілана мирослава надія настя наталія наталя "
                "наталка неоніла ніна нінель оксана олександра олена олеся ольга оля "
                "орина орися параска поліна раїса регіна роксолана руслана сабіна "
                "світлана серафима сніжана соломія софія станіслава стефанія таїсія тамара "
                "тетяна уляна устина фаїна христина юліана юлія юстина явдоха ядвіга яна "
                "ярина ярослава"_cp);

// Department nouns with the genitive in -а: concrete things, not
// institutions (вузла зв'язку, гаража, дитячого садка).
ZARVO_WORD_LIST(kGenitiveInA, "вузол гараж садок"_cp);

// Abbreviated head nouns of job titles (виконувач обов'язків, завідувач,
// заступник, начальник, помічник).
ZARVO_WORD_LIST(kAbbreviatedHeads, "в.о. т.в.о. зав. заст. нач. пом."_cp);

#undef ZARVO_WORD_LIST

struct SectionList {
  Section section;
  std::string_view words;
};

constexpr SectionList kLists[] = {
    {Section::kSoftR, kSoftR},
    {Section::kAsNouns, kAsNouns},
    {Section::kIndeclinable, kIndeclinable},
    {Section::kAsAdjectives, kAsAdjectives},
    {Section::kNeuter, kNeuter},
    {Section::kNoIoAlternation, kNoIoAlternation},
    {Section::kAlternationIO, kAlternationIO},
    {Section::kAlternationIE, kAlternationIE},
    {Section::kFleetingVowel, kFleetingVowel},
    {Section::kKeepsVowel, kKeepsVowel},
    {Section::kMaleNames, kMaleNames},
    {Section::kFemaleNames, kFemaleNames},
    {Section::kGenitiveInA, kGenitiveInA},
    {Section::kAbbreviatedHeads, kAbbreviatedHeads},
};

constexpr bool ListsOnlySupplementedSections() {
  uint32_t listed = 0;
  for (const SectionList& list : kLists) listed |= SectionBit(list.section);
  return listed == kSupplementedSections;
}
static_assert(ListsOnlySupplementedSections(), "kSupplementedSections names the listed sections");

constexpr std::size_t CountAllWords() {
  std::size_t n = 0;
  for (const SectionList& list : kLists) n += CountWords(list.words);
  return n;
}

// Every word of the lists with the sections that list it, built at compile
// time: open addressing in a table at most half full, behind a filter of the
// words' shapes (length, first and last byte) that turns most misses away
// without hashing. One look-up answers every section question about a word.
class SectionTable {
 public:
  constexpr SectionTable() {
    for (const SectionList& list : kLists) {
      const std::string_view text = list.words;
      for (std::size_t i = 0; i < text.size();) {
        if (text[i] == ' ') {
          ++i;
          continue;
        }
        std::size_t j = i;
        while (j < text.size() && text[j] != ' ') ++j;
        Add(text.substr(i, j - i), SectionBit(list.section));
        i = j;
      }
    }
  }

  SectionSet SectionsOf(std::string_view word) const {
    if (word.empty()) return 0;
    const std::size_t shape = ShapeOf(word);
    if ((shapes_[shape / 64] >> (shape % 64) & 1) == 0) return 0;
    for (std::size_t i = HashOf(word) & kMask;; i = (i + 1) & kMask) {
      if (words_[i].empty()) return 0;
      if (words_[i] == word) return sections_[i];
    }
  }

 private:
  static constexpr std::size_t kSlots = std::bit_ceil(2 * CountAllWords() + 2);
  static constexpr std::size_t kMask = kSlots - 1;
  static constexpr std::size_t kShapeBits = 4096;

  // The length and first and last bytes of a non-empty word mixed into one
  // of kShapeBits bits: a word whose bit is not set is in no list.
  static constexpr std::size_t ShapeOf(std::string_view word) {
    const auto first = static_cast<unsigned char>(word.front());
    const auto last = static_cast<unsigned char>(word.back());
    return (word.size() * 0x2F1u + first * 0x1Fu + last * 0x65u) % kShapeBits;
  }

  constexpr void Add(std::string_view word, SectionSet section) {
    const std::size_t shape = ShapeOf(word);
    shapes_[shape / 64] |= uint64_t{1} << (shape % 64);
    std::size_t i = HashOf(word) & kMask;
    while (!words_[i].empty() && words_[i] != word) i = (i + 1) & kMask;
    words_[i] = word;
    sections_[i] |= section;
  }

  std::array<std::string_view, kSlots> words_{};
  std::array<SectionSet, kSlots> sections_{};
  uint64_t shapes_[kShapeBits / 64] = {};
};

constexpr SectionTable kSectionTable;

}  // namespace

SectionSet NormSupplementSections(std::string_view word) { return kSectionTable.SectionsOf(word); }

bool NormSupplementLists(Section section, std::string_view word) {
  return (kSectionTable.SectionsOf(word) & SectionBit(section)) != 0;
}

}  // namespace zarvo
