#pragma once
// The library's own application object: owner of its global dialogs and data
// module, with the hidden window its screens use as owner window. Every area
// of the library opens its screens on that window.
#include <QObject>
#include <QPointer>

class QWidget;

namespace zelta::fin {

class LibraryApplication : public QObject {
    Q_OBJECT
public:
    static LibraryApplication* instance();
    // Deletes the hidden window and the application object, if there is one.
    static void destroy();
    QWidget* applicationWindow(); // created on first use, never shown

private:
    QPointer<QWidget> window_;
};

} // namespace zelta::fin
