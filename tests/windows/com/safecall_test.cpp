// The safe-call wrapper: an exception raised inside a method of the
// automation object arrives at the client as a failure HRESULT with error
// information (message, ProgID as source, IID_IDeclension), through the
// vtable and through IDispatch::Invoke, and never as an exception. This
// program is linked with the object's sources built with a test hook that
// lets it make every method throw.
#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "com_test.h"
#include "windows/com/com_support.h"
#include "windows/com/declension_object.h"

namespace zarvo_com_test {
namespace {

using zarvo::com::ErrorOrigin;
using zarvo::com::SafeCall;
using zarvo::com::TDeclension;

// Used for the direct SafeCall tests only. Their expected source text and GUID repeat these two
// fields, so change them together.
const ErrorOrigin kOrigin{L"zarvo_ua.Declension", &IID_IDeclension};

// A copy of one error object with its strings in UTF-8, ready to compare with literals. When
// present is false, the other fields hold just their defaults.
struct ErrorSeen {
  bool present = false;
  std::string description, source;
  GUID guid = GUID_NULL;
};

// GetErrorInfo hands over the thread's error object and empties the slot, so a second call after
// the same failure finds nothing. An empty slot gives S_FALSE, which is a success code; hence the
// comparison with S_OK instead of FAILED.
ErrorSeen TakeErrorInfo() {
  ErrorSeen seen;
  Ptr<IErrorInfo> info;
  if (GetErrorInfo(0, info.out()) != S_OK || !info) return seen;
  seen.present = true;
  BSTR text = nullptr;
  if (SUCCEEDED(info->GetDescription(&text)) && text != nullptr) {
    seen.description = Utf8(std::wstring(text, SysStringLen(text)));
  }
  SysFreeString(text);
  // Without this reset, a GetSource that failed without writing would leave the freed description
  // here to be freed a second time.
  text = nullptr;
  if (SUCCEEDED(info->GetSource(&text)) && text != nullptr) {
    seen.source = Utf8(std::wstring(text, SysStringLen(text)));
  }
  SysFreeString(text);
  info->GetGUID(&seen.guid);
  return seen;
}

// A core-style message: Windows-1251 bytes.
const std::string kMessage = Cp1251("Індекс поза межами списку: 7");

TEST(SafeCall, ReturnsSOkWhenNothingIsThrown) {
  SetErrorInfo(0, nullptr);
  bool ran = false;
  EXPECT_EQ(SafeCall(kOrigin, [&] { ran = true; }), S_OK);
  EXPECT_TRUE(ran);
}

// Each case goes through SafeCall directly, without the object, and must leave both the HRESULT
// and the matching error object.
TEST(SafeCall, TurnsExceptionsIntoHresultsWithErrorInformation) {
  struct Case {
    const char* what;
    std::function<void()> raise;
    HRESULT hr;
    std::string description;
  };
  // The first message goes in as Windows-1251 bytes and is expected back as the same letters,
  // which covers the conversion. The last two cases throw types not derived from std::exception,
  // so there is no message to pass on.
  const std::vector<Case> cases = {
      {"std::runtime_error", [] { throw std::runtime_error(kMessage); }, E_FAIL,
       "Індекс поза межами списку: 7"},
      {"std::out_of_range", [] { throw std::out_of_range("index 7"); }, E_FAIL, "index 7"},
      {"std::bad_alloc", [] { throw std::bad_alloc(); }, E_OUTOFMEMORY, "Out of memory"},
      {"an int", [] { throw 42; }, E_FAIL, "Unknown error"},
      {"a string literal", [] { throw "text"; }, E_FAIL, "Unknown error"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Empties the slot, so that information left by the previous case cannot pass for this one's.
    SetErrorInfo(0, nullptr);
    EXPECT_EQ(SafeCall(kOrigin, c.raise), c.hr);
    const ErrorSeen seen = TakeErrorInfo();
    ASSERT_TRUE(seen.present);
    EXPECT_EQ(seen.description, c.description);
    EXPECT_EQ(seen.source, "zarvo_ua.Declension");
    EXPECT_TRUE(IsEqualGUID(seen.guid, IID_IDeclension));
  }
}

// --- Through the object -------------------------------------------------------

void Throw() { throw std::runtime_error(kMessage); }

// Creates the object first and only then makes its methods throw.
class FaultingObject : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(TDeclension::Create(IID_IDeclension, object_.out_void()), S_OK);
    // The hook is a global, not a part of the object: it stays in force for later tests until
    // TearDown clears it.
    zarvo::com::g_fault_hook = &Throw;
  }
  // gtest runs this after a failed ASSERT in the test body too, so the hook does not outlast the
  // test.
  void TearDown() override {
    zarvo::com::g_fault_hook = nullptr;
    object_.reset();
  }
  Ptr<IDeclension> object_;
};

// Stands in for a variable the client never set.
const BSTR kGarbage = reinterpret_cast<BSTR>(static_cast<uintptr_t>(0x5A5A5A5A));

// Covers the methods of IDeclension except SeparateFIO, whose in/out strings follow another rule
// and have their own test below.
TEST_F(FaultingObject, EveryMethodFailsWithErrorInformation) {
  Bstr text = B("Коваленко Петро Іванович");
  struct Method {
    const char* name;
    std::function<HRESULT(IDeclension*, BSTR*)> call;  // BSTR*: the result, when it has one
  };
  const std::vector<Method> methods = {
      {"GetFIOZarvo", [&](IDeclension* o, BSTR* r) { return o->GetFIOZarvo(text, text, text, text, 2, r); }},
      {"GetFIOZarvoFS", [&](IDeclension* o, BSTR* r) { return o->GetFIOZarvoFS(text, text, 2, r); }},
      {"GetIFZarvo", [&](IDeclension* o, BSTR* r) { return o->GetIFZarvo(text, text, text, 2, r); }},
      {"GetIFZarvoFS", [&](IDeclension* o, BSTR* r) { return o->GetIFZarvoFS(text, text, 2, r); }},
      {"GetAppointmentZarvo", [&](IDeclension* o, BSTR* r) { return o->GetAppointmentZarvo(text, 2, r); }},
      {"GetOfficeZarvo", [&](IDeclension* o, BSTR* r) { return o->GetOfficeZarvo(text, 2, r); }},
      {"GetFullAppointmentZarvo",
       [&](IDeclension* o, BSTR* r) { return o->GetFullAppointmentZarvo(text, text, 2, r); }},
      {"DictionaryFileName get", [&](IDeclension* o, BSTR* r) { return o->get_DictionaryFileName(r); }},
      {"GetSex", [&](IDeclension* o, BSTR*) { LONG sex = 7; return o->GetSex(text, &sex); }},
      {"UpdateDictionary", [&](IDeclension* o, BSTR*) { VARIANT_BOOL b = 1; return o->UpdateDictionary(&b); }},
      {"DictionaryFileName put", [&](IDeclension* o, BSTR*) { return o->put_DictionaryFileName(text); }},
  };
  for (const Method& method : methods) {
    SCOPED_TRACE(method.name);
    SetErrorInfo(0, nullptr);
    BSTR result = kGarbage;
    EXPECT_EQ(method.call(object_.get(), &result), E_FAIL);
    // GetSex, UpdateDictionary and the put ignore the BSTR*, so the garbage is still there after
    // them and no null is expected.
    if (result != kGarbage) {
      EXPECT_EQ(result, nullptr) << "the result variable is cleared first";
    }
    const ErrorSeen seen = TakeErrorInfo();
    ASSERT_TRUE(seen.present);
    EXPECT_EQ(seen.description, "Індекс поза межами списку: 7");
    EXPECT_EQ(seen.source, "zarvo_ua.Declension");
    EXPECT_TRUE(IsEqualGUID(seen.guid, IID_IDeclension));
  }
}

TEST_F(FaultingObject, RulesPropertyFailsWithErrorInformationAndChangesNothing) {
  Ptr<IDeclension2> object;
  ASSERT_EQ(object_->QueryInterface(IID_IDeclension2, object.out_void()), S_OK);
  // Not 0, so the 0 expected at the end must have been written by get_Rules.
  LONG rules = 7;
  SetErrorInfo(0, nullptr);
  EXPECT_EQ(object->get_Rules(&rules), E_FAIL);
  ErrorSeen seen = TakeErrorInfo();
  ASSERT_TRUE(seen.present);
  EXPECT_EQ(seen.description, "Індекс поза межами списку: 7");
  // Rules is declared by IDeclension2, so its errors name that interface and not IDeclension.
  EXPECT_TRUE(IsEqualGUID(seen.guid, IID_IDeclension2));
  EXPECT_EQ(object->put_Rules(1), E_FAIL);
  seen = TakeErrorInfo();
  EXPECT_TRUE(IsEqualGUID(seen.guid, IID_IDeclension2));
  // Reading the value back needs a get_Rules that does not throw.
  zarvo::com::g_fault_hook = nullptr;
  ASSERT_EQ(object->get_Rules(&rules), S_OK);
  EXPECT_EQ(rules, 0) << "the failed put changed nothing";
}

TEST_F(FaultingObject, SeparateFIOLeavesTheVariablesAsTheyWere) {
  Bstr text = B("Коваленко Петро Іванович"), last = B("a"), first = B("b"), middle = B("c");
  // The pointers are kept as well as the text: equal pointers show that no string was replaced by
  // another one.
  const BSTR before[] = {last.get(), first.get(), middle.get()};
  SetErrorInfo(0, nullptr);
  EXPECT_EQ(object_->SeparateFIO(text, last.out(), first.out(), middle.out()), E_FAIL);
  EXPECT_EQ(last.get(), before[0]);
  EXPECT_EQ(first.get(), before[1]);
  EXPECT_EQ(middle.get(), before[2]);
  EXPECT_EQ(last.utf8(), "a");
  EXPECT_TRUE(TakeErrorInfo().present);
}

TEST_F(FaultingObject, LateBoundCallsGetAnExceptionDescription) {
  Ptr<IDispatch> dispatch;
  ASSERT_EQ(object_->QueryInterface(IID_IDispatch, dispatch.out_void()), S_OK);
  Bstr appointment = B("директор"), office = B("відділ кадрів");
  VARIANT args[3];  // reversed: the first argument last
  // The variants only borrow the two strings. They are not passed to VariantClear, which would
  // free what appointment and office still hold.
  V_VT(&args[2]) = VT_BSTR;
  V_BSTR(&args[2]) = appointment;
  V_VT(&args[1]) = VT_BSTR;
  V_BSTR(&args[1]) = office;
  V_VT(&args[0]) = VT_I4;
  V_I4(&args[0]) = 3;
  DISPPARAMS params = {args, nullptr, 3, 0};
  VARIANT result;
  VariantInit(&result);
  // Zeroed, so that a string Invoke does not fill in stays null, which SysFreeString accepts.
  EXCEPINFO exception = {};
  UINT bad = 0;
  // 207 stands after 209 in the vtable.
  EXPECT_EQ(dispatch->Invoke(207, IID_NULL, 0, DISPATCH_METHOD, &params, &result, &exception, &bad),
            DISP_E_EXCEPTION);
  // Invoke itself answers DISP_E_EXCEPTION; the method's own HRESULT travels in scode.
  EXPECT_EQ(exception.scode, E_FAIL);
  ASSERT_NE(exception.bstrDescription, nullptr);
  EXPECT_EQ(Utf8(exception.bstrDescription), "Індекс поза межами списку: 7");
  ASSERT_NE(exception.bstrSource, nullptr);
  EXPECT_EQ(Utf8(exception.bstrSource), "zarvo_ua.Declension");
  // The strings of an EXCEPINFO belong to the caller of Invoke.
  SysFreeString(exception.bstrDescription);
  SysFreeString(exception.bstrSource);
  SysFreeString(exception.bstrHelpFile);
  VariantClear(&result);
}

TEST_F(FaultingObject, WorksAgainOnceNothingThrows) {
  zarvo::com::g_fault_hook = nullptr;
  Bstr result;
  ASSERT_EQ(object_->GetFIOZarvo(B("Коваленко"), B("Петро"), B("Іванович"), B("м"), 3, result.out()),
            S_OK);
  // Case 3 is the dative: «Коваленко» gives «Коваленку», «Петро» gives «Петру», «Іванович» gives
  // «Івановичу».
  EXPECT_EQ(result.utf8(), "Коваленку Петру Івановичу");
}

}  // namespace
}  // namespace zarvo_com_test

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  // Exit code 2 tells a failed COM start from failed tests, for which RUN_ALL_TESTS returns 1.
  if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) return 2;
  const int result = RUN_ALL_TESTS();
  // Comes after the tests, when the fixture has already released its object in TearDown.
  CoUninitialize();
  return result;
}
