// Dumps the output of one libzarvo_ua.so over a deterministic generated
// list of names, job titles and departments, as UTF-8 text.
//
//   legacy_dump [--small] LIBRARY.so OUTPUT [RULES [GOLDEN SHA256SUMS]]
//
// The full list (2.3 million lines) compares two builds byte for byte
// (scripts/legacy_diff.sh). The small list, --small, keeps a sample of the
// generated combinations and calls; it is the golden output of the tests
// (tests/golden/). Both lists end with chosen inputs for the rules that the
// generated combinations miss (DumpRuleInputs), so that the small list
// reaches every rule the flat functions can reach. With GOLDEN and SHA256SUMS the dump is also compared
// with that file and the digest listed for it: the first differing lines
// are printed and the exit status is 1 when they differ.
//
// RULES is 0 (legacy, the default) or 1 (norm), set through SetRules.
//
// The list is built here, so that every build sees exactly the same input.
// Every flat function is called with case numbers 0..8 and several sexes;
// some calls get small buffers, so that echoes, cut texts and length values
// are compared too. The messages of the declension rules end the line of
// their call. Compile with -fexec-charset=CP1251: the literals are
// Windows-1251 texts. The library reads a zarvo_ua.dic next to its host
// program, so the driver refuses to run with one next to it.
#include <dlfcn.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "sha256.h"

