#include "flat/library.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "core/cp1251.h"
#include "core/dictionary_file.h"

namespace zarvo::library {
namespace {

// Readers publish the dictionary they use in a slot; a replaced dictionary
// is freed only when no slot holds it. Each thread keeps to its own slot,
// so readers never write a cache line that another reader writes.
constexpr int kSlotCount = 128;
struct alignas(64) Slot {
  std::atomic<const ExceptionDictionary*> in_use{nullptr};
};
Slot g_slots[kSlotCount];
std::atomic<unsigned> g_next_slot{0};
thread_local int t_slot = -1;

// The dictionary in force and the rule set in force, in one word that a
// request reads once, so that it never pairs one dictionary with the rule
// set that another asked for: the pointer, with the rule set in its low
// bit (a dictionary is aligned to more than 1). Written under g_writer.
static_assert(alignof(ExceptionDictionary) >= 2);
static_assert(static_cast<std::uintptr_t>(Rules::kLegacy) == 0 &&
              static_cast<std::uintptr_t>(Rules::kNorm) == 1);
constexpr std::uintptr_t kRulesBit = 1;
std::atomic<std::uintptr_t> g_state{0};

std::uintptr_t State(const ExceptionDictionary* dictionary, Rules rules) {
  return reinterpret_cast<std::uintptr_t>(dictionary) | static_cast<std::uintptr_t>(rules);
}
const ExceptionDictionary* DictionaryOf(std::uintptr_t state) {
  return reinterpret_cast<const ExceptionDictionary*>(state & ~kRulesBit);
}
Rules RulesOf(std::uintptr_t state) { return static_cast<Rules>(state & kRulesBit); }

std::atomic<ZarvoMessageProc> g_message_proc{nullptr};
std::atomic<void*> g_status_proc{nullptr};

// Serialises loads, the file name and the list of replaced dictionaries.
std::mutex g_writer;
std::string g_file_name;
MissingFile g_missing_file = MissingFile::kCreate;
const FileSystem* g_fs = nullptr;
std::vector<const ExceptionDictionary*> g_retired;
bool g_rules_chosen = false;  // by SetRules, which then wins over the dictionary
// Why the start-up file could not be read, for the first message callback
// registered (none is registered at start-up). Guarded by g_writer.
std::string g_startup_failure;
std::atomic<bool> g_startup_failure_pending{false};

bool InUse(const ExceptionDictionary* dictionary) {
  for (const Slot& slot : g_slots) {
    if (slot.in_use.load(std::memory_order_seq_cst) == dictionary) return true;
  }
  return false;
}

// Frees every replaced dictionary that no request holds. Caller holds g_writer.
void ReclaimLocked() {
  std::erase_if(g_retired, [](const ExceptionDictionary* d) {
    if (InUse(d)) return false;
    delete d;
    return true;
  });
}

// Puts a new dictionary (or none) in force, with the rule set it asks for
// unless SetRules has chosen one. Caller holds g_writer.
void ReplaceLocked(std::unique_ptr<ExceptionDictionary> next) {
  Rules rules = RulesOf(g_state.load(std::memory_order_relaxed));
  if (next != nullptr && !g_rules_chosen) rules = next->RequestedRules();
  const std::uintptr_t old = g_state.exchange(State(next.release(), rules), std::memory_order_seq_cst);
  if (DictionaryOf(old) != nullptr) g_retired.push_back(DictionaryOf(old));
}

// Frees the replaced dictionaries on the reloading thread, never in a
// request: waits a little for the requests that still hold one; what is
// still held then is freed at the next reload or at detach.
void ReclaimAfterReload() {
  std::vector<const ExceptionDictionary*> replaced;
  {
    std::lock_guard lock(g_writer);
    replaced.swap(g_retired);
  }
  const auto give_up = std::chrono::steady_clock::now() + std::chrono::milliseconds(50);
  for (;;) {
    std::erase_if(replaced, [](const ExceptionDictionary* d) {
      if (InUse(d)) return false;
      delete d;
      return true;
    });
    if (replaced.empty() || std::chrono::steady_clock::now() > give_up) break;
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  if (replaced.empty()) return;
  std::lock_guard lock(g_writer);
  g_retired.insert(g_retired.end(), replaced.begin(), replaced.end());
}

void DeliverMessage(void*, const char* message) {
  if (const ZarvoMessageProc proc = g_message_proc.load(std::memory_order_acquire)) proc(message);
}

// The message that a dictionary file could not be read (FileError's text),
// in the manner of the other messages of the channel.
std::string UnreadFileMessage(const std::string& failure) {
  return std::string("Словарь исключений не загружен: "_cp) + failure;
}

}  // namespace

void Initialize(std::string_view host_directory, const FileSystem& fs, MissingFile missing) {
  g_status_proc.store(nullptr);
  g_message_proc.store(nullptr);
  {
    std::lock_guard lock(g_writer);
    g_fs = &fs;
    g_missing_file = missing;
    g_rules_chosen = false;
    g_state.store(State(DictionaryOf(g_state.load()), Rules::kLegacy));
    g_file_name.assign(host_directory);
    g_file_name += "zarvo_ua.dic";
    g_startup_failure.clear();
    g_startup_failure_pending.store(false);
  }
  LoadDictionary();
  std::lock_guard lock(g_writer);
  if (DictionaryOf(g_state.load()) == nullptr) {
    // The file could not be read: the built-in dictionary is in force, not none.
    ReplaceLocked(ExceptionDictionary::Builtin());
  }
}

void Shutdown() {
  std::lock_guard lock(g_writer);
  ReplaceLocked(nullptr);
  ReclaimLocked();
}

bool LoadDictionary() {
  bool ok = false;
  std::string failure;
  {
    std::lock_guard lock(g_writer);
    if (g_fs == nullptr) return false;
    DictionaryLoad load = LoadExceptionDictionary(g_file_name, *g_fs, g_missing_file);
    if (load.dictionary) ReplaceLocked(std::move(load.dictionary));
    ok = load.ok;
    if (!load.failure.empty()) failure = UnreadFileMessage(load.failure);
    if (DictionaryOf(g_state.load()) == nullptr && !failure.empty()) {
      g_startup_failure = failure;  // no callback can be registered yet
      g_startup_failure_pending.store(true);
    }
  }
  ReclaimAfterReload();
  if (!failure.empty()) DeliverMessage(nullptr, failure.c_str());
  return ok;
}

std::size_t ReplacedDictionariesHeld() {
  std::lock_guard lock(g_writer);
  return g_retired.size();
}

std::string DictionaryFileName() {
  std::lock_guard lock(g_writer);
  return g_file_name;
}

void SetDictionaryFileName(std::string_view name) {
  std::lock_guard lock(g_writer);
  g_file_name.assign(name);
  g_missing_file = MissingFile::kCreate;
}

Rules RulesInForce() { return RulesOf(g_state.load(std::memory_order_acquire)); }

Rules SetRules(Rules rules) {
  std::lock_guard lock(g_writer);
  g_rules_chosen = true;
  const std::uintptr_t old = g_state.load(std::memory_order_relaxed);
  g_state.store(State(DictionaryOf(old), rules), std::memory_order_seq_cst);
  return RulesOf(old);
}

void SetMessageProc(ZarvoMessageProc proc) {
  g_message_proc.store(proc, std::memory_order_release);
  if (proc == nullptr || !g_startup_failure_pending.load()) return;
  std::string failure;
  {
    std::lock_guard lock(g_writer);
    if (!g_startup_failure_pending.exchange(false)) return;
    failure.swap(g_startup_failure);
  }
  proc(failure.c_str());
}
void SetStatusProc(void* proc) { g_status_proc.store(proc, std::memory_order_release); }

Request::Request() {
  // Without a message callback the core has no sink, so that it formats no
  // message (and allocates nothing for one).
  if (g_message_proc.load(std::memory_order_acquire) != nullptr) {
    context_.diagnostics.deliver = &DeliverMessage;
  }
  std::uintptr_t state = g_state.load(std::memory_order_acquire);
  context_.rules = RulesOf(state);
  const ExceptionDictionary* dictionary = DictionaryOf(state);
  if (dictionary == nullptr) return;
  if (t_slot < 0) t_slot = static_cast<int>(g_next_slot.fetch_add(1) % kSlotCount);
  int slot = t_slot;
  for (;;) {
    const ExceptionDictionary* expected = nullptr;
    if (g_slots[slot].in_use.compare_exchange_strong(expected, dictionary,
                                                     std::memory_order_seq_cst)) {
      // Published; make sure it was not replaced in the meantime.
      const std::uintptr_t now = g_state.load(std::memory_order_seq_cst);
      if (DictionaryOf(now) == dictionary) break;
      g_slots[slot].in_use.store(nullptr, std::memory_order_release);
      state = now;
      context_.rules = RulesOf(state);
      dictionary = DictionaryOf(state);
      if (dictionary == nullptr) return;
      continue;
    }
    // Taken (a nested request on this thread, or a thread sharing it): try
    // the next. When every slot is held (more than kSlotCount requests at
    // once), the loop goes round until a request ends and frees one,
    // yielding the processor after each full round. A request never goes
    // ahead unpublished, so no dictionary can be freed under it; the
    // price is that the 129th concurrent request waits.
    slot = (slot + 1) % kSlotCount;
    if (slot == t_slot) std::this_thread::yield();
  }
  slot_ = slot;
  context_.dictionary = dictionary;
}

Request::~Request() {
  if (slot_ >= 0) g_slots[slot_].in_use.store(nullptr, std::memory_order_release);
}

}  // namespace zarvo::library
