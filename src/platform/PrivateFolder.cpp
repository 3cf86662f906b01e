/*
 * Creates missing folders from the topmost down, recursing up to the first ancestor that exists.
 */
#include "platform/PrivateFolder.h"

#include <QDir>
#include <QFileInfo>

namespace zelta {

bool makePrivatePath(const QString& path)
{
    const QString absolute = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    if (QFileInfo(absolute).isDir())
        return true;
    const QString parent = QFileInfo(absolute).path();
    if (parent != absolute && !makePrivatePath(parent))
        return false;
    // mkdir also fails when another process has just created the folder; that counts as success.
    return QDir().mkdir(absolute, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner)
           || QFileInfo(absolute).isDir();
}

} // namespace zelta
