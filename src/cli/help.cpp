// The help text of zarvo-ua in each language. Each is one literal, so that
// it reads as the user sees it.
#include "cli/catalogue.h"

#include <string>

namespace zarvo::cli {

namespace {

// Used for every language other than Ukrainian. In this raw literal, line breaks and blanks reach
// the terminal exactly as typed, and a closing parenthesis directly followed by a double quote
// would end it early. Option descriptions start after 27 characters and command descriptions after
// 36; continuation lines repeat that indent. Defaults, exit codes and the limit of 1048576 bytes
// are plain text here, so a change to Options, ExitCode or ZARVO_MAX_TEXT_BYTES does not reach
// them and has to be repeated by hand.
constexpr std::string_view kEnglishHelp = R"(Usage: zarvo-ua COMMAND [OPTIONS] TEXT...

Declines Ukrainian personal names, job titles and department names into the
seven grammatical cases. Texts are UTF-8 and must have a Windows-1251 form.

Commands:
  name FULL_NAME                    decline "Surname First-name Patronymic"
  name SURNAME FIRST [PATRONYMIC]   decline a full name given as its parts
                                    (an empty part is given as "")
  title TITLE [--office OFFICE]     decline a job title, with its department
  office OFFICE                     decline a department name alone
  split FULL_NAME                   show the surname, first name and patronymic
  sex TEXT                          tell the sex from a patronymic, or from a
                                    full name (norm: also from its first
                                    name): м, ж or -
  nominative TEXT                   the nominative of a full name (--kind:
                                    job title, department) in another case
  batch KIND [FILE...]              one item a line from the files, or from
                                    standard input when no FILE (or -) is given;
                                    one result a line to standard output;
                                    KIND is name, title, office, split, sex or
                                    nominative
  serve [OPTIONS]                   serve the declension as JSON over HTTP
                                    (zarvo-ua serve --help tells more)
  help                              show this help

Options:
  -c, --case CASE          the case: 1..7 or its name (see Cases); without it
                           name, title and office show all seven in a table
  -a, --all                all seven cases (batch: seven TAB-separated results)
  -s, --sex SEX            m or f (also м, ж, male, female); by default, or
                           with auto, the sex is found from the patronymic
      --check-sex          check the given sex against the patronymic: report
                           a mismatch on standard error and decline with the
                           patronymic's sex (no sex given: found as usual)
      --variants           name: every accepted form, the default first,
                           separated by | (Петру|Петрові in the dative)
      --order              split: also the order of the parts found, a letter
                           each: S surname, F first name, P patronymic, f p
                           their initials (FPS, Sfp); batch: a fourth column
  -o, --office OFFICE      the department that follows the job title
      --from-case CASE     nominative: the case the text is in (1..7 or its
                           name); by default it is found
      --kind KIND          nominative: the text is a name (the default), a
                           title (a job title with its department) or an
                           office (a department alone)
      --alternative        nominative: where another nominative is as likely,
                           show both, the likeliest first: Павлов|Павлова
                           (without it the other is reported on standard
                           error)
  -d, --dictionary FILE    read the exception dictionary (Windows-1251 text)
                           from FILE instead of the built-in one; FILE is only
                           read, never written
      --rules RULES        norm (the default): the 2019 orthography
                           ("Український правопис"); legacy: the rules of the
                           first releases, which zarvo_ua.dll keeps for its
                           callers unless they choose norm
      --diagnostics        also show the messages of the declension rules (in
                           Russian, as the library gives them to its callers)
  -q, --quiet              no messages about the sex or the rules on standard
                           error, no progress line
  -h, --help               show this help
      --version            show the version
  --                       what follows is text, even when it begins with -

