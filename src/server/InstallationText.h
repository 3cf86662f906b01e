#pragma once
// The texts the installation's code shows a person (refusals, what a
// maintenance command did) are Portuguese in the code and translated through
// this context: the host's catalogues carry them, so a command or a screen
// says them in the session's language.
#include <QCoreApplication>

namespace zelta::server {

class InstallationText {
    Q_DECLARE_TR_FUNCTIONS(InstallationText)
};

} // namespace zelta::server
