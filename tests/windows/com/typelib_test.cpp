// The type library in zarvo_ua.dll's resources, read as a client reads it
// (LoadTypeLibEx, not registered): library attributes, the dual interface
// IDeclension with its twelve members in slot order, IDeclension2 that adds
// the rule set, and the coclass.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "com_test.h"

namespace zarvo_com_test {
namespace {

// 8 in a 64-bit build and 4 in a 32-bit one. Vtable sizes and offsets are in bytes, so each
// expected slot number below is multiplied by it.
constexpr WORD kPointerSize = sizeof(void*);
// IUnknown (3) and IDispatch (4) come first in the vtable.
constexpr int kFirstSlot = 7;
// {00020430-0000-0000-C000-000000000046}: stdole2.tlb
constexpr GUID kStdOleLibrary = {0x00020430, 0, 0, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};

std::wstring Name(ITypeInfo* info, MEMBERID member) {
  BSTR name = nullptr;
  if (FAILED(info->GetDocumentation(member, &name, nullptr, nullptr, nullptr))) return L"<none>";
  // The text is copied by its stored length before the BSTR, which the caller of GetDocumentation
  // owns, is freed.
  Bstr owned(std::wstring(name, SysStringLen(name)));
  SysFreeString(name);
  return owned.wide();
}

std::wstring HelpString(ITypeInfo* info, MEMBERID member) {
  BSTR doc = nullptr;
  if (FAILED(info->GetDocumentation(member, nullptr, &doc, nullptr, nullptr))) return L"<none>";
  // GetDocumentation may succeed with a null BSTR when there is no help string; std::wstring must
  // not be built from a null pointer.
  std::wstring text(doc == nullptr ? L"" : std::wstring(doc, SysStringLen(doc)));
  SysFreeString(doc);
  return text;
}

// Loads the library afresh for each test, straight from the DLL's path.
class TypeLibrary : public testing::Test {
 protected:
  void SetUp() override {
    // REGKIND_NONE loads without registering, so the test neither needs nor changes registry
    // entries.
    ASSERT_EQ(LoadTypeLibEx(DllPath().c_str(), REGKIND_NONE, library_.out()), S_OK);
  }
  Ptr<ITypeLib> library_;
};

TEST_F(TypeLibrary, LibraryAttributes) {
  // Attribute structures belong to the library or type info that returned them, and go back
  // through the Release call of that same object, not through a general free.
  TLIBATTR* attributes = nullptr;
  ASSERT_EQ(library_->GetLibAttr(&attributes), S_OK);
  EXPECT_TRUE(IsEqualGUID(attributes->guid, LIBID_zarvo_ua));
  // 1033 is 0x409, the locale under which registry_check.cpp looks for the registered library.
  EXPECT_EQ(attributes->lcid, 1033u);
  // The expected kind follows the bitness of this program, so it has to be run against the DLL of
  // its own bitness.
  EXPECT_EQ(attributes->syskind, kPointerSize == 8 ? SYS_WIN64 : SYS_WIN32);
  EXPECT_EQ(attributes->wMajorVerNum, 1);
  EXPECT_EQ(attributes->wMinorVerNum, 0);
  library_->ReleaseTLibAttr(attributes);

  BSTR name = nullptr, doc = nullptr;
  // Index -1 asks for the documentation of the library itself instead of one of its types.
  ASSERT_EQ(library_->GetDocumentation(-1, &name, &doc, nullptr, nullptr), S_OK);
  EXPECT_EQ(Bstr(name).utf8(), "zarvo_ua");
  EXPECT_EQ(Bstr(doc).utf8(), "zarvo_ua Library");
  SysFreeString(name);
  SysFreeString(doc);
}

TEST_F(TypeLibrary, HoldsTheTwoInterfacesThenTheCoclass) {
  // An ASSERT, because the loop below uses the indexes 0 to 2.
  ASSERT_EQ(library_->GetTypeInfoCount(), 3u);
  // The order counts, as types are fetched by index. A dual interface is listed by its dispatch
  // half, hence TKIND_DISPATCH for both.
  const struct {
    TYPEKIND kind;
    const char* name;
  } expected[] = {
      {TKIND_DISPATCH, "IDeclension"}, {TKIND_DISPATCH, "IDeclension2"}, {TKIND_COCLASS, "Declension"}};
  for (UINT i = 0; i < 3; ++i) {
    TYPEKIND kind;
    ASSERT_EQ(library_->GetTypeInfoType(i, &kind), S_OK);
    EXPECT_EQ(kind, expected[i].kind) << i;
    Ptr<ITypeInfo> info;
    ASSERT_EQ(library_->GetTypeInfo(i, info.out()), S_OK);
    EXPECT_EQ(Utf8(Name(info.get(), MEMBERID_NIL)), expected[i].name);
  }
}

// Walks from the dispatch half to the vtable half, from there to the base interface, and on to the
// library that the base comes from.
TEST_F(TypeLibrary, InterfaceIsDualAndDerivesFromStdOleIDispatch) {
  Ptr<ITypeInfo> dispatch;
  ASSERT_EQ(library_->GetTypeInfoOfGuid(IID_IDeclension, dispatch.out()), S_OK);
  TYPEATTR* attributes = nullptr;
  ASSERT_EQ(dispatch->GetTypeAttr(&attributes), S_OK);
  EXPECT_EQ(attributes->typekind, TKIND_DISPATCH);
  // The library stores dual | oleautomation | dispatchable; the system
  // reports oleautomation on the vtable half only (checked below).
  EXPECT_EQ(attributes->wTypeFlags & ~TYPEFLAG_FOLEAUTOMATION,
            TYPEFLAG_FDUAL | TYPEFLAG_FDISPATCHABLE);
  EXPECT_EQ(attributes->wMajorVerNum, 1);
  EXPECT_EQ(attributes->wMinorVerNum, 0);
  // The pointer is used again for the next type info, so each structure is given back to its owner
  // before the variable is overwritten.
  dispatch->ReleaseTypeAttr(attributes);
  EXPECT_EQ(Utf8(HelpString(dispatch.get(), MEMBERID_NIL)), "Dispatch interface for Declension Object");

  // The vtable half: an interface of 7 + 12 slots whose base is IDispatch
  // from stdole2.tlb.
  HREFTYPE vtable_ref = 0;
  // For a dual interface the index -1 stands for its other half: asked of the dispatch half, it
  // gives a reference to the vtable half.
  ASSERT_EQ(dispatch->GetRefTypeOfImplType(static_cast<UINT>(-1), &vtable_ref), S_OK);
  Ptr<ITypeInfo> vtable;
  ASSERT_EQ(dispatch->GetRefTypeInfo(vtable_ref, vtable.out()), S_OK);
  ASSERT_EQ(vtable->GetTypeAttr(&attributes), S_OK);
  EXPECT_EQ(attributes->typekind, TKIND_INTERFACE);
  EXPECT_TRUE(IsEqualGUID(attributes->guid, IID_IDeclension));
  // cFuncs counts the interface's own functions only, while cbSizeVft includes the inherited
  // slots: 7 + 12 = 19 slots, which is 152 bytes with 8-byte pointers and 76 with 4-byte ones.
  EXPECT_EQ(attributes->cFuncs, 12);
  EXPECT_EQ(attributes->cImplTypes, 1);
  EXPECT_EQ(attributes->cbSizeVft, (kFirstSlot + 12) * kPointerSize);
  EXPECT_EQ(attributes->wTypeFlags, TYPEFLAG_FDUAL | TYPEFLAG_FOLEAUTOMATION | TYPEFLAG_FDISPATCHABLE);
  EXPECT_EQ(attributes->wMajorVerNum, 1);
  EXPECT_EQ(attributes->wMinorVerNum, 0);
  vtable->ReleaseTypeAttr(attributes);

  // On the vtable half, index 0 is the base interface.
  HREFTYPE base_ref = 0;
  ASSERT_EQ(vtable->GetRefTypeOfImplType(0, &base_ref), S_OK);
  Ptr<ITypeInfo> base;
  ASSERT_EQ(vtable->GetRefTypeInfo(base_ref, base.out()), S_OK);
  ASSERT_EQ(base->GetTypeAttr(&attributes), S_OK);
  EXPECT_TRUE(IsEqualGUID(attributes->guid, IID_IDispatch));
  base->ReleaseTypeAttr(attributes);
  Ptr<ITypeLib> imported;
  UINT index = 0;
  // The GUID alone would also match an IDispatch described in some other library, so the
  // containing library is checked as well.
  ASSERT_EQ(base->GetContainingTypeLib(imported.out(), &index), S_OK);
  TLIBATTR* imported_attributes = nullptr;
  ASSERT_EQ(imported->GetLibAttr(&imported_attributes), S_OK);
  EXPECT_TRUE(IsEqualGUID(imported_attributes->guid, kStdOleLibrary));
  EXPECT_EQ(imported_attributes->wMajorVerNum, 2);
  EXPECT_EQ(imported_attributes->wMinorVerNum, 0);
  imported->ReleaseTLibAttr(imported_attributes);
}

constexpr USHORT kRetvalFlags = PARAMFLAG_FOUT | PARAMFLAG_FRETVAL;

// The interface of the rule set extends IDeclension: its vtable follows
// IDeclension's twelve slots with the get and put of Rules (DISPID 212).
TEST_F(TypeLibrary, SecondInterfaceExtendsTheFirstWithTheRuleSet) {
  Ptr<ITypeInfo> dispatch;
  ASSERT_EQ(library_->GetTypeInfoOfGuid(IID_IDeclension2, dispatch.out()), S_OK);
  TYPEATTR* attributes = nullptr;
  ASSERT_EQ(dispatch->GetTypeAttr(&attributes), S_OK);
  EXPECT_EQ(attributes->typekind, TKIND_DISPATCH);
  EXPECT_EQ(attributes->wTypeFlags & ~TYPEFLAG_FOLEAUTOMATION,
            TYPEFLAG_FDUAL | TYPEFLAG_FDISPATCHABLE);
  dispatch->ReleaseTypeAttr(attributes);
  EXPECT_EQ(Utf8(HelpString(dispatch.get(), MEMBERID_NIL)),
            "Dispatch interface for Declension Object with the rule set");

  HREFTYPE vtable_ref = 0;
  // The same step from the dispatch half to the vtable half as in the test above.
  ASSERT_EQ(dispatch->GetRefTypeOfImplType(static_cast<UINT>(-1), &vtable_ref), S_OK);
  Ptr<ITypeInfo> vtable;
  ASSERT_EQ(dispatch->GetRefTypeInfo(vtable_ref, vtable.out()), S_OK);
  ASSERT_EQ(vtable->GetTypeAttr(&attributes), S_OK);
  EXPECT_EQ(attributes->typekind, TKIND_INTERFACE);
  EXPECT_TRUE(IsEqualGUID(attributes->guid, IID_IDeclension2));
  // Only the get and put of Rules are its own. The table size still counts everything below them:
  // 7 + 12 + 2 = 21 slots, or 168 bytes with 8-byte pointers.
  EXPECT_EQ(attributes->cFuncs, 2);
  EXPECT_EQ(attributes->cbSizeVft, (kFirstSlot + 12 + 2) * kPointerSize);
  vtable->ReleaseTypeAttr(attributes);

  HREFTYPE base_ref = 0;
  ASSERT_EQ(vtable->GetRefTypeOfImplType(0, &base_ref), S_OK);
  Ptr<ITypeInfo> base;
  ASSERT_EQ(vtable->GetRefTypeInfo(base_ref, base.out()), S_OK);
  ASSERT_EQ(base->GetTypeAttr(&attributes), S_OK);
  // The base is IDeclension and not IDispatch, so a client holding IDeclension2 can call the
  // twelve older members through the same vtable.
  EXPECT_TRUE(IsEqualGUID(attributes->guid, IID_IDeclension));
  base->ReleaseTypeAttr(attributes);

  // In slot order, get before put. Both have DISPID 212, so the invoke kind is what tells them
  // apart.
  const INVOKEKIND kinds[] = {INVOKE_PROPERTYGET, INVOKE_PROPERTYPUT};
  for (UINT index = 0; index < 2; ++index) {
    SCOPED_TRACE(index);
    FUNCDESC* function = nullptr;
    ASSERT_EQ(vtable->GetFuncDesc(index, &function), S_OK);
    EXPECT_EQ(function->memid, 212);
    EXPECT_EQ(function->invkind, kinds[index]);
    // Slots 19 and 20 counted from zero: offsets 152 and 160 with 8-byte pointers.
    EXPECT_EQ(function->oVft, (kFirstSlot + 12 + static_cast<int>(index)) * kPointerSize);
    ASSERT_EQ(function->cParams, 1);
    const ELEMDESC& param = function->lprgelemdescParam[0];
    if (index == 0) {
      // lptdesc shares a union with other members and is a valid pointer only for VT_PTR and
      // similar types, so the test has to stop here on any other type.
      ASSERT_EQ(param.tdesc.vt, VT_PTR);
      EXPECT_EQ(param.tdesc.lptdesc->vt, VT_I4);
      EXPECT_EQ(param.paramdesc.wParamFlags, kRetvalFlags);
    } else {
      EXPECT_EQ(param.tdesc.vt, VT_I4);
      EXPECT_EQ(param.paramdesc.wParamFlags, PARAMFLAG_FIN);
    }
    vtable->ReleaseFuncDesc(function);
  }
  // Names of both interfaces resolve through the second one's dispatch half.
  for (const wchar_t* member : {L"Rules", L"GetFIOZarvo", L"DictionaryFileName"}) {
    // GetIDsOfNames takes non-const strings, so the literal is copied into a buffer that can be
    // handed over.
    std::wstring name = member;
    LPOLESTR names[] = {name.data()};
    MEMBERID id = 0;
    EXPECT_EQ(dispatch->GetIDsOfNames(names, 1, &id), S_OK) << Utf8(name);
  }
}

// Checks the coclass itself, then follows each implemented interface by its index to its GUID.
TEST_F(TypeLibrary, CoclassIsCreatableWithIDeclension2AsDefaultAndIDeclensionToo) {
  Ptr<ITypeInfo> coclass;
  ASSERT_EQ(library_->GetTypeInfoOfGuid(CLSID_Declension, coclass.out()), S_OK);
  TYPEATTR* attributes = nullptr;
  ASSERT_EQ(coclass->GetTypeAttr(&attributes), S_OK);
  EXPECT_EQ(attributes->typekind, TKIND_COCLASS);
  // Compared as a whole: any further flag, such as hidden or licensed, fails the test.
  EXPECT_EQ(attributes->wTypeFlags, TYPEFLAG_FCANCREATE);
  EXPECT_EQ(attributes->wMajorVerNum, 1);
  EXPECT_EQ(attributes->wMinorVerNum, 0);
  ASSERT_EQ(attributes->cImplTypes, 2);
  coclass->ReleaseTypeAttr(attributes);
  EXPECT_EQ(Utf8(HelpString(coclass.get(), MEMBERID_NIL)), "Declension Object");

  // In the order of the coclass's entries. The default interface is the one a client gets when it
  // names only the class.
  const struct {
    const IID* iid;
    INT flags;
  } implemented_types[] = {{&IID_IDeclension2, IMPLTYPEFLAG_FDEFAULT}, {&IID_IDeclension, 0}};
  for (UINT i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    // Starts at -1 because 0 is one of the expected values.
    INT flags = -1;
    ASSERT_EQ(coclass->GetImplTypeFlags(i, &flags), S_OK);
    EXPECT_EQ(flags, implemented_types[i].flags);
    HREFTYPE ref = 0;
    ASSERT_EQ(coclass->GetRefTypeOfImplType(i, &ref), S_OK);
    Ptr<ITypeInfo> implemented;
    ASSERT_EQ(coclass->GetRefTypeInfo(ref, implemented.out()), S_OK);
    ASSERT_EQ(implemented->GetTypeAttr(&attributes), S_OK);
    EXPECT_TRUE(IsEqualGUID(attributes->guid, *implemented_types[i].iid));
    implemented->ReleaseTypeAttr(attributes);
  }
}

// --- The members ------------------------------------------------------------

struct Param {
  // Empty for the put's parameter, whose name is not compared.
  const char* name;
  VARTYPE type;      // the type, or the pointed-to type when by_pointer
  bool by_pointer;
  USHORT flags;
};

// The expected description of one vtable slot. The HRESULT return value is not among the params,
// but a retval parameter is, as the last one.
struct Member {
  const char* name;
  DISPID id;
  INVOKEKIND kind;
  std::vector<Param> params;
};

constexpr USHORT kIn = PARAMFLAG_FIN;
constexpr USHORT kRetval = PARAMFLAG_FOUT | PARAMFLAG_FRETVAL;
// For the three name parts of SeparateFIO, which the client passes in and gets back through the
// same pointers.
constexpr USHORT kInOut = PARAMFLAG_FIN | PARAMFLAG_FOUT;

Param InText(const char* name) { return {name, VT_BSTR, false, kIn}; }
Param InLong(const char* name) { return {name, VT_I4, false, kIn}; }
// A result returned through a pointer: type is what it points to. "Res" is the usual name; the get
// of DictionaryFileName passes "Value".
Param Result(VARTYPE type, const char* name = "Res") { return {name, type, true, kRetval}; }

// In slot order.
const std::vector<Member>& ExpectedMembers() {
  // The position in this table is the slot, not the DISPID. GetFullAppointmentZarvo (207) stands
  // after SeparateFIO (209) at index 8, so its offset is (7 + 8) * 8 = 120 with 8-byte pointers.
  // Sorting the rows by DISPID would break the slot test.
  static const std::vector<Member> kMembers = {
      {"GetFIOZarvo", 201, INVOKE_FUNC,
       {InText("cLastName"), InText("cFirstName"), InText("cMiddleName"), InText("cSex"),
        InLong("nZarvo"), Result(VT_BSTR)}},
      {"GetFIOZarvoFS", 202, INVOKE_FUNC,
       {InText("cFIO"), InText("cSex"), InLong("nZarvo"), Result(VT_BSTR)}},
      {"GetIFZarvo", 203, INVOKE_FUNC,
       {InText("cFirstName"), InText("cLastName"), InText("cSex"), InLong("nZarvo"),
        Result(VT_BSTR)}},
      {"GetIFZarvoFS", 204, INVOKE_FUNC,
       {InText("cIF"), InText("cSex"), InLong("nZarvo"), Result(VT_BSTR)}},
      {"GetAppointmentZarvo", 205, INVOKE_FUNC,
       {InText("cAppointment"), InLong("nZarvo"), Result(VT_BSTR)}},
      {"GetOfficeZarvo", 206, INVOKE_FUNC, {InText("cOffice"), InLong("nZarvo"), Result(VT_BSTR)}},
      {"GetSex", 208, INVOKE_FUNC, {InText("cMiddleName"), Result(VT_I4)}},
      {"SeparateFIO", 209, INVOKE_FUNC,
       {InText("cFIO"), {"cLastName", VT_BSTR, true, kInOut}, {"cFirstName", VT_BSTR, true, kInOut},
        {"cMiddleName", VT_BSTR, true, kInOut}}},
      {"GetFullAppointmentZarvo", 207, INVOKE_FUNC,
       {InText("cAppointment"), InText("cOffice"), InLong("nZarvo"), Result(VT_BSTR)}},
      {"UpdateDictionary", 210, INVOKE_FUNC, {Result(VT_BOOL)}},
      {"DictionaryFileName", 211, INVOKE_PROPERTYGET, {Result(VT_BSTR, "Value")}},
      {"DictionaryFileName", 211, INVOKE_PROPERTYPUT, {InText("")}},
  };
  return kMembers;
}

// Adds both halves of IDeclension to the loaded library. The vtable half describes slots and
// HRESULTs as a C++ client sees them; the dispatch half is used for name lookup.
class Members : public TypeLibrary {
 protected:
  void SetUp() override {
    TypeLibrary::SetUp();
    ASSERT_EQ(library_->GetTypeInfoOfGuid(IID_IDeclension, dispatch_.out()), S_OK);
    HREFTYPE ref = 0;
    ASSERT_EQ(dispatch_->GetRefTypeOfImplType(static_cast<UINT>(-1), &ref), S_OK);
    ASSERT_EQ(dispatch_->GetRefTypeInfo(ref, vtable_.out()), S_OK);
  }
  Ptr<ITypeInfo> dispatch_;
  Ptr<ITypeInfo> vtable_;
};

TEST_F(Members, SlotOrderDispidsKindsAndParameters) {
  const std::vector<Member>& expected = ExpectedMembers();
  // Goes through the expected rows only; that there is no thirteenth function is checked by cFuncs
  // in the dual interface test.
  for (UINT index = 0; index < expected.size(); ++index) {
    const Member& member = expected[index];
    SCOPED_TRACE(std::string("slot ") + std::to_string(index + 1) + " " + member.name);
    FUNCDESC* function = nullptr;
    ASSERT_EQ(vtable_->GetFuncDesc(index, &function), S_OK);
    EXPECT_EQ(function->memid, member.id);
    EXPECT_EQ(function->invkind, member.kind);
    EXPECT_EQ(function->funckind, FUNC_PUREVIRTUAL);
    EXPECT_EQ(function->callconv, CC_STDCALL);
    EXPECT_EQ(function->oVft, (kFirstSlot + static_cast<int>(index)) * kPointerSize);
    EXPECT_EQ(function->elemdescFunc.tdesc.vt, VT_HRESULT);
    // No parameter is optional and no function is hidden or restricted, so both values are zero in
    // each slot.
    EXPECT_EQ(function->cParamsOpt, 0);
    EXPECT_EQ(function->wFuncFlags, 0);
    // Must stop the test on a mismatch, since the loop below indexes the library's parameter array
    // by the expected count.
    ASSERT_EQ(function->cParams, static_cast<SHORT>(member.params.size()));
    for (size_t p = 0; p < member.params.size(); ++p) {
      SCOPED_TRACE(std::string("parameter ") + std::to_string(p + 1));
      const ELEMDESC& param = function->lprgelemdescParam[p];
      if (member.params[p].by_pointer) {
        ASSERT_EQ(param.tdesc.vt, VT_PTR);
        EXPECT_EQ(param.tdesc.lptdesc->vt, member.params[p].type);
      } else {
        EXPECT_EQ(param.tdesc.vt, member.params[p].type);
      }
      EXPECT_EQ(param.paramdesc.wParamFlags, member.params[p].flags);
    }

    // Names: the member's, then its parameters'. The get and the put share
    // DISPID 211, and GetNames answers with the get's names for both.
    if (member.kind != INVOKE_PROPERTYPUT) {
      // Room for the longest row: GetFIOZarvo and its six parameters give 7 names.
      BSTR names[8] = {};
      UINT count = 0;
      ASSERT_EQ(vtable_->GetNames(member.id, names, 8, &count), S_OK);
      std::vector<std::string> got;
      for (UINT n = 0; n < count; ++n) {
        got.push_back(Bstr(std::wstring(names[n], SysStringLen(names[n]))).utf8());
        // GetNames allocates each string for the caller, so each is freed once copied.
        SysFreeString(names[n]);
      }
      std::vector<std::string> want = {member.name};
      for (const Param& param : member.params) want.push_back(param.name);
      // Comparing the whole lists also catches a missing or an extra name.
      EXPECT_EQ(got, want);
    }
    EXPECT_EQ(HelpString(vtable_.get(), function->memid), L"") << "members have no help strings";
    vtable_->ReleaseFuncDesc(function);
  }
}

// DictionaryFileName occurs twice in the table, for its get and its put; both rows expect 211, so
// one lookup by name satisfies both.
TEST_F(Members, NamesResolveToDispidsInBothHalves) {
  for (ITypeInfo* info : {dispatch_.get(), vtable_.get()}) {
    for (const Member& member : ExpectedMembers()) {
      std::wstring name = W(member.name);
      LPOLESTR names[] = {name.data()};
      MEMBERID id = 0;
      ASSERT_EQ(info->GetIDsOfNames(names, 1, &id), S_OK) << member.name;
      EXPECT_EQ(id, member.id) << member.name;
    }
  }
}

// In one call the first name is the method and the others are its parameters. Parameters come back
// as positions counted from zero: nZarvo is the fifth, so 4, and Res the sixth, so 5.
TEST_F(Members, ParameterNamesResolveToPositions) {
  std::wstring method = L"GetFIOZarvo", param = L"nZarvo", last = L"Res";
  LPOLESTR names[] = {method.data(), param.data(), last.data()};
  MEMBERID ids[3] = {};
  ASSERT_EQ(vtable_->GetIDsOfNames(names, 3, ids), S_OK);
  EXPECT_EQ(ids[0], 201);
  EXPECT_EQ(ids[1], 4);
  EXPECT_EQ(ids[2], 5);
}

}  // namespace
}  // namespace zarvo_com_test

// Unlike the safe-call program, this one does not call CoInitializeEx: its tests read type
// descriptions and create no Declension object.
int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