  Options may stand before or after the texts. Words of title, office, split
  and sex need no quotes: they are joined with blanks.

Batch options:
      --csv                read and write CSV (RFC 4180: fields in double
                           quotes may hold separators, "" and line breaks);
                           each row comes out as it went in, with the result
                           in a new column at its end (seven with --all,
                           three for split)
      --column N|NAME      the column that holds the text: its number (1 is
                           the first, the default) or its header; a NAME
                           implies --header
      --header             the first row is a header: it comes out with the
                           names of the new columns added
      --separator CHAR     the field separator of --csv: , (the default), ;
                           or tab
      --encoding ENCODING  utf-8 (the default) or cp1251 (Windows-1251), for
                           the input and the output alike

Cases:
  1  називний   nominative       5  орудний   instrumental (ins)
  2  родовий    genitive (gen)   6  місцевий  locative (loc)
  3  давальний  dative (dat)     7  кличний   vocative (voc)
  4  знахідний  accusative (acc)

Batch lines:
  name     a full name, or surname TAB first name TAB patronymic
  title    a job title, or job title TAB department (lines without their own
           department take the one of --office, if given)
  office   a department name
  split    a full name; the result is surname TAB first name TAB patronymic
  sex      a patronymic or a full name; the result is м, ж or -
  nominative  a text of --kind in any case; the result is its nominative
  An empty line gives an empty line. A line that cannot be declined (a
  character without a Windows-1251 form, no sex found, too many fields) is
  reported on standard error with its file and line number and written out
  unchanged (--csv: the text unchanged in each new column; a row with too
  many or too few fields as it came); the other lines go on, and the exit
  status is then 1. While standard error is a terminal it shows a progress
  line.

Messages:
  The tool's own messages are Ukrainian, or English when the locale (LC_ALL,
  LC_MESSAGES or LANG, the first that is set) does not start with "uk".

Exit status:
  0  done
  1  bad input: a text without a Windows-1251 form (or not UTF-8), a text (an
     argument or a batch line) longer than 1 MiB (1048576 bytes), a sex that
     cannot be found from the patronymic, a text that no nominative declines
     into, batch lines that were not declined
  2  usage error: unknown command or option, bad case, sex or rule set,
     missing argument
  3  a file could not be read, or the output could not be written

Examples:
  zarvo-ua name "Коваленко Петро Іванович"            all seven cases
  zarvo-ua name "Коваленко Петро Іванович" --case 3   Коваленку Петру Івановичу
  zarvo-ua name "Шевченко Тарас Григорович" -c 7      Шевченку Тарасе Григоровичу
)";

// Command names, option names and fixed values such as norm, legacy and cp1251 stay in Latin
// letters, since they are what the user types; only descriptions and placeholders are translated.
// A new option therefore needs an entry in both literals. Columns are aligned by characters, not
// bytes: "-c, --case ВІДМІНОК" takes 2 blanks before it, 19 characters and 6 blanks after it,
// which gives the same 27 as in the English text, although the line has 35 bytes up to that point.
// An editor that counts bytes would misplace the descriptions.
constexpr std::string_view kUkrainianHelp = R"(Використання: zarvo-ua КОМАНДА [ПАРАМЕТРИ] ТЕКСТ...

Відмінює українські прізвища, імена й по батькові, назви посад і підрозділів
у семи відмінках. Тексти — в UTF-8, і кожен символ має бути в Windows-1251.

Команди:
  name ПІБ                          відмінити «Прізвище Ім’я По-батькові»
  name ПРІЗВИЩЕ ІМ’Я [ПО_БАТЬКОВІ]  відмінити ПІБ, дане частинами
                                    (порожня частина — це "")
  title ПОСАДА [--office ПІДРОЗДІЛ] відмінити назву посади з підрозділом
  office ПІДРОЗДІЛ                  відмінити назву підрозділу
  split ПІБ                         показати прізвище, ім’я й по батькові
  sex ТЕКСТ                         визначити стать за по батькові або за
                                    ПІБ (norm: також за ім’ям): м, ж або -
  nominative ТЕКСТ                  називний відмінок ПІБ (--kind: посади,
                                    підрозділу), даного в іншому відмінку
  batch ВИД [ФАЙЛ...]               по одному тексту в рядку з файлів, або зі
                                    стандартного входу, коли ФАЙЛ не дано
                                    (або -); результат — рядок на виході;
                                    ВИД: name, title, office, split, sex або
                                    nominative
  serve [ПАРАМЕТРИ]                 служба відмінювання: JSON через HTTP
                                    (докладніше: zarvo-ua serve --help)
  help                              показати цю довідку

