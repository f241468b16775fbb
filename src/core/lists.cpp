/*
 * Keeps an append-only list of texts with look-ups that ignore case, cuts and joins the lines of
 * text files, and reads and writes whole files through C streams. Look-ups scan the entries until
 * an index is built; after that each append must also feed the map and its filter, or the new
 * entry would not be found. Text loading and saving go through the FileSystem they are given,
 * whose FileError passes on to the caller.
 */
#include "core/lists.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>

namespace zarvo {

std::size_t CaseFoldHash::operator()(std::string_view text) const noexcept {
  // FNV-1a over the lower-case bytes.
  std::size_t h = 14695981039346656037ull & static_cast<std::size_t>(-1);
  for (const char c : text) {
    // Lowered before mixing, because texts that CaseFoldEqual holds equal must hash alike.
    h ^= static_cast<unsigned char>(LowerChar(c));
    h *= static_cast<std::size_t>(1099511628211ull);
  }
  return h;
}

void СписокЗначений::NoteInFilter(std::string_view text) {
  // The cap also keeps the shift below the 64 bits of the word: length 5 sets bit 5, length 200
  // sets bit 63.
  lengths_ |= uint64_t{1} << (text.size() < 63 ? text.size() : 63);
  if (!text.empty()) {
    const auto first = static_cast<unsigned char>(LowerChar(text.front()));
    // The top two bits of the byte choose the word, the low six the bit: 0xE0 goes to word 3, bit
    // 32.
    first_bytes_[first >> 6] |= uint64_t{1} << (first & 63);
  }
}

bool СписокЗначений::MayHold(std::string_view text) const {
  // False is certain, true only means the map must be asked: after "ab" and "c", the text "a"
  // passes both tests though no entry equals it.
  if ((lengths_ >> (text.size() < 63 ? text.size() : 63) & 1) == 0) return false;
  if (text.empty()) return true;
  const auto first = static_cast<unsigned char>(LowerChar(text.front()));
  return (first_bytes_[first >> 6] >> (first & 63) & 1) != 0;
}

int32_t СписокЗначений::Find(std::string_view text) const {
  if (indexed_) {
    if (!MayHold(text)) return 0;
    const auto it = first_position_.find(text);
    return it == first_position_.end() ? 0 : it->second;
  }
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    if (EqualIgnoringCase(entries_[i].text, text)) return static_cast<int32_t>(i + 1);
  }
  return 0;
}

const СписокЗначений* СписокЗначений::НайтиСписок(std::string_view name) const {
  const int32_t at = Find(name);
  // Null also comes back for an entry that was added without a list.
  return at == 0 ? nullptr : entries_[at - 1].attached;
}

void СписокЗначений::ДобавитьСписок(std::string_view name, const СписокЗначений* list) {
  const int32_t at = Find(name);
  if (at > 0) {
    entries_[at - 1].attached = list;
    return;
  }
  // Appending this way keeps the index in step, and leaves the new entry at the back for the next
  // line.
  ДобавитьЗначение(name);
  entries_.back().attached = list;
}

int32_t СписокЗначений::ПозицияЗначения(std::string_view value) const { return Find(value); }

void СписокЗначений::ДобавитьЗначение(std::string_view value) {
  entries_.push_back(Entry{std::string(value), nullptr});
  if (indexed_) {
    // The count already includes the new entry, so it is its 1-based position. try_emplace leaves
    // an existing key alone, so a duplicate keeps the first position.
    first_position_.try_emplace(std::string(value), КоличествоЗначений());
    NoteInFilter(value);
  }
}

const std::string& СписокЗначений::ПолучитьЗначениеСтроки(int32_t position) const {
  if (position < 1 || position > КоличествоЗначений()) {
    std::string message;
    message.append("Выход за пределы списка значений. ПолучитьЗначениеСтроки(). Позиция: "_cp);
    message += IntToText(position);
    message += ". Элементов в списке: "_cp;
    message += IntToText(КоличествоЗначений());
    throw ListRangeError(message);
  }
  // The reference holds only until the next append, which may move the entries.
  return entries_[position - 1].text;
}

void СписокЗначений::Индексировать() {
  if (indexed_) return;
  indexed_ = true;
  first_position_.reserve(entries_.size());
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    // Going forward makes the first of several equal entries win, as in a scan.
    first_position_.try_emplace(entries_[i].text, static_cast<int32_t>(i + 1));
    NoteInFilter(entries_[i].text);
  }
}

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
    if (pos < bytes.size() && bytes[pos] == '\n') ++pos;
  }
}

void Текст::ЗагрузитьИзФайла(const std::string& file_name, const FileSystem& fs) {
  const std::string bytes = fs.ReadAll(file_name);
  // Cleared only once the read has succeeded.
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

namespace {

std::string Reason(const std::string& action, const std::string& path, int error) {
  return action + " \"" + path + "\": " + std::strerror(error);
}

class StandardFs final : public FileSystem {
 public:
  bool IsExistingFile(const std::string& path) const override {
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    // With an error_code, a failed status query gives false here instead of throwing.
    return !ec && std::filesystem::exists(status) && !std::filesystem::is_directory(status);
  }

  std::string ReadAll(const std::string& path) const override {
    // Binary mode keeps line breaks untranslated; the pointer closes the file on every way out,
    // throws included.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> f(std::fopen(path.c_str(), "rb"), std::fclose);
    if (!f) throw FileError(Reason("cannot open", path, errno));
    std::string bytes;
    char buffer[16384];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, f.get())) > 0) bytes.append(buffer, n);
    // fread returns 0 at the end and on an error alike; without this test a partial read would
    // pass for the whole file.
    if (std::ferror(f.get())) throw FileError(Reason("cannot read", path, errno));
    return bytes;
  }

  void WriteAll(const std::string& path, std::string_view bytes) const override {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> f(std::fopen(path.c_str(), "wb"), std::fclose);
    if (!f) throw FileError(Reason("cannot create", path, errno));
    // Closing flushes buffered bytes and can fail too, so its result is tested; release() keeps
    // the pointer from closing twice. After a short write the close is skipped here and left to
    // the pointer.
    if (std::fwrite(bytes.data(), 1, bytes.size(), f.get()) != bytes.size() ||
        std::fclose(f.release()) != 0) {
      throw FileError(Reason("cannot write", path, errno));
    }
  }
};

}  // namespace

const FileSystem& StandardFileSystem() {
  static const StandardFs fs;
  return fs;
}

}  // namespace zarvo
