#pragma once
// The tour's scripts: what is opened, clicked and pictured, in order.
#include <QString>

namespace zelta::tour {

class Tour;

// The host's window and everything reached from it through the plug-in, in
// that language (1 Portuguese, 2 Spanish, 3 English); the Portuguese tour
// ends with a few screens in the other two.
void roteiroHost(Tour& tour, const QString& location, int language = 1);
// The dialogs no screen opens, on the library bound in this process.
void roteiroBiblioteca(Tour& tour, const QString& location, int language = 1);

} // namespace zelta::tour
