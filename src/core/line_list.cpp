/*
 * Splits a file's bytes into a vector of lines and joins them again. Splitting appends to the
 * lines already held, so loading clears them first, while saving ends each line the same way
 * whatever break it was read with.
 */
#include "core/line_list.h"

namespace zarvo {

void Текст::ДобавитьСтрокиТекста(std::string_view bytes) {
  // A NUL ends the text just as its end does.
  const std::size_t nul = bytes.find('\0');
  if (nul != std::string_view::npos) bytes = bytes.substr(0, nul);
  std::size_t pos = 0;
  while (pos < bytes.size()) {
    std::size_t end = pos;
    while (end < bytes.size() && bytes[end] != '\r' && bytes[end] != '\n') ++end;
    lines_.emplace_back(bytes.substr(pos, end - pos));
    pos = end;
    if (pos < bytes.size() && bytes[pos] == '\r') ++pos;
    // Tested apart from the CR, so CR LF counts once: "a\r\n\nb" gives "a", "" and "b".
    if (pos < bytes.size() && bytes[pos] == '\n') ++pos;
  }
}

void Текст::ЗагрузитьИзФайла(const std::string& file_name, const FileSystem& fs) {
  const std::string bytes = fs.ReadAll(file_name);
  lines_.clear();
  ДобавитьСтрокиТекста(bytes);
}

std::string Текст::КакТекстФайла() const {
  std::string out;
  for (const auto& line : lines_) {
    out += line;
    out += "\r\n";
  }
  return out;
}

void Текст::СохранитьВФайл(const std::string& file_name, const FileSystem& fs) const {
  fs.WriteAll(file_name, КакТекстФайла());
}

}  // namespace zarvo