namespace {

struct PartsRecord {  // FIOPartsRecord of a 64-bit or 32-bit POSIX build
  char* last;
  char* first;
  char* middle;
  int32_t n_last;
  int32_t n_first;
  int32_t n_middle;
};

using MessageProc = void (*)(const char*);
using FioFn = int32_t (*)(const char*, const char*, const char*, int32_t, int32_t, char*, int32_t*);
using FioAsFn = int32_t (*)(const char*, const char*, const char*, int32_t, char*, int32_t*);
using FsFn = int32_t (*)(const char*, int32_t, int32_t, char*, int32_t*);
using FsAsFn = int32_t (*)(const char*, int32_t, char*, int32_t*);
using IfFn = int32_t (*)(const char*, const char*, int32_t, int32_t, char*, int32_t*);
using OneTextFn = int32_t (*)(const char*, int32_t, char*, int32_t*);
using TwoTextFn = int32_t (*)(const char*, const char*, int32_t, char*, int32_t*);
using PartsFn = int32_t (*)(const char*, PartsRecord*);
using SexFn = int32_t (*)(const char*);
using SetMessageFn = void (*)(MessageProc);
using SetRulesFn = int32_t (*)(int32_t);

std::string g_out;
std::string g_messages;  // messages of the call whose line is being written

void OnMessage(const char* message) {
  g_messages += message == nullptr ? " message (null)" : " message \"";
  if (message != nullptr) {
    g_messages += message;
    g_messages += '"';
  }
}

// Ends a line of the dump with the messages of the calls it shows.
void EndLine() {
  g_out += g_messages;
  g_messages.clear();
  g_out += '\n';
}

// ---- Full list and small list ---------------------------------------------
// The small list keeps every g_stride-th of the generated combinations
// (stem and ending, prefix and noun), and makes some calls for
// a sample of the items only; the full list keeps and calls everything.
std::size_t g_stride = 1;
constexpr std::size_t kSmallStride = 31;

bool Kept(std::size_t index) { return index % g_stride == 0; }

// True for every item of the full list, and for every every-th item of the
// small list.
bool Sampled(std::size_t index, std::size_t every) { return g_stride == 1 || index % every == 0; }

// ---- Windows-1251 letter case -------------------------------------------

unsigned char Upper(unsigned char c) {
  if (c >= 0xE0) return static_cast<unsigned char>(c - 0x20);
  if (c >= 'a' && c <= 'z') return static_cast<unsigned char>(c - 0x20);
  switch (c) {
    case 0xB3: return 0xB2;  // і
    case 0xBF: return 0xAF;  // ї
    case 0xBA: return 0xAA;  // є
    case 0xB4: return 0xA5;  // ґ
    default: return c;
  }
}

unsigned char Lower(unsigned char c) {
  if (c >= 0xC0 && c <= 0xDF) return static_cast<unsigned char>(c + 0x20);
  if (c >= 'A' && c <= 'Z') return static_cast<unsigned char>(c + 0x20);
  switch (c) {
    case 0xB2: return 0xB3;
    case 0xAF: return 0xBF;
    case 0xAA: return 0xBA;
    case 0xA5: return 0xB4;
    default: return c;
  }
}

std::string Mapped(std::string s, unsigned char (*f)(unsigned char)) {
  for (char& c : s) c = static_cast<char>(f(static_cast<unsigned char>(c)));
  return s;
}

std::string Capitalised(std::string s) {
  s = Mapped(s, Lower);
  if (!s.empty()) s[0] = static_cast<char>(Upper(static_cast<unsigned char>(s[0])));
  return s;
}

// aLtErNaTiNg letters, a case a user's typing may produce.
std::string Alternating(std::string s) {
  for (std::size_t i = 0; i < s.size(); ++i) {
    auto c = static_cast<unsigned char>(s[i]);
    s[i] = static_cast<char>(i % 2 ? Upper(c) : Lower(c));
  }
  return s;
}

// The letter-case variants of a text: as written, and for every third item
// (by index) also upper, lower, and alternating case.
std::vector<std::string> CaseVariants(const std::string& s, std::size_t index) {
  std::vector<std::string> v{s};
  if (!Sampled(index, 2)) return v;
  if (index % 3 == 0) v.push_back(Mapped(s, Upper));
  if (index % 3 == 1) v.push_back(Mapped(s, Lower));
  if (index % 5 == 2) v.push_back(Alternating(s));
  if (index % 7 == 3) v.push_back(Capitalised(s));
  return v;
}

// ---- The generated list -----------------------------------------------------

const char* const kSurnameStems[] = {
    "Коваль", "Шевч",  "Петр",   "Бондар", "Ткач",  "Мельн", "Кравч",  "Олійн", "Лисен",
    "Гончар", "Руд",   "Савч",   "Мороз",  "Бойк",  "Грищ",  "Павл",   "Зінч",  "Левч",
    "Гаврил", "Дяч",   "Кузьм",  "Біл",    "Сірк",  "Ярем",  "Лук",    "Ґонт",  "Їжак",
    "Єрмол",  "Юрч",   "Щерб",   "Чорн",   "Жук",   "Ілл",   "Ол",     "Ус",    "Ах",
    "Головк", "Пилип", "Макар",  "Кіт",    "Сав",   "Лев",   "Вовк",   "Заєць", "Гре",
};

const char* const kSurnameEndings[] = {
    "",     "енко", "ко",   "ук",   "юк",   "чук",  "ак",    "як",   "ик",   "ок",   "ець",
    "єць",  "ень",  "ський", "цький", "зький", "ий",  "ій",    "ой",   "ов",   "ев",   "єв",
    "ин",   "ін",   "їн",   "іч",   "ич",   "иш",   "ар",    "яр",   "ир",   "ер",   "ел",
    "ль",   "ь",    "а",    "я",    "ія",   "о",    "е",     "и",    "і",    "у",    "ю",
    "ей",   "ай",   "уй",   "ян",   "ан",   "ус",   "іс",    "ьо",   "ло",   "ба",   "ига",
    "ка",   "ха",   "ча",   "ща",   "ш",    "ж",    "ц",     "х",    "г",    "ґ",    "нок",
    "ньок", "ьок",  "лець", "вець", "інь",  "ів",   "їв",    "іл",   "ор",   "ір",   "ська",
    "цька", "ова",  "ева",  "єва",  "іна",  "ина",  "їна",   "ая",   "яя",   "ого",  "их",
    "ишин", "ура",  "ало",  "ило",  "ей'",  "'як",  "-Лис",  "ко-Ус", "ук-Бей",
};

const char* const kSurnames[] = {
    "Шевченко", "Франко", "Українка", "Сковорода", "Квітка-Основ'яненко", "Нечуй-Левицький",
    "Гулак-Артемовський", "Грушевський", "Коцюбинський", "Стефаник", "Кобилянська", "Вовчок",
    "Тичина", "Рильський", "Сосюра", "Бажан", "Гончар", "Стус", "Костенко", "Симоненко",
    "Драч", "Павличко", "Винниченко", "Хвильовий", "Підмогильний", "Куліш", "Глібов",
    "Руданський", "Кропивницький", "Заньковецька", "Садовський", "Крушельницька", "Лисенко",
    "Леонтович", "Вербицький", "Бортнянський", "Березовський", "Ведель", "Скорик", "Мирослав",
    "Дузь", "Кіт", "Лев", "Півень", "Соловей", "Журавель", "Голуб", "Горобець", "Кравець",
    "Швець", "Жнець", "Мрець", "Боєць", "Лебідь", "Верба", "Береза", "Липа", "Дуб", "Ріпа",
    "Сірий", "Білий", "Чорний", "Рудий", "Мала", "Велика", "Товста", "Сорока", "Ворона",
    "Чайка", "Гоголь", "Моцарт", "Дюма", "Гюго", "Золя", "Верді", "Шоу", "Ковальов", "Толстой",
    "Бегемот", "Нестор", "Галич", "Ребро", "Око", "Вухо", "Дідусь", "Бабуся", "Мамай",
    "Тягнирядно", "Нетудихата", "Убийвовк", "Кривонос", "Довгопол", "Чорновол", "Мазепа",
    "Сагайдачний", "Хмельницький", "Дорошенко", "Виговський", "Орлик", "Полуботок",
    "Апостол", "Розумовський", "Калнишевський", "Сірко", "Гонта", "Залізняк", "Кармелюк",
    "Довбуш", "Бут", "Ґудзь", "Ґалаґан", "Їжакевич", "Єфремов", "Юрченко", "Яковенко",
    "Ільїн", "Ющенко", "Кучма", "Кравчук", "Зеленський", "Порошенко", "Тимошенко",
    "Мамедов", "Алієв", "Кім", "Лі", "Цой", "Ян", "О", "Ю", "Ба", "Ра", "Бабій", "Ковалів",
    "Гринів", "Стасів", "Іванів", "Петрів", "Маковій", "Кий", "Гай", "Край", "Мій", "Ней",
    "Дмитрук", "Кирилюк", "Сидорук", "Гнатюк", "Мартинюк", "Романюк", "Коваль-Сидоренко",
    "Петрова-Водкіна", "Лозинська-Ус", "МакДональд", "О'Коннор", "д'Артаньян", "Ван Гог",
    "фон Бюлов", "де Голль", "Іванов", "Петров", "Сидорова", "Ковальова", "Бєлова", "Зуєва",
    "Шаповал", "Маляр", "Слюсар", "Токар", "Пекар", "Лікар", "Кобзар", "Писар", "Бондар",
    "Тесля", "Суддя", "Рілля", "Гілля", "Зозуля", "Козуля", "Гуля", "Бруя", "Мая", "Гая",
    "Лія", "Вія", "Бія", "Кия", "Шия", "Змія", "Ілля", "Ліля", "Коля", "Бабенко", "Лук'яненко",
    "Дем'яненко", "Сем'ян", "Мар'янчук", "П'ятак", "В'юн", "Бур'ян", "Дев'ять", "Пам'ять",
    "Кишко", "Ліщина", "Щука", "Щипа", "Цюпа", "Ціпа", "Чіп", "Шпак", "Шульга", "Ждан",
    "Федь", "Гриць", "Кость", "Мороз", "Гуз", "Поліщук", "Озерний", "Нагірний", "Забарний",
    "Задорожній", "Підгірний", "Крайній", "Середній", "Верхній", "Третій", "Гарячий",
    "Синяя", "Толстая", "Крайняя",
};

const char* const kMaleNames[] = {
    "Іван",   "Петро",   "Микола",    "Ілля",    "Лука",     "Кузьма",  "Олег",     "Ігор",
    "Юрій",   "Андрій",  "Віталій",   "Олексій", "Лев",      "Павло",   "Дмитро",   "Марко",
    "Валер'ян", "Василь", "Григорій", "Семен",   "Яків",     "Тарас",   "Богдан",   "Остап",
    "Назар",  "Євген",   "Єгор",      "Ярослав", "Святослав", "Мирослав", "Володимир", "Всеволод",
    "Олександр", "Сергій", "Федір",   "Хома",    "Фома",     "Сава",    "Нестор",   "Гнат",
    "Ничипір", "Кирило", "Данило",    "Гаврило", "Михайло",  "Мусій",   "Онисим",   "Панас",
    "Пилип",  "Прокіп",  "Роман",     "Степан",  "Трохим",   "Устим",   "Харитон",  "Якім",
    "Антон",  "Артем",   "Денис",     "Максим",  "Вадим",    "Ігнат",   "Лаврін",   "Зіновій",
    "Алі",    "Ахмед",   "Жан",       "Поль",    "Ніко",     "Педро",   "Хосе",     "Юліан",
    "Ян",     "Лель",    "Кий",       "Рюрик",   "Ісая",     "Ієремія", "Захарія",  "Ной",
    "Мойсей", "Аарон",   "Ілько",     "Левко",   "Грицько",  "Кость",   "Дорош",    "Тиміш",
};

const char* const kFemaleNames[] = {
    "Любов",   "Ольга",   "Марія",    "Ніна",    "Оксана",   "Наталія", "Наталя",  "Софія",
    "Ірина",   "Галина",  "Ганна",    "Зоя",     "Ія",       "Вікторія", "Лідія",  "Ілона",
    "Есфір",   "Нінель",  "Юдиф",     "Адель",   "Рут",      "Тамара",  "Надія",   "Настя",
    "Леся",    "Соломія", "Христина", "Олена",   "Катерина", "Віра",    "Ярина",   "Дарина",
    "Мирослава", "Богдана", "Євгенія", "Єлизавета", "Юлія",  "Яна",     "Ліля",    "Ліна",
    "Жанна",   "Інна",    "Алла",     "Емма",    "Ада",      "Ассоль",  "Беатріче", "Кармен",
    "Дездемона", "Ізольда", "Майя",   "Мая",     "Ганя",     "Маруся",  "Одарка",  "Параска",
    "Орися",   "Уляна",   "Фросина",  "Явдоха",  "Килина",   "Мотря",   "Горпина", "Тетяна",
    "Світлана", "Людмила", "Валентина", "Раїса", "Таїсія",   "Аліна",   "Поліна",  "Ельвіра",
};

const char* const kMalePatronymicBases[] = {
    "Іван",  "Петр",   "Миколай", "Олег",   "Ігор",   "Юрій",  "Андрій", "Віталій", "Олексій",
    "Льв",   "Павл",   "Дмитр",   "Марк",   "Василь", "Григор", "Семен", "Яков",    "Тарас",
    "Богдан", "Остап", "Назар",   "Євген",  "Ярослав", "Володимир", "Олександр", "Сергій",
    "Федор", "Степан", "Роман",   "Антон",  "Максим", "Гнат",  "Кирил",  "Данил",   "Михайл",
};

const char* const kPatronymicOddities[] = {
    "Ілліч",  "Іллівна",  "Лукич",   "Луківна", "Кузьмич", "Кузьмівна", "Савич", "Савівна",
    "Фомич",  "Хомич",    "Якимович", "Якимівна", "Оглы", "огли",     "кизи",  "Ів.",
    "І.",     "І",        "",        "-",       "Іваныч", "Ивановна", "Петровна", "ович",
    "івна",   "Іванович-Петрович", "ІВАНОВИЧ", "іванівна", "Олегівна-", "(Іванович)",
};

const char* const kMaleSuffixes[] = {"ович", "евич", "йович", "ич"};
const char* const kFemaleSuffixes[] = {"івна", "ївна", "евна", "ична"};

// Deterministic choice (a linear congruential generator with fixed seed).
struct Picker {
  uint32_t state = 20190522u;
  std::size_t Next(std::size_t n) {
    state = state * 1664525u + 1013904223u;
    return (state >> 8) % n;
  }
};

template <typename T, std::size_t N>
constexpr std::size_t Count(const T (&)[N]) {
  return N;
}

struct FullName {
  std::string last, first, middle;
};

std::vector<std::string> Patronymics(bool male) {
  std::vector<std::string> v;
  for (const char* base : kMalePatronymicBases) {
    std::string b = base;
    // Bases that end in й take "ович"/"ївна" through the й.
    if (!b.empty() && b.back() == "й"[0]) {
      v.push_back(b.substr(0, b.size() - 1) + (male ? "йович" : "ївна"));
    } else {
      v.push_back(b + (male ? "ович" : "івна"));
    }
  }
  for (const char* s : male ? kMaleSuffixes : kFemaleSuffixes) v.push_back(std::string("Бор") + s);
  for (const char* s : kPatronymicOddities) v.push_back(s);
  return v;
}

std::vector<std::string> Surnames() {
  std::vector<std::string> v;
  std::size_t i = 0;
  for (const char* stem : kSurnameStems) {
    for (const char* ending : kSurnameEndings) {
      if (Kept(i++)) v.push_back(std::string(stem) + ending);
    }
  }
  for (const char* s : kSurnames) v.push_back(s);
  return v;
}

std::vector<FullName> FullNames() {
  const std::vector<std::string> surnames = Surnames();
  const std::vector<std::string> male_patronymics = Patronymics(true);
  const std::vector<std::string> female_patronymics = Patronymics(false);
  Picker pick;
  std::vector<FullName> names;
  for (std::size_t i = 0; i < surnames.size(); ++i) {
    // Mostly a first name and patronymic of one sex; every eleventh mixes them.
    const bool male = pick.Next(2) == 0;
    const bool mixed = i % 11 == 5;
    std::string first = male ? kMaleNames[pick.Next(Count(kMaleNames))]
                             : kFemaleNames[pick.Next(Count(kFemaleNames))];
    const std::vector<std::string>& pats = (male != mixed) ? male_patronymics : female_patronymics;
    std::string middle = pats[pick.Next(pats.size())];
    for (const std::string& last : CaseVariants(surnames[i], i)) {
      names.push_back({last, first, middle});
    }
    if (i % 13 == 0) names.push_back({surnames[i], Mapped(first, Upper), Mapped(middle, Lower)});
    if (i % 17 == 0) names.push_back({surnames[i], first.substr(0, 2) + ".", middle.substr(0, 2) + "."});
    if (i % 19 == 0) names.push_back({surnames[i], "", middle});
    if (i % 23 == 0) names.push_back({surnames[i], first, ""});
    if (i % 29 == 0) names.push_back({"", first, middle});
  }
  // Every first name with a patronymic of its own sex and a plain surname.
  for (std::size_t i = 0; i < Count(kMaleNames); ++i) {
    names.push_back({"Коваленко", kMaleNames[i], male_patronymics[i % male_patronymics.size()]});
  }
  for (std::size_t i = 0; i < Count(kFemaleNames); ++i) {
    names.push_back({"Коваленко", kFemaleNames[i], female_patronymics[i % female_patronymics.size()]});
  }
  return names;
}

// Full-name texts in forms a user may type.
std::vector<std::string> FullNameTexts(const std::vector<FullName>& names) {
  std::vector<std::string> v;
  for (std::size_t i = 0; i < names.size(); ++i) {
    const FullName& n = names[i];
    if (Sampled(i, 4)) v.push_back(n.last + " " + n.first + " " + n.middle);
    switch (i % 9) {
      case 0: v.push_back("  " + n.last + "   " + n.first + "\t" + n.middle + "  "); break;
      case 1: v.push_back(n.last + " " + n.first.substr(0, 2) + "." + n.middle.substr(0, 2) + "."); break;
      case 2: v.push_back(n.last + " " + n.first); break;
      case 3: v.push_back(n.last); break;
      case 4: v.push_back(n.last + " " + n.first + " " + n.middle + " " + "огли"); break;
      case 5: v.push_back(n.first + " " + n.middle + " " + n.last); break;
      case 6: v.push_back(n.last + "-" + n.first + " " + n.middle); break;
      case 7: v.push_back(n.last + " (" + n.first + ") " + n.middle); break;
      default: v.push_back(n.last + ", " + n.first + " " + n.middle + "."); break;
    }
  }
  const char* const extra[] = {"", " ", "   ", "-", ".", "Іван", "a b c", "Smith John Paul",
                               "Коваленко  Петро  Іванович", "123 456 789", "Коваленко 2 Іванович",
                               "Кова\xA0ленко Петро", "Коваленко\tПетро\tІванович"};
  for (const char* e : extra) v.push_back(e);
  return v;
}

const char* const kTitlePrefixes[] = {
    "",          "головний ",  "старший ",  "провідний ", "молодший ", "перший ",   "заступник ",
    "помічник ", "т.в.о. ",    "в.о. ",     "ст. ",       "заст. ",    "Головний ", "ГОЛОВНИЙ ",
    "начальник ", "завідувач ", "тимчасово виконуючий обов'язки ", "1-й ", "керівник ",
};

const char* const kTitleNouns[] = {
    "інженер",        "бухгалтер",     "економіст",     "спеціаліст",     "інспектор",
    "лікар",          "водій",         "медична сестра", "прибиральниця",  "директор",
    "інженер-програміст", "оператор ЕОМ", "юрисконсульт", "методист",     "викладач",
    "вчитель",        "учитель",       "науковий співробітник", "лаборант", "майстер",
    "слюсар-ремонтник", "електрик",    "касир",         "комірник",       "секретар",
    "секретар-друкарка", "кухар",      "кухарка",       "охоронець",      "сторож",
    "двірник",        "прибиральник службових приміщень", "менеджер", "адміністратор",
    "диспетчер",      "технолог",      "механік",       "енергетик",      "голова",
    "суддя",          "завгосп",       "референт",      "редактор",       "коректор",
    "фельдшер",       "санітарка",     "няня",          "вихователь",     "вихователька",
    "профорг",        "ректор",        "проректор",     "декан",          "доцент",
    "професор",       "аспірант",      "студент",       "тесляр",         "маляр",
    "штукатур",       "муляр",         "токар",         "пекар",          "швачка",
    "продавець",      "продавчиня",    "офіціант",      "бармен",         "покоївка",
    "перекладач",     "керуючий справами", "черговий",   "обліковець",     "товарознавець",
};

const char* const kTitleTails[] = {
    "",                      " відділу кадрів",          " 1 категорії",
    " (за сумісництвом)",    " з питань праці",          " ІІ розряду",
    " цеху №3",              " - ",                      " / економіст",
    " 2-го класу",           " I категорії",             " вищої категорії",
    " з охорони праці та техніки безпеки", " директора", " головного бухгалтера",
    " (0,5 ставки)",         ".",                        " -  Київ",
    " відділу постачання і збуту", " Головного управління", " сектору ІТ",
};

const char* const kOfficeParts[] = {
    "відділ кадрів",        "бухгалтерія",           "планово-економічний відділ",
    "служба охорони праці", "Управління соціального захисту населення", "сектор ІТ",
    "цех №3",               "лабораторія",           "кафедра української мови",
    "факультет (заочний)",  "відділ постачання і збуту", "господарський відділ",
    "юридичний відділ",     "канцелярія",            "приймальня",
    "дирекція",             "деканат",               "ректорат",
    "склад",                "гараж",                 "їдальня",
    "відділення хірургії",  "хірургічне відділення", "терапевтичне відділення",
    "група обліку",         "бюро перепусток",       "відділ інформаційних технологій",
    "Міністерство освіти і науки України", "служба безпеки", "ВІДДІЛ КАДРІВ",
    "відділ кадрів та спецроботи", "сектор з питань надзвичайних ситуацій",
    "відділ № 5",           "відділ 1/2",            "філія \"Південна\"",
    "управління (м. Київ)", "обласна рада",          "районна державна адміністрація",
    "загальний відділ",     "організаційно-методичний відділ", "загальна бухгалтерія",
    "центральна лабораторія", "Київське міське управління", "редакція",
    "ремонтно-будівельна дільниця", "дільниця", "зміна", "бригада № 7",
};

const char* const kOfficePrefixes[] = {"", "головний ", "центральний ", "Перший ", "2-й "};

std::vector<std::string> Titles() {
  std::vector<std::string> v;
  std::size_t i = 0;
  for (const char* prefix : kTitlePrefixes) {
    for (const char* noun : kTitleNouns) {
      // Every noun with every prefix, and one tail chosen in turn.
      const char* tail = kTitleTails[i % Count(kTitleTails)];
      if (Kept(i++)) v.push_back(std::string(prefix) + noun + tail);
    }
  }
  for (std::size_t t = 0; t < Count(kTitleTails); ++t) {
    for (std::size_t n = t; n < Count(kTitleNouns); n += 7) {
      for (const std::string& s : CaseVariants(std::string(kTitleNouns[n]) + kTitleTails[t], n)) {
        v.push_back(s);
      }
    }
  }
  const char* const extra[] = {"", " ", "-", "()", "(", ")", "..", "123", "Director", "а", "б-в",
                               "заступник начальника відділу кадрів з питань персоналу",
                               "начальник  відділу", "  інженер  ", "інженер\t1 категорії"};
  for (const char* e : extra) v.push_back(e);
  return v;
}

std::vector<std::string> Offices() {
  std::vector<std::string> v;
  std::size_t i = 0;
  for (const char* prefix : kOfficePrefixes) {
    for (const char* part : kOfficeParts) {
      for (const std::string& s : CaseVariants(std::string(prefix) + part, i++)) v.push_back(s);
    }
  }
  const char* const extra[] = {"", " ", "-", "()", "відділ", "Відділ (", "відділ)", "1", "dept",
                               "5-а бригада", "3-я зміна", "2-е відділення", "1-є управління"};
  for (const char* e : extra) v.push_back(e);
  return v;
}

// ---- Inputs for rules the generated list misses ----------------------------
// Dumped after everything else, so that the lines above stay where they are.

const FullName kRuleNames[] = {
    {"Безкраїй", "Петро", "Іванович"},        // -їй: the adjective after a vowel
    {"Ая", "Ольга", "Петрівна"},               // -ая without a stem: after a vowel
    {"Білолиций", "Іван", "Петрович"},         // -лиций, -лиця: their own rows
    {"Білолиця", "Ганна", "Іванівна"},
    {"Гарсіа", "Марія", "Іванівна"},           // -а after another vowel stays
    {"Гарсіа", "Хосе", "Петрович"},
    {"Д.Артаньян", "Іван", "Петрович"},        // a capital and a dot before the rest
    {".Коваль", "Іван", "Петрович"},           // a dot alone before the rest
    {"Лук’яненко", "Валер’ян", "Дем’янович"},  // the typographic apostrophe
    {"Лук’янчук", "Дар’я", "Олегівна"},
    {"Чорнобок", "Олег", "Петрович"},          // -ок that keeps its о
    {"Пророк", "Тарас", "Іванович"},
    {"Козачок", "Тарас", "Іванович"},          // -ок that loses it
    {"Крайня", "Ольга", "Іванівна"},           // -йня: the feminine of -йній
};

const char* const kRuleTitles[] = {
    "арт-директор", "пресс-секретар", "веб-дизайнер", "риск-менеджер",  // indeclinable before «-»
    "1-ий заступник", "2-ий помічник", "3-тя категорія",                  // ordinals with long endings
    "зав.складу", "в.о.директора", "ст.інженер",                          // abbreviations before a dot
    "інженер-зв’язківець", "пом’якшувальник",                             // the typographic apostrophe
    "завідувач відділом", "завідувач кафедрою",
};

const char* const kRuleOffices[] = {
    "керівництво", "підприємство", "товариство",       // neuter -ство, -цтво
    "училище", "сховище", "місто", "кладовище",        // listed neuters
    "музей", "ліцей",                                  // soft nouns with the genitive in -ю
    "Київська міська рада", "Луцька районна лікарня",  // feminine adjectives in -ська, -цька
    "Велика рада", "Безкрає поле", "Круглолице товариство",
    "1-ий відділ", "3-тя зміна", "2-ге відділення", "1-є управління", "1-е управління",
    "зв’язок", "прес-служба",
};

// Titles with the departments they are declined with.
const char* const kRuleTitlesWithOffices[][2] = {
    // The department in the instrumental: the title already says its word.
    {"завідувач відділом", "відділ кадрів"},
    {"завідувач кафедрою", "кафедра української мови"},
    {"завідувач сектором", "сектор ІТ"},
    {"1-ий заступник начальника", "відділ № 5"},
    {"зав.складу", "господарський відділ"},
    {"інженер-зв’язківець", "вузол зв’язку"},
};

// Titles and departments long enough for the linear cutter of repeated
// words, with cuts that join text into new occurrences.
std::vector<std::array<std::string, 2>> LongTitlesWithOffices() {
  std::string personnel = "головний спеціаліст відділу кадрів та спецроботи";
  std::string duties;
  for (int k = 0; k < 12; ++k) duties += " з питань кадрів та спецроботи служби персоналу";
  std::string joined = "інженер";
  for (int k = 0; k < 24; ++k) joined += " абв аб абвв абв";
  return {
      {personnel + duties, "відділ кадрів та спецроботи служби персоналу"},
      {joined, "цех абв"},
      {joined + " аб", "ділянка аб абв абвв"},
      {personnel + duties, std::string("служба персоналу") + duties},
  };
}

// ---- Calls and the dump -----------------------------------------------------

constexpr int32_t kBig = 1024;

void Quote(const char* text, std::size_t n) {
  g_out += '"';
  g_out.append(text, n);
  g_out += '"';
}

// Dumps a call's code, length value and text. A normal buffer is read up to
// its NUL; a small buffer is dumped whole with the guard bytes behind it,
// so that a write beyond the capacity shows.
void Result(int32_t code, const std::vector<char>& buffer, int32_t capacity, int32_t length) {
  g_out += ' ';
  g_out += std::to_string(code);
  g_out += ' ';
  g_out += std::to_string(length);
  g_out += ' ';
  if (capacity >= kBig) {
    Quote(buffer.data(), strnlen(buffer.data(), buffer.size()));
  } else {
    Quote(buffer.data(), buffer.size());
  }
  EndLine();
}

// Runs call(buffer, &length) with a buffer of the given capacity, prefilled.
template <typename Call>
void Run(int32_t capacity, Call&& call) {
  std::vector<char> buffer(static_cast<std::size_t>(capacity) + 4, '#');
  int32_t length = capacity;
  const int32_t code = call(buffer.data(), &length);
  Result(code, buffer, capacity, length);
}

// The case numbers an item is declined in: 0..8, where 0 and 8 give echoes.
// The small list gives the echoes for every eighth item only, and with
// some_cases two of the seven cases, in turn.
bool CaseChosen(std::size_t index, int case_number) {
  const bool echo = case_number == 0 || case_number == 8;
  if (echo) return Sampled(index, 8);
  return g_stride == 1 || case_number - 1 == static_cast<int>(index % 7) ||
         case_number - 1 == static_cast<int>((index + 3) % 7);
}

std::vector<int> CaseNumbers(std::size_t index, bool some_cases = false) {
  std::vector<int> cases;
  for (int c = 0; c <= 8; ++c) {
    const bool echo = c == 0 || c == 8;
    if (some_cases ? CaseChosen(index, c) : !echo || Sampled(index, 8)) cases.push_back(c);
  }
  return cases;
}

// The capacities a call is made with: a big one, and for some items a small
// one (cut results, echoes that do not fit).
std::vector<int32_t> Capacities(std::size_t index, int case_number) {
  std::vector<int32_t> c{kBig};
  if ((case_number == 2 || case_number == 0) && Sampled(index, 4)) {
    c.push_back(static_cast<int32_t>(index % 23));
  }
  return c;
}

struct Library {
  FioFn fio;
  FioAsFn fio_as;
  FsFn fio_fs;
  FsAsFn fio_fs_as;
  IfFn if_parts;
  FsFn if_fs;
  OneTextFn appointment;
  OneTextFn office;
  TwoTextFn full_appointment;
  PartsFn parts;
  SexFn sex;
  SetMessageFn set_message;
};

const int32_t kSexes[] = {0, 1, 256, 257, -1};

// Dumps the calls of one name given in parts, the index-th of its list.
void DumpName(const Library& lib, std::size_t i, const FullName& n) {
  const char* last = n.last.c_str();
  const char* first = n.first.c_str();
  const char* middle = n.middle.c_str();
  g_out += "name ";
  Quote(last, n.last.size());
  Quote(first, n.first.size());
  Quote(middle, n.middle.size());
  g_out += '\n';
  g_out += " GetSex " + std::to_string(lib.sex(middle));
  EndLine();
  for (int c : CaseNumbers(i)) {
    for (int32_t cap : Capacities(i, c)) {
      // Three sexes for every eighth name, two for the rest.
      for (int32_t s = 0; s < (i % 8 == 0 ? 5 : 2); ++s) {
        const int32_t male = kSexes[s];
        g_out += " GetFIOZarvo " + std::to_string(male) + " " + std::to_string(c) + " " +
                 std::to_string(cap);
        Run(cap, [&](char* b, int32_t* l) { return lib.fio(last, first, middle, male, c, b, l); });
        if (!Sampled(i, 2)) continue;
        g_out += " GetIFZarvo " + std::to_string(male) + " " + std::to_string(c) + " " +
                 std::to_string(cap);
        Run(cap, [&](char* b, int32_t* l) { return lib.if_parts(first, last, male, c, b, l); });
      }
      if (!CaseChosen(i, c)) continue;
      g_out += " GetFIOZarvoAS " + std::to_string(c) + " " + std::to_string(cap);
      Run(cap, [&](char* b, int32_t* l) { return lib.fio_as(last, first, middle, c, b, l); });
    }
  }
}

// Dumps the calls of one full name given as one text, the index-th of its
// list.
void DumpFullNameText(const Library& lib, std::size_t i, const std::string& full_name) {
  const char* text = full_name.c_str();
  g_out += "fio ";
  Quote(text, full_name.size());
  g_out += '\n';
  g_out += " GetSex " + std::to_string(lib.sex(text));
  EndLine();
  {
    // Parts with ample buffers, then with capacities that cut some.
    for (int round = 0; round < 2; ++round) {
      const auto small = [&](int k) { return static_cast<int32_t>((i + k) % 9); };
      const int32_t caps[3] = {round ? small(0) : kBig, round ? small(3) : kBig,
                               round ? small(5) : kBig};
      std::vector<char> a(static_cast<std::size_t>(caps[0]) + 4, '#'),
          b(static_cast<std::size_t>(caps[1]) + 4, '#'),
          c(static_cast<std::size_t>(caps[2]) + 4, '#');
      PartsRecord r{a.data(), b.data(), c.data(), caps[0], caps[1], caps[2]};
      const int32_t code = lib.parts(text, &r);
      g_out += " GetFIOParts " + std::to_string(code);
      EndLine();
      Result(0, a, caps[0], r.n_last);
      Result(0, b, caps[1], r.n_first);
      Result(0, c, caps[2], r.n_middle);
    }
  }
  for (int c : CaseNumbers(i, true)) {
    for (int32_t cap : Capacities(i, c)) {
      for (int32_t s = 0; s < (i % 8 == 0 ? 5 : 2); ++s) {
        const int32_t male = kSexes[s];
        g_out += " GetFIOZarvoFS " + std::to_string(male) + " " + std::to_string(c) + " " +
                 std::to_string(cap);
        Run(cap, [&](char* b, int32_t* l) { return lib.fio_fs(text, male, c, b, l); });
        if (!Sampled(i, 2)) continue;
        g_out += " GetIFZarvoFS " + std::to_string(male) + " " + std::to_string(c) + " " +
                 std::to_string(cap);
        Run(cap, [&](char* b, int32_t* l) { return lib.if_fs(text, male, c, b, l); });
      }
      g_out += " GetFIOZarvoFSAS " + std::to_string(c) + " " + std::to_string(cap);
      Run(cap, [&](char* b, int32_t* l) { return lib.fio_fs_as(text, c, b, l); });
    }
  }
}

void DumpFullNames(const Library& lib) {
  const std::vector<FullName> names = FullNames();
  for (std::size_t i = 0; i < names.size(); ++i) DumpName(lib, i, names[i]);
  // The nil pointers the functions accept.
  g_out += "nil\n";
  Run(kBig, [&](char* b, int32_t* l) { return lib.fio(nullptr, nullptr, nullptr, 1, 2, b, l); });
  Run(kBig, [&](char* b, int32_t* l) { return lib.fio_as(nullptr, "Петро", "Іванович", 2, b, l); });
  Run(kBig, [&](char* b, int32_t* l) { return lib.fio_fs(nullptr, 0, 3, b, l); });
  Run(kBig, [&](char* b, int32_t* l) { return lib.fio_fs_as(nullptr, 3, b, l); });
  Run(kBig, [&](char* b, int32_t* l) { return lib.if_parts(nullptr, "Коваль", 1, 3, b, l); });
  Run(kBig, [&](char* b, int32_t* l) { return lib.if_fs(nullptr, 1, 3, b, l); });
  Run(kBig, [&](char* b, int32_t* l) { return lib.appointment(nullptr, 3, b, l); });
  Run(kBig, [&](char* b, int32_t* l) { return lib.office(nullptr, 3, b, l); });
  Run(kBig, [&](char* b, int32_t* l) { return lib.full_appointment(nullptr, nullptr, 3, b, l); });
  g_out += ' ' + std::to_string(lib.fio("a", "b", "c", 1, 2, nullptr, nullptr)) + ' ' +
           std::to_string(lib.fio_fs("a", 1, 2, nullptr, nullptr)) + ' ' +
           std::to_string(lib.parts("a b c", nullptr)) + ' ' + std::to_string(lib.sex(nullptr));
  EndLine();

  const std::vector<std::string> texts = FullNameTexts(names);
  for (std::size_t i = 0; i < texts.size(); ++i) DumpFullNameText(lib, i, texts[i]);
}

// Dumps the calls of a function of one text (a title or a department), the
// index-th of its list, under a heading that names the input.
void DumpOneText(std::size_t i, const char* heading, const char* function, OneTextFn call,
                 const std::string& text) {
  g_out += heading;
  Quote(text.data(), text.size());
  g_out += '\n';
  for (int c : CaseNumbers(i)) {
    for (int32_t cap : Capacities(i, c)) {
      g_out += std::string(" ") + function + " " + std::to_string(c) + " " + std::to_string(cap);
      Run(cap, [&](char* b, int32_t* l) { return call(text.c_str(), c, b, l); });
    }
  }
}

void DumpTitle(const Library& lib, std::size_t i, const std::string& title) {
  DumpOneText(i, "title ", "GetAppointmentZarvo", lib.appointment, title);
}

void DumpOffice(const Library& lib, std::size_t i, const std::string& office) {
  DumpOneText(i, "office ", "GetOfficeZarvo", lib.office, office);
}

// A title with a department, in the cases chosen by index.
void DumpTitleWithOffice(const Library& lib, std::size_t index, const std::string& title,
                         const std::string& office) {
  g_out += "title+office ";
  Quote(title.data(), title.size());
  Quote(office.data(), office.size());
  g_out += '\n';
  for (int c : CaseNumbers(index, true)) {
    for (int32_t cap : Capacities(index, c)) {
      g_out += " GetFullAppointmentZarvo " + std::to_string(c) + " " + std::to_string(cap);
      Run(cap, [&](char* b, int32_t* l) {
        return lib.full_appointment(title.c_str(), office.c_str(), c, b, l);
      });
    }
  }
}

void DumpTitles(const Library& lib) {
  const std::vector<std::string> titles = Titles();
  const std::vector<std::string> offices = Offices();
  for (std::size_t i = 0; i < titles.size(); ++i) DumpTitle(lib, i, titles[i]);
  for (std::size_t i = 0; i < offices.size(); ++i) DumpOffice(lib, i, offices[i]);
  // Every title with two departments chosen in turn.
  for (std::size_t i = 0; i < titles.size(); ++i) {
    for (std::size_t k : {i * 7, i * 13 + 3}) {
      if (k != i * 7 && !Sampled(i, 2)) continue;
      DumpTitleWithOffice(lib, i + k, titles[i], offices[k % offices.size()]);
    }
  }
}

// The inputs for rules the generated list misses, each declined in every
// case (titles with departments in two).
void DumpRuleInputs(const Library& lib) {
  std::size_t i = 1;  // not a multiple of 8: no echoes
  for (const FullName& n : kRuleNames) {
    DumpName(lib, i, n);
    DumpFullNameText(lib, i++, n.last + " " + n.first + " " + n.middle);
  }
  for (const char* title : kRuleTitles) DumpTitle(lib, i++, title);
  for (const char* office : kRuleOffices) DumpOffice(lib, i++, office);
  for (const auto& pair : kRuleTitlesWithOffices) DumpTitleWithOffice(lib, i++, pair[0], pair[1]);
  for (const auto& pair : LongTitlesWithOffices()) DumpTitleWithOffice(lib, i++, pair[0], pair[1]);
}

// ---- UTF-8 text of the dump and the comparison with a golden file --------

// Unicode of the Windows-1251 bytes 0x80..0xBF (0xC0..0xFF are А..я).
constexpr char16_t kHighHalf[64] = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409,
    0x2039, 0x040A, 0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x0000, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0,
    0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB,
    0x00AC, 0x00AD, 0x00AE, 0x0407, 0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6,
    0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457};

