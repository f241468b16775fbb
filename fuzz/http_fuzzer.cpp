// The HTTP service's request handling on any body: every answer is a JSON
// object with a status of the service's own, holding a result or an error
// with a code and a message; a batch answers each item; the process never
// runs out of memory or fails a request (500).
//
// Input: CONTROL (1 byte: the endpoint, b % 8: name, title, office, split,
// sex, nominative, batch, or one that does not exist), then the body.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include <nlohmann/json.hpp>

#include "fuzz_support.h"
#include "http/request_handler.h"

namespace {

using nlohmann::json;

constexpr std::size_t kMaxItems = 50;

bool IsError(const json& answer) {
  const auto error = answer.find("error");
  if (error == answer.end() || !error->is_object()) return false;
  const auto code = error->find("code");
  const auto message = error->find("message");
  return code != error->end() && code->is_string() && !code->get_ref<const std::string&>().empty() &&
         message != error->end() && message->is_string();
}

// One endpoint's answer: a result, or an error (with the result kept when
// a word was left as written).
bool IsAnswer(const json& answer) {
  return answer.is_object() && (answer.contains("result") || IsError(answer));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  static constexpr std::string_view kEndpoints[] = {"name", "title",      "office", "split",
                                                    "sex",  "nominative", "batch",  "nosuch"};
  if (size == 0) return 0;
  const std::string_view endpoint = kEndpoints[data[0] % 8];
  const std::string_view body(reinterpret_cast<const char*>(data) + 1, size - 1);
  static const zarvo::http::RequestHandler handler(nullptr, kMaxItems);

  const zarvo::http::Reply reply = handler.Handle(endpoint, body);
  FUZZ_CHECK(reply.status == 200 || reply.status == 400 || reply.status == 404 || reply.status == 413 ||
             reply.status == 422 || reply.status == 501);
  const json answer = json::parse(reply.body, nullptr, false);
  FUZZ_CHECK(!answer.is_discarded());
  if (reply.status != 200) {
    FUZZ_CHECK(IsError(answer));
  } else if (endpoint == "batch") {
    const auto results = answer.find("results");
    FUZZ_CHECK(results != answer.end() && results->is_array() && results->size() <= kMaxItems);
    for (const json& item : *results) FUZZ_CHECK(IsAnswer(item));
  } else {
    FUZZ_CHECK(answer.contains("result"));
  }
  return 0;
}
