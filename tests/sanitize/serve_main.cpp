// "zarvo-ua serve" alone, so that the service runs under the sanitizers
// with the tests of tests/http.
#include <string_view>

#include "http/server.h"

int main(int argc, char** argv) {
  if (argc < 2 || std::string_view(argv[1]) != "serve") return 2;
  return zarvo::http::ServeMain(argc - 1, argv + 1);
}
