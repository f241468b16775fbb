/*
 * Turns a JSON request into a call of the library's UTF-8 C functions, and the result code into an
 * HTTP status with a JSON body. The caller finds an operation by name with FindOperation and runs
 * its function with the dictionary, the request and the batch flag. Each operation reads its
 * fields before it calls the library, and a request refused here leaves as a thrown Refusal, not
 * as an Answer. Operations that produce one text get it through CallIntoText, which handles the
 * buffer size, and most codes are translated by FromCode. The operations share no changing state.
 */
#include "http/operations.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace zarvo::http {

// The body is an object with the single key "error", which leaves room for FromCode to put a
// "result" beside it.
Answer ErrorAnswer(int status, std::string_view code, std::string_view message) {
  return {status, Json{{"error", {{"code", code}, {"message", message}}}}};
}

namespace {

// Tells after which codes the buffer holds a text to take. After other codes CallIntoText leaves
// its output string empty.
bool CarriesText(int32_t code) {
  return code == ZARVO_OK || code == ZARVO_NOT_CYRILLIC || code == ZARVO_ECHO_SEX ||
         code == ZARVO_ECHO_CASE || code == ZARVO_AMBIGUOUS;
}

// Runs call(buffer, &length) by the buffer protocol, again with the room
// it asks for when the first buffer is too small.
template <typename Call>
int32_t CallIntoText(Call call, std::string* text) {
  std::array<char, 512> small;
  // length goes in as the capacity and comes back as the text's length without the terminator. A
  // returned 511 therefore fits these 512 bytes, while 512 leads to a second call with 513.
  int32_t length = static_cast<int32_t>(small.size());
  int32_t code = call(small.data(), &length);
  // The length is tested for codes that carry text too, so that an echo or ambiguity code cannot
  // pass off a text that did not fit as complete.
  if ((code == ZARVO_E_BUFFER || CarriesText(code)) && length >= static_cast<int32_t>(small.size())) {
    std::vector<char> large(static_cast<std::size_t>(length) + 1);
    // Has to be set again: after the first call length holds the size of the text, not the
    // capacity of the new buffer.
    length = static_cast<int32_t>(large.size());
    // The call may thus run twice, so it must give the same text for the same arguments and must
    // not use them up.
    code = call(large.data(), &length);
    // The length is compared with the buffer before it is used, so no byte past the end of large
    // is read.
    if (CarriesText(code) && length < static_cast<int32_t>(large.size())) text->assign(large.data(), length);
    return code;
  }
  if (CarriesText(code)) text->assign(small.data(), static_cast<std::size_t>(length));
  return code;
}

// The accepted forms of a name, which the library separates by '|'.
Json Variants(std::string_view text) {
  Json forms = Json::array();
  for (std::size_t start = 0;;) {
    // A search by bytes is enough, since UTF-8 never uses an ASCII byte inside a longer character.
    // For "ab|cd" the bar is at 2, giving "ab", then start is 3 and the rest, "cd", ends the list.
    // A text without a bar gives a list of one.
    const std::size_t bar = text.find('|', start);
    forms.push_back(std::string(text.substr(start, bar - start)));
    if (bar == std::string_view::npos) return forms;
    start = bar + 1;
  }
}

// The answer to a result code of the UTF-8 functions. 422 is a text that
// cannot be declined as asked; the request itself was sound.
Answer FromCode(int32_t code, std::string text, bool variants = false) {
  switch (code) {
    case ZARVO_OK:
      if (variants) return {200, Json{{"result", Variants(text)}}};
      return {200, Json{{"result", std::move(text)}}};
    case ZARVO_NOT_CYRILLIC: {
      // The rest of the name is declined: the caller may still take it.
      Answer answer = ErrorAnswer(422, "not_cyrillic", zarvo_result_message(code));
      // This answer has both "error" and "result", so a client must look at the status or at
      // "error", not just at whether a result is there.
      answer.body["result"] = std::move(text);
      return answer;
    }
    case ZARVO_ECHO_SEX:
      // Has its own message because the client can cure this by sending a field, which the message
      // names.
      return ErrorAnswer(422, "sex_not_found",
                         "the sex cannot be found from the name; give \"sex\": \"m\" or \"f\"");
    case ZARVO_E_ENCODING:
      return ErrorAnswer(422, "encoding", zarvo_result_message(code));
    case ZARVO_E_TOO_LONG:
      return ErrorAnswer(422, "too_long", zarvo_result_message(code));
    case ZARVO_ECHO_CASE:
      return ErrorAnswer(400, "unknown_case", zarvo_result_message(code));
    case ZARVO_E_ARGUMENT:
      return ErrorAnswer(400, "bad_argument", zarvo_result_message(code));
    // Also takes ZARVO_AMBIGUOUS and ZARVO_NO_NOMINATIVE, which is why Nominative deals with both
    // before it calls here.
    default:
      return ErrorAnswer(500, "failed", zarvo_result_message(code));
  }
}

// The C functions need zero-terminated text, which a view does not promise, so the text is copied.
// An absent field becomes an empty string.
std::string Owned(std::optional<std::string_view> text) {
  return text ? std::string(*text) : std::string();
}

Answer Name(const zarvo_dictionary* dictionary, const Json& request, bool in_batch) {
  const RequestFields fields(request,
                             {"text", "surname", "first_name", "patronymic", "case", "sex", "rules",
                              "variants"},
                             in_batch);
  const std::optional<std::string_view> full = fields.Text("text");
  const std::optional<std::string_view> given[3] = {fields.Text("surname"), fields.Text("first_name"),
                                                    fields.Text("patronymic")};
  // Asks whether a field is present, not whether it has content: a part that is present but empty
  // still counts and conflicts with "text".
  const bool by_parts = given[0] || given[1] || given[2];
  const std::string parts[3] = {Owned(given[0]), Owned(given[1]), Owned(given[2])};
  if (full && by_parts) {
    throw Refusal{400, "conflicting_fields",
                  "give the name as \"text\" or as \"surname\", \"first_name\", \"patronymic\", not both"};
  }
  if (!full && !by_parts) throw Refusal{400, "missing_field", "\"text\" is required"};
  const int32_t case_number = fields.Case(true);
  const int32_t sex = fields.Sex();
  const int32_t rules = fields.Rules();
  // "variants": every accepted form, as a list; a name in one text only.
  const bool variants = fields.Flag("variants");
  if (variants && !full) {
    throw Refusal{400, "conflicting_fields", "\"variants\" takes the name as \"text\""};
  }
  const std::string text = Owned(full);
  std::string result;
  // The lambda holds references to the strings above; they outlive it, since CallIntoText makes
  // its calls before it returns.
  const int32_t code = CallIntoText(
      [&](char* out, int32_t* length) {
        if (variants) {
          return zarvo_name_ex(dictionary, text.c_str(), case_number, sex, rules,
                               ZARVO_FLAG_VARIANTS, out, length);
        }
        // By parts, a field that was not given goes to the library as an empty string.
        return full ? zarvo_name(dictionary, text.c_str(), case_number, sex, rules, out, length)
                    : zarvo_name_parts(dictionary, parts[0].c_str(), parts[1].c_str(),
                                       parts[2].c_str(), case_number, sex, rules, out, length);
      },
      &result);
  return FromCode(code, std::move(result), variants);
}

Answer Title(const zarvo_dictionary* dictionary, const Json& request, bool in_batch) {
  const RequestFields fields(request, {"text", "office", "case", "rules"}, in_batch);
  const std::string title(fields.RequiredText("text"));
  // The office is optional, unlike the title, and is passed as an empty string when absent.
  const std::string office = Owned(fields.Text("office"));
  const int32_t case_number = fields.Case(true);
  const int32_t rules = fields.Rules();
  std::string result;
  const int32_t code = CallIntoText(
      [&](char* out, int32_t* length) {
        return zarvo_title(dictionary, title.c_str(), office.c_str(), case_number, rules, out, length);
      },
      &result);
  return FromCode(code, std::move(result));
}

Answer Office(const zarvo_dictionary* dictionary, const Json& request, bool in_batch) {
  const RequestFields fields(request, {"text", "case", "rules"}, in_batch);
  const std::string office(fields.RequiredText("text"));
  const int32_t case_number = fields.Case(true);
  const int32_t rules = fields.Rules();
  std::string result;
  const int32_t code = CallIntoText(
      [&](char* out, int32_t* length) {
        return zarvo_office(dictionary, office.c_str(), case_number, rules, out, length);
      },
      &result);
  return FromCode(code, std::move(result));
}

// The parts in the order the rule set reads them ("order": S, F, P, and f,
// p for initials, in the caller's order).
Answer Split(const zarvo_dictionary* dictionary, const Json& request, bool in_batch) {
  const RequestFields fields(request, {"text", "rules"}, in_batch);
  const std::string text(fields.RequiredText("text"));
  const int32_t rules = fields.Rules();
  // No part is longer than the text, whose apostrophes come back as given.
  std::vector<char> parts[3];
  int32_t lengths[3];
  for (int i = 0; i < 3; ++i) {
    // Room for the whole text and a terminator in each part: a text of 20 bytes gets three buffers
    // of 21. That makes a second call for size needless, and CallIntoText could not serve three
    // buffers anyway.
    parts[i].resize(text.size() + 1);
    lengths[i] = static_cast<int32_t>(parts[i].size());
  }
  char order[ZARVO_ORDER_SIZE] = {};
  const int32_t code = zarvo_split_order(dictionary, text.c_str(), rules, parts[0].data(), &lengths[0],
                                         parts[1].data(), &lengths[1], parts[2].data(), &lengths[2],
                                         order);
  // The buffers are read only after ZARVO_OK; for other codes their lengths are not relied on.
  if (code != ZARVO_OK) return FromCode(code, {});
  return {200, Json{{"result",
                     {{"surname", std::string(parts[0].data(), lengths[0])},
                      {"first_name", std::string(parts[1].data(), lengths[1])},
                      {"patronymic", std::string(parts[2].data(), lengths[2])},
                      {"order", std::string(order)}}}}};
}

// The dictionary is unnamed because zarvo_sex takes none; the parameter stays so that the function
// fits the operation table.
Answer SexOf(const zarvo_dictionary*, const Json& request, bool in_batch) {
  const RequestFields fields(request, {"text", "rules"}, in_batch);
  const std::string text(fields.RequiredText("text"));
  // One number carries either the sex or an error, so the sexes are sorted out first and the rest
  // goes to FromCode.
  const int32_t code = zarvo_sex(text.c_str(), fields.Rules());
  switch (code) {
    case ZARVO_SEX_MALE: return {200, Json{{"result", "m"}}};
    case ZARVO_SEX_FEMALE: return {200, Json{{"result", "f"}}};
    // Finding no sex is a valid answer here, 200 with null, whereas Name answers 422 when it needs
    // the sex and cannot find it.
    case ZARVO_SEX_AUTO: return {200, Json{{"result", nullptr}}};
    default: return FromCode(code, {});
  }
}

// "kind": what the text is, as zarvo_nominative's flags; absent: a name.
int32_t NominativeKind(const RequestFields& fields) {
  const std::optional<std::string_view> kind = fields.Text("kind");
  if (!kind || *kind == "name") return 0;
  if (*kind == "title") return ZARVO_NOMINATIVE_TITLE;
  if (*kind == "office") return ZARVO_NOMINATIVE_OFFICE;
  throw Refusal{400, "unknown_kind", "\"kind\" must be \"name\", \"title\" or \"office\""};
}

// "likeliest|other" of ZARVO_NOMINATIVE_ALTERNATIVE. Both are made of the
// same words, so each holds half of the bars that are not the separator.
Json BothNominatives(std::string_view text) {
  // The text must contain the separator, so this is called only for ZARVO_AMBIGUOUS with
  // alternatives asked for. In "a|b|c|d" there are 3 bars, 3 / 2 + 1 = 2, so the second bar
  // separates "a|b" from "c|d"; a lone bar is itself the separator.
  const auto bars = static_cast<std::size_t>(std::count(text.begin(), text.end(), '|'));
  std::size_t at = 0;
  for (std::size_t seen = 0; (at = text.find('|', at)) != std::string_view::npos; ++at) {
    // Leaving here skips the ++at, so at stays on the separator for the two cuts below.
    if (++seen == bars / 2 + 1) break;
  }
  return Json::array({std::string(text.substr(0, at)), std::string(text.substr(at + 1))});
}

// "case": the case the text is in; absent, it is found. "alternatives":
// true gives the result as a list, the other nominative as likely after
// the likeliest. "ambiguous" tells whether there is such another.
Answer Nominative(const zarvo_dictionary* dictionary, const Json& request, bool in_batch) {
  const RequestFields fields(request, {"text", "case", "sex", "rules", "kind", "alternatives"},
                             in_batch);
  const std::string text(fields.RequiredText("text"));
  // The false makes the case optional, where the declining operations pass true.
  const int32_t from_case = fields.Case(false);
  const int32_t sex = fields.Sex();
  const int32_t rules = fields.Rules();
  const bool alternatives = fields.Flag("alternatives");
  const int32_t flags = NominativeKind(fields) | (alternatives ? ZARVO_NOMINATIVE_ALTERNATIVE : 0);
  std::string result;
  const int32_t code = CallIntoText(
      [&](char* out, int32_t* length) {
        return zarvo_nominative(dictionary, text.c_str(), from_case, sex, rules, flags, out, length);
      },
      &result);
  // Answered here because FromCode would report it as a 500, though the request was sound.
  if (code == ZARVO_NO_NOMINATIVE) {
    return ErrorAnswer(422, "no_nominative", zarvo_result_message(code));
  }
  if (code != ZARVO_OK && code != ZARVO_AMBIGUOUS) return FromCode(code, std::move(result));
  const bool ambiguous = code == ZARVO_AMBIGUOUS;
  // With "alternatives" the result is a list even when there is one nominative, so its type
  // depends on the request and not on the text. Without it the result is a plain string, and
  // "ambiguous" alone hints at another form.
  Json found = alternatives ? (ambiguous ? BothNominatives(result) : Json::array({result}))
                            : Json(std::move(result));
  return {200, Json{{"result", std::move(found)}, {"ambiguous", ambiguous}}};
}

// An operation can be found only through this table; its functions share one signature so that
// they can be called alike.
constexpr Operation kOperations[] = {
    {"name", &Name},   {"title", &Title}, {"office", &Office},
    {"split", &Split}, {"sex", &SexOf},   {"nominative", &Nominative},
};

}  // namespace

// Compares names exactly, case included, and returns null for an unknown one. The pointer refers
// to the constant table, so it stays valid and must not be freed.
const Operation* FindOperation(std::string_view name) {
  for (const Operation& operation : kOperations) {
    if (operation.name == name) return &operation;
  }
  return nullptr;
}

}  // namespace zarvo::http
