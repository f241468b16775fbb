// TDeclension: the automation object Declension behind the dual interface
// IDeclension2, which extends IDeclension with the rule set (the class
// answers both). Each method converts its BSTR arguments to Windows-1251
// text, makes one call into the declension core and converts the result
// back; IDispatch is served from the type library in the module's
// resources. The object holds no state of its own: every instance works on
// the library's process-wide dictionary, file name, rule set and message
// callback.
#ifndef ZARVO_WINDOWS_COM_DECLENSION_OBJECT_H_
#define ZARVO_WINDOWS_COM_DECLENSION_OBJECT_H_

#include <windows.h>
#include <ole2.h>

#include <atomic>
#include <vector>

#include "zarvo_ua_tlb.h"

namespace zarvo::com {

inline constexpr wchar_t kProgId[] = L"zarvo_ua.Declension";
inline constexpr wchar_t kDescription[] = L"Declension Object";

class TDeclension final : public IDeclension2, public ISupportErrorInfo {
 public:
  // Creates an object and queries it for iid; what the class factory does.
  static HRESULT Create(REFIID iid, void** object) noexcept;

  TDeclension(const TDeclension&) = delete;
  TDeclension& operator=(const TDeclension&) = delete;

  // IUnknown
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override;
  ULONG STDMETHODCALLTYPE AddRef() override;
  ULONG STDMETHODCALLTYPE Release() override;

  // IDispatch
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override;
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override;
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID locale,
                                          DISPID* ids) override;
  HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID iid, LCID locale, WORD flags,
                                   DISPPARAMS* params, VARIANT* result, EXCEPINFO* exception,
                                   UINT* bad_argument) override;

  // IDeclension
  HRESULT STDMETHODCALLTYPE GetFIOZarvo(BSTR cLastName, BSTR cFirstName, BSTR cMiddleName,
                                        BSTR cSex, LONG nZarvo, BSTR* Res) override;
  HRESULT STDMETHODCALLTYPE GetFIOZarvoFS(BSTR cFIO, BSTR cSex, LONG nZarvo, BSTR* Res) override;
  HRESULT STDMETHODCALLTYPE GetIFZarvo(BSTR cFirstName, BSTR cLastName, BSTR cSex, LONG nZarvo,
                                       BSTR* Res) override;
  HRESULT STDMETHODCALLTYPE GetIFZarvoFS(BSTR cIF, BSTR cSex, LONG nZarvo, BSTR* Res) override;
  HRESULT STDMETHODCALLTYPE GetAppointmentZarvo(BSTR cAppointment, LONG nZarvo,
                                                BSTR* Res) override;
  HRESULT STDMETHODCALLTYPE GetOfficeZarvo(BSTR cOffice, LONG nZarvo, BSTR* Res) override;
  HRESULT STDMETHODCALLTYPE GetSex(BSTR cMiddleName, LONG* Res) override;
  HRESULT STDMETHODCALLTYPE SeparateFIO(BSTR cFIO, BSTR* cLastName, BSTR* cFirstName,
                                        BSTR* cMiddleName) override;
  HRESULT STDMETHODCALLTYPE GetFullAppointmentZarvo(BSTR cAppointment, BSTR cOffice, LONG nZarvo,
                                                    BSTR* Res) override;
  HRESULT STDMETHODCALLTYPE UpdateDictionary(VARIANT_BOOL* Res) override;
  HRESULT STDMETHODCALLTYPE get_DictionaryFileName(BSTR* Value) override;
  HRESULT STDMETHODCALLTYPE put_DictionaryFileName(BSTR Value) override;

  // IDeclension2
  HRESULT STDMETHODCALLTYPE get_Rules(LONG* Value) override;
  HRESULT STDMETHODCALLTYPE put_Rules(LONG Value) override;

  // ISupportErrorInfo
  HRESULT STDMETHODCALLTYPE InterfaceSupportsErrorInfo(REFIID iid) override;

 private:
  // Takes over both references.
  TDeclension(ITypeInfo* dispatch_info, ITypeInfo* interface_info) noexcept;
  ~TDeclension();

  HRESULT PassVariablesAsBstrReferences(DISPID id, const DISPPARAMS& params,
                                        std::vector<VARIANTARG>& arguments, UINT* bad_argument);
  static FUNCDESC* FindFunction(ITypeInfo* info, DISPID id, ITypeInfo** owner);

  std::atomic<ULONG> references_{1};
  ITypeInfo* dispatch_info_;   // IDeclension2 as a dispinterface, handed to clients
  ITypeInfo* interface_info_;  // its vtable interface, which dispatches the calls
};

#if defined(ZARVO_COM_FAULT_HOOK)
// Test builds only: when set, every method of the interfaces calls it first,
// inside its safe-call wrapper, so that a test can make a method throw.
extern void (*g_fault_hook)();
#endif

}  // namespace zarvo::com

#endif  // ZARVO_WINDOWS_COM_DECLENSION_OBJECT_H_
