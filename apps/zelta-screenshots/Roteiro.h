#pragma once
// The tour's scripts: what is opened, clicked and pictured, in order.
#include <QString>

namespace zelta::tour {

class Tour;

// The host's window and everything reached from it through the plug-in.
void roteiroHost(Tour& tour, const QString& location);
// The dialogs no screen opens, on the library bound in this process.
void roteiroBiblioteca(Tour& tour, const QString& location);

} // namespace zelta::tour
