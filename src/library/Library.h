#pragma once
// The library's life: the start-up that runs when the host loads it, the
// binding to the host's connection (DBSync) and the release (LibExit).
class QSqlDatabase;

namespace zelta::fin {

enum class LibraryState { Unloaded, Loaded, Bound, Released };

LibraryState libraryState();

// Load-time start-up: the global dialogs, then the data module; the short
// date format. Touches no database.
void libraryStartup();
// Binds the library to the host's open connection (see the export DBSync).
void dbSync(const QSqlDatabase* hostConnection);
// Releases the global dialogs and the data module.
void libExit();
// Every working export starts here: refuses to run after LibExit and
// completes a start-up that could not run at load.
void requireUsable();
// Releases what is left when the library unloads.
void libraryUnload();

} // namespace zelta::fin
