// The service's request handling without the network: JSON in, status and
// JSON out, for every endpoint, the ways a request can be wrong, and batches.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "http/request_handler.h"

namespace zarvo::http {
namespace {

using nlohmann::json;

// Kept small so that a batch can reach and pass the limit with a handful of items.
// BatchAnswersEachItem sends exactly 5, so a lower value would turn its 200 into a 413.
// BatchShapeAndLimit builds its lists from this constant and follows a change by itself.
constexpr std::size_t kMaxItems = 5;

// One request and the answer it must get. The tables fill the fields by position, so their order
// here is the order in every row.
struct Case {
  const char* endpoint;
  const char* body;
  int status;
  const char* answer;  // the whole JSON answer; for errors only the code is compared
};

// Throws when the body is not JSON, so an answer that cannot be parsed fails the test at once.
json Parsed(const Reply& reply) { return json::parse(reply.body); }

// Runs one row against a handler of its own, so no row can depend on what an earlier one left
// behind. Its checks are non-fatal: a failed row is reported and the caller's loop goes on to the
// next.
void Check(const Case& c) {
  const RequestHandler handler(nullptr, kMaxItems);
  const Reply reply = handler.Handle(c.endpoint, c.body);
  // Set before the first check, since a trace is attached only to failures that happen after it in
  // the same scope. It carries the real body, which shows the message that the comparison of
  // errors leaves out.
  SCOPED_TRACE(std::string("/v1/") + c.endpoint + " " + c.body + " -> " + reply.body);
  EXPECT_EQ(reply.status, c.status);
  const json answer = Parsed(reply);
  const json expected = json::parse(c.answer);
  if (c.status == 200) {
    // A 200 is compared as a whole, so a surplus field fails as much as a wrong one. The order of
    // the keys does not matter: JSON objects are compared by key.
    EXPECT_EQ(answer, expected);
  } else {
    // The tables give errors without a message, so only the code must match here. The two lines
    // below ask that a message exists and is not empty, which leaves its wording free to change.
    EXPECT_EQ(answer["error"]["code"], expected["error"]["code"]);
    EXPECT_TRUE(answer["error"]["message"].is_string());
    EXPECT_FALSE(answer["error"]["message"].get<std::string>().empty());
  }
}

TEST(HttpHandler, Endpoints) {
  // Several rows repeat one text with a single setting changed, so that the setting alone explains
  // the difference. Case 7 of "Шевченко Тарас Григорович" ends in "Тарасе Григоровичу" by default
  // and in "Тарасу Григоровиче" with "legacy". Case 3 is asked for as 3, "3", "dat" and
  // "давальний", and sex "f" also as 2 and "жіноча".
  const Case cases[] = {
      {"name", R"({"text": "Шевченко Тарас Григорович", "case": 2})", 200,
       R"({"result": "Шевченка Тараса Григоровича"})"},
      // Norm is the default; legacy on request.
      {"name", R"({"text": "Шевченко Тарас Григорович", "case": 7})", 200,
       R"({"result": "Шевченку Тарасе Григоровичу"})"},
      {"name", R"({"text": "Шевченко Тарас Григорович", "case": 7, "rules": "legacy"})", 200,
       R"({"result": "Шевченку Тарасу Григоровиче"})"},
      // Case and sex by name, in English or Ukrainian.
      {"name", R"({"text": "Коваленко Ольга", "case": "давальний", "sex": "жіноча"})", 200,
       R"({"result": "Коваленко Ользі"})"},
      {"name", R"({"text": "Бабій Саша", "case": "dat", "sex": "f"})", 200, R"({"result": "Бабій Саші"})"},
      {"name", R"({"text": "Бабій Саша", "case": "3", "sex": 2})", 200, R"({"result": "Бабій Саші"})"},
      {"name", R"({"surname": "Коваленко", "first_name": "Петро", "patronymic": "Іванович", "case": 5})", 200,
       R"({"result": "Коваленком Петром Івановичем"})"},
      {"name", R"({"first_name": "Петро", "patronymic": "Іванович", "case": 2})", 200,
       R"({"result": "Петра Івановича"})"},
      // The caller's apostrophe comes back.
      {"name", R"({"text": "Коваленко Дарʼя", "case": 2, "sex": "f"})", 200, R"({"result": "Коваленко Дарʼї"})"},
      {"title", R"({"text": "начальник відділу кадрів", "case": 3, "office": "відділ кадрів"})", 200,
       R"({"result": "начальнику відділу кадрів"})"},
      {"title", R"({"text": "головний бухгалтер", "case": "instrumental"})", 200,
       R"({"result": "головним бухгалтером"})"},
      {"office", R"({"text": "відділ кадрів", "case": 6})", 200, R"({"result": "відділі кадрів"})"},
      {"office", R"({"text": "відділ кадрів", "case": 6, "rules": "legacy"})", 200,
       R"({"result": "відділові кадрів"})"},
      {"split", R"({"text": "Мамедов Гейдар Алі огли"})", 200,
       R"({"result": {"surname": "Мамедов", "first_name": "Гейдар", "patronymic": "Алі огли", "order": "SFP"}})"},
      {"split", R"({"text": "Коваленко Петро", "rules": "legacy"})", 200,
       R"({"result": {"surname": "Коваленко", "first_name": "Петро", "patronymic": "", "order": "SF"}})"},
      // Norm finds the parts in any order; legacy splits at the blanks.
      {"split", R"({"text": "Тарас Григорович Шевченко"})", 200,
       R"({"result": {"surname": "Шевченко", "first_name": "Тарас", "patronymic": "Григорович", "order": "FPS"}})"},
      {"split", R"({"text": "Тарас Григорович Шевченко", "rules": "legacy"})", 200,
       R"({"result": {"surname": "Тарас", "first_name": "Григорович", "patronymic": "Шевченко", "order": "SFP"}})"},
      {"name", R"({"text": "Тарас Григорович Шевченко", "case": 3})", 200,
       R"({"result": "Тарасу Григоровичу Шевченку"})"},
      {"name", R"({"text": "Павлова О. Є.", "case": 3})", 200, R"({"result": "Павловій О. Є."})"},
      // Every accepted form, the default first.
      {"name", R"({"text": "Коваленко Петро", "case": 3, "variants": true})", 200,
       R"({"result": ["Коваленку Петру", "Коваленкові Петрові"]})"},
      {"name", R"({"text": "Коваленко Ольга", "case": 3, "variants": true})", 200,
       R"({"result": ["Коваленко Ользі"]})"},
      {"name", R"({"text": "Коваленко Петро", "case": 3, "variants": false})", 200,
       R"({"result": "Коваленку Петру"})"},
      {"sex", R"({"text": "Петрівна"})", 200, R"({"result": "f"})"},
      {"sex", R"({"text": "Коваленко Петро Іванович"})", 200, R"({"result": "m"})"},
      {"sex", R"({"text": "Коваленко"})", 200, R"({"result": null})"},
      // null is an absent field.
      {"title", R"({"text": "інспектор", "case": 2, "office": null, "rules": null})", 200,
       R"({"result": "інспектора"})"},
  };
  for (const Case& c : cases) Check(c);
}

TEST(HttpHandler, BadRequests) {
  // The numbers 8, 0 and -2 lie on both sides of the accepted cases 1 to 7 and give unknown_case,
  // while 2.0 and true are not integers and give wrong_type. The fields differ in what they take:
  // 3 as a sex is unknown_sex, because numbers are allowed there, but 1 as rules is wrong_type,
  // because only text is.
  const Case cases[] = {
      {"name", R"({"text": "Коваленко Петро Іванович", "case": 2)", 400, R"({"error": {"code": "malformed_json"}})"},
      {"name", "", 400, R"({"error": {"code": "malformed_json"}})"},
      // A number beyond a double.
      {"name", R"({"text": "Коваленко Петро Іванович", "case": 1e999})", 400, R"({"error": {"code": "malformed_json"}})"},
      {"name", "\"Коваленко\"", 400, R"({"error": {"code": "not_an_object"}})"},
      {"name", "[1, 2]", 400, R"({"error": {"code": "not_an_object"}})"},
      // Not UTF-8 inside the JSON.
      {"name", "{\"text\": \"\xff\", \"case\": 2}", 400, R"({"error": {"code": "malformed_json"}})"},
      {"name", R"({"case": 2})", 400, R"({"error": {"code": "missing_field"}})"},
      {"name", R"({"text": "Коваленко Петро Іванович"})", 400, R"({"error": {"code": "missing_field"}})"},
      {"name", R"({"text": 5, "case": 2})", 400, R"({"error": {"code": "wrong_type"}})"},
      {"name", R"({"text": "Коваленко Петро Іванович", "case": 2.0})", 400, R"({"error": {"code": "wrong_type"}})"},
      {"name", R"({"text": "Коваленко Петро Іванович", "case": true})", 400, R"({"error": {"code": "wrong_type"}})"},
      {"name", R"({"text": "Коваленко Петро Іванович", "case": 8})", 400, R"({"error": {"code": "unknown_case"}})"},
      {"name", R"({"text": "Коваленко Петро Іванович", "case": 0})", 400, R"({"error": {"code": "unknown_case"}})"},
      {"name", R"({"text": "Коваленко Петро Іванович", "case": -2})", 400, R"({"error": {"code": "unknown_case"}})"},
      {"name", R"({"text": "Коваленко Петро Іванович", "case": "ablative"})", 400,
       R"({"error": {"code": "unknown_case"}})"},
      {"name", R"({"text": "Коваленко Петро Іванович", "case": 2, "sex": "x"})", 400,
       R"({"error": {"code": "unknown_sex"}})"},
      {"name", R"({"text": "Коваленко Петро Іванович", "case": 2, "sex": 3})", 400,
       R"({"error": {"code": "unknown_sex"}})"},
      {"name", R"({"text": "Коваленко Петро Іванович", "case": 2, "rules": "2019"})", 400,
       R"({"error": {"code": "unknown_rules"}})"},
      {"name", R"({"text": "Коваленко Петро Іванович", "case": 2, "rules": 1})", 400,
       R"({"error": {"code": "wrong_type"}})"},
      // A misspelt field is refused, not ignored.
      {"name", R"({"text": "Коваленко Петро Іванович", "case": 2, "gender": "m"})", 400,
       R"({"error": {"code": "unknown_field"}})"},
      {"title", R"({"text": "інспектор", "case": 2, "sex": "m"})", 400, R"({"error": {"code": "unknown_field"}})"},
      {"name", R"({"text": "Коваленко", "surname": "Коваленко", "case": 2})", 400,
       R"({"error": {"code": "conflicting_fields"}})"},
      // The library reads texts up to a NUL: a text holding one is refused.
      {"name", R"({"text": "Коваленко\u0000Петро", "case": 2, "sex": "m"})", 400, R"({"error": {"code": "bad_text"}})"},
      {"split", R"({"text": "Коваленко", "case": 2})", 400, R"({"error": {"code": "unknown_field"}})"},
      {"name", R"({"text": "Коваленко Петро", "case": 3, "variants": 1})", 400, R"({"error": {"code": "wrong_type"}})"},
      {"name", R"({"surname": "Коваленко", "first_name": "Петро", "case": 3, "variants": true})", 400,
       R"({"error": {"code": "conflicting_fields"}})"},
      // '|' separates the forms, so a name holding it cannot ask for them.
      {"name", R"({"text": "Коваленко|Петро", "case": 3, "variants": true})", 400,
       R"({"error": {"code": "bad_argument"}})"},
      {"split", R"({"text": "Коваленко", "rules": "old"})", 400, R"({"error": {"code": "unknown_rules"}})"},
      {"nosuch", R"({})", 404, R"({"error": {"code": "not_found"}})"},
  };
  // An unknown endpoint is the one row with 404; the others are 400, the status for a request that
  // is wrong in itself whatever the grammar would make of its text.
  for (const Case& c : cases) Check(c);
}

TEST(HttpHandler, TextsThatCannotBeDeclined) {
  // Serves only the last request of this test. Check makes its own handler for the rows of the
  // table.
  const RequestHandler handler(nullptr, kMaxItems);
  // These requests are well formed, so the status is 422 and not 400. The character "中" is valid
  // UTF-8 and gets as far as "encoding", whereas the byte \xff in BadRequests already fails as
  // malformed_json.
  const Case cases[] = {
      {"name", R"({"text": "Коваленко", "case": 2})", 422, R"({"error": {"code": "sex_not_found"}})"},
      {"name", R"({"text": "Коваленко 中", "case": 2, "sex": "m"})", 422, R"({"error": {"code": "encoding"}})"},
      {"title", R"({"text": "інспектор 中", "case": 2})", 422, R"({"error": {"code": "encoding"}})"},
      {"sex", R"({"text": "中"})", 422, R"({"error": {"code": "encoding"}})"},
  };
  for (const Case& c : cases) Check(c);
  // A word without a Cyrillic letter: 422, with the rest declined for a
  // caller who takes it.
  const json answer = Parsed(handler.Handle("name", R"({"text": "Smith Іван Петрович", "case": 2})"));
  // Asserted by hand because Check compares nothing but the error of an answer that is not 200,
  // and here "result" stands beside "error". The foreign word stays as it was and the other two
  // are declined.
  EXPECT_EQ(answer["error"]["code"], "not_cyrillic");
  EXPECT_EQ(answer["result"], "Smith Івана Петровича");
}

TEST(HttpHandler, LongResultsGrowTheBuffer) {
  // Only the first word changes; the repeated "відділу" is already in the genitive and must come
  // back untouched. Each repeat is 15 bytes of UTF-8, so the 200 of them make a title of 3,018
  // bytes and a result of 3,020, longer than its input.
  const RequestHandler handler(nullptr, kMaxItems);
  std::string title = "начальник";
  std::string expected = "начальника";
  for (int i = 0; i < 200; ++i) {
    title += " відділу";
    expected += " відділу";
  }
  const Reply reply = handler.Handle("title", json{{"text", title}, {"case", 2}}.dump());
  // Fatal, with the body printed: after an error there would be no result to compare, and the body
  // says why.
  ASSERT_EQ(reply.status, 200) << reply.body;
  EXPECT_EQ(Parsed(reply)["result"], expected);
}

// The case and the sex found or given; a job title by "kind"; an ambiguous
// text gives the likeliest and says so, and both with "alternatives".
TEST(HttpHandler, Nominative) {
  // "Павлову" has two nominatives, "Павлов" and "Павлова". Without "alternatives" the result is
  // one string and "ambiguous" is true; with it the result is an array, even when it holds a
  // single form as for "Шевченка Тараса". A case that is given is binding: "Шевченка" with case 3
  // is refused with no_nominative, although the same form is read without trouble as case 2 in the
  // first row.
  const Case cases[] = {
      {"nominative", R"({"text": "Шевченка Тараса Григоровича", "case": 2})", 200,
       R"({"result": "Шевченко Тарас Григорович", "ambiguous": false})"},
      {"nominative", R"({"text": "Шевченка Тараса Григоровича"})", 200,
       R"({"result": "Шевченко Тарас Григорович", "ambiguous": false})"},
      {"nominative", R"({"text": "Павловій Ользі", "case": "давальний", "sex": "f"})", 200,
       R"({"result": "Павлова Ольга", "ambiguous": false})"},
      {"nominative", R"({"text": "директорові департаменту", "kind": "title"})", 200,
       R"({"result": "директор департаменту", "ambiguous": false})"},
      {"nominative", R"({"text": "відділі кадрів", "kind": "office"})", 200,
       R"({"result": "відділ кадрів", "ambiguous": false})"},
      {"nominative", R"({"text": "Павлову"})", 200, R"({"result": "Павлов", "ambiguous": true})"},
      {"nominative", R"({"text": "Павлову", "alternatives": true})", 200,
       R"({"result": ["Павлов", "Павлова"], "ambiguous": true})"},
      {"nominative", R"({"text": "Шевченка Тараса", "alternatives": true})", 200,
       R"({"result": ["Шевченко Тарас"], "ambiguous": false})"},
      {"nominative", R"({"text": "Шевченка", "case": 3})", 422, R"({"error": {"code": "no_nominative"}})"},
      {"nominative", R"({"text": "Шевченка Тараса Григоровича", "case": 9})", 400,
       R"({"error": {"code": "unknown_case"}})"},
      {"nominative", R"({"text": "Павлову", "kind": "department"})", 400,
       R"({"error": {"code": "unknown_kind"}})"},
      {"nominative", R"({"text": "Павлову", "alternatives": "yes"})", 400,
       R"({"error": {"code": "wrong_type"}})"},
      {"nominative", R"({"text": "Павлову", "office": "відділ"})", 400,
       R"({"error": {"code": "unknown_field"}})"},
  };
  for (const Case& c : cases) Check(c);
}

// The nominative's own limit on the text: 4096 bytes.
TEST(HttpHandler, NominativeOfAnOverlongText) {
  const RequestHandler handler(nullptr, kMaxItems);
  // Each "Павлову " adds 15 bytes, 7 letters of two bytes and a blank, so the loop ends after 274
  // of them at 4,110 bytes, the first length above the limit. The limit counts bytes, not letters:
  // this is about 2,200 characters.
  std::string text;
  while (text.size() <= 4096) text += "Павлову ";
  const Reply reply = handler.Handle("nominative", json{{"text", text}}.dump());
  EXPECT_EQ(reply.status, 422) << reply.body;
  EXPECT_EQ(Parsed(reply)["error"]["code"], "too_long");
}

TEST(HttpHandler, BatchAnswersEachItem) {
  const RequestHandler handler(nullptr, kMaxItems);
  // Good and bad items are mixed on purpose. A failing item does not fail the batch: the status
  // stays 200 and its error takes the place of its result, at the same index as the item.
  const Reply reply = handler.Handle("batch", R"({"items": [
      {"op": "name", "text": "Шевченко Тарас Григорович", "case": "родовий"},
      {"op": "title", "text": "інспектор", "case": 7},
      {"op": "name", "text": "Коваленко", "case": 2},
      {"op": "batch", "items": []},
      {"op": "sex", "text": "Петрівна", "case": 2}
  ]})");
  ASSERT_EQ(reply.status, 200) << reply.body;
  // If "results" were absent this would be null, whose size is 0, and the fatal check of the size
  // would stop the test before anything is indexed.
  const json results = Parsed(reply)["results"];
  ASSERT_EQ(results.size(), 5u);
  // The whole object is compared, so a successful item carries its result and nothing else, not
  // even the "op" it was asked with.
  EXPECT_EQ(results[0], json({{"result", "Шевченка Тараса Григоровича"}}));
  EXPECT_EQ(results[1], json({{"result", "інспекторе"}}));
  EXPECT_EQ(results[2]["error"]["code"], "sex_not_found");
  EXPECT_EQ(results[3]["error"]["code"], "unknown_op");  // batches do not nest
  // An item is held to the fields of its own operation: "case" is accepted for "name" and "title"
  // above but not for "sex".
  EXPECT_EQ(results[4]["error"]["code"], "unknown_field");
}

