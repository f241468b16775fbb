// zarvo-ua serve over loopback HTTP: each test starts the built tool on a
// free port (it prints "listening on 127.0.0.1:PORT") and talks to it as
// clients do: every endpoint, bad requests, the limits, slow clients, a stop
// by SIGTERM with a request in flight, a bounded load test and the shared
// table of paradigms.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include "support/paradigm_table.h"

// POSIX leaves the declaration to the program. Spawn hands it to the child, which so inherits the
// environment of the test.
extern char** environ;

namespace {

using nlohmann::json;
using Clock = std::chrono::steady_clock;

// Starts a program with its standard output on a pipe; returns the pid.
pid_t Spawn(const std::vector<std::string>& args, int* stdout_fd) {
  int out[2];
  // When the pipe cannot be made, *stdout_fd is left as the caller set it.
  if (pipe(out) != 0) return -1;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The child carries these actions out in the order they are added. The write end has to be
  // copied to standard output first; closed before that, there would be nothing left to copy.
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  posix_spawn_file_actions_addclose(&actions, out[1]);
  std::vector<char*> argv;
  // The pointers borrow the strings of args, which outlive the call. The cast is needed only
  // because posix_spawn takes char* without const; it does not write to them.
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = -1;
  // args[0] must be a path, since posix_spawn does not search PATH. It returns an error number
  // instead of -1, and pid is then reset so that callers have one value to test.
  if (posix_spawn(&pid, args[0].c_str(), &actions, nullptr, argv.data(), environ) != 0) pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  // The parent must give up its copy of the write end. While it stayed open, the read end would
  // never report end of file, and ReadLine would sit out its timeout when the child exits without
  // printing.
  close(out[1]);
  *stdout_fd = out[0];
  // The read end in *stdout_fd now belongs to the caller, who closes it, also when pid is -1.
  return pid;
}

// The exit status of pid, waiting up to timeout; -1 when it is still running.
int WaitFor(pid_t pid, std::chrono::milliseconds timeout) {
  const auto end = Clock::now() + timeout;
  do {
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) == pid) {
      // Death by a signal becomes 128 plus its number, as in a shell: 139 for SIGSEGV, 137 for
      // SIGKILL. A crash can thus be confused neither with a clean 0 nor with the -1 of a timeout.
      return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  } while (Clock::now() < end);
  return -1;
}

// A line of fd, waiting up to 10 s for it.
std::string ReadLine(int fd) {
  std::string line;
  char c = 0;
  // Reading single bytes leaves whatever follows the newline in the pipe. The 10 s start anew with
  // each byte. End of file and a timeout both end the line, so the result may be cut short, or
  // empty when the program printed nothing.
  pollfd p{fd, POLLIN, 0};
  while (poll(&p, 1, 10000) == 1 && read(fd, &c, 1) == 1 && c != '\n') line += c;
  return line;
}

std::vector<std::string> ServeCommand(const std::vector<std::string>& options) {
  // Port 0 lets the system choose a free port, so services of several tests can run side by side.
  // The real number is known only from the line the tool prints.
  std::vector<std::string> args = {ZARVO_SERVE_COMMAND, "serve", "--listen", "127.0.0.1:0"};
  args.insert(args.end(), options.begin(), options.end());
  return args;
}

// zarvo-ua serve on a free loopback port, stopped when the test ends.
class Service {
 public:
  // Returns once the tool has announced its port, so a test can connect without sleeping first.
  // Failures are not reported from here: a failed start leaves pid_ at -1 or port_ at 0, and a
  // test must check started() before using the service.
  explicit Service(const std::vector<std::string>& options = {}) {
    int out = -1;
    pid_ = Spawn(ServeCommand(options), &out);
    const std::string line = ReadLine(out);
    close(out);
    const std::string prefix = "listening on 127.0.0.1:";
    if (line.rfind(prefix, 0) == 0) port_ = std::atoi(line.c_str() + prefix.size());
  }
  // Stops it as an operator would; under the sanitizers a fault or a leak
  // found at its end shows in its exit status.
  ~Service() {
    // Nothing was started, or Wait has already reaped the process. Its number may by now belong to
    // another one, so no signal is sent.
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    const int status = WaitFor(pid_, std::chrono::seconds(15));
    EXPECT_EQ(status, 0) << "zarvo-ua serve ends cleanly on SIGTERM";
    // Still running after 15 s: the check above has recorded the failure, and SIGKILL, which
    // cannot be handled, keeps the process from outliving the test. The second wait reaps it.
    if (status == -1) {
      kill(pid_, SIGKILL);
      WaitFor(pid_, std::chrono::seconds(10));
    }
  }
  // A copy would signal and wait for the same process a second time.
  Service(const Service&) = delete;
  Service& operator=(const Service&) = delete;

