// Dumps the legacy output of one libzarvo_ua.so over a large generated list
// of names, job titles and departments, for comparing two builds byte for
// byte (scripts/legacy_diff.sh).
//
//   legacy_dump LIBRARY.so OUTPUT [RULES]
//
// RULES is 0 (legacy, the default) or 1 (norm), set through SetRules, so
// that a change meant to keep the norm output can be checked the same way.
//
// The list is deterministic and built here, so that both builds see exactly
// the same input. Every flat function is called with every case number 0..8
// and both sexes; some calls get small buffers, so that echoes, cut texts
// and length values are compared too. Messages of the declension rules are
// part of the dump. Compile with -fexec-charset=CP1251: the literals are
// Windows-1251 texts.
#include <dlfcn.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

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

void OnMessage(const char* message) {
  g_out += "  message: ";
  g_out += message == nullptr ? "(null)" : message;
  g_out += '\n';
}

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
  for (const char* stem : kSurnameStems) {
    for (const char* ending : kSurnameEndings) v.push_back(std::string(stem) + ending);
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
    v.push_back(n.last + " " + n.first + " " + n.middle);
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
      const char* tail = kTitleTails[i++ % Count(kTitleTails)];
      v.push_back(std::string(prefix) + noun + tail);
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
  const char* const extra[] = {"", " ", "-", "()", "відділ", "Відділ (", "відділ)", "1", "dept"};
  for (const char* e : extra) v.push_back(e);
  return v;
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
  g_out += '\n';
}

// Runs call(buffer, &length) with a buffer of the given capacity, prefilled.
template <typename Call>
void Run(int32_t capacity, Call&& call) {
  std::vector<char> buffer(static_cast<std::size_t>(capacity) + 4, '#');
  int32_t length = capacity;
  const int32_t code = call(buffer.data(), &length);
  Result(code, buffer, capacity, length);
}

// The capacities a call is made with: a big one, and for some items a small
// one (cut results, echoes that do not fit).
std::vector<int32_t> Capacities(std::size_t index, int case_number) {
  std::vector<int32_t> c{kBig};
  if (case_number == 2 || case_number == 0) c.push_back(static_cast<int32_t>(index % 23));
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

void DumpFullNames(const Library& lib) {
  const std::vector<FullName> names = FullNames();
  for (std::size_t i = 0; i < names.size(); ++i) {
    const FullName& n = names[i];
    const char* last = n.last.c_str();
    const char* first = n.first.c_str();
    const char* middle = n.middle.c_str();
    g_out += "name ";
    Quote(last, n.last.size());
    Quote(first, n.first.size());
    Quote(middle, n.middle.size());
    g_out += '\n';
    g_out += " GetSex " + std::to_string(lib.sex(middle)) + '\n';
    for (int c = 0; c <= 8; ++c) {
      for (int32_t cap : Capacities(i, c)) {
        // Three sexes for every eighth name, two for the rest.
        for (int32_t s = 0; s < (i % 8 == 0 ? 5 : 2); ++s) {
          const int32_t male = kSexes[s];
          g_out += " GetFIOZarvo " + std::to_string(male) + " " + std::to_string(c) + " " +
                   std::to_string(cap);
          Run(cap, [&](char* b, int32_t* l) { return lib.fio(last, first, middle, male, c, b, l); });
          g_out += " GetIFZarvo " + std::to_string(male) + " " + std::to_string(c) + " " +
                   std::to_string(cap);
          Run(cap, [&](char* b, int32_t* l) { return lib.if_parts(first, last, male, c, b, l); });
        }
        g_out += " GetFIOZarvoAS " + std::to_string(c) + " " + std::to_string(cap);
        Run(cap, [&](char* b, int32_t* l) { return lib.fio_as(last, first, middle, c, b, l); });
      }
    }
  }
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
           std::to_string(lib.parts("a b c", nullptr)) + ' ' + std::to_string(lib.sex(nullptr)) +
           '\n';

  const std::vector<std::string> texts = FullNameTexts(names);
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const char* text = texts[i].c_str();
    g_out += "fio ";
    Quote(text, texts[i].size());
    g_out += '\n';
    g_out += " GetSex " + std::to_string(lib.sex(text)) + '\n';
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
        g_out += " GetFIOParts " + std::to_string(code) + '\n';
        Result(0, a, caps[0], r.n_last);
        Result(0, b, caps[1], r.n_first);
        Result(0, c, caps[2], r.n_middle);
      }
    }
    for (int c = 0; c <= 8; ++c) {
      for (int32_t cap : Capacities(i, c)) {
        for (int32_t s = 0; s < (i % 8 == 0 ? 5 : 2); ++s) {
          const int32_t male = kSexes[s];
          g_out += " GetFIOZarvoFS " + std::to_string(male) + " " + std::to_string(c) + " " +
                   std::to_string(cap);
          Run(cap, [&](char* b, int32_t* l) { return lib.fio_fs(text, male, c, b, l); });
          g_out += " GetIFZarvoFS " + std::to_string(male) + " " + std::to_string(c) + " " +
                   std::to_string(cap);
          Run(cap, [&](char* b, int32_t* l) { return lib.if_fs(text, male, c, b, l); });
        }
        g_out += " GetFIOZarvoFSAS " + std::to_string(c) + " " + std::to_string(cap);
        Run(cap, [&](char* b, int32_t* l) { return lib.fio_fs_as(text, c, b, l); });
      }
    }
  }
}

