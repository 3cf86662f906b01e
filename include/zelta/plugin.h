#pragma once
// The exports of the ZELTA Financeiro plug-in (libzelta_fin.so).
//
// Calling order the host must respect:
//   1. Load the library (QLibrary). Its start-up runs during the load, so the
//      host creates its QApplication first.
//   2. Call DBSync with the address of its open QSqlDatabase before any other
//      export. It may be called again later to re-bind; before it, the host
//      writes its session parameters as rows of ZELTA.ZELTA_SESSION whose NAME
//      begins with "*BDE*" (LANGUAGE, DEFAULT COMPANY, ...), which DBSync
//      consumes.
//   3. Call the working exports as often as needed, from the thread that
//      loaded the library.
//   4. Call LibExit once, after the last call of any other export.
//   5. Unload the library.
//
// Every argument position is significant even where unused. A failing export
// ends by throwing a C++ exception (zelta::Error, zelta::DatabaseError, or
// zelta::SilentAbort after a message of its own), which the host catches; the
// host is built with the same toolchain and the same platform library.

extern "C" {

// 1: unused; 2: address of the host's open QSqlDatabase; 3: unused.
typedef void (*DBSyncFn)(void*, void*, void*);
// Releases the library's global objects.
typedef void (*LibExitFn)();
// 1: unused; 2: modal flag (only the low byte counts; non-zero is modal).
typedef void (*ExTipoBaixaFn)(void*, int);
// 1: address of the host's pointer to its remittance screen object
//    (zelta::host::RemessaCustodiaScreen*, see host_screens.h).
typedef void (*ExRemessaCustodiaFn)(void*);
// 1: address of the host's pointer to its return screen object
//    (zelta::host::RetornoCustodiaScreen*, see host_screens.h).
typedef void (*ExRetornoCustodiaFn)(void*);

}
