// The registered automation object as a COM client uses it: created by its
// ProgID, called early-bound through the IDeclension and IDeclension2
// vtables and late-bound
// through IDispatch, compared with the flat exports of the same DLL, and
// the class factory and DllCanUnloadNow behind CoCreateInstance.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "com_test.h"

namespace zarvo_com_test {
namespace {

// Uses the automation object as an in-process COM client and compares its answers with the flat
// exports of the same DLL. main() enters a single-threaded apartment, loads the exports into
// g_flat and points the dictionary at a temporary file before any test runs. The Declension
// fixture then creates an object for each of its tests and collects the DLL's messages;
// DictionaryFile and LateBound build on it. The dictionary, the rule set and the message hook
// belong to the process, not to an object, so a test that changes one has to put it back. The
// Server test counts live objects and the Apartments tests may leave a class factory behind, so
// their order matters.
Flat g_flat;
// Holds the baseline dictionary. It is a pointer so that main() can delete the folder at a chosen
// moment, before COM is closed.
std::unique_ptr<TempFolder> g_folder;
// The path that tests give back to SetDictionary after they have switched to another dictionary.
std::wstring g_baseline_dictionary;

// Shared by the hook and the tests, and not locked. SetUp empties it, so a test sees just the
// messages of its own calls.
std::vector<std::string>& Messages() {
  static std::vector<std::string> messages;
  return messages;
}

// Converts the text into a string of its own at once, so nothing depends on the pointer after the
// return. The calling convention has to match the hook type that SetMessageProc takes.
void ZARVO_CALL CollectMessage(const char* message) {
  Messages().push_back(Cp1251ToUtf8(message));
}

// The angle brackets keep a failure from being taken for a declined text. E_POINTER becomes "<hr
// 0x80004003>", well within the 32 characters.
std::string HrText(HRESULT hr) {
  char text[32];
  std::snprintf(text, sizeof text, "<hr 0x%08lX>", static_cast<unsigned long>(hr));
  return text;
}

// The names of the examples, as UTF-8.
constexpr const char* kLast = "Коваленко";
constexpr const char* kFirst = "Петро";
constexpr const char* kMiddle = "Іванович";
constexpr const char* kFullName = "Коваленко Петро Іванович";
constexpr const char* kWrongSexMessage =
    "Неверно указан пол: ж. У Коваленко Петро Іванович. Правильный пол: м";
// Ends with a blank because the name is joined with an empty patronymic.
constexpr const char* kNoSexMessage = "Невозможно определить пол to отчеству у Коваленко Петро ";

// Gives each test a new object and an empty message list. The helpers take and return UTF-8, so
// that expectations can be written as plain literals.
class Declension : public testing::Test {
 protected:
  void SetUp() override {
    CLSID clsid;
    // The ProgID is looked up in the registry, so these tests need the DLL to be registered.
    ASSERT_EQ(CLSIDFromProgID(L"zarvo_ua.Declension", &clsid), S_OK);
    ASSERT_TRUE(IsEqualCLSID(clsid, CLSID_Declension));
    ASSERT_EQ(CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_IDeclension,
                               object_.out_void()),
              S_OK);
    // The hook is set through the flat export, yet it also receives what the object reports,
    // because both live in one DLL.
    Messages().clear();
    g_flat.SetMessageProc(&CollectMessage);
  }
  // Google Test calls this after a failed SetUp as well; reset() copes with a pointer that was not
  // filled.
  void TearDown() override {
    g_flat.SetMessageProc(nullptr);
    object_.reset();
  }

  // Early-bound calls, results as UTF-8 (or the failure HRESULT).
  template <typename Call>
  static std::string Text(Call&& call) {
    // Anything but S_OK, S_FALSE included, becomes a marker. A null BSTR gets a marker of its own,
    // since utf8() could not tell it from an empty one.
    Bstr result;
    const HRESULT hr = call(result.out());
    if (hr != S_OK) return HrText(hr);
    if (result.get() == nullptr) return "<null>";
    return result.utf8();
  }
  std::string FIO(const char* last, const char* first, const char* middle, const char* sex,
                  LONG n) {
    // The BSTRs made by B() live until the end of the full expression, so they outlast the call
    // that reads them.
    return Text([&](BSTR* r) {
      return object_->GetFIOZarvo(B(last), B(first), B(middle), B(sex), n, r);
    });
  }
  std::string FIOFS(const char* full, const char* sex, LONG n) {
    return Text([&](BSTR* r) { return object_->GetFIOZarvoFS(B(full), B(sex), n, r); });
  }
  std::string IF(const char* first, const char* last, const char* sex, LONG n) {
    // The first name comes before the surname here, in the order of the COM method.
    return Text([&](BSTR* r) { return object_->GetIFZarvo(B(first), B(last), B(sex), n, r); });
  }
  std::string IFFS(const char* text, const char* sex, LONG n) {
    return Text([&](BSTR* r) { return object_->GetIFZarvoFS(B(text), B(sex), n, r); });
  }
  std::string Appointment(const char* text, LONG n) {
    return Text([&](BSTR* r) { return object_->GetAppointmentZarvo(B(text), n, r); });
  }
  std::string Office(const char* text, LONG n) {
    return Text([&](BSTR* r) { return object_->GetOfficeZarvo(B(text), n, r); });
  }
  std::string FullAppointment(const char* appointment, const char* office, LONG n) {
    return Text([&](BSTR* r) {
      return object_->GetFullAppointmentZarvo(B(appointment), B(office), n, r);
    });
  }
  std::string FileName() {
    return Text([&](BSTR* r) { return object_->get_DictionaryFileName(r); });
  }
  // Takes a BSTR rather than a literal so that a test can pass null. The start value 99 is none of
  // the answers 1, 0 and -1, so a result that was not written shows up.
  LONG Sex(BSTR text) {
    LONG result = 99;
    EXPECT_EQ(object_->GetSex(text, &result), S_OK);
    return result;
  }
  VARIANT_BOOL Update() {
    // 1 is neither VARIANT_TRUE, which is -1, nor VARIANT_FALSE, which is 0, so an unwritten
    // result matches neither.
    VARIANT_BOOL result = 1;
    EXPECT_EQ(object_->UpdateDictionary(&result), S_OK);
    return result;
  }

  // The flat counterparts (Windows-1251 in, UTF-8 out).
  static std::string FlatFIO(const char* last, const char* first, const char* middle, bool male,
                             int32_t n) {
    // Named strings, because the lambda passes their c_str() pointers on. The flat function takes
    // the sex as a number where the object takes a letter.
    const std::string l = Cp1251(last), f = Cp1251(first), m = Cp1251(middle);
    return FlatText([&](char* buffer, int32_t* length) {
      return g_flat.GetFIOZarvo(l.c_str(), f.c_str(), m.c_str(), male, n, buffer, length);
    });
  }