  int port() const { return port_; }
  bool started() const { return pid_ > 0 && port_ > 0; }
  // To be called only while the process is held, that is before Wait succeeds: afterwards pid_ is
  // -1, which kill takes as every process the caller may signal.
  void Signal(int signal_number) const { kill(pid_, signal_number); }
  // The exit status once it ends (up to 15 s); -1 if it does not.
  int Wait() {
    const int status = WaitFor(pid_, std::chrono::seconds(15));
    // Forgotten only when it has ended. After a timeout pid_ is kept, so the destructor still
    // stops the process.
    if (status != -1) pid_ = -1;
    return status;
  }

 private:
  pid_t pid_ = -1;
  int port_ = 0;
};

// The client takes only the port number, so it does not keep the service alive: the service has to
// be started before and outlive it. The 30 s turn a server that hangs into a failed request
// instead of a test that never ends.
httplib::Client ClientOf(const Service& service) {
  httplib::Client client("127.0.0.1", service.port());
  client.set_read_timeout(30, 0);
  client.set_write_timeout(30, 0);
  client.set_tcp_nodelay(true);
  return client;
}

// Besides real HTTP statuses two values mark a missing answer: -1 from Post when the request
// itself failed, and the default 0 from ParseRaw when the data does not begin with a status line.
struct Answer {
  int status = 0;
  json body;
};

Answer Post(httplib::Client& client, const std::string& path, const std::string& body) {
  const httplib::Result result = client.Post(path.c_str(), body, "application/json");
  if (!result) return {-1, json()};
  // With exceptions turned off, a body that is not JSON becomes a discarded value, and the status
  // is still returned for the caller to check.
  return {result->status, json::parse(result->body, nullptr, false)};
}

// --- Raw connections, for what a well-behaved client never sends -------------

int Connect(int port) {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // A loopback port without a listener refuses immediately, so -1 comes back without a wait.
  // SigtermFinishesTheRequestInFlight relies on this to see that the server has stopped listening.
  if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    close(fd);
    return -1;
  }
  return fd;
}

