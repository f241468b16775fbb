#include "http/request_fields.h"

#include <algorithm>

#include "cli/argument_words.h"
#include "zarvo_ua.h"

namespace zarvo::http {

namespace {

Refusal BadField(std::string_view code, std::string_view name, std::string_view what) {
  return {400, std::string(code), "\"" + std::string(name) + "\" " + std::string(what)};
}

// The value as written, for messages: strings as they are, the rest as JSON.
std::string Shown(const Json& value) {
  return value.is_string() ? value.get_ref<const std::string&>()
                           : value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace

RequestFields::RequestFields(const Json& request, std::initializer_list<std::string_view> allowed,
                             bool in_batch)
    : request_(request) {
  if (!request.is_object()) throw Refusal{400, "not_an_object", "the request must be a JSON object"};
  for (const auto& [key, value] : request.items()) {
    if (in_batch && key == "op") continue;
    if (std::find(allowed.begin(), allowed.end(), key) == allowed.end()) {
      throw BadField("unknown_field", key, "is not a field of this request");
    }
  }
}

const Json* RequestFields::Find(std::string_view name) const {
  const auto found = request_.find(name);
  if (found == request_.end() || found->is_null()) return nullptr;
  return &*found;
}

std::optional<std::string_view> RequestFields::Text(std::string_view name) const {
  const Json* value = Find(name);
  if (value == nullptr) return std::nullopt;
  if (!value->is_string()) throw BadField("wrong_type", name, "must be a string");
  const std::string& text = value->get_ref<const std::string&>();
  if (text.find('\0') != std::string::npos) throw BadField("bad_text", name, "holds the character U+0000");
  return text;
}

std::string_view RequestFields::RequiredText(std::string_view name) const {
  const std::optional<std::string_view> text = Text(name);
  if (!text) throw BadField("missing_field", name, "is required");
  return *text;
}

int32_t RequestFields::Case(bool required) const {
  const Json* value = Find("case");
  if (value == nullptr) {
    if (required) throw BadField("missing_field", "case", "is required: 1..7 or a case name");
    return 0;
  }
  int case_number = 0;
  if (value->is_number_integer()) {
    const auto n = value->get<long long>();
    case_number = n >= 1 && n <= 7 ? static_cast<int>(n) : 0;
  } else if (value->is_string()) {
    case_number = cli::ParseCaseName(value->get_ref<const std::string&>());
  } else {
    throw BadField("wrong_type", "case", "must be a number 1..7 or a case name");
  }
  if (case_number == 0) {
    throw Refusal{400, "unknown_case",
                  "no case " + Shown(*value) +
                      ": 1..7, nominative .. vocative, nom .. voc, or називний .. кличний"};
  }
  return case_number;
}

int32_t RequestFields::Sex() const {
  const Json* value = Find("sex");
  if (value == nullptr) return ZARVO_SEX_AUTO;
  if (value->is_number_integer()) {
    const auto n = value->get<long long>();
    if (n == ZARVO_SEX_AUTO || n == ZARVO_SEX_MALE || n == ZARVO_SEX_FEMALE) return static_cast<int32_t>(n);
  } else if (value->is_string()) {
    if (const auto sex = cli::ParseSexName(value->get_ref<const std::string&>())) {
      switch (*sex) {
        case cli::SexChoice::kMale: return ZARVO_SEX_MALE;
        case cli::SexChoice::kFemale: return ZARVO_SEX_FEMALE;
        case cli::SexChoice::kFromPatronymic: return ZARVO_SEX_AUTO;
      }
    }
  } else {
    throw BadField("wrong_type", "sex", "must be a string or a number");
  }
  throw Refusal{400, "unknown_sex",
                "no sex " + Shown(*value) + ": m, f, auto (also м, ж, чоловіча, жіноча), or 1, 2, 0"};
}

int32_t RequestFields::Rules() const {
  const Json* value = Find("rules");
  if (value == nullptr) return ZARVO_RULES_NORM;
  if (!value->is_string()) throw BadField("wrong_type", "rules", "must be \"norm\" or \"legacy\"");
  const std::optional<zarvo::Rules> rules = cli::ParseRulesName(value->get_ref<const std::string&>());
  if (!rules) throw Refusal{400, "unknown_rules", "no rule set " + Shown(*value) + ": norm or legacy"};
  return *rules == zarvo::Rules::kNorm ? ZARVO_RULES_NORM : ZARVO_RULES_LEGACY;
}

bool RequestFields::Flag(std::string_view name) const {
  const Json* value = Find(name);
  if (value == nullptr) return false;
  if (!value->is_boolean()) throw BadField("wrong_type", name, "must be true or false");
  return value->get<bool>();
}

}  // namespace zarvo::http