  Ptr<IDeclension> object_;
};

// --- Creation and identity ----------------------------------------------

TEST_F(Declension, AnswersForItsInterfacesOnly) {
  // COM identity: asking for IUnknown through any interface of an object must give the same
  // pointer, because clients compare those pointers to tell objects apart.
  Ptr<IUnknown> unknown, unknown_again;
  ASSERT_EQ(object_->QueryInterface(IID_IUnknown, unknown.out_void()), S_OK);
  Ptr<IDispatch> dispatch;
  ASSERT_EQ(object_->QueryInterface(IID_IDispatch, dispatch.out_void()), S_OK);
  Ptr<ISupportErrorInfo> errors;
  ASSERT_EQ(object_->QueryInterface(IID_ISupportErrorInfo, errors.out_void()), S_OK);
  ASSERT_EQ(errors->QueryInterface(IID_IUnknown, unknown_again.out_void()), S_OK);
  EXPECT_EQ(unknown.get(), unknown_again.get()) << "one identity";
  EXPECT_EQ(errors->InterfaceSupportsErrorInfo(IID_IDeclension), S_OK);
  EXPECT_EQ(errors->InterfaceSupportsErrorInfo(IID_IDeclension2), S_OK);
  // Early-bound clients of either interface get the same object.
  Ptr<IDeclension2> second;
  ASSERT_EQ(object_->QueryInterface(IID_IDeclension2, second.out_void()), S_OK);
  Ptr<IUnknown> second_unknown;
  ASSERT_EQ(second->QueryInterface(IID_IUnknown, second_unknown.out_void()), S_OK);
  EXPECT_EQ(second_unknown.get(), unknown.get());
  // Error information is promised for the two interfaces of the object's own, not for the general
  // IDispatch.
  EXPECT_EQ(errors->InterfaceSupportsErrorInfo(IID_IDispatch), S_FALSE);

  // A refused query must leave the pointer null; otherwise Ptr would call Release on whatever was
  // stored there.
  Ptr<IUnknown> none;
  EXPECT_EQ(object_->QueryInterface(IID_IClassFactory, none.out_void()), E_NOINTERFACE);
  EXPECT_EQ(none.get(), nullptr);
  EXPECT_EQ(object_->QueryInterface(IID_IPersist, none.out_void()), E_NOINTERFACE);
}

TEST_F(Declension, EveryCreationMakesANewObject) {
  Ptr<IDeclension> other;
  ASSERT_EQ(CoCreateInstance(CLSID_Declension, nullptr, CLSCTX_INPROC_SERVER, IID_IDeclension,
                             other.out_void()),
            S_OK);
  // Both objects are alive at this point, so equal pointers could not come from a reused address.
  EXPECT_NE(other.get(), object_.get());
}

TEST_F(Declension, HandsOutItsTypeInformation) {
  UINT count = 0;
  ASSERT_EQ(object_->GetTypeInfoCount(&count), S_OK);
  EXPECT_EQ(count, 1u);
  Ptr<ITypeInfo> info;
  ASSERT_EQ(object_->GetTypeInfo(0, 0, info.out()), S_OK);
  TYPEATTR* attributes = nullptr;
  ASSERT_EQ(info->GetTypeAttr(&attributes), S_OK);
  // The default interface, which extends IDeclension.
  EXPECT_TRUE(IsEqualGUID(attributes->guid, IID_IDeclension2));
  // The attributes belong to the type information and have to be returned to it, not freed by the
  // caller.
  info->ReleaseTypeAttr(attributes);
  Ptr<ITypeInfo> none;
  // The count is 1, so index 0 is the one valid index.
  EXPECT_EQ(object_->GetTypeInfo(1, 0, none.out()), DISP_E_BADINDEX);
}

// --- Early binding --------------------------------------------------------

TEST_F(Declension, DeclinesAFullName) {
  EXPECT_EQ(FIO(kLast, kFirst, kMiddle, "м", 3), "Коваленку Петру Івановичу");
  EXPECT_EQ(FIOFS(kFullName, "м", 3), "Коваленку Петру Івановичу");
  // The sex check puts in the patronymic's sex: an empty sex is no error.
  EXPECT_EQ(FIOFS(kFullName, "", 3), "Коваленку Петру Івановичу");
  // Neither the matching sex nor the empty one sends a message.
  EXPECT_TRUE(Messages().empty());
}

TEST_F(Declension, AgreesWithTheFlatFunctionsInEveryCase) {
  struct Name {
    const char *last, *first, *middle, *sex;
    bool male;
  };
  // The last name gives its sex as a capital "М", which has to count like the small letter.
  const Name names[] = {{kLast, kFirst, kMiddle, "м", true},
                        {"Шевченко", "Олена", "Петрівна", "ж", false},
                        {"Бондар", "Ігор", "Андрійович", "М", true}};
  for (const Name& name : names) {
    for (int n = 1; n <= 7; ++n) {
      SCOPED_TRACE(std::string(name.last) + " case " + std::to_string(n));
      const std::string flat = FlatFIO(name.last, name.first, name.middle, name.male, n);
      EXPECT_EQ(FIO(name.last, name.first, name.middle, name.sex, n), flat);
      // The same name as one text must decline exactly like its three parts.
      const std::string full = std::string(name.last) + " " + name.first + " " + name.middle;
      EXPECT_EQ(FIOFS(full.c_str(), name.sex, n), flat);
    }
  }
  // The streamed front() is evaluated only when the check fails, that is, when the list has an
  // element.
  EXPECT_TRUE(Messages().empty()) << Messages().front();
}

// 258 is 0x102 and its low byte is 2. 2 - 256 is -254, or 0xFFFFFF02, and 0x7FFFFF02 ends in 02
// too, so all three ask for the genitive. 259 is 0x103 and asks for case 3.
TEST_F(Declension, CaseNumberIsItsLowByteUnchecked) {
  const std::string genitive = FIO(kLast, kFirst, kMiddle, "м", 2);
  EXPECT_EQ(genitive, "Коваленка Петра Івановича");
  EXPECT_EQ(FIO(kLast, kFirst, kMiddle, "м", 258), genitive);
  EXPECT_EQ(FIO(kLast, kFirst, kMiddle, "м", 2 - 256), genitive);
  EXPECT_EQ(FIOFS(kFullName, "м", 0x7FFFFF02), genitive);
  EXPECT_EQ(Appointment("директор", 259), Appointment("директор", 3));
  // Outside 1..7 the core answers, and the call succeeds.
  for (LONG n : {0L, 8L, 256L, -1L}) {
    SCOPED_TRACE(n);
    Bstr result;
    EXPECT_EQ(object_->GetFIOZarvo(B(kLast), B(kFirst), B(kMiddle), B("м"), n, result.out()),
              S_OK);
    EXPECT_NE(result.get(), nullptr);
    EXPECT_EQ(object_->GetFullAppointmentZarvo(B("директор"), B("відділ кадрів"), n,
                                               result.out()),
              S_OK);
    EXPECT_NE(result.get(), nullptr);
  }
}

TEST_F(Declension, WrongSexIsReportedAndReplacedByThePatronymics) {
  // Two calls are made here and the correct "м" sends nothing, so the single message below comes
  // from the "ж".
  EXPECT_EQ(FIO(kLast, kFirst, kMiddle, "ж", 2), FIO(kLast, kFirst, kMiddle, "м", 2));
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0], kWrongSexMessage);

  // The flat function believes the caller and sends nothing about the sex.
  Messages().clear();
  // With a false sex the flat function declines the name as a woman's, so the texts must differ.
  EXPECT_NE(FlatFIO(kLast, kFirst, kMiddle, false, 2), FIO(kLast, kFirst, kMiddle, "м", 2));
  // Other messages are allowed; just none of them may speak of the sex.
  for (const std::string& message : Messages()) {
    EXPECT_EQ(message.find("пол"), std::string::npos) << message;
  }
}