Параметри:
  -c, --case ВІДМІНОК      відмінок: 1..7 або його назва (див. «Відмінки»);
                           без нього name, title й office показують таблицю
                           всіх семи
  -a, --all                усі сім відмінків (batch: сім результатів через TAB)
  -s, --sex СТАТЬ          m або f (також м, ж, male, female); без нього, або
                           з auto, стать визначається за по батькові
      --check-sex          звірити дану стать із по батькові: розбіжність
                           повідомляється в стандартний потік помилок, а
                           відмінюється за статтю по батькові
      --variants           name: усі правильні форми, типова перша, через |
                           (Петру|Петрові в давальному)
      --order              split: також порядок знайдених частин, літера на
                           кожну: S прізвище, F ім’я, P по батькові, f p їхні
                           ініціали (FPS, Sfp); batch: четвертий стовпець
  -o, --office ПІДРОЗДІЛ   підрозділ, що йде після назви посади
      --from-case ВІДМІНОК nominative: відмінок, у якому дано текст (1..7 або
                           назва); типово його буде знайдено
      --kind ВИД           nominative: текст — це name (ПІБ, типово), title
                           (посада з підрозділом) або office (підрозділ)
      --alternative        nominative: коли інший називний так само
                           ймовірний, показати обидва, ймовірніший перший:
                           Павлов|Павлова (без нього про інший буде сказано
                           в потоці помилок)
  -d, --dictionary ФАЙЛ    читати словник винятків (текст у Windows-1251) з
                           ФАЙЛУ замість вбудованого; ФАЙЛ лише читається
      --rules ПРАВИЛА      norm (типово): правопис 2019 року («Український
                           правопис»); legacy: правила перших випусків, які
                           zarvo_ua.dll зберігає для своїх програм, доки ті не
                           оберуть norm
      --diagnostics        показувати й повідомлення правил відмінювання
                           (російською, як їх дає бібліотека своїм програмам)
  -q, --quiet              без повідомлень про стать і правила та без рядка
                           поступу
  -h, --help               показати цю довідку
      --version            показати версію
  --                       далі — текст, навіть якщо він починається з -

  Параметри можуть стояти перед текстами або після них. Слова для title,
  office, split і sex можна не брати в лапки: їх буде з’єднано пропусками.

Параметри batch:
      --csv                читати й писати CSV (RFC 4180: поле в подвійних
                           лапках може містити роздільники, "" і розриви
                           рядків); кожен рядок виходить таким, як увійшов, а
                           результат — у новому стовпці в кінці (із --all —
                           у семи, для split — у трьох)
      --column N|НАЗВА     стовпець із текстом: його номер (1 — перший, типово)
                           або заголовок; НАЗВА означає й --header
      --header             перший рядок — заголовок: він виходить із назвами
                           нових стовпців
      --separator СИМВОЛ   роздільник полів --csv: , (типово), ; або tab
      --encoding КОДУВАННЯ utf-8 (типово) або cp1251 (Windows-1251), і для
                           входу, і для виходу

Відмінки:
  1  називний   nominative       5  орудний   instrumental (ins)
  2  родовий    genitive (gen)   6  місцевий  locative (loc)
  3  давальний  dative (dat)     7  кличний   vocative (voc)
  4  знахідний  accusative (acc)

