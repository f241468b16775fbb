// The command line of zarvo-ua serve.
#include <cstdio>
#include <string>
#include <string_view>

#include "http/server.h"

namespace zarvo::http {

namespace {

constexpr char kServeHelp[] = R"(Usage: zarvo-ua serve [OPTIONS]

Serves the declension as JSON over HTTP until SIGTERM or SIGINT; then it
finishes the requests in flight and exits 0.

  POST /v1/name        {"text": "Шевченко Тарас Григорович", "case": 2}
                       (or "surname", "first_name", "patronymic"; "sex", "rules")
  POST /v1/title       {"text": "головний бухгалтер", "case": 3, "office": "відділ кадрів"}
  POST /v1/office      {"text": "відділ кадрів", "case": 6}
  POST /v1/split       {"text": "Шевченко Тарас Григорович"}
  POST /v1/sex         {"text": "Петрівна"}
  POST /v1/nominative  {"text": "Шевченка Тараса Григоровича"}
  POST /v1/batch       {"items": [{"op": "name", "text": "...", "case": 2}, ...]}
  GET  /health

  case: 1..7 or a name (genitive, gen, родовий, ...); sex: m, f, auto (also
  м, ж, чоловіча, жіноча) or 1, 2, 0; rules: norm (the default) or legacy.
  Answers {"result": ...}, or {"error": {"code": ..., "message": ...}} with
  400 (bad request), 404, 405, 411, 413 (body or batch too large), 422 (the
  text cannot be declined), 431 (headers too large).

Options:
  --listen HOST:PORT        the address (default 127.0.0.1:8080; port 0: any
                            free port; [::1]:PORT for IPv6); anything but a
                            loopback address serves other machines
  --threads N               connections served at once (default: twice the
                            hardware threads, at least 16)
  -d, --dictionary FILE     read this exception dictionary (never written)
  --max-body-bytes N        largest request body (default 1048576)
  --max-header-bytes N      largest header lines together (default 16384)
  --max-batch-items N       most items in one batch (default 1000)
  --read-timeout SECONDS    longest wait for the client's next bytes (default 5)
  --write-timeout SECONDS   longest wait for the client to take an answer (default 5)
  --keep-alive-timeout SECONDS   an idle connection closes after it (default 5)
  --keep-alive-requests N   requests on one connection before it closes (default 100)
  -h, --help                show this help
)";

int UsageError(const std::string& message) {
  std::fprintf(stderr, "zarvo-ua serve: %s\nTry 'zarvo-ua serve --help'.\n", message.c_str());
  return 2;
}

// A decimal number in [low, high].
bool ParseNumber(std::string_view text, unsigned long long low, unsigned long long high,
                 unsigned long long* value) {
  if (text.empty() || text.size() > 18 || text.find_first_not_of("0123456789") != text.npos) return false;
  *value = std::stoull(std::string(text));
  return *value >= low && *value <= high;
}

// HOST:PORT, [IPv6]:PORT.
bool ParseListen(std::string_view text, std::string* host, int* port) {
  const std::size_t colon = text.rfind(':');
  if (colon == std::string_view::npos || colon == 0) return false;
  std::string_view name = text.substr(0, colon);
  if (name.front() == '[') {
    if (name.size() < 3 || name.back() != ']') return false;
    name = name.substr(1, name.size() - 2);
  } else if (name.find(':') != std::string_view::npos) {
    return false;  // an IPv6 address needs its brackets
  }
  unsigned long long number = 0;
  if (!ParseNumber(text.substr(colon + 1), 0, 65535, &number)) return false;
  *host = std::string(name);
  *port = static_cast<int>(number);
  return true;
}

}  // namespace

int ServeMain(int argc, char** argv) {
  ServeOptions options;
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    if (arg == "-h" || arg == "--help") {
      std::fputs(kServeHelp, stdout);
      return std::fflush(stdout) == 0 ? 0 : 3;
    }
    std::string_view name = arg;
    std::string value;
    bool has_value = false;
    if (const std::size_t equals = arg.find('='); arg.rfind("--", 0) == 0 && equals != arg.npos) {
      name = arg.substr(0, equals);
      value = std::string(arg.substr(equals + 1));
      has_value = true;
    }
    if (name == "-d") name = "--dictionary";
    const auto next_value = [&]() {
      if (has_value) return true;
      if (i + 1 >= argc) return false;
      value = argv[++i];
      return true;
    };
    struct Numeric {
      std::string_view name;
      unsigned long long low, high;
      void (*store)(ServeOptions&, unsigned long long);
    };
    static constexpr unsigned long long kMaxBytes = 1ull << 30;
    static const Numeric kNumerics[] = {
        {"--threads", 1, 4096, [](ServeOptions& o, unsigned long long v) { o.threads = v; }},
        {"--max-body-bytes", 1, kMaxBytes, [](ServeOptions& o, unsigned long long v) { o.max_body_bytes = v; }},
        {"--max-header-bytes", 256, kMaxBytes, [](ServeOptions& o, unsigned long long v) { o.max_header_bytes = v; }},
        {"--max-batch-items", 1, 10000000, [](ServeOptions& o, unsigned long long v) { o.max_batch_items = v; }},
        {"--read-timeout", 1, 3600, [](ServeOptions& o, unsigned long long v) { o.read_timeout_seconds = static_cast<int>(v); }},
        {"--write-timeout", 1, 3600, [](ServeOptions& o, unsigned long long v) { o.write_timeout_seconds = static_cast<int>(v); }},
        {"--keep-alive-timeout", 1, 3600, [](ServeOptions& o, unsigned long long v) { o.keep_alive_timeout_seconds = static_cast<int>(v); }},
        {"--keep-alive-requests", 1, 1000000, [](ServeOptions& o, unsigned long long v) { o.keep_alive_requests = v; }},
    };
    bool known = false;
    if (name == "--listen" || name == "--dictionary") {
      known = true;
      if (!next_value()) return UsageError(std::string(name) + " needs a value");
      if (name == "--dictionary") {
        options.dictionary_file = value;
      } else if (!ParseListen(value, &options.host, &options.port)) {
        return UsageError("--listen takes HOST:PORT (port 0..65535, IPv6 as [::1]:PORT), not '" + value + "'");
      }
    }
    for (const Numeric& numeric : kNumerics) {
      if (name != numeric.name) continue;
      known = true;
      if (!next_value()) return UsageError(std::string(name) + " needs a value");
      unsigned long long number = 0;
      if (!ParseNumber(value, numeric.low, numeric.high, &number)) {
        return UsageError(std::string(name) + " takes a number " + std::to_string(numeric.low) + ".." +
                          std::to_string(numeric.high) + ", not '" + value + "'");
      }
      numeric.store(options, number);
    }
    if (!known) return UsageError("unknown option or argument '" + std::string(arg) + "'");
  }
  return Serve(options);
}

}  // namespace zarvo::http