TEST_F(Declension, FirstNameAndSurnameComeBackSurnameFirst) {
  EXPECT_EQ(IF(kFirst, kLast, "м", 2), "Коваленка Петра");
  // Without a patronymic the sex cannot be checked.
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0], kNoSexMessage);
}

TEST_F(Declension, OneTextFirstNameSurnamePatronymic) {
  EXPECT_EQ(IFFS("Петро Коваленко Іванович", "м", 2), "Коваленка Петра Івановича");
  EXPECT_EQ(IFFS("Петро Коваленко Іванович", "м", 2), FIO(kLast, kFirst, kMiddle, "м", 2));
  // The flat function: the first two words only, first name first.
  const std::string text = Cp1251("Петро Коваленко Іванович");
  // 1 is the male sex and 2 the genitive. The third word is dropped, and the words keep the order
  // in which they were given.
  EXPECT_EQ(FlatText([&](char* buffer, int32_t* length) {
              return g_flat.GetIFZarvoFS(text.c_str(), 1, 2, buffer, length);
            }),
            "Петра Коваленка");
}

TEST_F(Declension, NullStringsAreEmptyTexts) {
  Bstr with_nulls, with_empties;
  // With neither sex nor patronymic this pair is compared just with each other. The next call adds
  // "м", which makes the expected form definite.
  ASSERT_EQ(object_->GetFIOZarvo(nullptr, B(kFirst), nullptr, nullptr, 2, with_nulls.out()), S_OK);
  ASSERT_EQ(object_->GetFIOZarvo(B(""), B(kFirst), B(""), B(""), 2, with_empties.out()), S_OK);
  EXPECT_EQ(with_nulls.utf8(), with_empties.utf8());
  ASSERT_EQ(object_->GetFIOZarvo(nullptr, B(kFirst), nullptr, B("м"), 2, with_nulls.out()), S_OK);
  // The empty surname and patronymic leave no blanks around the name.
  EXPECT_EQ(with_nulls.utf8(), "Петра");
  Bstr nothing;
  ASSERT_EQ(object_->GetFullAppointmentZarvo(nullptr, nullptr, 2, nothing.out()), S_OK);
  ASSERT_NE(nothing.get(), nullptr) << "an empty result is an empty BSTR";
  // SysStringLen gives 0 for a null BSTR as well, so the length alone would not prove that a
  // string was returned.
  EXPECT_EQ(SysStringLen(nothing), 0u);
}

TEST_F(Declension, JobTitlesAndDepartmentsAgreeWithTheFlatFunctions) {
  // The spellings cover a leading capital, all capitals, small letters and an abbreviation with
  // dots. Each title meets each department in each of the seven cases: 3 x 3 x 7 = 63
  // combinations.
  const char* appointments[] = {"Директор", "начальник відділу кадрів", "в.о. директора"};
  const char* offices[] = {"Відділ кадрів", "ВІДДІЛ КАДРІВ", "Бухгалтерія"};
  for (int n = 1; n <= 7; ++n) {
    for (const char* appointment : appointments) {
      SCOPED_TRACE(std::string(appointment) + " case " + std::to_string(n));
      const std::string a = Cp1251(appointment);
      EXPECT_EQ(Appointment(appointment, n), FlatText([&](char* buffer, int32_t* length) {
                  return g_flat.GetAppointmentZarvo(a.c_str(), n, buffer, length);
                }));
      for (const char* office : offices) {
        const std::string o = Cp1251(office);
        EXPECT_EQ(FullAppointment(appointment, office, n),
                  FlatText([&](char* buffer, int32_t* length) {
                    return g_flat.GetFullAppointmentZarvo(a.c_str(), o.c_str(), n, buffer, length);
                  }));
      }
    }
    for (const char* office : offices) {
      const std::string o = Cp1251(office);
      EXPECT_EQ(Office(office, n), FlatText([&](char* buffer, int32_t* length) {
                  return g_flat.GetOfficeZarvo(o.c_str(), n, buffer, length);
                }));
    }
  }
  // The first letter becomes small even in the nominative, but a text written wholly in capitals
  // keeps them.
  EXPECT_EQ(Office("Відділ кадрів", 1), "відділ кадрів");
  EXPECT_EQ(Office("ВІДДІЛ КАДРІВ", 1), "ВІДДІЛ КАДРІВ");
  EXPECT_EQ(Appointment("Директор", 1), "директор");
}

TEST_F(Declension, SexFromThePatronymic) {
  struct Case {
    const char* text;
    LONG sex;
  };
  // 1 is male, 0 female and -1 not determined. In a full name the patronymic at the end decides.
  for (const Case& c : {Case{"Іванович", 1}, Case{"Петрівна", 0}, Case{"Петро", -1}, Case{"", -1},
                        Case{kFullName, 1}}) {
    EXPECT_EQ(Sex(B(c.text)), c.sex) << c.text;
  }
  EXPECT_EQ(Sex(nullptr), -1);
}

TEST_F(Declension, SeparatesAFullNameOverwritingTheVariables) {
  // The arguments go in and out: two variables hold a string that has to be replaced, the third is
  // null.
  Bstr last = B("старе"), first = B("x"), middle;  // whatever they held
  ASSERT_EQ(object_->SeparateFIO(B(kFullName), last.out(), first.out(), middle.out()), S_OK);
  EXPECT_EQ(last.utf8(), kLast);
  EXPECT_EQ(first.utf8(), kFirst);
  EXPECT_EQ(middle.utf8(), kMiddle);

  ASSERT_EQ(object_->SeparateFIO(B(kLast), last.out(), first.out(), middle.out()), S_OK);
  EXPECT_EQ(last.utf8(), kLast);
  // A missing part is returned as an empty BSTR, and it replaces the value left from the call
  // before.
  ASSERT_NE(first.get(), nullptr);
  EXPECT_EQ(first.utf8(), "");
  ASSERT_NE(middle.get(), nullptr);
  EXPECT_EQ(middle.utf8(), "");

  // The text may be the very BSTR that one of the variables holds.
  Bstr shared = B("Шевченко Олена Петрівна");
  // Input and first output are the same BSTR, so the text must be read completely before the
  // variable is replaced. Otherwise the first name and the patronymic would come from freed
  // memory.
  ASSERT_EQ(object_->SeparateFIO(shared, shared.out(), first.out(), middle.out()), S_OK);
  EXPECT_EQ(shared.utf8(), "Шевченко");
  EXPECT_EQ(first.utf8(), "Олена");
  EXPECT_EQ(middle.utf8(), "Петрівна");
}