Рядки batch:
  name     ПІБ, або прізвище TAB ім’я TAB по батькові
  title    назва посади, або посада TAB підрозділ (рядки без свого
           підрозділу беруть підрозділ з --office, якщо його дано)
  office   назва підрозділу
  split    ПІБ; результат — прізвище TAB ім’я TAB по батькові
  sex      по батькові або ПІБ; результат — м, ж або -
  nominative  текст виду --kind у будь-якому відмінку; результат — називний
  Порожній рядок дає порожній рядок. Рядок, якого не вдалося відмінити
  (символ поза Windows-1251, невідома стать, забагато полів), повідомляється
  в потік помилок із назвою файлу й номером рядка і виводиться без змін
  (--csv: текст без змін у кожному новому стовпці; рядок таблиці з іншою
  кількістю полів — як є); решта рядків опрацьовується, а код виходу тоді 1.
  Коли потік помилок — термінал, у ньому видно рядок поступу.

Повідомлення:
  Власні повідомлення програми — українською, або англійською, коли локаль
  (LC_ALL, LC_MESSAGES чи LANG — перша задана) не починається з «uk».

Код виходу:
  0  виконано
  1  хибний вхід: текст поза Windows-1251 (або не UTF-8), стать, якої не
     видно з по батькові, текст, якого не дає жоден називний, рядки batch,
     яких не відмінено
  2  хибний виклик: невідома команда чи параметр, хибний відмінок, стать чи
     набір правил, бракує аргументу
  3  не вдалося прочитати файл або записати вивід

Приклади:
  zarvo-ua name "Коваленко Петро Іванович"            усі сім відмінків
  zarvo-ua name "Коваленко Петро Іванович" --case 3   Коваленку Петру Івановичу
  zarvo-ua name "Шевченко Тарас Григорович" -c 7      Шевченку Тарасе Григоровичу
)";

// The examples after the first, the same in each language.
constexpr std::string_view kExamples = R"(  zarvo-ua name "Шевченко Тарас Григорович" -c 7 --rules legacy
  zarvo-ua name Коваленко Олена "" --sex f -c родовий
  zarvo-ua title "начальник відділу кадрів" --office "відділ кадрів" --case 3
  zarvo-ua office "відділ кадрів" --case genitive
  zarvo-ua split "Коваленко Петро Іванович"
  zarvo-ua sex Іванівна
  zarvo-ua nominative "Шевченка Тараса Григоровича"
  zarvo-ua nominative --kind title "директорові департаменту" --from-case 6
  zarvo-ua batch name --case 2 < names.txt > genitive.txt
  zarvo-ua batch title --all staff.tsv
  zarvo-ua batch name --csv --column ПІБ --case 3 staff.csv > dative.csv
  zarvo-ua batch name --csv --separator ";" --encoding cp1251 -c 2 excel.csv
)";

}  // namespace

// Joins the text of the current language with the shared examples. The language has to be chosen
// before the call, which Main does with UseLanguage as its first step; a later change of language
// affects only later calls. Nothing is cached, and neither the dictionary nor the parsed options
// are consulted, so the result depends on the language alone. Main writes it to stdout, not
// stderr, so that it can be piped into a pager, and a failed write is still noticed by
// FinishOutput.
std::string HelpText() {
  // Only kUkrainian selects the Ukrainian text, so a language added to the enumeration would get
  // the English one until it has a literal and a branch here. Both operands are string_views over
  // static literals, so choosing costs nothing; the copy is made by the string constructor, which
  // needs the parentheses because its conversion from string_view is explicit.
  std::string text(CurrentLanguage() == Language::kUkrainian ? kUkrainianHelp : kEnglishHelp);
  // No separator is added. It works because both literals end with a line break after their last
  // example, and kExamples starts with the two blanks that indent an example. Text added at the
  // end of a language's literal would land between its examples and these. The order also carries
  // meaning: each literal closes with the vocative of "Шевченко Тарас Григорович" under the
  // default rules, and the first shared line repeats that request with --rules legacy, so the two
  // stand next to each other for comparison.
  text.append(kExamples);
  // Returned by value, so the caller owns the text. Main takes c_str() of the temporary inside the
  // fputs call, where it lives until the call ends; a pointer kept beyond that statement would
  // dangle.
  return text;
}

}  // namespace zarvo::cli
