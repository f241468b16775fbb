/*
 * Offers the core's declension and the library's settings to automation clients as a
 * reference-counted object. Create loads the type descriptions that Invoke uses to turn a
 * late-bound call into a vtable call, after PassVariablesAsBstrReferences has adapted script
 * variables. The declension methods convert their BSTRs, make a Request and pass its context to
 * the core, inside TextResult, so exceptions come out as HRESULTs with error information.
 * Dictionary and rules are kept by the library rather than by the object, so instances share them.
 */
#include "windows/com/declension_object.h"

#include <cstdint>
#include <new>
#include <string>
#include <vector>

#include "core/cp1251.h"
#include "boundary/c_call.h"
#include "core/name_parts.h"
#include "core/sex.h"
#include "core/string_api.h"
#include "flat/library.h"
#include "windows/com/com_support.h"

namespace zarvo::com {

#if defined(ZARVO_COM_FAULT_HOOK)
// Runs inside the guarded region before the method's body, so an exception it throws takes the
// same path to an HRESULT as one from the body.
void (*g_fault_hook)() = nullptr;
#endif

namespace {

using zarvo::library::Request;

// The error object names the interface whose method failed, so IDeclension2's own members need an
// origin of their own.
const ErrorOrigin kOrigin{kProgId, &IID_IDeclension};
const ErrorOrigin kOrigin2{kProgId, &IID_IDeclension2};

// The core takes the case number as one byte: the low 8 bits, unchecked.
uint8_t CaseOf(LONG zarvo) { return static_cast<uint8_t>(static_cast<uint32_t>(zarvo) & 0xFF); }

template <typename Body>
HRESULT Guarded(Body&& body, const ErrorOrigin& origin = kOrigin) noexcept {
  return SafeCall(origin, [&] {
#if defined(ZARVO_COM_FAULT_HOOK)
    if (g_fault_hook != nullptr) g_fault_hook();
#endif
    body();
  });
}

HRESULT NullPointer() noexcept { return ReportError(E_POINTER, "Null pointer argument", kOrigin); }

// Methods with a BSTR result: the caller's variable is set to null first
// and receives the new BSTR as the last step.
template <typename Body>
HRESULT TextResult(BSTR* result, Body&& body) noexcept {
  if (result == nullptr) return NullPointer();
  *result = nullptr;
  // The text is computed and converted in full before the caller's variable is written, so a
  // failure at any step leaves it null and nothing for the caller to free.
  return Guarded([&] {
    const std::string text = body();
    *result = ToBstr(text).release();
  });
}

}  // namespace

// Each early return releases what has been acquired so far, and *object stays null on failure.
HRESULT TDeclension::Create(REFIID iid, void** object) noexcept {
  if (object == nullptr) return E_POINTER;
  *object = nullptr;
  ITypeLib* library = nullptr;
  HRESULT hr = LoadOwnTypeLib(&library);
  if (FAILED(hr)) return hr;
  ITypeInfo* dispatch_info = nullptr;
  hr = library->GetTypeInfoOfGuid(IID_IDeclension2, &dispatch_info);
  // The type information keeps its library alive, so this reference can go at once, whether or not
  // the lookup succeeded.
  library->Release();
  if (FAILED(hr)) return hr;
  // The type library describes IDeclension2 as a dual dispinterface; calls
  // are made through its vtable half.
  ITypeInfo* interface_info = nullptr;
  HREFTYPE vtable_half = 0;
  // For a dual interface, index -1 asks for the other half of the pair. Where that gives nothing,
  // the dispatch description itself is used, with a reference of its own so that the destructor
  // can release both pointers alike.
  if (SUCCEEDED(dispatch_info->GetRefTypeOfImplType(static_cast<UINT>(-1), &vtable_half))) {
    hr = dispatch_info->GetRefTypeInfo(vtable_half, &interface_info);
  } else {
    hr = dispatch_info->QueryInterface(IID_ITypeInfo, reinterpret_cast<void**>(&interface_info));
  }
  if (FAILED(hr)) {
    dispatch_info->Release();
    return hr;
  }
  // From here the object owns both type-info references, and its destructor releases them. They
  // are released by hand only if the allocation fails and no object exists to do it.
  auto* created = new (std::nothrow) TDeclension(dispatch_info, interface_info);
  if (created == nullptr) {
    dispatch_info->Release();
    interface_info->Release();
    return E_OUTOFMEMORY;
  }
  // The query adds the caller's reference and the Release drops the one held since construction.
  // For an unsupported iid that Release therefore destroys the object, and the caller gets
  // E_NOINTERFACE.
  hr = created->QueryInterface(iid, object);
  created->Release();
  return hr;
}

TDeclension::TDeclension(ITypeInfo* dispatch_info, ITypeInfo* interface_info) noexcept
    : dispatch_info_(dispatch_info), interface_info_(interface_info) {
  // Paired with ModuleRelease in the destructor, so the module counts as in use for as long as an
  // object lives.
  ModuleAddRef();
}

TDeclension::~TDeclension() {
  interface_info_->Release();
  dispatch_info_->Release();
  ModuleRelease();
}

// --- IUnknown ---------------------------------------------------------------

HRESULT TDeclension::QueryInterface(REFIID iid, void** object) {
  if (object == nullptr) return E_POINTER;
  // These four interfaces share one pointer. COM compares objects by their IUnknown pointer, so a
  // query for it must give the same answer each time; the cast also picks one of the two bases
  // that contain IUnknown.
  if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IDispatch) ||
      IsEqualIID(iid, IID_IDeclension) || IsEqualIID(iid, IID_IDeclension2)) {
    *object = static_cast<IDeclension2*>(this);
  } else if (IsEqualIID(iid, IID_ISupportErrorInfo)) {
    *object = static_cast<ISupportErrorInfo*>(this);
  } else {
    *object = nullptr;
    return E_NOINTERFACE;
  }
  AddRef();
  return S_OK;
}