TEST_F(Declension, NilResultPointersFailWithoutWriting) {
  Bstr keep = B("keep");
  // Comparing the pointers proves more than comparing the texts: the variable may not even be
  // exchanged for an equal string.
  const BSTR kept = keep.get();
  EXPECT_EQ(object_->GetFIOZarvo(B(kLast), B(kFirst), B(kMiddle), B("м"), 2, nullptr), E_POINTER);
  EXPECT_EQ(object_->GetFIOZarvoFS(B(kFullName), B("м"), 2, nullptr), E_POINTER);
  EXPECT_EQ(object_->GetIFZarvo(B(kFirst), B(kLast), B("м"), 2, nullptr), E_POINTER);
  EXPECT_EQ(object_->GetIFZarvoFS(B(kFullName), B("м"), 2, nullptr), E_POINTER);
  EXPECT_EQ(object_->GetAppointmentZarvo(B("директор"), 2, nullptr), E_POINTER);
  EXPECT_EQ(object_->GetOfficeZarvo(B("відділ"), 2, nullptr), E_POINTER);
  EXPECT_EQ(object_->GetFullAppointmentZarvo(B("директор"), B("відділ"), 2, nullptr), E_POINTER);
  EXPECT_EQ(object_->GetSex(B(kMiddle), nullptr), E_POINTER);
  EXPECT_EQ(object_->UpdateDictionary(nullptr), E_POINTER);
  EXPECT_EQ(object_->get_DictionaryFileName(nullptr), E_POINTER);
  Bstr first = B("first"), middle = B("middle");
  const BSTR first_before = first.get(), middle_before = middle.get();
  // The null takes each of the three places in turn. All pointers have to be checked before the
  // first write, or a null in the last place would leave two variables changed.
  EXPECT_EQ(object_->SeparateFIO(B(kFullName), nullptr, first.out(), middle.out()), E_POINTER);
  EXPECT_EQ(object_->SeparateFIO(B(kFullName), keep.out(), nullptr, middle.out()), E_POINTER);
  EXPECT_EQ(object_->SeparateFIO(B(kFullName), keep.out(), first.out(), nullptr), E_POINTER);
  EXPECT_EQ(keep.get(), kept);
  EXPECT_EQ(first.get(), first_before);
  EXPECT_EQ(middle.get(), middle_before);
  EXPECT_EQ(first.utf8(), "first");
  EXPECT_EQ(middle.utf8(), "middle");

  // The failure carries error information like any other.
  Ptr<IErrorInfo> info;
  // Called again right before GetErrorInfo, which hands over the thread's latest error object and
  // clears it.
  EXPECT_EQ(object_->GetSex(B(kMiddle), nullptr), E_POINTER);
  ASSERT_EQ(GetErrorInfo(0, info.out()), S_OK);
  BSTR source = nullptr;
  ASSERT_EQ(info->GetSource(&source), S_OK);
  // Bstr makes its own copy here, so the string from GetSource still has to be freed.
  EXPECT_EQ(Bstr(source).utf8(), "zarvo_ua.Declension");
  SysFreeString(source);
}

// --- The dictionary and its file name ----------------------------------------

class DictionaryFile : public Declension {
 protected:
  // Restores the dictionary for the tests that follow. SetDictionary returns 1 when the dictionary
  // is loaded, so a failed return to the baseline shows up in the test that caused it.
  void TearDown() override {
    // Back to this program's own dictionary.
    const std::string baseline = Narrow(g_baseline_dictionary, 1251);
    EXPECT_EQ(g_flat.SetDictionary(baseline.c_str()), 1);
    Declension::TearDown();
  }
  // A member, so its files are deleted after TearDown, when the DLL has already gone back to the
  // baseline dictionary.
  TempFolder folder_;
};

TEST_F(DictionaryFile, NameIsSharedWithTheFlatFunctions) {
  // Cyrillic, "ї", "€" and "№" are all in Windows-1251, whatever the ANSI
  // code page of the process.
  const std::string name = "C:\\Тест\\Їжак €№ словник.dic";
  // The path need not exist: setting the property stores a name and opens nothing.
  ASSERT_EQ(object_->put_DictionaryFileName(B(name)), S_OK);
  EXPECT_EQ(FileName(), name);
  char buffer[512];
  int32_t length = sizeof buffer;
  ASSERT_EQ(g_flat.GetExceptionsFileName(buffer, &length), 0);
  EXPECT_EQ(std::string(buffer, static_cast<size_t>(length)), Cp1251(name));

  // And the other way round.
  const std::string flat_name = Cp1251("D:\\Інший\\файл.dic");
  // The return value is ignored because just the stored name matters here.
  g_flat.SetDictionary(flat_name.c_str());
  EXPECT_EQ(FileName(), "D:\\Інший\\файл.dic");

  // A null string clears the name instead of failing.
  ASSERT_EQ(object_->put_DictionaryFileName(nullptr), S_OK);
  EXPECT_EQ(FileName(), "");
}

TEST_F(DictionaryFile, CharactersThatWindows1251LacksBecomeQuestionMarks) {
  // "ä" and "中" are not in Windows-1251; no look-alike is chosen.
  ASSERT_EQ(object_->put_DictionaryFileName(B("C:\\ä中.dic")), S_OK);
  EXPECT_EQ(FileName(), "C:\\??.dic");
  // Printed for the log and not checked, since the result has to be the same under any code page.
  std::printf("ANSI code page of this process: %u\n", GetACP());
}

TEST_F(DictionaryFile, UpdateCreatesAMissingFileOrFails) {
  const std::wstring missing = folder_.File(L"zarvo_ua.dic");
  ASSERT_EQ(object_->put_DictionaryFileName(Bstr(missing)), S_OK);
  EXPECT_FALSE(FileExists(missing)) << "put does not load";
  EXPECT_EQ(Update(), VARIANT_TRUE);
  EXPECT_TRUE(FileExists(missing));
  EXPECT_EQ(Update(), VARIANT_TRUE) << "and reads it the second time";

  // The parent folder is missing, so the file cannot be created. Update() still expects S_OK: the
  // failure is told by the value VARIANT_FALSE, not by the HRESULT.
  const std::wstring impossible = folder_.File(L"no such folder\\zarvo_ua.dic");
  ASSERT_EQ(object_->put_DictionaryFileName(Bstr(impossible)), S_OK);
  EXPECT_EQ(Update(), VARIANT_FALSE);
  EXPECT_FALSE(FileExists(impossible));
}

TEST_F(DictionaryFile, PutDoesNotReloadUpdateDoes) {
  // Taken before the switch, so that the call after the put can be compared with it.
  const std::string before = FIO(kLast, kFirst, kMiddle, "м", 2);
  // A dictionary in which the surname does not decline.
  const std::wstring custom = folder_.File(L"custom.dic");
  // The DLL reads dictionaries as Windows-1251, hence the conversion of the section name and the
  // surname.
  ASSERT_TRUE(WriteFileBytes(custom, Cp1251("[НеСклоняется]\r\nКоваленко\r\n")));
  ASSERT_EQ(object_->put_DictionaryFileName(Bstr(custom)), S_OK);
  EXPECT_EQ(FIO(kLast, kFirst, kMiddle, "м", 2), before);
  ASSERT_EQ(Update(), VARIANT_TRUE);
  // Just the listed surname stays as it is; the first name and the patronymic still decline.
  EXPECT_EQ(FIO(kLast, kFirst, kMiddle, "м", 2), "Коваленко Петра Івановича");

  // Another object sees the same dictionary.
  Ptr<IDeclension> other;
  ASSERT_EQ(CoCreateInstance(CLSID_Declension, nullptr, CLSCTX_INPROC_SERVER, IID_IDeclension,
                             other.out_void()),
            S_OK);
  Bstr result;
  ASSERT_EQ(other->GetFIOZarvo(B(kLast), B(kFirst), B(kMiddle), B("м"), 2, result.out()), S_OK);
  EXPECT_EQ(result.utf8(), "Коваленко Петра Івановича");
}

// --- The rule set ------------------------------------------------------------

