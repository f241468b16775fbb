// Текст, the lines of a text file.
#ifndef ZARVO_CORE_LINE_LIST_H_
#define ZARVO_CORE_LINE_LIST_H_

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/file_system.h"

namespace zarvo {

class Текст {
 public:
  int32_t КоличествоСтрок() const { return static_cast<int32_t>(lines_.size()); }
  // Callers keep position within 1..КоличествоСтрок().
  const std::string& ПолучитьСтроку(int32_t position) const { return lines_[position - 1]; }
  void ДобавитьСтроку(std::string_view line) { lines_.emplace_back(line); }
  // Replaces the lines by those of the file. Throws FileError; the lines
  // then stay as they were.
  void ЗагрузитьИзФайла(const std::string& file_name, const FileSystem& fs);
  // Writes every line followed by CR LF. Throws FileError.
  void СохранитьВФайл(const std::string& file_name, const FileSystem& fs) const;

  // Cuts bytes into lines: CR LF, a lone CR or a lone LF end a line, a NUL
  // ends the text, no empty last line after a final break.
  void ДобавитьСтрокиТекста(std::string_view bytes);
  std::string КакТекстФайла() const;

 private:
  std::vector<std::string> lines_;
};

}  // namespace zarvo

#endif  // ZARVO_CORE_LINE_LIST_H_
