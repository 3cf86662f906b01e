#pragma once
#include <QList>
#include <QMainWindow>
#include <array>
#include <functional>

class QAction;
class QLabel;
class QMenu;

namespace zelta::host {

class HostSession;
class PainelInicial;

// The host's window: the menus that call the plug-in's working exports, the
// session's company and language (each a new binding of the plug-in), a
// status line that always shows the database, the user, the company and the
// language, and in the middle the home panel: the company and user, quick
// entries and where the cheque custody stands, read again after every
// remittance, return import or company switch.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(HostSession& session, QWidget* parent = nullptr);
    ~MainWindow() override;

    QMenu* financeiroMenu() const { return financeiro_; }
    QMenu* sessaoMenu() const { return sessao_; }

    // Runs a call of the plug-in, showing what leaves it by exception.
    void callPlugin(const std::function<void()>& call);
    void rebind(int language);
    // Binds the plug-in in that language and, when it took, remembers it as
    // the user's choice; the window follows in that language.
    void trocarIdioma(int language);
    // Asks for another company and makes it the session's.
    void trocarEmpresa();
    // The screens of the menu entries and the home's quick entries.
    void abrirTiposBaixa();
    void abrirRemessa();
    void abrirRetorno();

    PainelInicial* Panel_Inicio;

    QLabel* StatusBanco;
    QLabel* StatusUsuario;
    QLabel* StatusEmpresa;
    QLabel* StatusIdioma;

protected:
    void changeEvent(QEvent* event) override;

private:
    void montarMenus();
    void traduzirMenus();
    void montarPainel();
    void retraduzir();
    void updateStatus();

    HostSession& session_;
    QMenu* financeiro_;
    QMenu* sessao_;
    QList<QAction*> idiomas_;
    std::array<QAction*, 10> menus_{}; // the menus and entries whose texts follow the language
    int idiomaMontado_ = 0; // the language the menus and the panel were built in
    bool retraducaoPendente_ = false;
};

} // namespace zelta::host