// Rules is the flat SetRules/GetRules state: shared by every object and
// the flat functions of the process.
TEST_F(Declension, RulesPropertyIsTheProcessWideRuleSet) {
  Ptr<IDeclension2> object;
  ASSERT_EQ(object_->QueryInterface(IID_IDeclension2, object.out_void()), S_OK);
  Ptr<IDeclension2> other;
  ASSERT_EQ(CoCreateInstance(CLSID_Declension, nullptr, CLSCTX_INPROC_SERVER, IID_IDeclension2,
                             other.out_void()),
            S_OK);
  // -5 is no rule value, so a property that wrote nothing would fail the comparison.
  LONG rules = -5;
  ASSERT_EQ(object->get_Rules(&rules), S_OK);
  EXPECT_EQ(rules, ZARVO_RULES_LEGACY) << "legacy by default";
  EXPECT_EQ(g_flat.GetRules(), ZARVO_RULES_LEGACY);
  EXPECT_EQ(FIO(kLast, kFirst, kMiddle, "м", 7), "Коваленку Петру Івановиче") << "legacy vocative";

  ASSERT_EQ(object->put_Rules(ZARVO_RULES_NORM), S_OK);
  EXPECT_EQ(g_flat.GetRules(), ZARVO_RULES_NORM);
  // This object existed before the change and still sees it, so the value is not copied when an
  // object is created.
  ASSERT_EQ(other->get_Rules(&rules), S_OK);
  EXPECT_EQ(rules, ZARVO_RULES_NORM);

  // Anything else fails, with error information, and changes nothing.
  for (const LONG bad : {-1L, 2L, 256L}) {
    // Clears the thread's error object, so that the one read below comes from this call.
    SetErrorInfo(0, nullptr);
    EXPECT_EQ(object->put_Rules(bad), E_INVALIDARG) << bad;
    Ptr<IErrorInfo> info;
    ASSERT_EQ(GetErrorInfo(0, info.out()), S_OK);
    BSTR text = nullptr;
    ASSERT_EQ(info->GetDescription(&text), S_OK);
    EXPECT_EQ(Bstr(text).utf8(), "Rules must be 0 (legacy) or 1 (the 2019 orthography)");
    GUID guid = GUID_NULL;
    info->GetGUID(&guid);
    EXPECT_TRUE(IsEqualGUID(guid, IID_IDeclension2));
  }
  EXPECT_EQ(g_flat.GetRules(), ZARVO_RULES_NORM);
  EXPECT_EQ(object->get_Rules(nullptr), E_POINTER);

  // SetRules returns the value it replaces. The call also puts the legacy rules back, on which
  // later tests rely.
  EXPECT_EQ(g_flat.SetRules(ZARVO_RULES_LEGACY), ZARVO_RULES_NORM);
  ASSERT_EQ(object->get_Rules(&rules), S_OK);
  EXPECT_EQ(rules, ZARVO_RULES_LEGACY);
  EXPECT_EQ(FIO(kLast, kFirst, kMiddle, "м", 7), "Коваленку Петру Івановиче");
}

// --- Late binding -----------------------------------------------------------

class LateBound : public Declension {
 protected:
  // Takes a second reference to the same object, this one through IDispatch, once the base fixture
  // has created it.
  void SetUp() override {
    Declension::SetUp();
    ASSERT_EQ(object_->QueryInterface(IID_IDispatch, dispatch_.out_void()), S_OK);
  }
  void TearDown() override {
    dispatch_.reset();
    Declension::TearDown();
  }

  DISPID Id(const char* name) {
    // GetIDsOfNames takes pointers to writable strings, so the name needs a modifiable copy.
    std::wstring wide = W(name);
    LPOLESTR names[] = {wide.data()};
    DISPID id = 0;
    const HRESULT hr = dispatch_->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &id);
    // Any failure becomes one number that is no member's DISPID. A test that cares about the exact
    // HRESULT calls GetIDsOfNames directly.
    return hr == S_OK ? id : -12345;
  }

  // Arguments in their natural order; they are owned by the caller.
  HRESULT Call(DISPID id, WORD flags, std::vector<VARIANT> arguments, VARIANT* result,
               EXCEPINFO* exception = nullptr) {
    // Automation expects the arguments last first. The copies are shallow and nothing here frees
    // them, so strings stay with whoever made them.
    std::vector<VARIANT> reversed(arguments.rbegin(), arguments.rend());
    DISPPARAMS params = {reversed.data(), nullptr, static_cast<UINT>(reversed.size()), 0};
    DISPID put = DISPID_PROPERTYPUT;
    // For a property put, the new value must be passed as a named argument with the identifier
    // DISPID_PROPERTYPUT.
    if (flags == DISPATCH_PROPERTYPUT) {
      params.rgdispidNamedArgs = &put;
      params.cNamedArgs = 1;
    }
    UINT bad = 0;
    return dispatch_->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, flags, &params, result, exception,
                             &bad);
  }

  // Borrows the BSTR, which a Bstr usually owns. Calling VariantClear on this variant would free
  // the string a second time.
  static VARIANT Str(BSTR value) {
    VARIANT v;
    VariantInit(&v);
    V_VT(&v) = VT_BSTR;
    V_BSTR(&v) = value;
    return v;
  }
  static VARIANT Long(LONG value) {
    VARIANT v;
    VariantInit(&v);
    V_VT(&v) = VT_I4;
    V_I4(&v) = value;
    return v;
  }
  // Points at the caller's variable itself, so that the method can replace the string in it.
  static VARIANT StrRef(BSTR* value) {
    VARIANT v;
    VariantInit(&v);
    V_VT(&v) = VT_BSTR | VT_BYREF;
    V_BSTRREF(&v) = value;
    return v;
  }
  static VARIANT VariantRef(VARIANT* value) {
    VARIANT v;
    VariantInit(&v);
    V_VT(&v) = VT_VARIANT | VT_BYREF;
    V_VARIANTREF(&v) = value;
    return v;
  }
  static std::string TextOf(VARIANT& v) {
    // A result of another type is named by its number and left as it is. A text is copied and
    // cleared, so the same variant can take the next result without a leak.
    if (V_VT(&v) != VT_BSTR) return "<vt " + std::to_string(V_VT(&v)) + ">";
    std::string text = Utf8(std::wstring(V_BSTR(&v), SysStringLen(V_BSTR(&v))));
    VariantClear(&v);
    return text;
  }

  Ptr<IDispatch> dispatch_;
};

TEST_F(LateBound, FindsEveryMemberByName) {
  struct Entry {
    const char* name;
    DISPID id;
  };
  // The last three entries repeat members in other letter case, because names are compared without
  // regard to it.
  for (const Entry& e : {Entry{"GetFIOZarvo", 201}, Entry{"GetFIOZarvoFS", 202},
                         Entry{"GetIFZarvo", 203}, Entry{"GetIFZarvoFS", 204},
                         Entry{"GetAppointmentZarvo", 205}, Entry{"GetOfficeZarvo", 206},
                         Entry{"GetFullAppointmentZarvo", 207}, Entry{"GetSex", 208},
                         Entry{"SeparateFIO", 209}, Entry{"UpdateDictionary", 210},
                         Entry{"DictionaryFileName", 211}, Entry{"Rules", 212},
                         Entry{"rules", 212}, Entry{"getfiozarvo", 201},
                         Entry{"DICTIONARYFILENAME", 211}}) {
    EXPECT_EQ(Id(e.name), e.id) << e.name;
  }
  EXPECT_EQ(Id("Decline"), -12345);
  std::wstring unknown = L"Decline";
  LPOLESTR names[] = {unknown.data()};
  DISPID id = 0;
  // Asked directly, since Id() hides which error came back.
  EXPECT_EQ(dispatch_->GetIDsOfNames(IID_NULL, names, 1, 0, &id), DISP_E_UNKNOWNNAME);
  // The interface argument is reserved and must be IID_NULL; any other value is refused before the
  // names are looked up.
  EXPECT_EQ(dispatch_->GetIDsOfNames(IID_IDeclension, names, 1, 0, &id), DISP_E_UNKNOWNINTERFACE);
}

