// Defines the GUIDs that the type library's generated header declares:
// LIBID_zarvo_ua, IID_IDeclension and CLSID_Declension.
#include <windows.h>
#include <ole2.h>

#include <initguid.h>

#include "zarvo_ua_tlb.h"
