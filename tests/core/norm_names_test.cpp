// Personal names under the norm rules (the 2019 orthography) beyond their
// paradigms: the paradigms of both rule sets, with the choice norm makes
// where two readings exist, are rows of tests/paradigms/names.tsv
// (paradigms_test.cpp). Here: the dictionary's additions, and what legacy
// keeps of its sex rules.
#include <string>

#include "engine_fixture.h"

namespace zarvo_test {
namespace {

using zarvo::Rules;

class NormNames : public EngineTest {
 protected:
  NormNames() { UseRules(Rules::kNorm); }
};

TEST_F(NormNames, UserDictionaryAddsToTheBuiltInLists) {
  UseDictionary(DictionaryFromLines({
      "[ЧергуванняІО]", "Нечипір",
      "[МягкаяР]", "Гусар",
  }));
  EXPECT_EQ(FullName("Нечипір Гусар", "м", 2, false), "Нечипора Гусаря");
  // The built-in soft р holds whatever the file's section says.
  EXPECT_EQ(FullName("Пономар Ігор", "м", 2, false), "Пономаря Ігоря");
  // Without any dictionary the supplement still holds.
  UseNoDictionary();
  EXPECT_EQ(FullName("Пономар Федір Якович", "м", 2, false), "Пономаря Федора Яковича");
}

TEST_F(NormNames, LegacyFindsNoSexFromTheFirstName) {
  UseRules(Rules::kLegacy);
  EXPECT_EQ(Utf8(zarvo::SexLetter(zarvo::FindSex(context(), U("Олег"), ""))), "-");
  EXPECT_EQ(FullName("Грищенко Олег", "", 2, false), "Грищенко Олег");
}

}  // namespace
}  // namespace zarvo_test