TEST_F(LateBound, CallsTheMethodsLikeTheVtable) {
  // Named variables, because Str() just borrows and the strings have to outlive each call.
  Bstr last = B(kLast), first = B(kFirst), middle = B(kMiddle), male = B("м"), full = B(kFullName);
  Bstr first_last = B("Петро Коваленко Іванович"), director = B("директор"),
       office = B("відділ кадрів");
  VARIANT result;
  VariantInit(&result);
  ASSERT_EQ(Call(201, DISPATCH_METHOD, {Str(last), Str(first), Str(middle), Str(male), Long(3)},
                 &result),
            S_OK);
  EXPECT_EQ(TextOf(result), "Коваленку Петру Івановичу");
  ASSERT_EQ(Call(202, DISPATCH_METHOD, {Str(full), Str(male), Long(3)}, &result), S_OK);
  EXPECT_EQ(TextOf(result), "Коваленку Петру Івановичу");
  ASSERT_EQ(Call(203, DISPATCH_METHOD, {Str(first), Str(last), Str(male), Long(2)}, &result), S_OK);
  EXPECT_EQ(TextOf(result), "Коваленка Петра");
  ASSERT_EQ(Call(204, DISPATCH_METHOD, {Str(first_last), Str(male), Long(2)}, &result), S_OK);
  EXPECT_EQ(TextOf(result), "Коваленка Петра Івановича");
  ASSERT_EQ(Call(205, DISPATCH_METHOD, {Str(director), Long(3)}, &result), S_OK);
  EXPECT_EQ(TextOf(result), Appointment("директор", 3));
  ASSERT_EQ(Call(206, DISPATCH_METHOD, {Str(office), Long(3)}, &result), S_OK);
  EXPECT_EQ(TextOf(result), Office("відділ кадрів", 3));
  // 207 stands after 209 in the vtable.
  ASSERT_EQ(Call(207, DISPATCH_METHOD, {Str(director), Str(office), Long(3)}, &result), S_OK);
  EXPECT_EQ(TextOf(result), FullAppointment("директор", "відділ кадрів", 3));
  ASSERT_EQ(Call(208, DISPATCH_METHOD, {Str(middle)}, &result), S_OK);
  // A number owns no memory, so the variant can be reused without being cleared.
  EXPECT_EQ(V_VT(&result), VT_I4);
  EXPECT_EQ(V_I4(&result), 1);
  // Script hosts set both flags for a call whose result they use.
  ASSERT_EQ(Call(201, DISPATCH_METHOD | DISPATCH_PROPERTYGET,
                 {Str(last), Str(first), Str(middle), Str(male), Long(258)}, &result),
            S_OK);
  EXPECT_EQ(TextOf(result), "Коваленка Петра Івановича");
  // One argument instead of five is refused because of the count, before any type is looked at.
  EXPECT_EQ(Call(201, DISPATCH_METHOD, {Str(last)}, &result), DISP_E_BADPARAMCOUNT);
}

TEST_F(LateBound, ConvertsArgumentTypes) {
  Bstr director = B("директор"), three = B("3");
  // A 16-bit number and then the text "3" must both be converted to the 32-bit number that the
  // method takes.
  VARIANT n;
  VariantInit(&n);
  V_VT(&n) = VT_I2;
  V_I2(&n) = 3;
  VARIANT result;
  VariantInit(&result);
  ASSERT_EQ(Call(205, DISPATCH_METHOD, {Str(director), n}, &result), S_OK);
  const std::string expected = TextOf(result);
  ASSERT_EQ(Call(205, DISPATCH_METHOD, {Str(director), Str(three)}, &result), S_OK);
  EXPECT_EQ(TextOf(result), expected);
}

TEST_F(LateBound, SeparatesIntoStringsByReference) {
  Bstr full = B(kFullName);
  // One variable holds a string and two are null; both kinds must be accepted.
  Bstr last = B("old"), first, middle;
  VARIANT result;
  VariantInit(&result);
  ASSERT_EQ(Call(209, DISPATCH_METHOD,
                 {Str(full), StrRef(last.out()), StrRef(first.out()), StrRef(middle.out())},
                 &result),
            S_OK);
  EXPECT_EQ(last.utf8(), kLast);
  EXPECT_EQ(first.utf8(), kFirst);
  EXPECT_EQ(middle.utf8(), kMiddle);
}

// What VBScript passes for "o.SeparateFIO s, a, b, c": variables as
// variants by reference, holding anything.
TEST_F(LateBound, SeparatesIntoScriptVariables) {
  Bstr full = B(kFullName);
  // Three kinds of content: nothing, a number and a string. Each must be replaced by a text,
  // whatever type the variable had.
  VARIANT a, b, c;
  VariantInit(&a);                 // Empty
  V_VT(&b) = VT_I4;                // a number
  V_I4(&b) = 5;
  V_VT(&c) = VT_BSTR;              // a text
  // The variant owns this string. The call has to free it when it stores the patronymic, and
  // TextOf frees the new one.
  V_BSTR(&c) = SysAllocString(L"old");
  VARIANT result;
  VariantInit(&result);
  ASSERT_EQ(Call(209, DISPATCH_METHOD, {Str(full), VariantRef(&a), VariantRef(&b), VariantRef(&c)},
                 &result),
            S_OK);
  EXPECT_EQ(TextOf(a), kLast);
  EXPECT_EQ(TextOf(b), kFirst);
  EXPECT_EQ(TextOf(c), kMiddle);

  // Passing by reference does not change [in] arguments of other methods.
  VARIANT n;
  V_VT(&n) = VT_I4;
  V_I4(&n) = 3;
  Bstr director = B("директор");
  // Borrows the string of director, so this variant is not cleared at the end.
  VARIANT text = Str(director);
  ASSERT_EQ(Call(205, DISPATCH_METHOD, {VariantRef(&text), VariantRef(&n)}, &result), S_OK);
  EXPECT_EQ(TextOf(result), Appointment("директор", 3));
  // The number was read through the reference and the variable keeps its type.
  EXPECT_EQ(V_VT(&n), VT_I4);
}

TEST_F(LateBound, RulesPropertyGetAndPut) {
  VARIANT result;
  VariantInit(&result);
  ASSERT_EQ(Call(212, DISPATCH_PROPERTYGET, {}, &result), S_OK);
  EXPECT_EQ(V_VT(&result), VT_I4);
  EXPECT_EQ(V_I4(&result), ZARVO_RULES_LEGACY);
  ASSERT_EQ(Call(212, DISPATCH_PROPERTYPUT, {Long(ZARVO_RULES_NORM)}, nullptr), S_OK);
  EXPECT_EQ(g_flat.GetRules(), ZARVO_RULES_NORM);
  // A script's number comes as whatever type it holds.
  VARIANT text;
  VariantInit(&text);
  V_VT(&text) = VT_BSTR;
  V_BSTR(&text) = SysAllocString(L"0");
  // The text "0" is converted to the number 0, the legacy rules. The variant owns its string, so
  // it is cleared after the call.
  EXPECT_EQ(Call(212, DISPATCH_PROPERTYPUT, {text}, nullptr), S_OK);
  VariantClear(&text);
  EXPECT_EQ(g_flat.GetRules(), ZARVO_RULES_LEGACY);
  EXCEPINFO exception{};
  // Late-bound calls do not return the method's own HRESULT: Invoke answers DISP_E_EXCEPTION and
  // puts E_INVALIDARG into scode.
  EXPECT_EQ(Call(212, DISPATCH_PROPERTYPUT, {Long(7)}, nullptr, &exception), DISP_E_EXCEPTION);
  EXPECT_EQ(exception.scode, E_INVALIDARG);
  // The strings of the exception record belong to the caller; SysFreeString ignores those that are
  // null.
  SysFreeString(exception.bstrSource);
  SysFreeString(exception.bstrDescription);
  SysFreeString(exception.bstrHelpFile);
  EXPECT_EQ(g_flat.GetRules(), ZARVO_RULES_LEGACY);
}

