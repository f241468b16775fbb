// The service's requests and answers as JSON texts, without the network:
// each endpoint reads a JSON object, calls the UTF-8 functions of
// zarvo_ua.h and answers with a status and a JSON body. The server
// (server.h) puts this behind HTTP.
#ifndef ZARVO_HTTP_REQUEST_HANDLER_H_
#define ZARVO_HTTP_REQUEST_HANDLER_H_

#include <cstddef>
#include <string>
#include <string_view>

#include "zarvo_ua.h"

namespace zarvo::http {

struct Reply {
  int status = 200;
  std::string body;  // JSON
};

// {"error": {"code": code, "message": message}} with its status.
Reply ErrorReply(int status, std::string_view code, std::string_view message);

class RequestHandler {
 public:
  // dictionary: NULL for the built-in one; it must outlive the handler.
  RequestHandler(const zarvo_dictionary* dictionary, std::size_t max_batch_items)
      : dictionary_(dictionary), max_batch_items_(max_batch_items) {}

  // Whether /v1/<endpoint> exists: name, title, office, split, sex,
  // nominative, batch.
  static bool Knows(std::string_view endpoint);

  // The answer to POST /v1/<endpoint> with this body. Never throws.
  Reply Handle(std::string_view endpoint, std::string_view body) const;

 private:
  const zarvo_dictionary* dictionary_;
  std::size_t max_batch_items_;
};

}  // namespace zarvo::http

#endif  // ZARVO_HTTP_REQUEST_HANDLER_H_
