// The operations of the service, one entry each: the endpoint's name and the
// function that answers a request to it through the UTF-8 functions.
#ifndef ZARVO_HTTP_OPERATIONS_H_
#define ZARVO_HTTP_OPERATIONS_H_

#include <string_view>

#include "http/request_fields.h"
#include "zarvo_ua.h"

namespace zarvo::http {

// An answer before it is written out: the status and the JSON body.
struct Answer {
  int status = 200;
  Json body;
};

Answer ErrorAnswer(int status, std::string_view code, std::string_view message);

struct Operation {
  std::string_view name;
  // Throws Refusal for a request whose fields are wrong.
  Answer (*answer)(const zarvo_dictionary* dictionary, const Json& request, bool in_batch);
};

// The operation of /v1/<name> (not batch); NULL when there is none.
const Operation* FindOperation(std::string_view name);

}  // namespace zarvo::http

#endif  // ZARVO_HTTP_OPERATIONS_H_