bool SendAll(int fd, std::string_view data) {
  while (!data.empty()) {
    // send may take only part of the data, hence the loop. MSG_NOSIGNAL matters because some tests
    // provoke the server into closing early: sending then fails with an error instead of killing
    // the test program with SIGPIPE.
    const ssize_t n = send(fd, data.data(), data.size(), MSG_NOSIGNAL);
    if (n <= 0) return false;
    data.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// Everything the server sends until it closes the connection, waiting up
// to timeout; *closed tells whether it did close.
std::string ReadUntilClosed(int fd, std::chrono::milliseconds timeout, bool* closed) {
  std::string data;
  *closed = false;
  const auto end = Clock::now() + timeout;
  char buffer[4096];
  while (Clock::now() < end) {
    pollfd p{fd, POLLIN, 0};
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now());
    // The remaining time is rounded down to milliseconds, so with 0.4 ms left poll would get 0 and
    // the loop would spin; the 1 added prevents that. When nothing arrived, the loop condition
    // decides whether the time is up.
    if (poll(&p, 1, static_cast<int>(left.count()) + 1) != 1) continue;
    const ssize_t n = recv(fd, buffer, sizeof buffer, 0);
    // Zero is an orderly close and a negative value an error such as a reset; both count as
    // closed, and what arrived before is kept.
    if (n <= 0) {
      *closed = true;
      break;
    }
    data.append(buffer, static_cast<std::size_t>(n));
  }
  return data;
}

// The status and body of the first answer of a raw exchange.
Answer ParseRaw(const std::string& data) {
  Answer answer;
  if (data.rfind("HTTP/1.1 ", 0) != 0) return answer;
  // The status follows the 9 characters of "HTTP/1.1 ", and atoi stops at the blank after it:
  // "HTTP/1.1 413 ..." gives 413. An interim "100 Continue" would be taken as the answer and give
  // 100.
  answer.status = std::atoi(data.c_str() + 9);
  const std::size_t body = data.find("\r\n\r\n");
  // Everything behind the first blank line counts as the body, so data must hold a single answer
  // that is not chunked.
  if (body != std::string::npos) answer.body = json::parse(data.substr(body + 4), nullptr, false);
  return answer;
}

// Each extra header must bring its own "\r\n", since the next header is joined directly to it.
// Content-Length counts bytes: {"text": "Петрівна"} is 20 characters but 28 bytes.
std::string Request(std::string_view path, std::string_view body, std::string_view extra_headers = "") {
  return std::string("POST ") + std::string(path) + " HTTP/1.1\r\nHost: 127.0.0.1\r\n" +
         std::string(extra_headers) + "Content-Type: application/json\r\nContent-Length: " +
         std::to_string(body.size()) + "\r\n\r\n" + std::string(body);
}

// --- Endpoints ----------------------------------------------------------------

// A service with the default limits and a client of it.
class HttpEndpoints : public ::testing::Test {
 protected:
  // A fatal failure in SetUp skips the body of the test, so no test of this fixture runs against a
  // service that did not start.
  void SetUp() override { ASSERT_TRUE(service_.started()); }

  // Must be declared before client_, which is built from its port. Members are destroyed in
  // reverse, so the client goes first and the service is stopped after it. Each TEST_F gets a new
  // fixture and with it a process of its own.
  Service service_;
  httplib::Client client_ = ClientOf(service_);
};

TEST_F(HttpEndpoints, EveryEndpoint) {
  httplib::Client& client = client_;
  struct Case {
    const char* path;
    const char* body;
    int status;
    const char* answer;
  };
  // The answers are compared whole, messages included, so rewording the sex_not_found or
  // no_nominative message means changing its row here.
  const Case cases[] = {
      {"/v1/name", R"({"text": "Шевченко Тарас Григорович", "case": 2})", 200,
       R"({"result": "Шевченка Тараса Григоровича"})"},
      {"/v1/name", R"({"text": "Шевченко Тарас Григорович", "case": "кличний", "rules": "legacy"})", 200,
       R"({"result": "Шевченку Тарасу Григоровиче"})"},
      {"/v1/name", R"({"surname": "Коваленко", "first_name": "Ольга", "patronymic": "Петрівна", "case": "dative"})",
       200, R"({"result": "Коваленко Ользі Петрівні"})"},
      {"/v1/title", R"({"text": "начальник відділу кадрів", "office": "відділ кадрів", "case": 3})", 200,
       R"({"result": "начальнику відділу кадрів"})"},
      {"/v1/office", R"({"text": "відділ кадрів", "case": "місцевий"})", 200, R"({"result": "відділі кадрів"})"},
      {"/v1/split", R"({"text": "Коваленко Петро Іванович"})", 200,
       R"({"result": {"surname": "Коваленко", "first_name": "Петро", "patronymic": "Іванович", "order": "SFP"}})"},
      {"/v1/sex", R"({"text": "Петрівна"})", 200, R"({"result": "f"})"},
      {"/v1/nominative", R"({"text": "Павлову", "alternatives": true})", 200,
       R"({"result": ["Павлов", "Павлова"], "ambiguous": true})"},
      {"/v1/nominative", R"({"text": "Шевченка", "case": 3})", 422,
       R"({"error": {"code": "no_nominative", "message": "no nominative declines into the text"}})"},
      {"/v1/batch", R"({"items": [{"op": "name", "text": "Коваленко Петро Іванович", "case": 3},
                                  {"op": "office", "text": "відділ кадрів", "case": 2}]})",
       200, R"({"results": [{"result": "Коваленку Петру Івановичу"}, {"result": "відділу кадрів"}]})"},
      {"/v1/name", R"({"text": "Коваленко", "case": 2})", 422,
       R"({"error": {"code": "sex_not_found", "message": "the sex cannot be found from the name; give \"sex\": \"m\" or \"f\""}})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.path) + " " + c.body);
    const httplib::Result result = client.Post(c.path, c.body, "application/json");
    // Fatal, because the lines below dereference the result, which is empty when no answer came.
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, c.status);
    EXPECT_EQ(result->get_header_value("Content-Type"), "application/json; charset=utf-8");
    EXPECT_EQ(json::parse(result->body, nullptr, false), json::parse(c.answer));
  }
  const httplib::Result health = client.Get("/health");
  ASSERT_TRUE(health);
  EXPECT_EQ(health->status, 200);
  // Only "status" is checked, so /health may report more without breaking the test.
  EXPECT_EQ(json::parse(health->body, nullptr, false)["status"], "ok");
}

