#include "http/request_handler.h"

#include <exception>
#include <string>

#include "http/operations.h"

namespace zarvo::http {

namespace {

constexpr std::string_view kBatch = "batch";

std::string Dumped(const Json& body) {
  // Every text comes from valid UTF-8; replace guards the rest.
  return body.dump(-1, ' ', false, Json::error_handler_t::replace);
}

Answer Refused(const Refusal& refusal) {
  return ErrorAnswer(refusal.status, refusal.code, refusal.message);
}

// One item of a batch: its own answer, whatever the others do.
Json BatchItem(const zarvo_dictionary* dictionary, const Json& item) {
  try {
    if (!item.is_object()) throw Refusal{400, "not_an_object", "an item must be a JSON object"};
    const auto op = item.find("op");
    if (op == item.end() || !op->is_string()) {
      throw Refusal{400, "missing_field", "\"op\" is required: the endpoint's name, such as \"name\""};
    }
    const Operation* operation = FindOperation(op->get_ref<const std::string&>());
    if (operation == nullptr) {
      throw Refusal{400, "unknown_op",
                    "no operation \"" + op->get_ref<const std::string&>() +
                        "\": name, title, office, split, sex or nominative"};
    }
    return operation->answer(dictionary, item, true).body;
  } catch (const Refusal& refusal) {
    return Refused(refusal).body;
  }
}

Answer Batch(const zarvo_dictionary* dictionary, const Json& request, std::size_t max_items) {
  if (!request.is_object()) throw Refusal{400, "not_an_object", "the request must be a JSON object"};
  for (const auto& [key, value] : request.items()) {
    if (key != "items") throw Refusal{400, "unknown_field", "\"" + key + "\" is not a field of this request"};
  }
  const auto items = request.find("items");
  if (items == request.end()) throw Refusal{400, "missing_field", "\"items\" is required"};
  if (!items->is_array()) throw Refusal{400, "wrong_type", "\"items\" must be an array"};
  if (items->size() > max_items) {
    return ErrorAnswer(413, "too_many_items",
                       std::to_string(items->size()) + " items; a batch holds at most " +
                           std::to_string(max_items));
  }
  Json results = Json::array();
  results.get_ref<Json::array_t&>().reserve(items->size());
  for (const Json& item : *items) results.push_back(BatchItem(dictionary, item));
  return {200, Json{{"results", std::move(results)}}};
}

}  // namespace

Reply ErrorReply(int status, std::string_view code, std::string_view message) {
  return {status, Dumped(ErrorAnswer(status, code, message).body)};
}

bool RequestHandler::Knows(std::string_view endpoint) {
  return endpoint == kBatch || FindOperation(endpoint) != nullptr;
}

Reply RequestHandler::Handle(std::string_view endpoint, std::string_view body) const {
  try {
    Json request;
    try {
      request = Json::parse(body.begin(), body.end());
    } catch (const Json::exception& e) {
      // A syntax error, or a number beyond a double (out_of_range.406).
      // "[json.exception.parse_error.101] parse error at ...": the reason alone.
      std::string_view reason = e.what();
      if (const std::size_t at = reason.find("] "); at != std::string_view::npos) reason.remove_prefix(at + 2);
      return ErrorReply(400, "malformed_json", reason);
    }
    Answer answer;
    if (endpoint == kBatch) {
      answer = Batch(dictionary_, request, max_batch_items_);
    } else if (const Operation* operation = FindOperation(endpoint)) {
      answer = operation->answer(dictionary_, request, false);
    } else {
      return ErrorReply(404, "not_found", "no endpoint /v1/" + std::string(endpoint));
    }
    return {answer.status, Dumped(answer.body)};
  } catch (const Refusal& refusal) {
    return ErrorReply(refusal.status, refusal.code, refusal.message);
  } catch (const std::bad_alloc&) {
    return ErrorReply(500, "failed", "out of memory");
  } catch (const std::exception& e) {
    return ErrorReply(500, "failed", e.what());
  }
}

}  // namespace zarvo::http
