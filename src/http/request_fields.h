// The fields of one JSON request: texts, the case, the sex and the rule set,
// by number or by name. A field of the wrong type or value throws Refusal.
#ifndef ZARVO_HTTP_REQUEST_FIELDS_H_
#define ZARVO_HTTP_REQUEST_FIELDS_H_

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace zarvo::http {

using Json = nlohmann::json;

// A request refused before anything is declined.
struct Refusal {
  int status;
  std::string code;
  std::string message;
};

class RequestFields {
 public:
  // request must be an object holding only the allowed fields (and "op",
  // the operation's name, inside a batch). Throws Refusal.
  RequestFields(const Json& request, std::initializer_list<std::string_view> allowed,
                bool in_batch);

  // A text field; absent or null: nullopt. Texts holding NUL are refused,
  // since the library reads NUL-terminated texts.
  std::optional<std::string_view> Text(std::string_view name) const;
  std::string_view RequiredText(std::string_view name) const;
  // "case": 1..7 or a case name; absent: 0 when optional.
  int32_t Case(bool required) const;
  // "sex": ZARVO_SEX_* by number, or a name (m, f, м, ж, чоловіча, ...);
  // absent: ZARVO_SEX_AUTO.
  int32_t Sex() const;
  // "rules": "norm" (absent) or "legacy".
  int32_t Rules() const;
  // A true/false field; absent or null: false.
  bool Flag(std::string_view name) const;

 private:
  const Json* Find(std::string_view name) const;

  const Json& request_;
};

}  // namespace zarvo::http

#endif  // ZARVO_HTTP_REQUEST_FIELDS_H_