TEST_F(HttpEndpoints, BadRequestsAnswerJsonErrors) {
  httplib::Client& client = client_;
  struct Case {
    const char* method;
    const char* path;
    const char* body;
    int status;
    const char* code;
    const char* allow;  // the Allow header of a 405
  };
  // The path is judged before the method: GET on "/" is an unknown path and gives 404, while GET
  // on "/v1/name" is a known path with the wrong method and gives 405 together with the methods
  // that would work.
  const Case cases[] = {
      {"POST", "/v1/name", R"({"text": "Коваленко", )", 400, "malformed_json", ""},
      {"POST", "/v1/name", R"({"text": ["Коваленко"], "case": 2})", 400, "wrong_type", ""},
      {"POST", "/v1/name", R"({"text": "Коваленко Петро Іванович", "case": "ablative"})", 400, "unknown_case", ""},
      {"POST", "/v1/nosuch", "{}", 404, "not_found", ""},
      {"POST", "/v2/name", "{}", 404, "not_found", ""},
      {"GET", "/", "", 404, "not_found", ""},
      {"GET", "/v1/name", "", 405, "method_not_allowed", "POST"},
      {"DELETE", "/v1/batch", "", 405, "method_not_allowed", "POST"},
      {"POST", "/health", "{}", 405, "method_not_allowed", "GET, HEAD"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.method) + " " + c.path + " " + c.body);
    httplib::Request request;
    request.method = c.method;
    request.path = c.path;
    request.body = c.body;
    request.set_header("Content-Type", "application/json");
    const httplib::Result result = client.send(request);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, c.status);
    // A header that is absent reads as an empty string, so the rows with "" also check that no
    // methods are listed outside a 405.
    EXPECT_EQ(result->get_header_value("Allow"), c.allow);
    EXPECT_EQ(json::parse(result->body, nullptr, false)["error"]["code"], c.code);
  }
}

// --- Limits -------------------------------------------------------------------

TEST(HttpService, BodiesOverTheLimit) {
  // The short keep-alive timeout bounds the raw exchanges below: a connection the server leaves
  // open after its answer ends after 1 s, within the 2 s that ReadUntilClosed waits.
  Service service({"--max-body-bytes", "4096", "--max-batch-items", "10", "--keep-alive-timeout", "1"});
  ASSERT_TRUE(service.started());
  httplib::Client client = ClientOf(service);
  std::string at_limit = R"({"text": "Петрівна")";
  // Blanks between the text and the closing brace are legal JSON, so the size can grow without
  // changing the meaning: 27 bytes, 4,068 blanks and the brace make exactly 4,096.
  at_limit += std::string(4096 - at_limit.size() - 1, ' ') + "}";
  ASSERT_EQ(at_limit.size(), 4096u);
  EXPECT_EQ(Post(client, "/v1/sex", at_limit).status, 200);
  // The extra blank after the brace is legal JSON as well, so size is the only ground for refusing
  // this body.
  const Answer over = Post(client, "/v1/sex", at_limit + " ");
  EXPECT_EQ(over.status, 413);
  EXPECT_EQ(over.body["error"]["code"], "body_too_large");
  // A client that waits for 100 Continue is refused before it sends the body.
  const int fd = Connect(service.port());
  ASSERT_GE(fd, 0);
  // Only the headers are sent. The length of 1,000,000,000 they announce has to be enough for the
  // refusal, and a 100 Continue sent first would show up as status 100.
  ASSERT_TRUE(SendAll(fd, "POST /v1/sex HTTP/1.1\r\nHost: x\r\nContent-Length: 1000000000\r\n"
                          "Expect: 100-continue\r\n\r\n"));
  bool closed = false;
  const Answer early = ParseRaw(ReadUntilClosed(fd, std::chrono::seconds(2), &closed));
  close(fd);
  EXPECT_EQ(early.status, 413);
  EXPECT_EQ(early.body["error"]["code"], "body_too_large");
  // Without a length the body could be endless: refused.
  const int chunked = Connect(service.port());
  // One chunk of 5 bytes goes out without the closing chunk of length 0, so the answer must come
  // while the body is still unfinished.
  ASSERT_TRUE(SendAll(chunked, "POST /v1/sex HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\n"
                               "5\r\n{\"a\":\r\n"));
  const Answer refused = ParseRaw(ReadUntilClosed(chunked, std::chrono::seconds(2), &closed));
  close(chunked);
  EXPECT_EQ(refused.status, 411);
  EXPECT_EQ(refused.body["error"]["code"], "length_required");
  // Items per batch.
  json items = json::array();
  // One item over the limit of 10. The request is only about 440 bytes long, far below the 4,096
  // for a body, so it is the number of items that is refused; without the first one it passes.
  for (int i = 0; i < 11; ++i) items.push_back({{"op", "sex"}, {"text", "Іванович"}});
  EXPECT_EQ(Post(client, "/v1/batch", json{{"items", items}}.dump()).body["error"]["code"], "too_many_items");
  items.erase(items.begin());
  EXPECT_EQ(Post(client, "/v1/batch", json{{"items", items}}.dump()).status, 200);
}

