// Where replaced dictionaries are freed: by the reloading thread (or the
// next reload), never by the request that releases the last hold on one,
// so a request does not pay for freeing a large dictionary. Built with
// AddressSanitizer and with ThreadSanitizer.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <future>
#include <string>
#include <thread>

#include "core/dictionary.h"
#include "core/file_system.h"
#include "flat/library.h"

namespace {

using zarvo::library::LoadDictionary;
using zarvo::library::ReplacedDictionariesHeld;
using zarvo::library::Request;

class Reclaim : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::string pattern = (std::filesystem::temp_directory_path() / "zarvo_reclaim.XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern + "/";
    zarvo::library::Initialize(dir_, zarvo::StandardFileSystem());  // writes zarvo_ua.dic
  }
  static void TearDownTestSuite() {
    zarvo::library::Shutdown();
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
  }
  static std::string dir_;
};
std::string Reclaim::dir_;

// A request on a thread of its own, ended on demand.
class HeldRequest {
 public:
  HeldRequest() {
    thread_ = std::thread([this] {
      const Request request;
      dictionary_ = request.context().dictionary;
      started_.set_value();
      release_.get_future().wait();
    });
    started_.get_future().wait();
  }
  ~HeldRequest() { End(); }
  const void* dictionary() const { return dictionary_; }
  void End() {
    if (!thread_.joinable()) return;
    release_.set_value();
    thread_.join();
  }

 private:
  std::promise<void> started_;
  std::promise<void> release_;
  const void* dictionary_ = nullptr;
  std::thread thread_;
};

TEST_F(Reclaim, RequestEndingLastDoesNotFreeTheReplacedDictionary) {
  ASSERT_TRUE(LoadDictionary());
  ASSERT_EQ(ReplacedDictionariesHeld(), 0u);
  HeldRequest held;
  ASSERT_NE(held.dictionary(), nullptr);

  ASSERT_TRUE(LoadDictionary());  // gives up waiting for the held request
  EXPECT_EQ(ReplacedDictionariesHeld(), 1u);
  {
    const Request now;
    EXPECT_NE(now.context().dictionary, held.dictionary());
  }

  held.End();  // the last hold on the replaced dictionary
  EXPECT_EQ(ReplacedDictionariesHeld(), 1u) << "freed by the request that ended";

  ASSERT_TRUE(LoadDictionary());  // the next reload frees it
  EXPECT_EQ(ReplacedDictionariesHeld(), 0u);
}

TEST_F(Reclaim, ReloadFreesWhatARequestReleasesWhileItWaits) {
  HeldRequest held;
  std::thread ender([&held] {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    held.End();
  });
  EXPECT_TRUE(LoadDictionary());
  ender.join();
  EXPECT_EQ(ReplacedDictionariesHeld(), 0u);
}

TEST_F(Reclaim, RequestsDuringReloadsKeepTheirDictionary) {
  // Requests begin and end on four threads while another reloads; each
  // reads its dictionary's sections after the reloads replaced it.
  std::atomic<bool> stop{false};
  std::thread reloader([&stop] {
    while (!stop) LoadDictionary();
  });
  std::thread readers[4];
  std::atomic<long> sections{0};
  for (std::thread& reader : readers) {
    reader = std::thread([&] {
      for (int i = 0; i < 2000; ++i) {
        const Request request;
        const zarvo::ExceptionDictionary* d = request.context().dictionary;
        if (d != nullptr && d->Names().КоличествоЗначений() > 0) ++sections;
      }
    });
  }
  for (std::thread& reader : readers) reader.join();
  stop = true;
  reloader.join();
  EXPECT_EQ(sections.load(), 4 * 2000);
  ASSERT_TRUE(LoadDictionary());
  EXPECT_EQ(ReplacedDictionariesHeld(), 0u);
}

}  // namespace
