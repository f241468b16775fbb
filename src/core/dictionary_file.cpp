#include "core/dictionary_file.h"

#include "core/line_list.h"

namespace zarvo {

std::unique_ptr<ExceptionDictionary> ReadExceptionDictionary(const std::string& file_name,
                                                             const FileSystem& fs) {
  Текст lines;
  lines.ЗагрузитьИзФайла(file_name, fs);
  return ExceptionDictionary::Parse(lines);
}

DictionaryLoad LoadExceptionDictionary(const std::string& file_name, const FileSystem& fs,
                                       MissingDictionary missing) {
  DictionaryLoad load;
  Текст lines;
  bool read = fs.IsExistingFile(file_name);
  if (!read) {
    lines.ДобавитьСтрокиТекста(BuiltinDictionaryText());
    load.ok = missing == MissingDictionary::kCreate;  // kLeave: nothing read nor created
    if (missing == MissingDictionary::kCreate) {
      try {
        // False: another program created it since we looked; theirs is read.
        read = !fs.CreateNew(file_name, lines.КакТекстФайла());
      } catch (const FileError&) {
        load.ok = false;  // the built-in text is in force
      }
      if (read && !fs.IsExistingFile(file_name)) {
        read = false;  // a folder of that name, say: the built-in text is in force
        load.ok = false;
      }
    }
  }
  if (read) {
    try {
      lines.ЗагрузитьИзФайла(file_name, fs);
      load.ok = true;
    } catch (const FileError& e) {
      load.ok = false;
      load.failure = e.what();
      return load;
    }
  }
  load.dictionary = ExceptionDictionary::Parse(lines);
  return load;
}

}  // namespace zarvo
