// Peak memory and time of one job title with its department, many megabytes
// long: `zarvo_title_memory utf8|flat TITLE_MB [OFFICE_MB]` builds a title
// and a department of that many megabytes (the department as long as the
// title when not given; UTF-8 or Windows-1251), declines
// them once into the genitive and prints the seconds, the peak resident
// size (VmHWM) before and after the call, and both as a multiple of the
// input. One size per process, so that the peak is this call's.
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>

#include "zarvo_ua.h"

namespace {

// VmHWM of /proc/self/status, in bytes.
long long PeakResident() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmHWM:", 0) == 0) return std::atoll(line.c_str() + 6) * 1024;
  }
  return -1;
}

std::string Repeat(const char* unit, std::size_t size) {
  std::string text;
  text.reserve(size + std::strlen(unit));
  while (text.size() < size) text += unit;
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 && argc != 4) {
    std::fprintf(stderr, "usage: %s utf8|flat TITLE_MB [OFFICE_MB]\n", argv[0]);
    return 2;
  }
  const bool utf8 = std::strcmp(argv[1], "utf8") == 0;
  const auto megabytes = [](const char* text) {
    return static_cast<std::size_t>(std::atof(text) * (1 << 20));
  };
  const std::size_t title_size = megabytes(argv[2]);
  const std::size_t office_size = megabytes(argv[argc - 1]);
  // «заступник начальника відділу кадрів », «відділ кадрів та звітності »
  // in UTF-8 or in Windows-1251.
  const char* title_unit = utf8 ? "заступник начальника відділу кадрів "
                                : "\xe7\xe0\xf1\xf2\xf3\xef\xed\xe8\xea \xed\xe0\xf7\xe0\xeb\xfc"
                                  "\xed\xe8\xea\xe0 \xe2\xb3\xe4\xe4\xb3\xeb\xf3 \xea\xe0\xe4\xf0"
                                  "\xb3\xe2 ";
  const char* office_unit = utf8 ? "відділ кадрів та звітності "
                                 : "\xc2\xb3\xe4\xe4\xb3\xeb \xea\xe0\xe4\xf0\xb3\xe2 \xf2\xe0 "
                                   "\xe7\xe2\xb3\xf2\xed\xee\xf1\xf2\xb3 ";
  const std::string title = Repeat(title_unit, title_size);
  const std::string office = Repeat(office_unit, office_size);
  const std::size_t input = title.size() + office.size();
  // The result buffer is the caller's: room for the longest form.
  const std::size_t capacity = 3 * input + 16;
  std::unique_ptr<char[]> result(new char[capacity]);
  std::memset(result.get(), 0, capacity);  // resident before the call
  const long long before = PeakResident();

  int32_t length = static_cast<int32_t>(capacity);
  const auto start = std::chrono::steady_clock::now();
  const int32_t code =
      utf8 ? zarvo_title(nullptr, title.c_str(), office.c_str(), 2, ZARVO_RULES_LEGACY,
                         result.get(), &length)
           : GetFullAppointmentZarvo(title.c_str(), office.c_str(), 2, result.get(), &length);
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const long long after = PeakResident();
  std::printf("%s %s+%s MB: code %d, %.2f s, input %.1f MB, peak %.1f MB before, %.1f MB after, "
              "added %.2f x input\n",
              argv[1], argv[2], argv[argc - 1], code, seconds, input / 1048576.0, before / 1048576.0,
              after / 1048576.0, static_cast<double>(after - before) / static_cast<double>(input));
  return code == ZARVO_OK ? 0 : 1;
}
