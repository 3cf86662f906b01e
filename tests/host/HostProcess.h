#pragma once
// The real zelta-host binary of the build, run as a user runs it: no display,
// no runtime folder, the environment given.
#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace zelta::test {

struct HostRun {
    int status = -1;
    QString out;
    QString err;
};

// The environment of a shell without a desktop session: DISPLAY,
// WAYLAND_DISPLAY, QT_QPA_PLATFORM, XDG_RUNTIME_DIR, LC_ALL and LC_MESSAGES
// removed, LANG=C.UTF-8 (a locale of no language: Portuguese).
QProcessEnvironment plainEnvironment();

// Runs build/bin/zelta-host (or another binary) with the arguments, the
// environment and what it reads on standard input.
HostRun runHost(const QStringList& args, const QProcessEnvironment& environment = plainEnvironment(),
                const QByteArray& input = {}, const QString& program = {});

} // namespace zelta::test
