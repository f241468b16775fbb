// The in-process server around TDeclension: its class factory and the four
// COM exports DllGetClassObject, DllCanUnloadNow, DllRegisterServer and
// DllUnregisterServer.
//
// Registration (under HKEY_CLASSES_ROOT):
//   CLSID\{Declension}                 = "Declension Object"
//     InprocServer32                   = full path of this DLL
//       ThreadingModel                 = "Apartment"
//     ProgID                           = "zarvo_ua.Declension"
//     TypeLib                          = {library}
//   zarvo_ua.Declension                = "Declension Object"
//     CLSID                            = {Declension}
// and the type library from the DLL's resources (RegisterTypeLib, which
// also registers IDeclension and IDeclension2 for type-library marshalling),
// under its locale 1033 and also under locale 0:
//   TypeLib\{library}\1.0\0\win32 (win64) = full path of this DLL
// COM's marshalling loads the library for locale 0 (LoadRegTypeLib(…, 0));
// without that key the interfaces cannot cross apartments.
#include <windows.h>
#include <ole2.h>
#include <olectl.h>

#include <new>
#include <string>

#include "windows/com/com_support.h"
#include "windows/com/declension_object.h"

namespace zarvo::com {
namespace {

// One factory for the life of the module. Its references count as module
// uses, so the DLL is not unloaded while a client holds it.
class DeclensionFactory final : public IClassFactory {
 public:
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
    if (object == nullptr) return E_POINTER;
    if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IClassFactory)) {
      *object = static_cast<IClassFactory*>(this);
      AddRef();
      return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override {
    ModuleAddRef();
    return 2;
  }
  ULONG STDMETHODCALLTYPE Release() override {
    ModuleRelease();
    return 1;
  }
  // Multi-instance: every request makes a new object.
  HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* outer, REFIID iid, void** object) override {
    if (object == nullptr) return E_POINTER;
    *object = nullptr;
    if (outer != nullptr) return CLASS_E_NOAGGREGATION;
    return TDeclension::Create(iid, object);
  }
  HRESULT STDMETHODCALLTYPE LockServer(BOOL lock) override {
    if (lock) {
      ModuleAddRef();
    } else {
      ModuleRelease();
    }
    return S_OK;
  }
};

DeclensionFactory g_factory;

std::wstring GuidText(const GUID& guid) {
  wchar_t text[40];
  const int length = StringFromGUID2(guid, text, 40);
  return std::wstring(text, length > 0 ? static_cast<size_t>(length - 1) : 0);
}

