#pragma once
// TF_DetailGrid2: the base of every record screen. A screen edits the
// current row of a query that belongs to its caller, through one of the four
// entry operations; the base saves it in a transaction, asks about unsaved
// changes on closing, locks the screen for users who may not update, and
// handles the keyboard.
#include "platform/dataset/Dataset.h"
#include "platform/ui/Form.h"
#include "platform/ui/Language.h"
#include "platform/widgets/ToolBar.h"

#include <QAction>
#include <QMenu>
#include <QPointer>
#include <functional>
#include <vector>

class QVBoxLayout;

namespace zelta::fin {

// The user's permission flags (true: forbidden), read from the server
// functions get_NO_INSERT, get_NO_UPDATE and get_NO_DELETE; an empty answer
// counts as allowed.
struct Permissoes {
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;
};
Permissoes LePermissoes();

class TF_DetailGrid2 : public Form, public ToolStrip {
    Q_OBJECT
public:
    explicit TF_DetailGrid2(QWidget* parent = nullptr);
    ~TF_DetailGrid2() override;

    // ---- components
    SpeedButton* B_Novo;
    SpeedButton* B_Grava;
    SpeedButton* B_Sair;
    QMenu* PopupMenu1;
    QAction* Novo1;
    QAction* Grava1;
    QAction* N1;
    QAction* Sair1;
    // For an inner grid of a screen: attach it with setControlPopupMenu and
    // give the entries handlers.
    QMenu* PopupMenu2;
    QAction* Adiciona1;
    QAction* Modifica1;
    QAction* Exclui1;
    LanguageComponent* siLang_F_DetailGrid2;

    // ---- state
    Dataset* MainTable = nullptr;
    int ButtonResult = 0;
    QPointer<QWidget> FirstTabField;
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;
    // Runs inside the transaction just before it commits: false after a save,
    // true after a deletion.
    std::function<void(bool deleting)> OnCommit;
    std::function<void()> OnCancel;
    // The show handler (FormShow unless replaced); detached while the screen
    // is locked for reading.
    NotifyEvent OnShow;

    // Where a screen puts its content, under the tool strip.
    QVBoxLayout* contentLayout() const { return content_; }

    // ---- entry operations on the caller's query
    void NovoRegistro(Dataset& MTable);
    void AlteraRegistro(Dataset& MTable);
    // The question shows the record under it when the caller says which it
    // is ("12 - DEPOSITO EM CONTA"). A deletion refused leaves the cursor on
    // the record; one done, on the record that followed it in the list.
    void ExcluiRegistro(Dataset& MTable, const QString& registro = {});
    void ConsultaRegistro(Dataset& MTable);

    // ---- record operations
    virtual void Novo();
    virtual void Grava();
    void Altera();
    void Cancela();
    void ExecutaOnExit();

    // ---- handlers
    virtual void B_NovoClick(QObject* sender);
    virtual void B_GravaClick(QObject* sender);
    virtual void B_SairClick(QObject* sender);
    void Novo1Click(QObject* sender);
    void Grava1Click(QObject* sender);
    void Sair1Click(QObject* sender);
    virtual void FormCreate();
    virtual void FormShow();
    virtual void FormActivate();
    virtual void FormClose(CloseAction& action);
    virtual bool FormKeyPress(QKeyEvent* key);

    // Number of controls the read-only lock holds now (the screen itself
    // counts as the first entry).
    int SavedObjectsCount() const { return int(SavedObjects.size()); }

protected:
    void retranslate() override;
    void formShow() override;
    void formActivate() override;
    void formClose(CloseAction& action) override;
    bool formKeyDown(QKeyEvent* event) override;

private:
    // One state saved by the read-only lock. Entry 0 stands for the screen
    // and holds its show handler.
    struct TSavedObject {
        QPointer<QObject> SavedObject;
        QString SavedClass;
        bool Enabled = true;
        bool ReadOnly = false;
        NotifyEvent OnShow;
    };

    void lePermissoes();
    void travaParaLeitura();
    // Gives every locked control its former state and the screen its show
    // handler back.
    void restauraObjetosSalvos();
    void lockControlsOf(QObject* owner);
    void showAndFinish(const std::function<void()>& before);

    QVBoxLayout* content_;
    std::vector<TSavedObject> SavedObjects;
    bool SaveObjectsNow = false;
    // The title before the lock added "Somente leitura" to it.
    QString tituloSemTrava_;
};

} // namespace zelta::fin