ULONG TDeclension::AddRef() { return references_.fetch_add(1, std::memory_order_relaxed) + 1; }

ULONG TDeclension::Release() {
  // The count is kept in a local because the object may be gone by the time it is returned.
  // Acquire-release ordering makes other threads' earlier work on the object visible before the
  // deletion.
  const ULONG left = references_.fetch_sub(1, std::memory_order_acq_rel) - 1;
  if (left == 0) delete this;
  return left;
}

// --- IDispatch --------------------------------------------------------------

HRESULT TDeclension::GetTypeInfoCount(UINT* count) {
  if (count == nullptr) return E_POINTER;
  *count = 1;
  return S_OK;
}

HRESULT TDeclension::GetTypeInfo(UINT index, LCID, ITypeInfo** info) {
  if (info == nullptr) return E_POINTER;
  *info = nullptr;
  if (index != 0) return DISP_E_BADINDEX;
  // The caller receives a reference of its own and must release it.
  dispatch_info_->AddRef();
  *info = dispatch_info_;
  return S_OK;
}

HRESULT TDeclension::GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID, DISPID* ids) {
  if (!IsEqualIID(iid, IID_NULL)) return DISP_E_UNKNOWNINTERFACE;
  return interface_info_->GetIDsOfNames(names, count, ids);
}

HRESULT TDeclension::Invoke(DISPID id, REFIID iid, LCID, WORD flags, DISPPARAMS* params,
                            VARIANT* result, EXCEPINFO* exception, UINT* bad_argument) {
  if (!IsEqualIID(iid, IID_NULL)) return DISP_E_UNKNOWNINTERFACE;
  bool has_variant_reference = false;
  if (params != nullptr) {
    // The whole argument list is checked before anything is converted, so a null reference is
    // refused while the client's variables are still untouched. The index reported is the one in
    // rgvarg, where positional arguments stand in reverse.
    for (UINT i = 0; i < params->cArgs; ++i) {
      if (V_VT(&params->rgvarg[i]) != (VT_VARIANT | VT_BYREF)) continue;
      // A variant by reference to nothing: no variable to read or set.
      if (V_VARIANTREF(&params->rgvarg[i]) == nullptr) {
        if (bad_argument != nullptr) *bad_argument = i;
        return DISP_E_TYPEMISMATCH;
      }
      has_variant_reference = true;
    }
  }
  // Calls with no such argument, including those with null params, go straight through without a
  // copy.
  if (!has_variant_reference) {
    return interface_info_->Invoke(static_cast<IDeclension2*>(this), id, flags, params, result,
                                   exception, bad_argument);
  }
  try {
    // A plain copy of the argument structures: it owns none of the strings or objects they refer
    // to, so it must not be cleared with VariantClear. Adapting the copy leaves the client's own
    // array as it was.
    std::vector<VARIANTARG> arguments(params->rgvarg, params->rgvarg + params->cArgs);
    const HRESULT hr = PassVariablesAsBstrReferences(id, *params, arguments, bad_argument);
    if (FAILED(hr)) return hr;
    DISPPARAMS adapted = *params;
    adapted.rgvarg = arguments.data();
    return interface_info_->Invoke(static_cast<IDeclension2*>(this), id, flags, &adapted, result,
                                   exception, bad_argument);
  } catch (...) {
    return E_OUTOFMEMORY;  // the copy of the arguments
  }
}

