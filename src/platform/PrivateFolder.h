#pragma once
#include <QString>

namespace zelta {

// Creates a folder and whichever of its parents are missing, each new one its
// owner's alone (0700) whatever the umask: what the product keeps in a folder
// of its own (an installation, its configuration, printed pages) holds the
// finance's data or its secrets. Folders that exist keep their modes. False
// when a folder could not be created.
bool makePrivatePath(const QString& path);

} // namespace zelta
