// data/zarvo_ua.dic, which the packages ship as share/zarvo_ua/zarvo_ua.dic,
// is the built-in dictionary byte for byte.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "core/dictionary.h"

TEST(DictionaryFile, IsTheBuiltinTextByteForByte) {
  std::ifstream file(ZARVO_DICTIONARY_FILE, std::ios::binary);
  ASSERT_TRUE(file) << ZARVO_DICTIONARY_FILE;
  const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  EXPECT_EQ(bytes.size(), 6567u);
  EXPECT_TRUE(bytes == zarvo::BuiltinDictionaryText()) << "data/zarvo_ua.dic differs from the built-in text";
}