bool SetString(const std::wstring& key_path, const wchar_t* name, const std::wstring& value) {
  HKEY key = nullptr;
  if (RegCreateKeyExW(HKEY_CLASSES_ROOT, key_path.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                      KEY_SET_VALUE, nullptr, &key, nullptr) != ERROR_SUCCESS) {
    return false;
  }
  const LONG result =
      RegSetValueExW(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                     static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
  RegCloseKey(key);
  return result == ERROR_SUCCESS;
}

bool DeleteTree(const std::wstring& key_path) {
  const LONG result = RegDeleteTreeW(HKEY_CLASSES_ROOT, key_path.c_str());
  return result == ERROR_SUCCESS || result == ERROR_FILE_NOT_FOUND;
}

bool KeyExists(const std::wstring& key_path) {
  HKEY key = nullptr;
  if (RegOpenKeyExW(HKEY_CLASSES_ROOT, key_path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) {
    return false;
  }
  RegCloseKey(key);
  return true;
}

bool RemoveClassKeys() {
  const bool class_removed = DeleteTree(L"CLSID\\" + GuidText(CLSID_Declension));
  const bool progid_removed = DeleteTree(kProgId);
  return class_removed && progid_removed;
}

bool WriteClassKeys(const std::wstring& module_path) {
  const std::wstring clsid = GuidText(CLSID_Declension);
  const std::wstring class_key = L"CLSID\\" + clsid;
  const std::wstring progid_key = kProgId;
  return SetString(class_key, nullptr, kDescription) &&
         SetString(class_key + L"\\InprocServer32", nullptr, module_path) &&
         SetString(class_key + L"\\InprocServer32", L"ThreadingModel", L"Apartment") &&
         SetString(class_key + L"\\ProgID", nullptr, kProgId) &&
         SetString(class_key + L"\\TypeLib", nullptr, GuidText(LIBID_zarvo_ua)) &&
         SetString(progid_key, nullptr, kDescription) &&
         SetString(progid_key + L"\\CLSID", nullptr, clsid);
}

// "TypeLib\{library}\1.0\0" and its platform subkey "win32" or "win64".
struct NeutralLocaleKey {
  std::wstring locale;
  std::wstring platform;
};
NeutralLocaleKey NeutralLocaleKeyOf(const TLIBATTR& attributes) {
  wchar_t version[16];
  wsprintfW(version, L"%x.%x", attributes.wMajorVerNum, attributes.wMinorVerNum);
  NeutralLocaleKey key;
  key.locale = L"TypeLib\\" + GuidText(attributes.guid) + L"\\" + version + L"\\0";
  key.platform = key.locale + (attributes.syskind == SYS_WIN64 ? L"\\win64" : L"\\win32");
  return key;
}

// Removes this platform's locale-0 path; the locale key goes when no other
// platform's path is left in it.
bool RemoveNeutralLocale(const TLIBATTR& attributes) {
  const NeutralLocaleKey key = NeutralLocaleKeyOf(attributes);
  if (!DeleteTree(key.platform)) return false;
  RegDeleteKeyW(HKEY_CLASSES_ROOT, key.locale.c_str());  // fails while not empty
  return true;
}

// Removes the type library's registration, whatever version, locale and
// platform the library in the resources names.
bool UnregisterTypeLibrary() {
  ITypeLib* library = nullptr;
  if (FAILED(LoadOwnTypeLib(&library))) return false;
  TLIBATTR* attributes = nullptr;
  bool done = false;
  if (SUCCEEDED(library->GetLibAttr(&attributes))) {
    const bool neutral_removed = RemoveNeutralLocale(*attributes);
    const HRESULT hr = UnRegisterTypeLib(attributes->guid, attributes->wMajorVerNum,
                                         attributes->wMinorVerNum, attributes->lcid,
                                         attributes->syskind);
    // Not registered at all counts as removed.
    done = neutral_removed &&
           (SUCCEEDED(hr) || !KeyExists(L"TypeLib\\" + GuidText(attributes->guid)));
    library->ReleaseTLibAttr(attributes);
  }
  library->Release();
  return done;
}

HRESULT RegisterServer() {
  const std::wstring module_path = ModulePath();
  if (module_path.empty()) return SELFREG_E_CLASS;
  ITypeLib* library = nullptr;
  HRESULT hr = LoadTypeLibEx(module_path.c_str(), REGKIND_NONE, &library);
  if (SUCCEEDED(hr)) {
    hr = RegisterTypeLib(library, const_cast<LPOLESTR>(module_path.c_str()), nullptr);
    TLIBATTR* attributes = nullptr;
    if (SUCCEEDED(hr)) hr = library->GetLibAttr(&attributes);
    if (SUCCEEDED(hr)) {
      if (!SetString(NeutralLocaleKeyOf(*attributes).platform, nullptr, module_path)) hr = E_FAIL;
      library->ReleaseTLibAttr(attributes);
    }
    library->Release();
  }
  if (FAILED(hr)) {
    UnregisterTypeLibrary();
    return SELFREG_E_TYPELIB;
  }
  if (!WriteClassKeys(module_path)) {
    RemoveClassKeys();
    UnregisterTypeLibrary();
    return SELFREG_E_CLASS;
  }
  return S_OK;
}

HRESULT UnregisterServer() {
  const bool class_removed = RemoveClassKeys();
  const bool library_removed = UnregisterTypeLibrary();
  if (!class_removed) return SELFREG_E_CLASS;
  if (!library_removed) return SELFREG_E_TYPELIB;
  return S_OK;
}

}  // namespace
}  // namespace zarvo::com

STDAPI DllGetClassObject(REFCLSID clsid, REFIID iid, LPVOID* object) {
  if (object == nullptr) return E_POINTER;
  *object = nullptr;
  if (!IsEqualCLSID(clsid, CLSID_Declension)) return CLASS_E_CLASSNOTAVAILABLE;
  return zarvo::com::g_factory.QueryInterface(iid, object);
}

STDAPI DllCanUnloadNow() { return zarvo::com::ModuleInUse() ? S_FALSE : S_OK; }

STDAPI DllRegisterServer() {
  try {
    return zarvo::com::RegisterServer();
  } catch (const std::bad_alloc&) {
    return E_OUTOFMEMORY;
  }
}

STDAPI DllUnregisterServer() {
  try {
    return zarvo::com::UnregisterServer();
  } catch (const std::bad_alloc&) {
    return E_OUTOFMEMORY;
  }
}