// A variant by reference whose pointer is nil, in any place: refused with
// the place of the argument, nothing read or written.
TEST_F(LateBound, NilVariantReferenceIsATypeMismatch) {
  Bstr full = B(kFullName), director = B("директор");
  VARIANT a, b;
  VariantInit(&a);
  VariantInit(&b);
  const struct {
    DISPID id;
    std::vector<VARIANT> arguments;
    // The place is the number of arguments minus one minus the natural index. For the second of
    // four arguments that is 4 - 1 - 1 = 2, for the first 3 and for the last 0.
    UINT place;  // in rgvarg, which holds the arguments last first
  } calls[] = {
      {209, {Str(full), VariantRef(nullptr), VariantRef(&a), VariantRef(&b)}, 2},
      {209, {Str(full), VariantRef(&a), VariantRef(&b), VariantRef(nullptr)}, 0},
      {209, {VariantRef(nullptr), VariantRef(&a), VariantRef(&b), VariantRef(&b)}, 3},
      {205, {Str(director), VariantRef(nullptr)}, 0},
  };
  for (const auto& c : calls) {
    // Invoked directly, because Call() drops the place that Invoke reports. The start value 99 is
    // outside the possible places.
    std::vector<VARIANT> reversed(c.arguments.rbegin(), c.arguments.rend());
    DISPPARAMS params = {reversed.data(), nullptr, static_cast<UINT>(reversed.size()), 0};
    VARIANT result;
    VariantInit(&result);
    UINT bad = 99;
    EXPECT_EQ(dispatch_->Invoke(c.id, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &params,
                                &result, nullptr, &bad),
              DISP_E_TYPEMISMATCH)
        << c.id << " " << c.place;
    EXPECT_EQ(bad, c.place);
    EXPECT_EQ(V_VT(&result), VT_EMPTY);
    // Both variables began empty, so any part stored before the refusal would show here.
    EXPECT_EQ(V_VT(&a), VT_EMPTY);
    EXPECT_EQ(V_VT(&b), VT_EMPTY);
  }
}

TEST_F(LateBound, DictionaryPropertyAndUpdate) {
  TempFolder folder;
  // Made from the wide path directly, without going through UTF-8.
  Bstr name(folder.File(L"словник.dic"));
  VARIANT result;
  VariantInit(&result);
  ASSERT_EQ(Call(211, DISPATCH_PROPERTYPUT, {Str(name)}, nullptr), S_OK);
  ASSERT_EQ(Call(211, DISPATCH_PROPERTYGET, {}, &result), S_OK);
  EXPECT_EQ(TextOf(result), name.utf8());
  ASSERT_EQ(Call(210, DISPATCH_METHOD, {}, &result), S_OK);
  EXPECT_EQ(V_VT(&result), VT_BOOL);
  EXPECT_EQ(V_BOOL(&result), VARIANT_TRUE);
  Bstr impossible(folder.File(L"missing\\x.dic"));
  ASSERT_EQ(Call(211, DISPATCH_PROPERTYPUT, {Str(impossible)}, nullptr), S_OK);
  ASSERT_EQ(Call(210, DISPATCH_METHOD, {}, &result), S_OK);
  EXPECT_EQ(V_BOOL(&result), VARIANT_FALSE);
  // LateBound does not restore the dictionary in its TearDown, so the test does it itself, before
  // its folder is deleted.
  const std::string baseline = Narrow(g_baseline_dictionary, 1251);
  EXPECT_EQ(g_flat.SetDictionary(baseline.c_str()), 1);
}

// --- Class factory and unloading ----------------------------------------------

TEST(Server, FactoryAndUnloadCount) {
  // No object of the other tests is alive now.
  EXPECT_EQ(g_flat.DllCanUnloadNow(), S_OK);
  Ptr<IClassFactory> factory;
  // The class is checked first: an interface identifier in its place names no class of this DLL.
  EXPECT_EQ(g_flat.DllGetClassObject(IID_IDeclension, IID_IClassFactory, factory.out_void()),
            CLASS_E_CLASSNOTAVAILABLE);
  ASSERT_EQ(g_flat.DllGetClassObject(CLSID_Declension, IID_IClassFactory, factory.out_void()),
            S_OK);
  EXPECT_EQ(g_flat.DllCanUnloadNow(), S_FALSE) << "a factory reference is held";

  Ptr<IDeclension> one, two;
  ASSERT_EQ(factory->CreateInstance(nullptr, IID_IDeclension, one.out_void()), S_OK);
  ASSERT_EQ(factory->CreateInstance(nullptr, IID_IDeclension, two.out_void()), S_OK);
  EXPECT_NE(one.get(), two.get());
  Ptr<IUnknown> aggregated;
  Ptr<IUnknown> outer;
  // Some IUnknown is needed to stand as the outer object. It adds a reference to the first object,
  // which is why it is dropped before the counting below.
  ASSERT_EQ(one->QueryInterface(IID_IUnknown, outer.out_void()), S_OK);
  EXPECT_EQ(factory->CreateInstance(outer.get(), IID_IUnknown, aggregated.out_void()),
            CLASS_E_NOAGGREGATION);
  outer.reset();
  Ptr<IUnknown> wrong;
  // A creation that fails because of the interface must not leave an object in the count; the last
  // S_OK below would not come otherwise.
  EXPECT_EQ(factory->CreateInstance(nullptr, IID_IClassFactory, wrong.out_void()), E_NOINTERFACE);

  factory.reset();
  EXPECT_EQ(g_flat.DllCanUnloadNow(), S_FALSE) << "objects are alive";
  one.reset();
  EXPECT_EQ(g_flat.DllCanUnloadNow(), S_FALSE);
  two.reset();
  EXPECT_EQ(g_flat.DllCanUnloadNow(), S_OK);

  ASSERT_EQ(g_flat.DllGetClassObject(CLSID_Declension, IID_IClassFactory, factory.out_void()),
            S_OK);
  // The lock belongs to the DLL and not to the factory: it outlasts the released factory and is
  // taken back through a newly fetched one.
  ASSERT_EQ(factory->LockServer(TRUE), S_OK);
  factory.reset();
  EXPECT_EQ(g_flat.DllCanUnloadNow(), S_FALSE) << "locked";
  ASSERT_EQ(g_flat.DllGetClassObject(CLSID_Declension, IID_IClassFactory, factory.out_void()),
            S_OK);
  ASSERT_EQ(factory->LockServer(FALSE), S_OK);
  factory.reset();
  EXPECT_EQ(g_flat.DllCanUnloadNow(), S_OK);
}