// Script hosts pass a variable as a variant by reference. Where the
// parameter is a BSTR* (the in-out strings of SeparateFIO), the variable is
// converted to a BSTR in place and passed as a BSTR by reference, so that
// it receives the result; Wine's ITypeInfo::Invoke refuses such an argument
// otherwise. Other arguments are left as they are.
HRESULT TDeclension::PassVariablesAsBstrReferences(DISPID id, const DISPPARAMS& params,
                                                   std::vector<VARIANTARG>& arguments,
                                                   UINT* bad_argument) {
  ITypeInfo* owner = nullptr;
  FUNCDESC* function = FindFunction(interface_info_, id, &owner);
  // An unknown member is no error here; the type information's Invoke gets the call unchanged and
  // gives the answer.
  if (function == nullptr) return S_OK;
  HRESULT hr = S_OK;
  for (UINT i = 0; i < params.cArgs && SUCCEEDED(hr); ++i) {
    // Named arguments come first; the positional ones follow, last first.
    const LONG position = i < params.cNamedArgs ? params.rgdispidNamedArgs[i]
                                                : static_cast<LONG>(params.cArgs - 1 - i);
    // With four unnamed arguments to SeparateFIO, i = 0 is position 3 (cMiddleName) and i = 3 is
    // position 0 (cFIO). Negative positions occur too: the value of a property put is a named
    // argument with the id DISPID_PROPERTYPUT, which is -3.
    if (position < 0 || position >= function->cParams) continue;
    const TYPEDESC& declared = function->lprgelemdescParam[position].tdesc;
    // lptdesc is meaningful only for a pointer type, so the VT_PTR test has to come first.
    const bool bstr_reference = declared.vt == VT_PTR && declared.lptdesc->vt == VT_BSTR;
    VARIANTARG& argument = arguments[i];
    if (!bstr_reference || V_VT(&argument) != (VT_VARIANT | VT_BYREF)) continue;
    VARIANT* variable = V_VARIANTREF(&argument);
    // The variable itself already refers to a BSTR elsewhere, so that inner reference is passed on
    // and one level of indirection drops out.
    if (V_VT(variable) == (VT_BSTR | VT_BYREF)) {
      argument = *variable;
      continue;
    }
    if (V_VT(variable) != VT_BSTR) {
      // Source and target are the same, so the client's variable really changes type: a number 5
      // becomes the text "5", and an empty variant becomes an empty string. It stays converted
      // even if a later argument fails.
      hr = VariantChangeType(variable, variable, 0, VT_BSTR);
      if (FAILED(hr)) {
        if (bad_argument != nullptr) *bad_argument = i;
        hr = DISP_E_TYPEMISMATCH;
        break;
      }
    }
    V_VT(&argument) = VT_BSTR | VT_BYREF;
    // Points at the string field inside the client's variable, so the method frees the old value
    // and stores the new one right there. The variable must hold VT_BSTR by now, or its tag would
    // not match its content.
    V_BSTRREF(&argument) = &V_BSTR(variable);
  }
  owner->ReleaseFuncDesc(function);
  owner->Release();
  return hr;
}

