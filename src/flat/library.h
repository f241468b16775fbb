// Process-wide state of the library, shared by the flat exports and the
// automation object: the dictionary in force, its file name, the rule set
// and the two callbacks. Requests pin the dictionary they started with, so a reload on
// another thread never frees it under them.
#ifndef ZARVO_FLAT_LIBRARY_H_
#define ZARVO_FLAT_LIBRARY_H_

#include <string>
#include <string_view>

#include "core/context.h"
#include "core/dictionary_file.h"
#include "core/file_system.h"
#include "zarvo_ua.h"

namespace zarvo::library {

// Whether a load may write the built-in dictionary to a missing file:
// kCreate at the Windows DLL's start-up and for every name a caller sets,
// kLeave for the POSIX start-up name (the host's folder may be /usr/bin).
using MissingFile = MissingDictionary;

// Start-up: clears both callbacks, sets the file name to host_directory +
// "zarvo_ua.dic" (host_directory ends with its separator, or is empty) and
// loads the dictionary. With MissingFile::kLeave a missing file at that
// name is never created: the built-in dictionary is in force, until a
// caller sets a name of its own. A file that cannot be read (not a regular
// file, too large, no access) leaves the built-in dictionary in force too;
// why goes to the first message callback registered. fs must outlive the
// library.
void Initialize(std::string_view host_directory, const FileSystem& fs,
                MissingFile missing = MissingFile::kCreate);
// Process detach: releases the dictionary (and any replaced ones).
void Shutdown();

// Reads the dictionary from the current file name, creating the file from
// the built-in text when it is missing. False: the file could not be read
// (the dictionary stays as it was; why goes to the message callback) or
// could not be created (the built-in dictionary is in force). The replaced dictionary is freed here, once the
// requests that hold it end (waiting up to 50 ms), or else at the next
// reload or at detach: never by a request.
bool LoadDictionary();
// Replaced dictionaries that requests held too long to be freed yet.
std::size_t ReplacedDictionariesHeld();

std::string DictionaryFileName();
// Replaces the name, which a load may then create; the dictionary is not
// reloaded.
void SetDictionaryFileName(std::string_view name);

// The rule set of the requests that begin from now on: the one SetRules
// chose, else the one the dictionary in force asks for ("[Правопис]"),
// else legacy.
Rules RulesInForce();
// Chooses the rule set; a dictionary loaded later no longer changes it.
// Returns the rule set in force before.
Rules SetRules(Rules rules);

void SetMessageProc(ZarvoMessageProc proc);
void SetStatusProc(void* proc);

// One request: holds the dictionary and the rule set in force when it began
// until it ends. Cheap, and threads holding requests do not contend with
// each other.
class Request {
 public:
  Request();
  ~Request();
  Request(const Request&) = delete;
  Request& operator=(const Request&) = delete;

  const Context& context() const { return context_; }

 private:
  Context context_;
  int slot_ = -1;
};

}  // namespace zarvo::library

#endif  // ZARVO_FLAT_LIBRARY_H_
