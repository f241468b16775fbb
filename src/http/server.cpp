#include "http/server.h"

#include <pthread.h>
#include <signal.h>
#include <sys/socket.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <thread>

#include <httplib.h>

#include "http/request_handler.h"
#include "zarvo_ua.h"

namespace zarvo::http {

namespace {

constexpr char kJson[] = "application/json; charset=utf-8";
constexpr std::string_view kApiPrefix = "/v1/";
// The library listens with a backlog of 5, too few for a burst of clients
// connecting at once; listen() again raises it.
constexpr int kListenBacklog = 1024;

// Headers that the library adds to a request itself.
bool AddedByServer(const std::string& name) {
  return name == "REMOTE_ADDR" || name == "REMOTE_PORT" || name == "LOCAL_ADDR" ||
         name == "LOCAL_PORT";
}

std::size_t HeaderBytes(const httplib::Request& request) {
  std::size_t bytes = 0;
  for (const auto& [name, value] : request.headers) {
    if (!AddedByServer(name)) bytes += name.size() + value.size() + 4;  // ": " and CR LF
  }
  return bytes;
}

void WriteReply(httplib::Response& response, const Reply& reply) {
  response.status = reply.status;
  response.set_content(reply.body, kJson);
}

void Refuse(httplib::Response& response, int status, std::string_view code, std::string_view message) {
  WriteReply(response, ErrorReply(status, code, message));
}

// What the library answers on its own (a request that is not HTTP, a body
// over the limit, a path too long), as JSON like every other error.
void DescribeLibraryError(const ServeOptions& options, httplib::Response& response) {
  switch (response.status) {
    case 400:
      return Refuse(response, 400, "bad_request",
                    "the request is not valid HTTP/1.1, has a header line over 8 KiB, or was not "
                    "read within the read timeout");
    case 404: return Refuse(response, 404, "not_found", "no such endpoint");
    case 413:
      return Refuse(response, 413, "body_too_large",
                    "the body is over " + std::to_string(options.max_body_bytes) + " bytes");
    case 414: return Refuse(response, 414, "uri_too_long", "the request target is over 8 KiB");
    default: return Refuse(response, response.status, "failed", "the request could not be served");
  }
}

// Path, method, header size and body framing, before the body is read.
httplib::Server::HandlerResponse CheckRequest(const ServeOptions& options,
                                              const httplib::Request& request,
                                              httplib::Response& response) {
  using Result = httplib::Server::HandlerResponse;
  if (HeaderBytes(request) > options.max_header_bytes) {
    response.set_header("Connection", "close");
    Refuse(response, 431, "headers_too_large",
           "the header lines are over " + std::to_string(options.max_header_bytes) + " bytes together");
    return Result::Handled;
  }
  const std::string& path = request.path;
  if (path == "/health") {
    if (request.method == "GET" || request.method == "HEAD") return Result::Unhandled;
    response.set_header("Allow", "GET, HEAD");
    Refuse(response, 405, "method_not_allowed", "/health takes GET");
    return Result::Handled;
  }
  const bool api = path.compare(0, kApiPrefix.size(), kApiPrefix) == 0 &&
                   RequestHandler::Knows(std::string_view(path).substr(kApiPrefix.size()));
  if (!api) {
    Refuse(response, 404, "not_found", "no endpoint " + path);
    return Result::Handled;
  }
  if (request.method != "POST") {
    response.set_header("Allow", "POST");
    Refuse(response, 405, "method_not_allowed", path + " takes POST");
    return Result::Handled;
  }
  // Without a length the library would read until the client closes, with
  // no limit; the body is left unread, so the connection ends.
  if (request.has_header("Transfer-Encoding") || !request.has_header("Content-Length")) {
    response.set_header("Connection", "close");
    Refuse(response, 411, "length_required", "the body needs a Content-Length (no chunked encoding)");
    return Result::Handled;
  }
  return Result::Unhandled;  // a body over the limit: the library skips it and answers 413
}

std::string Address(const std::string& host, int port) {
  const bool ipv6 = host.find(':') != std::string::npos;
  return (ipv6 ? "[" + host + "]" : host) + ":" + std::to_string(port);
}

bool IsLoopback(const std::string& host) {
  return host == "localhost" || host == "::1" || host.rfind("127.", 0) == 0;
}

}  // namespace

std::size_t DefaultThreads() {
  return std::max<std::size_t>(16, 2 * std::thread::hardware_concurrency());
}

int Serve(const ServeOptions& options) {
  std::unique_ptr<zarvo_dictionary, void (*)(zarvo_dictionary*)> dictionary(nullptr,
                                                                            zarvo_dictionary_close);
  if (options.dictionary_file) {
    dictionary.reset(zarvo_dictionary_open(options.dictionary_file->c_str()));
    if (!dictionary) {
      std::fprintf(stderr, "zarvo-ua serve: cannot read the dictionary %s\n",
                   options.dictionary_file->c_str());
      return 3;
    }
  }
  const RequestHandler handler(dictionary.get(), options.max_batch_items);

  // SIGTERM and SIGINT are taken by one thread with sigwait, never by a
  // handler; every thread started from here inherits the blocked mask.
  sigset_t stop_signals;
  sigemptyset(&stop_signals);
  sigaddset(&stop_signals, SIGTERM);
  sigaddset(&stop_signals, SIGINT);
  pthread_sigmask(SIG_BLOCK, &stop_signals, nullptr);
  // A client that leaves before its answer is written must not end the process.
  signal(SIGPIPE, SIG_IGN);

  httplib::Server server;
  const std::size_t threads = options.threads != 0 ? options.threads : DefaultThreads();
  server.new_task_queue = [threads] { return new httplib::ThreadPool(threads); };
  int listening_socket = -1;
  // Only SO_REUSEADDR: the library's default adds SO_REUSEPORT, which would
  // let another process bind the same port beside this one.
  server.set_socket_options([&listening_socket](socket_t sock) {
    int yes = 1;
    setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    listening_socket = sock;
  });
  // The library writes the status line and headers apart from the body;
  // without TCP_NODELAY each answer waits for the client's delayed ACK.
  server.set_tcp_nodelay(true);
  server.set_payload_max_length(options.max_body_bytes);
  server.set_read_timeout(options.read_timeout_seconds, 0);
  server.set_write_timeout(options.write_timeout_seconds, 0);
  server.set_keep_alive_timeout(options.keep_alive_timeout_seconds);
  server.set_keep_alive_max_count(options.keep_alive_requests);
  server.set_pre_routing_handler([&options](const httplib::Request& request, httplib::Response& response) {
    return CheckRequest(options, request, response);
  });
  // A client that waits for "100 Continue" hears at once that its body is too large.
  server.set_expect_100_continue_handler([&options](const httplib::Request& request,
                                                    httplib::Response& response) {
    if (request.get_header_value<uint64_t>("Content-Length") <= options.max_body_bytes) return 100;
    response.status = 413;  // the error handler writes the body
    response.set_header("Connection", "close");
    return 413;
  });
  server.set_error_handler(httplib::Server::HandlerWithResponse(
      [&options](const httplib::Request&, httplib::Response& response) {
        if (!response.body.empty()) return httplib::Server::HandlerResponse::Unhandled;
        DescribeLibraryError(options, response);
        return httplib::Server::HandlerResponse::Handled;
      }));
  server.set_exception_handler([](const httplib::Request&, httplib::Response& response, std::exception_ptr) {
    Refuse(response, 500, "failed", "the request could not be served");
  });
  server.Get("/health", [](const httplib::Request&, httplib::Response& response) {
    response.set_content(std::string(R"({"status":"ok","version":")") + zarvo_version() + "\"}", kJson);
  });
  server.Post(R"(/v1/([a-z]+))", [&handler](const httplib::Request& request, httplib::Response& response) {
    WriteReply(response, handler.Handle(request.matches[1].str(), request.body));
  });

  int port = options.port;
  errno = 0;
  const bool bound = port == 0 ? (port = server.bind_to_any_port(options.host)) > 0
                               : server.bind_to_port(options.host, port);
  if (!bound) {
    std::fprintf(stderr, "zarvo-ua serve: cannot listen on %s%s%s\n", Address(options.host, options.port).c_str(),
                 errno != 0 ? ": " : "", errno != 0 ? std::strerror(errno) : "");
    return 3;
  }
  if (listening_socket >= 0) listen(listening_socket, kListenBacklog);
  if (!IsLoopback(options.host)) {
    std::fprintf(stderr,
                 "zarvo-ua serve: listening beyond this machine, without TLS or authentication; "
                 "put a reverse proxy in front of it\n");
  }
  std::printf("listening on %s\n", Address(options.host, port).c_str());
  std::fflush(stdout);

  std::atomic<bool> finished{false};
  std::thread stopper([&] {
    int signal_number = 0;
    sigwait(&stop_signals, &signal_number);
    if (finished) return;
    std::fprintf(stderr, "zarvo-ua serve: %s, finishing the requests in flight\n",
                 signal_number == SIGINT ? "SIGINT" : "SIGTERM");
    // stop() acts only once the server runs; a signal may come just before.
    while (!finished) {
      if (server.is_running()) {
        server.stop();
        return;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  });
  server.listen_after_bind();  // returns once stopped and every connection is done
  finished = true;
  pthread_kill(stopper.native_handle(), SIGTERM);  // wakes sigwait when no signal came
  stopper.join();
  std::fprintf(stderr, "zarvo-ua serve: stopped\n");
  return 0;
}

}  // namespace zarvo::http