// The dump as UTF-8 text. Bytes that would not show in a review (NUL and
// other control bytes but tab and line end, no-break space, soft hyphen, the
// unassigned 0x98) and the backslash are written as \xNN escapes of the
// Windows-1251 byte.
std::string Utf8Text(const std::string& dump) {
  std::string text;
  text.reserve(dump.size() + dump.size() / 2);
  for (const char byte : dump) {
    const auto c = static_cast<unsigned char>(byte);
    const char16_t u = c < 0x80 ? c : c < 0xC0 ? kHighHalf[c - 0x80] : 0x0410 + (c - 0xC0);
    if ((u < 0x20 && u != '\t' && u != '\n') || u == 0x7F || u == '\\' || u == 0 ||
        u == 0x00A0 || u == 0x00AD) {
      static const char kHex[] = "0123456789ABCDEF";
      text += "\\x";
      text += kHex[c >> 4];
      text += kHex[c & 0xF];
    } else if (u < 0x80) {
      text += static_cast<char>(u);
    } else if (u < 0x800) {
      text += static_cast<char>(0xC0 | (u >> 6));
      text += static_cast<char>(0x80 | (u & 0x3F));
    } else {
      text += static_cast<char>(0xE0 | (u >> 12));
      text += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
      text += static_cast<char>(0x80 | (u & 0x3F));
    }
  }
  return text;
}