TEST(HttpService, HeadersOverTheLimit) {
  Service service({"--max-header-bytes", "2048", "--keep-alive-timeout", "1"});
  ASSERT_TRUE(service.started());
  const std::string body = R"({"text": "Петрівна"})";
  struct Case {
    std::string headers;
    int status;
    const char* code;
  };
  // The first row shows that a header of 1,000 bytes alone is accepted. The second repeats that
  // size three times, which adds up to more than 2,048 though no single line does.
  const Case cases[] = {
      {"X-A: " + std::string(1000, 'a') + "\r\n", 200, ""},
      // Many lines, together over the limit.
      {"X-A: " + std::string(1000, 'a') + "\r\nX-B: " + std::string(1000, 'b') + "\r\nX-C: " +
           std::string(1000, 'c') + "\r\n",
       431, "headers_too_large"},
      // One line over what the HTTP library reads.
      {"X-A: " + std::string(9000, 'a') + "\r\n", 400, "bad_request"},
  };
  for (const Case& c : cases) {
    // The length identifies the row, 1007, 3021 or 9007, without printing thousands of letters.
    SCOPED_TRACE(c.headers.size());
    const int fd = Connect(service.port());
    ASSERT_GE(fd, 0);
    // "Connection: close" asks the server to hang up after its answer, so ReadUntilClosed returns
    // then and does not wait for the keep-alive timeout.
    ASSERT_TRUE(SendAll(fd, Request("/v1/sex", body, c.headers + "Connection: close\r\n")));
    bool closed = false;
    const Answer answer = ParseRaw(ReadUntilClosed(fd, std::chrono::seconds(5), &closed));
    close(fd);
    EXPECT_EQ(answer.status, c.status);
    if (c.status == 200) {
      EXPECT_EQ(answer.body["result"], "f");
    } else {
      EXPECT_EQ(answer.body["error"]["code"], c.code);
    }
  }
}