// The description of member id in info or in the interfaces it extends
// (IDeclension2's own type information lists only its own members). The
// caller releases it through *owner, then releases *owner. Null when none.
FUNCDESC* TDeclension::FindFunction(ITypeInfo* info, DISPID id, ITypeInfo** owner) {
  TYPEATTR* type = nullptr;
  if (FAILED(info->GetTypeAttr(&type))) return nullptr;
  // The counts are copied out because the attribute block is released before they are used.
  const UINT functions = type->cFuncs;
  const UINT bases = type->cImplTypes;
  info->ReleaseTypeAttr(type);
  for (UINT f = 0; f < functions; ++f) {
    FUNCDESC* function = nullptr;
    if (FAILED(info->GetFuncDesc(f, &function))) continue;
    if (function->memid == id) {
      // A reference is added even when info is the caller's own pointer, so the caller can release
      // *owner in the same way whether the match was found here or in a base.
      info->AddRef();
      *owner = info;
      return function;
    }
    info->ReleaseFuncDesc(function);
  }
  // COM interfaces have a single base, at index 0. The search climbs one level per call and ends
  // with null where no base is left.
  HREFTYPE base_ref = 0;
  ITypeInfo* base = nullptr;
  if (bases == 0 || FAILED(info->GetRefTypeOfImplType(0, &base_ref)) ||
      FAILED(info->GetRefTypeInfo(base_ref, &base))) {
    return nullptr;
  }
  FUNCDESC* found = FindFunction(base, id, owner);
  // When the match lies in this base, *owner holds a separate reference, so the description
  // outlives this release.
  base->Release();
  return found;
}

// --- ISupportErrorInfo ------------------------------------------------------

HRESULT TDeclension::InterfaceSupportsErrorInfo(REFIID iid) {
  return IsEqualIID(iid, IID_IDeclension) || IsEqualIID(iid, IID_IDeclension2) ? S_OK : S_FALSE;
}

// --- IDeclension ------------------------------------------------------------

HRESULT TDeclension::GetFIOZarvo(BSTR cLastName, BSTR cFirstName, BSTR cMiddleName, BSTR cSex,
                                 LONG nZarvo, BSTR* Res) {
  return TextResult(Res, [&] {
    const std::string last = FromBstr(cLastName), first = FromBstr(cFirstName),
                      middle = FromBstr(cMiddleName), sex = FromBstr(cSex);
    const Request request;
    // The arguments go surname first, unlike GetIFZarvo, whose parameters start with the first
    // name.
    return DeclineFullNameParts(request.context(), last, first, middle, ReadSex(sex),
                                CaseOf(nZarvo), true);
  });
}

HRESULT TDeclension::GetFIOZarvoFS(BSTR cFIO, BSTR cSex, LONG nZarvo, BSTR* Res) {
  return TextResult(Res, [&] {
    const std::string full_name = FromBstr(cFIO), sex = FromBstr(cSex);
    const Request request;
    return DeclineFullName(request.context(), full_name, ReadSex(sex), CaseOf(nZarvo), true);
  });
}

HRESULT TDeclension::GetIFZarvo(BSTR cFirstName, BSTR cLastName, BSTR cSex, LONG nZarvo,
                                BSTR* Res) {
  return TextResult(Res, [&] {
    const std::string first = FromBstr(cFirstName), last = FromBstr(cLastName),
                      sex = FromBstr(cSex);
    const Request request;
    // The core takes the surname first, so the two names change places here, and the patronymic is
    // passed as empty.
    return DeclineFullNameParts(request.context(), last, first, {}, ReadSex(sex), CaseOf(nZarvo),
                                true);
  });
}

HRESULT TDeclension::GetIFZarvoFS(BSTR cIF, BSTR cSex, LONG nZarvo, BSTR* Res) {
  return TextResult(Res, [&] {
    // First word the first name, second the surname, the rest the
    // patronymic; the result is in full-name order, surname first. (The
    // flat GetIFZarvoFS keeps the input's order and drops a third word:
    // both have always done so, and callers of each rely on it.)
    const NameParts words = SplitFullName(FromBstr(cIF));
    const std::string sex = FromBstr(cSex);
    const Request request;
    // SplitFullName files the first word under last_name, but here that word is the first name.
    // For the input "A B C", B is passed as the surname, A as the first name and C as the
    // patronymic.
    return DeclineFullNameParts(request.context(), words.first_name, words.last_name,
                                words.middle_name, ReadSex(sex), CaseOf(nZarvo), true);
  });
}

HRESULT TDeclension::GetAppointmentZarvo(BSTR cAppointment, LONG nZarvo, BSTR* Res) {
  return TextResult(Res, [&] {
    const std::string appointment = FromBstr(cAppointment);
    const Request request;
    return DeclineAppointmentAndOffice(request.context(), appointment, {}, CaseOf(nZarvo));
  });
}

HRESULT TDeclension::GetOfficeZarvo(BSTR cOffice, LONG nZarvo, BSTR* Res) {
  return TextResult(Res, [&] {
    const std::string office = FromBstr(cOffice);
    const Request request;
    // The empty first text makes this a declension of the office alone; GetAppointmentZarvo leaves
    // the second one empty instead.
    return DeclineAppointmentAndOffice(request.context(), {}, office, CaseOf(nZarvo));
  });
}

