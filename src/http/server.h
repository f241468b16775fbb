// zarvo-ua serve: the HTTP service on cpp-httplib, with its limits, and the
// command line of the serve command.
#ifndef ZARVO_HTTP_SERVER_H_
#define ZARVO_HTTP_SERVER_H_

#include <cstddef>
#include <optional>
#include <string>

namespace zarvo::http {

struct ServeOptions {
  std::string host = "127.0.0.1";  // loopback unless another address is asked for
  int port = 8080;                 // 0: any free port (printed when listening)
  std::size_t threads = 0;         // 0: DefaultThreads()
  std::optional<std::string> dictionary_file;
  std::size_t max_body_bytes = 1 << 20;
  std::size_t max_header_bytes = 16 << 10;  // all header lines together
  std::size_t max_batch_items = 1000;
  int read_timeout_seconds = 5;   // longest wait for the client's next bytes
  int write_timeout_seconds = 5;  // longest wait for the client to take the answer
  int keep_alive_timeout_seconds = 5;
  std::size_t keep_alive_requests = 100;  // requests on one connection before it closes
};

// Twice the hardware threads, at least 16: each open connection holds one.
std::size_t DefaultThreads();

// Serves until SIGTERM or SIGINT, then finishes the requests in flight.
// Returns the exit status: 0 after a stop by signal, 3 when the address
// cannot be bound or the dictionary cannot be read.
int Serve(const ServeOptions& options);

// zarvo-ua serve [OPTIONS]: argv[0] is "serve". Returns the exit status
// (2 for a usage error).
int ServeMain(int argc, char** argv);

}  // namespace zarvo::http

#endif  // ZARVO_HTTP_SERVER_H_
