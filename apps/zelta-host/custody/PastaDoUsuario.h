#pragma once
// The folder a user last took a custody file from or wrote one to, per
// screen, kept in the desk's own settings so that the next file is offered
// there rather than in the home folder. Several desks of one person share it.
#include <QString>

namespace zelta::host {

// The folder last used on that screen ("remessa", "retorno") by the user;
// the home folder when none was, or when it is gone.
QString ultimaPasta(const QString& usuario, const QString& tela);
// Remembers the folder of the file for the next time.
void lembraPasta(const QString& usuario, const QString& tela, const QString& arquivo);

} // namespace zelta::host