// A client that sends half a request and stalls holds one worker: the read
// timeout ends its request (400) and the keep-alive timeout its connection.
// The others are served meanwhile.
TEST(HttpService, SlowClientsDoNotBlockOthers) {
  // The two stalled clients take two of the four threads, which leaves two for the others.
  Service service({"--threads", "4", "--read-timeout", "1", "--keep-alive-timeout", "1"});
  ASSERT_TRUE(service.started());
  const std::string whole = Request("/v1/sex", R"({"text": "Петрівна"})");
  const int half_headers = Connect(service.port());
  const int half_body = Connect(service.port());
  ASSERT_GE(half_headers, 0);
  ASSERT_GE(half_body, 0);
  // The first 30 bytes end inside the Host header, so this client never finishes its headers. The
  // next one sends all headers and 23 of the 28 bytes of its body: the two stalls hit different
  // stages of reading a request.
  ASSERT_TRUE(SendAll(half_headers, whole.substr(0, 30)));
  ASSERT_TRUE(SendAll(half_body, whole.substr(0, whole.size() - 5)));
  const auto start = Clock::now();
  httplib::Client client = ClientOf(service);
  for (int i = 0; i < 50; ++i) {
    const Answer answer = Post(client, "/v1/sex", R"({"text": "Іванович"})");
    ASSERT_EQ(answer.status, 200);
    ASSERT_EQ(answer.body["result"], "m");
  }
  // The bound lies below the read timeout of 1 s. Had the 50 requests been forced to wait until a
  // stalled client was dropped, they could not have finished in time.
  EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(900)) << "served while the slow clients stall";
  for (const int fd : {half_headers, half_body}) {
    bool closed = false;
    // The 400 arrives after the read timeout and the close after the keep-alive timeout, so this
    // reads on to the end of the connection to see both.
    const Answer answer = ParseRaw(ReadUntilClosed(fd, std::chrono::seconds(5), &closed));
    EXPECT_EQ(answer.status, 400);
    EXPECT_EQ(answer.body["error"]["code"], "bad_request");
    EXPECT_TRUE(closed) << "a stalled connection ends";
    close(fd);
  }
  // Both connections stalled at the same time, so their timeouts run side by side: about 1 s for
  // reading and 1 s for keep-alive, with 2 s to spare.
  EXPECT_LT(Clock::now() - start, std::chrono::seconds(4));
}

// --- Stopping -----------------------------------------------------------------

TEST(HttpService, SigtermFinishesTheRequestInFlight) {
  // Long enough that the pauses below, 600 ms together, cannot end the unfinished request by the
  // read timeout.
  Service service({"--read-timeout", "10"});
  ASSERT_TRUE(service.started());
  const std::string request = Request("/v1/name", R"({"text": "Шевченко Тарас Григорович", "case": 3})");
  const int fd = Connect(service.port());
  ASSERT_GE(fd, 0);
  // The 10 bytes held back are "case": 3}, and Content-Length already counts them, so the server
  // has to go on waiting for the rest.
  ASSERT_TRUE(SendAll(fd, request.substr(0, request.size() - 10)));
  std::this_thread::sleep_for(std::chrono::milliseconds(300));  // the server reads the body
  service.Signal(SIGTERM);
  // Gives the server time to act on the signal and stop listening before the next connection is
  // tried.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  const int late = Connect(service.port());
  EXPECT_EQ(late, -1) << "a stopping server takes no new connection";
  if (late >= 0) close(late);
  ASSERT_TRUE(SendAll(fd, request.substr(request.size() - 10)));
  bool closed = false;
  const Answer answer = ParseRaw(ReadUntilClosed(fd, std::chrono::seconds(10), &closed));
  close(fd);
  EXPECT_EQ(answer.status, 200);
  // The dative proves that the bytes sent after SIGTERM were read: the case stood in them.
  EXPECT_EQ(answer.body["result"], "Шевченку Тарасу Григоровичу");
  EXPECT_TRUE(closed);
  // Taking the status here also clears the pid, so the destructor sends no second signal.
  EXPECT_EQ(service.Wait(), 0);
}

TEST(HttpService, SigintStopsAnIdleServer) {
  Service service;
  ASSERT_TRUE(service.started());
  service.Signal(SIGINT);
  // Zero means the signal was handled: a process killed by SIGINT would give 130.
  EXPECT_EQ(service.Wait(), 0);
}

// --- The command line -----------------------------------------------------------

