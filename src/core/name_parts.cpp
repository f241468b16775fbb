// Splitting a one-text full name and finding the sex from the patronymic.
#include "core/name_parts.h"

#include <cstring>

#include "core/look_alikes.h"
#include "core/small_text.h"
#include "core/norm_words.h"
#include "core/text.h"

namespace zarvo {

namespace {

// Where the first blank (code 32) at or after from stands; the size when
// there is none.
std::size_t BlankAt(std::string_view text, std::size_t from) {
  if (from >= text.size()) return text.size();
  const void* blank = std::memchr(text.data() + from, ' ', text.size() - from);
  return blank == nullptr ? text.size() : static_cast<const char*>(blank) - text.data();
}

}  // namespace

NameViews SplitFullNameViews(std::string_view full_name) {
  NameViews parts;
  const std::size_t blank = BlankAt(full_name, 0);
  if (blank == full_name.size()) {
    parts.last_name = TrimText(full_name);
    return parts;
  }
  parts.last_name = TrimText(full_name.substr(0, blank));
  const std::string_view rest = TrimLeftText(full_name.substr(blank + 1));
  const std::size_t second = BlankAt(rest, 0);
  if (second == rest.size()) {
    parts.first_name = TrimText(rest);
    return parts;
  }
  parts.first_name = TrimText(rest.substr(0, second));
  parts.middle_name = TrimText(rest.substr(second + 1));
  return parts;
}

Sex SexFromPatronymic(std::string_view text) {
  char tail_bytes[4];
  const std::string_view raw = RightStr(text, 4);
  for (std::size_t i = 0; i < raw.size(); ++i) tail_bytes[i] = LowerChar(raw[i]);
  const std::string_view tail(tail_bytes, raw.size());
  if (tail.ends_with("ич"_cp) || tail.ends_with("іч"_cp)) return Sex::kMale;
  if (tail.ends_with("вна"_cp)) return Sex::kFemale;
  if (tail == "огли"_cp) return Sex::kMale;
  if (tail == "кизи"_cp) return Sex::kFemale;
  return Sex::kUnknown;
}

// The sex of a first name from the given-name lists; a double name
// (Анна-Марія) by its first part. Apostrophes are read as the plain one.
Sex SexFromFirstName(const Context& context, std::string_view first_name) {
  SmallText<32> name;
  const std::string_view given = TrimText(first_name);
  // A Latin look-alike in a Cyrillic name is read as its Cyrillic letter
  // (Oлег with a Latin O), as the declension reads it.
  const bool cyrillic = HasCyrillicLetter(given);
  for (const char c : given) {
    const char lower = LowerChar(cyrillic ? kLookAlikes[static_cast<unsigned char>(c)] : c);
    name += lower == '\x92' || lower == '`' ? '\'' : lower;
  }
  for (;;) {
    if (Listed(context, Section::kMaleNames, name)) return Sex::kMale;
    if (Listed(context, Section::kFemaleNames, name)) return Sex::kFemale;
    const std::size_t hyphen = name.find('-');
    if (hyphen == SmallText<32>::npos || hyphen == 0) return Sex::kUnknown;
    name.truncate(hyphen);
  }
}

Sex FindSex(const Context& context, std::string_view first_name, std::string_view patronymic) {
  if (!IsNorm(context)) return SexFromPatronymic(patronymic);
  // Decision point: norm trims the patronymic and falls back to the first
  // name.
  const Sex by_patronymic = SexFromPatronymic(TrimText(patronymic));
  if (by_patronymic != Sex::kUnknown) return by_patronymic;
  return SexFromFirstName(context, first_name);
}

}  // namespace zarvo