void DumpTitles(const Library& lib) {
  const std::vector<std::string> titles = Titles();
  const std::vector<std::string> offices = Offices();
  for (std::size_t i = 0; i < titles.size(); ++i) {
    const char* title = titles[i].c_str();
    g_out += "title ";
    Quote(title, titles[i].size());
    g_out += '\n';
    for (int c = 0; c <= 8; ++c) {
      for (int32_t cap : Capacities(i, c)) {
        g_out += " GetAppointmentZarvo " + std::to_string(c) + " " + std::to_string(cap);
        Run(cap, [&](char* b, int32_t* l) { return lib.appointment(title, c, b, l); });
      }
    }
  }
  for (std::size_t i = 0; i < offices.size(); ++i) {
    const char* office = offices[i].c_str();
    g_out += "office ";
    Quote(office, offices[i].size());
    g_out += '\n';
    for (int c = 0; c <= 8; ++c) {
      for (int32_t cap : Capacities(i, c)) {
        g_out += " GetOfficeZarvo " + std::to_string(c) + " " + std::to_string(cap);
        Run(cap, [&](char* b, int32_t* l) { return lib.office(office, c, b, l); });
      }
    }
  }
  // Every title with two departments chosen in turn.
  for (std::size_t i = 0; i < titles.size(); ++i) {
    for (std::size_t k : {i * 7, i * 13 + 3}) {
      const std::string& office = offices[k % offices.size()];
      g_out += "title+office ";
      Quote(titles[i].data(), titles[i].size());
      Quote(office.data(), office.size());
      g_out += '\n';
      for (int c = 0; c <= 8; ++c) {
        for (int32_t cap : Capacities(i + k, c)) {
          g_out += " GetFullAppointmentZarvo " + std::to_string(c) + " " + std::to_string(cap);
          Run(cap, [&](char* b, int32_t* l) {
            return lib.full_appointment(titles[i].c_str(), office.c_str(), c, b, l);
          });
        }
      }
    }
  }
}

template <typename Fn>
bool Find(void* handle, const char* name, Fn& fn) {
  fn = reinterpret_cast<Fn>(dlsym(handle, name));
  if (fn == nullptr) std::fprintf(stderr, "legacy_dump: %s is not exported\n", name);
  return fn != nullptr;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 && argc != 4) {
    std::fprintf(stderr, "usage: legacy_dump LIBRARY.so OUTPUT [RULES]\n");
    return 2;
  }
  const int32_t rules = argc == 4 ? static_cast<int32_t>(std::strtol(argv[3], nullptr, 10)) : 0;
  void* handle = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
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

  g_out.reserve(64u << 20);
  lib.set_message(OnMessage);
  DumpFullNames(lib);
  DumpTitles(lib);
  lib.set_message(nullptr);

  std::FILE* out = std::fopen(argv[2], "wb");
  if (out == nullptr || std::fwrite(g_out.data(), 1, g_out.size(), out) != g_out.size() ||
      std::fclose(out) != 0) {
    std::fprintf(stderr, "legacy_dump: cannot write %s\n", argv[2]);
    return 2;
  }
  return 0;
}