TEST(HttpService, CommandLineErrors) {
  // Keeps its port occupied for the whole loop, so that the row listening on the same address must
  // fail.
  Service holder;
  ASSERT_TRUE(holder.started());
  struct Case {
    std::vector<std::string> args;
    int status;
  };
  const std::string taken = "127.0.0.1:" + std::to_string(holder.port());
  // The statuses separate two kinds of failure: 2 for a command line that cannot be understood,
  // such as a missing value or an unknown option, and 3 for a valid one that cannot be carried
  // out, such as a taken port or a dictionary that does not exist.
  const Case cases[] = {
      {{"--threads", "0"}, 2},
      {{"--threads", "many"}, 2},
      {{"--listen", "localhost"}, 2},
      {{"--listen", "127.0.0.1:70000"}, 2},
      {{"--listen", "::1:8080"}, 2},
      {{"--max-body-bytes"}, 2},
      {{"--port", "8080"}, 2},
      {{"--listen", taken}, 3},
      {{"--dictionary", "/nonexistent/zarvo_ua.dic"}, 3},
      {{"--help"}, 0},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = {ZARVO_SERVE_COMMAND, "serve"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    int out = -1;
    const pid_t pid = Spawn(args, &out);
    // Also returns when the tool exits without output, because the pipe then reports end of file.
    // The line is compared only for the row that succeeds.
    const std::string first_line = ReadLine(out);
    close(out);
    EXPECT_EQ(WaitFor(pid, std::chrono::seconds(10)), c.status) << args.back();
    if (c.status == 0) {
      EXPECT_EQ(first_line, "Usage: zarvo-ua serve [OPTIONS]");
    }
  }
}

// --dictionary: the service declines by the file's entries.
TEST(HttpService, DictionaryFile) {
  const char* tmp = std::getenv("TMPDIR");
  std::string pattern = std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/zarvo_http_XXXXXX";
  // mkdtemp replaces the six X in place, so from here on pattern is the name of the new directory.
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  const std::string file = pattern + "/zarvo_ua.dic";
  {
    // "[НеСклоняется]\nКомар" in Windows-1251, the dictionary's encoding.
    std::FILE* out = std::fopen(file.c_str(), "wb");
    ASSERT_NE(out, nullptr);
    std::fputs("[\xcd\xe5\xd1\xea\xeb\xee\xed\xff\xe5\xf2\xf1\xff]\r\n\xca\xee\xec\xe0\xf0\r\n", out);
    std::fclose(out);
  }
  const std::string body = R"({"text": "Комар Петро Іванович", "case": 2})";
  {
    // The control: without the file the surname is declined to "Комара", so the unchanged "Комар"
    // below can only come from the dictionary. The braces stop this service before the second one
    // starts.
    Service builtin;
    ASSERT_TRUE(builtin.started());
    httplib::Client client = ClientOf(builtin);
    EXPECT_EQ(Post(client, "/v1/name", body).body["result"], "Комара Петра Івановича");
  }
  {
    Service service({"--dictionary", file});
    ASSERT_TRUE(service.started());
    httplib::Client client = ClientOf(service);
    EXPECT_EQ(Post(client, "/v1/name", body).body["result"], "Комар Петра Івановича");
  }
  // The file has to go first, since rmdir removes only an empty directory.
  std::remove(file.c_str());
  rmdir(pattern.c_str());
}

// --- Load ---------------------------------------------------------------------

// 100,000 requests over 64 connections, each answer checked; none lost.
TEST(HttpService, BoundedLoad) {
  // The variable changes the number of requests, for a shorter or longer run; the number of
  // connections stays the same.
  const int total = std::getenv("ZARVO_HTTP_LOAD_REQUESTS") ? std::atoi(std::getenv("ZARVO_HTTP_LOAD_REQUESTS"))
                                                            : 100000;
  constexpr int kConnections = 64;
  // One thread for each connection: a connection kept alive holds its worker, so with fewer
  // threads some clients would wait for others to finish.
  Service service({"--threads", std::to_string(kConnections)});
  ASSERT_TRUE(service.started());
  struct Expected {
    std::string body;
    std::string result;
  };
  const Expected expected[] = {
      {R"({"text": "Шевченко Тарас Григорович", "case": 2})", "Шевченка Тараса Григоровича"},
      {R"({"text": "Коваленко Ольга Петрівна", "case": 3})", "Коваленко Ользі Петрівні"},
      {R"({"text": "Шевченко Тарас Григорович", "case": 7})", "Шевченку Тарасе Григоровичу"},
      {R"({"text": "Грищенко Олег", "case": "родовий"})", "Грищенка Олега"},
  };
  std::atomic<int> answered{0};
  std::atomic<int> wrong{0};
  std::vector<std::thread> clients;
  for (int c = 0; c < kConnections; ++c) {
    // c is captured by value because the loop goes on changing it while the threads run. The rest
    // is captured by reference, which holds because all threads are joined before those variables
    // end.
    clients.emplace_back([&, c] {
      httplib::Client client = ClientOf(service);
      client.set_keep_alive(true);
      // The remainder is spread over the first clients: 100,000 over 64 is 1,562 with 32 left, so
      // 32 clients send 1,563 requests and 32 send 1,562.
      const int share = total / kConnections + (c < total % kConnections ? 1 : 0);
      for (int i = 0; i < share; ++i) {
        // Starting at c makes neighbouring connections ask for different names at the same moment,
        // so an answer delivered to the wrong request would be counted as wrong.
        const Expected& e = expected[(c + i) % std::size(expected)];
        const httplib::Result result = client.Post("/v1/name", e.body, "application/json");
        if (result && result->status == 200 &&
            json::parse(result->body, nullptr, false)["result"] == e.result) {
          ++answered;
        } else {
          // A request without an answer lands here too, so a lost one is noticed and not just
          // missing from the sum.
          ++wrong;
        }
      }
    });
  }
  for (std::thread& t : clients) t.join();
  EXPECT_EQ(wrong.load(), 0);
  EXPECT_EQ(answered.load(), total);
}

// --- The shared table of paradigms ----------------------------------------------

json RowRequest(const zarvo_test::ParadigmRow& row, int case_number) {
  json request = {{"case", case_number}, {"rules", row.rules}};
  // The sex goes only to the "name" endpoint; "title" refuses it as an unknown field.
  if (row.kind == "name" || row.kind == "parts") request["sex"] = row.sex;
  if (row.kind == "parts") {
    request["surname"] = row.parts[0];
    request["first_name"] = row.parts[1];
    request["patronymic"] = row.parts[2];
  } else if (row.kind == "title+office") {
    request["text"] = row.parts[0];
    request["office"] = row.parts[1];
  } else {
    request["text"] = row.input;
  }
  return request;
}

// Must agree with RowRequest on the kind of a row, since each endpoint accepts other fields. The
// kinds "title" and "title+office" both end at "title" and differ only in the "office" of the
// request.
std::string RowEndpoint(const zarvo_test::ParadigmRow& row) {
  if (row.kind == "name" || row.kind == "parts") return "name";
  return row.kind == "office" ? "office" : "title";
}

TEST_F(HttpEndpoints, ParadigmTable) {
  httplib::Client& client = client_;
  json items = json::array();
  std::vector<std::pair<const zarvo_test::ParadigmRow*, int>> asked;
  for (const zarvo_test::ParadigmRow& row : zarvo_test::Paradigms()) {
    for (int c = 1; c <= 7; ++c) {
      const std::optional<std::string>& form = row.forms[static_cast<std::size_t>(c - 1)];
      // The table may leave a form out; such a case is not asked for, and no gap is left in the
      // lists below.
      if (!form) continue;
      const json request = RowRequest(row, c);
      const Answer answer = Post(client, "/v1/" + RowEndpoint(row), request.dump());
      EXPECT_EQ(answer.status, 200) << row.Where(c) << " " << answer.body;
      EXPECT_EQ(answer.body["result"], *form) << row.Where(c);
      json item = request;
      item["op"] = RowEndpoint(row);
      items.push_back(item);
      // Grows in step with items, so that items[n] was asked for asked[n]. The rows are kept as
      // pointers and read again after this loop, so the table must outlive it.
      asked.emplace_back(&row, c);
    }
  }
  // The same through /v1/batch, at most 1,000 items a request.
  for (std::size_t from = 0; from < items.size(); from += 1000) {
    // The last batch takes what is left: 2,500 items go out as 1,000, 1,000 and 500.
    const std::size_t count = std::min<std::size_t>(1000, items.size() - from);
    const json batch = {{"items", json(items.begin() + static_cast<std::ptrdiff_t>(from),
                                       items.begin() + static_cast<std::ptrdiff_t>(from + count))}};
    const Answer answer = Post(client, "/v1/batch", batch.dump());
    ASSERT_EQ(answer.status, 200);
    // Fatal, because the loop below indexes count results.
    ASSERT_EQ(answer.body["results"].size(), count);
    for (std::size_t i = 0; i < count; ++i) {
      // Results come in the order of the items, so item i of this batch is entry from + i of the
      // whole list. Its form exists, since cases without one were never added.
      const auto& [row, c] = asked[from + i];
      EXPECT_EQ(answer.body["results"][i]["result"], *row->forms[static_cast<std::size_t>(c - 1)])
          << row->Where(c) << " (batch)";
    }
  }
}

}  // namespace