HRESULT TDeclension::GetFullAppointmentZarvo(BSTR cAppointment, BSTR cOffice, LONG nZarvo,
                                             BSTR* Res) {
  return TextResult(Res, [&] {
    const std::string appointment = FromBstr(cAppointment), office = FromBstr(cOffice);
    const Request request;
    return DeclineAppointmentAndOffice(request.context(), appointment, office, CaseOf(nZarvo));
  });
}

HRESULT TDeclension::GetSex(BSTR cMiddleName, LONG* Res) {
  if (Res == nullptr) return NullPointer();
  // *Res is written only after the conversion has succeeded, so on failure it keeps its previous
  // value.
  return Guarded([&] {
    *Res = boundary::GetSexCode(SexFromPatronymic(FromBstr(cMiddleName)));
  });
}

HRESULT TDeclension::SeparateFIO(BSTR cFIO, BSTR* cLastName, BSTR* cFirstName,
                                 BSTR* cMiddleName) {
  if (cLastName == nullptr || cFirstName == nullptr || cMiddleName == nullptr) {
    return NullPointer();
  }
  return Guarded([&] {
    // The whole input is read before any old value is freed: a client may
    // pass one BSTR both as cFIO and as an in-out variable.
    const NameParts parts = SplitFullName(FromBstr(cFIO));
    // The three new strings exist before anything is freed. If memory runs out here, the client's
    // variables keep their old values and the OwnedBstr objects free whatever was made.
    OwnedBstr last = ToBstr(parts.last_name);
    OwnedBstr first = ToBstr(parts.first_name);
    OwnedBstr middle = ToBstr(parts.middle_name);
    // The previous values are released unread (each distinct one once).
    const BSTR old_last = *cLastName, old_first = *cFirstName, old_middle = *cMiddleName;
    SysFreeString(old_last);
    // A client may pass variables that share one BSTR. If all three hold the same pointer, only
    // the first call frees it. Nothing from here to the end can throw, so no variable is left
    // pointing at freed text.
    if (old_first != old_last) SysFreeString(old_first);
    if (old_middle != old_last && old_middle != old_first) SysFreeString(old_middle);
    *cLastName = last.release();
    *cFirstName = first.release();
    *cMiddleName = middle.release();
  });
}

HRESULT TDeclension::UpdateDictionary(VARIANT_BOOL* Res) {
  if (Res == nullptr) return NullPointer();
  // A load that returns false is still a successful call, with S_OK and VARIANT_FALSE; only an
  // exception gives a failure HRESULT. VARIANT_TRUE is -1, so a C++ bool cannot be stored
  // directly.
  return Guarded([&] { *Res = zarvo::library::LoadDictionary() ? VARIANT_TRUE : VARIANT_FALSE; });
}

HRESULT TDeclension::get_DictionaryFileName(BSTR* Value) {
  return TextResult(Value, [] { return zarvo::library::DictionaryFileName(); });
}

HRESULT TDeclension::put_DictionaryFileName(BSTR Value) {
  // A null BSTR arrives here as the empty name, not as an error.
  return Guarded([&] { zarvo::library::SetDictionaryFileName(FromBstr(Value)); });
}

// --- IDeclension2 -----------------------------------------------------------

HRESULT TDeclension::get_Rules(LONG* Value) {
  // NullPointer would name IDeclension as the source, so the error is reported directly with this
  // interface's origin.
  if (Value == nullptr) return ReportError(E_POINTER, "Null pointer argument", kOrigin2);
  return Guarded([&] { *Value = static_cast<LONG>(zarvo::library::RulesInForce()); }, kOrigin2);
}

HRESULT TDeclension::put_Rules(LONG Value) {
  // Checked before the cast below, so that no other number reaches the library as a Rules value;
  // the rules in force stay unchanged on refusal.
  if (Value != ZARVO_RULES_LEGACY && Value != ZARVO_RULES_NORM) {
    return ReportError(E_INVALIDARG, "Rules must be 0 (legacy) or 1 (the 2019 orthography)",
                       kOrigin2);
  }
  return Guarded([&] { zarvo::library::SetRules(static_cast<Rules>(Value)); }, kOrigin2);
}

}  // namespace zarvo::com
