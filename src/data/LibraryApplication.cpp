/*
 * Keeps one application object and its owner window, both created on first use, and deletes the
 * window before the object.
 */
#include "data/LibraryApplication.h"

#include <QWidget>

namespace zelta::fin {

namespace {
LibraryApplication* application = nullptr;
} // namespace

LibraryApplication* LibraryApplication::instance()
{
    if (!application) {
        application = new LibraryApplication;
        application->setObjectName(QStringLiteral("LibraryApplication"));
    }
    return application;
}

void LibraryApplication::destroy()
{
    if (application) {
        delete application->applicationWindow();
        delete application;
        application = nullptr;
    }
}

QWidget* LibraryApplication::applicationWindow()
{
    // The QPointer turns null if the window is deleted elsewhere, so the next call makes a new
    // one.
    if (!window_) {
        window_ = new QWidget;
        window_->setObjectName(QStringLiteral("ZeltaFinApplicationWindow"));
        window_->setAttribute(Qt::WA_DontShowOnScreen);
    }
    return window_;
}

} // namespace zelta::fin
