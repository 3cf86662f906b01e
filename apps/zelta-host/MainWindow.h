#pragma once
#include <QMainWindow>
#include <functional>

class QMenu;

namespace zelta::host {

class HostSession;

// The host's window: the menus that call the plug-in's working exports, the
// language choice and the re-binding of the plug-in.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(HostSession& session, QWidget* parent = nullptr);

    QMenu* financeiroMenu() const { return financeiro_; }

    // Runs a call of the plug-in, showing what leaves it by exception.
    void callPlugin(const std::function<void()>& call);
    void rebind(int language);

private:
    void updateStatus();

    HostSession& session_;
    QMenu* financeiro_;
};

} // namespace zelta::host