// --- Other apartments ------------------------------------------------------

// Early-bound calls through a proxy: IDeclension is marshalled by its type
// library, which COM loads for locale 0.
std::string DeclineThroughProxy(IDeclension* object) {
  Bstr last = B(kLast), first = B(kFirst), middle = B(kMiddle), male = B("м"), result;
  // Errors are returned as marked texts, so that the comparison in the calling test shows them
  // even when this runs on another thread.
  const HRESULT hr = object->GetFIOZarvo(last, first, middle, male, 3, result.out());
  if (FAILED(hr)) return "<hr " + std::to_string(hr) + ">";
  LONG sex = 99;
  // A second call with a number as result, so that marshalling is not proved for strings alone.
  if (FAILED(object->GetSex(middle, &sex)) || sex != 1) return "<GetSex>";
  return result.utf8();
}

// Pumps this apartment's messages until no object of the DLL is alive (the
// proxies' last releases arrive as calls), or two seconds have passed.
bool AllObjectsReleased() {
  const DWORD give_up = GetTickCount() + 2000;
  for (;;) {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
    // Asked after the messages have been handled, because handling them is what lets the pending
    // releases take effect.
    if (g_flat.DllCanUnloadNow() == S_OK) return true;
    if (GetTickCount() > give_up) return false;
    // Gives the other threads time to send their releases before the next round.
    Sleep(10);
  }
}

TEST(Apartments, TypeLibraryLoadsForTheNeutralLocale) {
  Ptr<ITypeLib> library;
  EXPECT_EQ(LoadRegTypeLib(LIBID_zarvo_ua, 1, 0, 0, library.out()), S_OK);
  Ptr<ITypeLib> english;
  // A client that asks for English, 0x409, has to get the library as well.
  EXPECT_EQ(LoadRegTypeLib(LIBID_zarvo_ua, 1, 0, 0x409, english.out()), S_OK);
}

TEST(Apartments, EarlyBoundCallsFromASecondApartment) {
  Ptr<IDeclension> object;
  ASSERT_EQ(CoCreateInstance(CLSID_Declension, nullptr, CLSCTX_INPROC_SERVER, IID_IDeclension,
                             object.out_void()),
            S_OK);
  IStream* stream = nullptr;
  // An interface pointer may not simply be handed to another apartment. The stream carries a
  // marshalled form from which the second thread builds a proxy.
  ASSERT_EQ(CoMarshalInterThreadInterfaceInStream(IID_IDeclension, object.get(), &stream), S_OK);
  std::string result;
  // Stays E_FAIL when the thread cannot initialise COM, so the check at the end fails instead of
  // passing unnoticed.
  HRESULT unmarshalled = E_FAIL;
  HANDLE done = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  ASSERT_NE(done, nullptr);
  std::thread other([&] {
    if (SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {
      Ptr<IDeclension> proxy;
      // Releases the stream as well, so no one else has to.
      unmarshalled = CoGetInterfaceAndReleaseStream(stream, IID_IDeclension, proxy.out_void());
      if (SUCCEEDED(unmarshalled)) result = DeclineThroughProxy(proxy.get());
      // Released by hand because the variable lives to the end of the block, which is after
      // CoUninitialize.
      proxy.reset();
      CoUninitialize();
    }
    // Outside the condition, so that the waiting loop also ends when COM could not be initialised.
    SetEvent(done);
  });
  // The calls are carried out in this apartment: it pumps messages meanwhile.
  const DWORD give_up = GetTickCount() + 30000;
  // The proxy's calls arrive here as window messages, so a plain join() would block both threads
  // for good. The wait ends for a message or for the event, and at least once a second to look at
  // the deadline.
  while (MsgWaitForMultipleObjects(1, &done, FALSE, 1000, QS_ALLINPUT) != WAIT_OBJECT_0 &&
         GetTickCount() < give_up) {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
  }
  // The texts written by the thread are read only after this, so they need no lock.
  other.join();
  CloseHandle(done);
  EXPECT_EQ(unmarshalled, S_OK);
  EXPECT_EQ(result, "Коваленку Петру Івановичу");
  object.reset();
  // The references held for the proxy may go later than the thread itself, so the count is polled
  // rather than checked once.
  EXPECT_TRUE(AllObjectsReleased());
}

TEST(Apartments, EarlyBoundCallsFromTheMultithreadedApartment) {
  std::string result;
  HRESULT created = E_FAIL;
  std::thread mta([&] {
    // On this early return created keeps E_FAIL, and the main thread reports it.
    if (FAILED(CoInitializeEx(nullptr, COINIT_MULTITHREADED))) return;
    {
      // An apartment-threaded class made for an MTA lives in COM's host
      // apartment; the MTA gets a proxy.
      Ptr<IDeclension> object;
      created = CoCreateInstance(CLSID_Declension, nullptr, CLSCTX_INPROC_SERVER, IID_IDeclension,
                                 object.out_void());
      if (SUCCEEDED(created)) result = DeclineThroughProxy(object.get());
      // IDeclension2 crosses as well.
      Ptr<IDeclension2> second;
      if (SUCCEEDED(created) && FAILED(object->QueryInterface(IID_IDeclension2, second.out_void()))) {
        // Failures replace the declined text, so the one comparison after the join covers them
        // too.
        result = "<no IDeclension2 through the proxy>";
      }
      LONG rules = -1;
      // Expects the legacy rules, so the tests that change them must have restored them by now.
      if (second.get() != nullptr && (FAILED(second->get_Rules(&rules)) || rules != ZARVO_RULES_LEGACY)) {
        result = "<Rules through the proxy>";
      }
    }
    // Both proxies went out of scope with the block above; they must be released while COM is
    // still initialised on this thread.
    CoUninitialize();
  });
  // A plain join() is enough here: the object lives in COM's host apartment, so no call needs this
  // thread to pump messages.
  mta.join();
  EXPECT_EQ(created, S_OK);
  EXPECT_EQ(result, "Коваленку Петру Івановичу");
  // COM's host apartment may keep the class factory: these tests come last.
}

}  // namespace
}  // namespace zarvo_com_test

// The order matters: COM first, then the exports, then the dictionary, since the tests use all
// three. Exit code 2 marks a failed preparation, apart from the result of the tests.
int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  // Apartment-threaded, so that objects created by the tests on this thread are called directly
  // and not through a proxy.
  if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) return 2;
  if (!zarvo_com_test::g_flat.Load()) {
    std::fprintf(stderr, "cannot load zarvo_ua.dll next to the test program\n");
    return 2;
  }
  // This program's own dictionary file, so that parallel test programs do
  // not share one.
  zarvo_com_test::g_folder = std::make_unique<zarvo_com_test::TempFolder>();
  zarvo_com_test::g_baseline_dictionary = zarvo_com_test::g_folder->File(L"baseline.dic");
  const std::string baseline = zarvo_com_test::Narrow(zarvo_com_test::g_baseline_dictionary, 1251);
  // The file does not exist yet; as in the update test, loading a missing dictionary creates it,
  // and 1 means success.
  if (zarvo_com_test::g_flat.SetDictionary(baseline.c_str()) != 1) return 2;
  const int result = RUN_ALL_TESTS();
  // Deleted explicitly while the program is still in main(), not during the destruction of the
  // globals.
  zarvo_com_test::g_folder.reset();
  CoUninitialize();
  return result;
}