bool ReadFile(const char* path, std::string* bytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream s;
  s << in.rdbuf();
  *bytes = s.str();
  return static_cast<bool>(in) || in.eof();
}

std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    lines.push_back(text.substr(0, end));
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
  }
  return lines;
}

// The digest listed for file_name in a sha256sum file ("HEX  NAME" lines).
std::string ListedDigest(const std::string& sums, const std::string& file_name) {
  for (std::string_view line : Lines(sums)) {
    if (line.size() > 66 && line.substr(66) == file_name) return std::string(line.substr(0, 64));
  }
  return {};
}

// Compares the dump with the golden file and the digest listed for it.
// Prints the first differing lines with their numbers and the call they
// belong to, and how to accept a deliberate change; true when all agree.
bool MatchesGolden(const std::string& text, const char* golden_path, const char* sums_path,
                   const char* output_path) {
  std::string golden, sums;
  if (!ReadFile(golden_path, &golden) || !ReadFile(sums_path, &sums)) {
    std::printf("golden: cannot read %s or %s\n", golden_path, sums_path);
    return false;
  }
  std::string file_name = golden_path;
  file_name = file_name.substr(file_name.rfind('/') + 1);
  const std::string listed = ListedDigest(sums, file_name);
  const std::string actual_digest = zarvo_test::Sha256Hex(text);
  if (text == golden && actual_digest == listed) {
    std::printf("golden: %s matches (%zu lines, sha256 %s)\n", file_name.c_str(),
                Lines(text).size(), listed.c_str());
    return true;
  }
  if (text == golden) {
    std::printf("golden: the output equals %s, but %s lists %s for it, not %s\n", golden_path,
                sums_path, listed.empty() ? "no digest" : listed.c_str(), actual_digest.c_str());
  } else {
    const std::vector<std::string_view> want = Lines(golden), got = Lines(text);
    const std::size_t n = std::max(want.size(), got.size());
    std::size_t differing = 0;
    std::string_view heading;  // the last line that names the input
    std::printf("golden: the output DIFFERS from %s (%zu lines expected, %zu written)\n",
                golden_path, want.size(), got.size());
    for (std::size_t i = 0; i < n; ++i) {
      const std::string_view w = i < want.size() ? want[i] : "(no line)";
      const std::string_view g = i < got.size() ? got[i] : "(no line)";
      if (i < want.size() && !w.empty() && w[0] != ' ') heading = w;
      if (w == g) continue;
      if (++differing > 10) continue;
      std::printf("line %zu, under: %.*s\n  expected: %.*s\n  actual:   %.*s\n", i + 1,
                  static_cast<int>(heading.size()), heading.data(), static_cast<int>(w.size()),
                  w.data(), static_cast<int>(g.size()), g.data());
    }
    std::printf("golden: %zu lines differ in place; whole output: %s\n", differing, output_path);
  }
  std::printf(
      "golden: if the change is deliberate, run scripts/update_golden.sh and commit the new\n"
      "        tests/golden/ files with it, so that review sees the change of output.\n");
  return false;
}

