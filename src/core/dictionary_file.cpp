#include "core/dictionary_file.h"

#include "core/line_list.h"

namespace zarvo {

std::unique_ptr<ExceptionDictionary> ReadExceptionDictionary(const std::string& file_name,
                                                             const FileSystem& fs) {
  Текст lines;
  lines.ЗагрузитьИзФайла(file_name, fs);
  return ExceptionDictionary::Parse(lines);
}

DictionaryLoad LoadExceptionDictionary(const std::string& file_name, const FileSystem& fs) {
  DictionaryLoad load;
  load.ok = true;
  Текст lines;
  if (fs.IsExistingFile(file_name)) {
    try {
      lines.ЗагрузитьИзФайла(file_name, fs);
    } catch (const FileError&) {
      load.ok = false;
      return load;
    }
  } else {
    lines.ДобавитьСтрокиТекста(BuiltinDictionaryText());
    bool created = true;
    try {
      created = fs.CreateNew(file_name, lines.КакТекстФайла());
    } catch (const FileError&) {
      load.ok = false;
    }
    if (!created && !fs.IsExistingFile(file_name)) {
      load.ok = false;  // a folder of that name, say: the built-in text is in force
    } else if (!created) {
      // Another program created it since we looked: theirs is read.
      try {
        lines.ЗагрузитьИзФайла(file_name, fs);
      } catch (const FileError&) {
        load.ok = false;
        return load;
      }
    }
  }
  load.dictionary = ExceptionDictionary::Parse(lines);
  return load;
}

}  // namespace zarvo