TEST(HttpHandler, BatchShapeAndLimit) {
  // Rows with status 200 are compared whole by Check, so the second one also fixes the wording of
  // both messages. A change of either text in the handler has to be made here too. An empty list
  // is a valid batch with an empty answer.
  const Case cases[] = {
      {"batch", R"({"items": []})", 200, R"({"results": []})"},
      {"batch", R"({"items": [1, {"text": "Петрівна"}]})", 200,
       R"({"results": [{"error": {"code": "not_an_object", "message": "an item must be a JSON object"}},
                       {"error": {"code": "missing_field", "message": "\"op\" is required: the endpoint's name, such as \"name\""}}]})"},
      {"batch", R"({"items": {}})", 400, R"({"error": {"code": "wrong_type"}})"},
      {"batch", R"({})", 400, R"({"error": {"code": "missing_field"}})"},
      {"batch", R"({"items": [], "rules": "norm"})", 400, R"({"error": {"code": "unknown_field"}})"},
      {"batch", R"([])", 400, R"({"error": {"code": "not_an_object"}})"},
  };
  for (const Case& c : cases) Check(c);
  json items = json::array();
  // The <= makes one item more than the limit: 6 for a limit of 5.
  for (std::size_t i = 0; i <= kMaxItems; ++i) items.push_back({{"op", "sex"}, {"text", "Петрівна"}});
  const RequestHandler handler(nullptr, kMaxItems);
  const Reply over = handler.Handle("batch", json{{"items", items}}.dump());
  // Too many items refuse the request as a whole with 413, unlike a bad item, which is answered in
  // its place within a 200.
  EXPECT_EQ(over.status, 413);
  EXPECT_EQ(Parsed(over)["error"]["code"], "too_many_items");
  // One item less brings the same list to exactly the limit, which is still accepted.
  items.erase(items.begin());
  EXPECT_EQ(handler.Handle("batch", json{{"items", items}}.dump()).status, 200);
}

}  // namespace
}  // namespace zarvo::http