template <typename Fn>
bool Find(void* handle, const char* name, Fn& fn) {
  fn = reinterpret_cast<Fn>(dlsym(handle, name));
  if (fn == nullptr) std::fprintf(stderr, "legacy_dump: %s is not exported\n", name);
  return fn != nullptr;
}

// True when a dictionary file lies next to this program, where the library
// would read it instead of its built-in dictionary.
bool DictionaryNextToProgram() {
  char path[4096];
  const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
  if (n <= 0) return false;
  std::string file(path, static_cast<std::size_t>(n));
  file = file.substr(0, file.rfind('/') + 1) + "zarvo_ua.dic";
  return access(file.c_str(), F_OK) == 0;
}

constexpr char kUsage[] =
    "usage: legacy_dump [--small] LIBRARY.so OUTPUT [RULES [GOLDEN SHA256SUMS]]\n";

}  // namespace

int main(int argc, char** argv) {
  std::vector<const char*> args(argv + 1, argv + argc);
  if (!args.empty() && std::strcmp(args[0], "--small") == 0) {
    g_stride = kSmallStride;
    args.erase(args.begin());
  }
  if (args.size() != 2 && args.size() != 3 && args.size() != 5) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  const int32_t rules = args.size() >= 3 ? static_cast<int32_t>(std::strtol(args[2], nullptr, 10)) : 0;
  if (DictionaryNextToProgram()) {
    std::fprintf(stderr, "legacy_dump: a zarvo_ua.dic lies next to this program; run it from a"
                         " folder of its own\n");
    return 2;
  }
  void* handle = dlopen(args[0], RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    std::fprintf(stderr, "legacy_dump: %s\n", dlerror());
    return 2;
  }
  Library lib{};
  bool ok = Find(handle, "GetFIOZarvo", lib.fio) & Find(handle, "GetFIOZarvoAS", lib.fio_as) &
            Find(handle, "GetFIOZarvoFS", lib.fio_fs) &
            Find(handle, "GetFIOZarvoFSAS", lib.fio_fs_as) &
            Find(handle, "GetIFZarvo", lib.if_parts) & Find(handle, "GetIFZarvoFS", lib.if_fs) &
            Find(handle, "GetAppointmentZarvo", lib.appointment) &
            Find(handle, "GetOfficeZarvo", lib.office) &
            Find(handle, "GetFullAppointmentZarvo", lib.full_appointment) &
            Find(handle, "GetFIOParts", lib.parts) & Find(handle, "GetSex", lib.sex) &
            Find(handle, "SetMessageProc", lib.set_message);
  if (!ok) return 2;
  // A library that knows rule sets is held to the ones asked for; one that
  // does not can only be dumped under its own (legacy).
  if (auto set_rules = reinterpret_cast<SetRulesFn>(dlsym(handle, "SetRules"))) {
    if (set_rules(rules) < 0) {
      std::fprintf(stderr, "legacy_dump: the library refused rule set %d\n", rules);
      return 2;
    }
  } else if (rules != 0) {
    std::fprintf(stderr, "legacy_dump: the library has no rule sets\n");
    return 2;
  }

  g_out.reserve(g_stride == 1 ? 64u << 20 : 4u << 20);
  // ZARVO_DUMP_NO_MESSAGES=1: no message callback, the way most callers
  // run (the library then builds no messages).
  const bool messages = std::getenv("ZARVO_DUMP_NO_MESSAGES") == nullptr;
  if (messages) lib.set_message(OnMessage);
  DumpFullNames(lib);
  DumpTitles(lib);
  DumpRuleInputs(lib);
  lib.set_message(nullptr);
  const std::string text = Utf8Text(g_out);

  std::FILE* out = std::fopen(args[1], "wb");
  if (out == nullptr || std::fwrite(text.data(), 1, text.size(), out) != text.size() ||
      std::fclose(out) != 0) {
    std::fprintf(stderr, "legacy_dump: cannot write %s\n", args[1]);
    return 2;
  }
  if (args.size() == 5) return MatchesGolden(text, args[3], args[4], args[1]) ? 0 : 1;
  return 0;
}
