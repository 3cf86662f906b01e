/*
 * Drives the window in which one record of the calling code's dataset is added, changed or viewed,
 * and deletes a record after a question. NovoRegistro, AlteraRegistro, ExcluiRegistro and
 * ConsultaRegistro are the ways in; they set MainTable, on which the other methods work. Grava and
 * ExcluiRegistro send cached changes to the database in one transaction, with OnCommit running
 * inside it, and clear the cache after the commit. Without the right to update, AlteraRegistro
 * sets SaveObjectsNow, the next activation locks the controls, and restauraObjetosSalvos later
 * undoes the lock from SavedObjects.
 */
#include "framework/C_DetailGrid2.h"

#include "data/U_Datamodule_Library.h"
#include "data/U_ZELTA.h"
#include "framework/C_Form5.h"
#include "platform/Errors.h"
#include "platform/RefusedField.h"
#include "platform/dataset/Database.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExceptionGuard.h"
#include "platform/widgets/DBEdit.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DBMemo.h"
#include "platform/widgets/DBCheckBox.h"
#include "platform/widgets/DBRadioGroup.h"

#include <QAbstractButton>
#include <QDialog>
#include <QKeyEvent>
#include <QScopeGuard>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVBoxLayout>

namespace zelta::fin {

namespace {

// Runs the work in a transaction (started unless one is active already) and
// commits it. On failure the transaction is rolled back, the undo runs, and
// the failure of the work goes on.
void emTransacao(Database& db, const std::function<void()>& work, const std::function<void()>& undo)
{
    // A transaction that is already active is joined, and it is also ended here, by the commit or
    // the rollback below; the calling code cannot go on with it afterwards.
    if (!db.inTransaction())
        db.startTransaction();
    try {
        work();
        // Asked again because the work may have ended the transaction itself.
        if (db.inTransaction())
            db.commit();
    } catch (...) {
        // The undo comes after the rollback, so it acts on a dataset whose database changes are
        // already withdrawn. If the rollback itself throws, the undo is skipped.
        try {
            if (db.inTransaction())
                db.rollback();
            undo();
        } catch (...) {
            // The first failure is the one to report.
        }
        // The inner handler is finished by now, so this passes on the exception of the work and
        // not one from the rollback or the undo.
        throw;
    }
}

// The control of the form that edits that field of the dataset: an edit, a
// check box or a radio group.
QWidget* controleDoCampo(QWidget* form, const Dataset* dataset, const QString& campo)
{
    // The dataset must match as well as the name, since a form may show fields of the same name
    // from several datasets. Upper and lower case are equal: "Codigo" finds "CODIGO".
    auto doCampo = [&](DataSource* fonte, const QString& nome) {
        return fonte && fonte->dataset() == dataset && nome.compare(campo, Qt::CaseInsensitive) == 0;
    };
    for (QWidget* w : form->findChildren<QWidget*>()) {
        if (auto* e = qobject_cast<DBEdit*>(w); e && doCampo(e->dataSource(), e->dataField()))
            return e;
        if (auto* c = qobject_cast<DBCheckBox*>(w); c && doCampo(c->dataSource(), c->dataField()))
            return c;
        if (auto* r = qobject_cast<DBRadioGroup*>(w); r && doCampo(r->dataSource(), r->dataField()))
            return r;
    }
    // A field without such a control gives null, and Grava then leaves the focus alone.
    return nullptr;
}

// Brings the tab pages that hold the control to the front and gives it the
// focus.
void focaCampo(QWidget* controle)
{
    // A QTabWidget keeps its pages in a QStackedWidget of its own, so a widget is a page when its
    // parent is such a stack and its grandparent the tab widget. The walk goes up to the window,
    // so nested tabs are all switched.
    for (QWidget* w = controle; w; w = w->parentWidget())
        if (auto* pilha = qobject_cast<QStackedWidget*>(w->parentWidget()))
            if (auto* abas = qobject_cast<QTabWidget*>(pilha->parentWidget()))
                abas->setCurrentWidget(w);
    // Scrolling follows the tab change, when the page that holds the control is the current one.
    for (QWidget* w = controle->parentWidget(); w; w = w->parentWidget())
        if (auto* rolagem = qobject_cast<QScrollArea*>(w))
            rolagem->ensureWidgetVisible(controle);
    if (auto* radio = qobject_cast<DBRadioGroup*>(controle)) {
        // The group's checked item takes the focus for it.
        for (QAbstractButton* b : radio->findChildren<QAbstractButton*>())
            if (b->isChecked()) {
                b->setFocus(Qt::OtherFocusReason);
                return;
            }
    }
    // Also reached by a radio group with no button checked, which then takes the focus itself.
    controle->setFocus(Qt::OtherFocusReason);
}

} // namespace

// Reads the three prohibitions of the session in one query. They are negative flags: 1 forbids the
// operation, any other value allows it, and a null from the server is turned into 0 and so allows
// it too.
Permissoes LePermissoes()
{
    const SqlDialect& d = dialect();
    auto flag = [&](const char* function, const char* column) -> QString {
        return QStringLiteral("COALESCE(") + d.routine(QStringLiteral("zelta.pkg_zelta.") + QLatin1String(function))
               + QStringLiteral(", 0) ") + QLatin1String(column);
    };
    auto q = newQuery({QStringLiteral("SELECT ") + flag("get_no_insert", "NO_INSERT") + QStringLiteral(", ")
                       + flag("get_no_update", "NO_UPDATE") + QStringLiteral(", ") + flag("get_no_delete", "NO_DELETE")
                       + QStringLiteral(" from dual")});
    q->open();
    Permissoes p;
    p.NO_Insert = q->fieldByName(QStringLiteral("NO_INSERT")).asInteger() == 1;
    p.NO_Update = q->fieldByName(QStringLiteral("NO_UPDATE")).asInteger() == 1;
    p.NO_Delete = q->fieldByName(QStringLiteral("NO_DELETE")).asInteger() == 1;
    return p;
}

TF_DetailGrid2::TF_DetailGrid2(QWidget* parent) : Form(parent)
{
    setObjectName(QStringLiteral("F_DetailGrid2"));
    setKeyPreview(true);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);

    // The class is itself a ToolStrip, so this assignment fills its tool bar members; ToolBar1
    // cannot be used before it.
    static_cast<ToolStrip&>(*this) = makeToolStrip(this);
    ToolBar1->setButtonSize(70, 26);
    content_ = placeUnderToolStrip(this, *this);

    B_Novo = ToolBar1->addButton(QStringLiteral("B_Novo"), QString(), QString(), 76);
    B_Grava = ToolBar1->addButton(QStringLiteral("B_Grava"), QString(), QString());
    B_Sair = ToolBar1->addButton(QStringLiteral("B_Sair"), QString(), QString());
    B_Novo->setGlyph(QStringLiteral("document-new"));
    B_Grava->setGlyph(QStringLiteral("document-save"));
    B_Sair->setGlyph(QStringLiteral("application-exit"));
    B_Novo->onClick = [this](QObject* sender) { B_NovoClick(sender); };
    B_Grava->onClick = [this](QObject* sender) { B_GravaClick(sender); };
    B_Sair->onClick = [this](QObject* sender) { B_SairClick(sender); };

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Novo1 = addMenuItem(*this, PopupMenu1, QStringLiteral("Novo1"), QStringLiteral("&Novo"), QKeySequence(Qt::Key_Insert));
    // Created without a text, like Modifica1 below: retranslate names these two, while the
    // language component names the other entries.
    Grava1 = addMenuItem(*this, PopupMenu1, QStringLiteral("Grava1"), QString(), QKeySequence(Qt::CTRL | Qt::Key_S));
    N1 = addMenuSeparator(PopupMenu1, QStringLiteral("N1"));
    Sair1 = addMenuItem(*this, PopupMenu1, QStringLiteral("Sair1"), QStringLiteral("&Sair"), QKeySequence(Qt::Key_Escape));
    connectGuarded(Novo1, &QAction::triggered, this, [this] { Novo1Click(Novo1); });
    connectGuarded(Grava1, &QAction::triggered, this, [this] { Grava1Click(Grava1); });
    connectGuarded(Sair1, &QAction::triggered, this, [this] { Sair1Click(Sair1); });
    setPopupMenu(PopupMenu1);

    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    auto item = [this](const char* name, const char* caption, const QKeySequence& shortcut) {
        auto* a = new QAction(QString::fromUtf8(caption), PopupMenu2);
        a->setObjectName(QLatin1String(name));
        a->setShortcut(shortcut);
        // With this context a shortcut answers only for the widget that holds the action.
        // Otherwise Insert would be ambiguous, as Novo1 uses the same key for the whole form.
        a->setShortcutContext(Qt::WidgetShortcut);
        PopupMenu2->addAction(a);
        return a;
    };
    Adiciona1 = item("Adiciona1", "&Adiciona", QKeySequence(Qt::Key_Insert));
    Modifica1 = item("Modifica1", "", QKeySequence(Qt::ALT | Qt::Key_Enter));
    Exclui1 = item("Exclui1", "&Exclui", QKeySequence(Qt::CTRL | Qt::Key_Delete));

    siLang_F_DetailGrid2 = new LanguageComponent(this);
    siLang_F_DetailGrid2->setObjectName(QStringLiteral("siLang_F_DetailGrid2"));
    siLang_F_DetailGrid2->add(QStringLiteral("Adiciona1"), QStringLiteral("&Adiciona"), QStringLiteral("&Añade"),
                              QStringLiteral("&Adds"));
    siLang_F_DetailGrid2->add(QStringLiteral("Exclui1"), QStringLiteral("&Exclui"), QStringLiteral("&Borra"),
                              QStringLiteral("&Delete"));
    siLang_F_DetailGrid2->add(QStringLiteral("Novo1"), QStringLiteral("&Novo"), QStringLiteral("&Nuevo"),
                              QStringLiteral("&New"));
    siLang_F_DetailGrid2->add(QStringLiteral("Sair1"), QStringLiteral("&Sair"), QStringLiteral("&Salir"),
                              QStringLiteral("E&xit"));
    siLang_F_DetailGrid2->apply();
    // Named with its class because a constructor does not reach the override of a derived class;
    // the same holds for FormCreate below.
    TF_DetailGrid2::retranslate();

    // OnShow is a replaceable handler, and the read-only lock empties it for a time; FormShow is
    // merely its starting value.
    OnShow = [this](QObject*) { FormShow(); };
    FormCreate();
}

TF_DetailGrid2::~TF_DetailGrid2() = default;

// Novo1, Sair1, Adiciona1 and Exclui1 take their texts from the language
// component siLang_F_DetailGrid2.
void TF_DetailGrid2::retranslate()
{
    B_Novo->setText(tr("&Novo"));
    B_Novo->setHint(tr("Grava e insere um novo registro"));
    B_Grava->setText(tr("&Grava"));
    B_Grava->setHint(tr("Grava e fecha a tela"));
    B_Sair->setText(tr("&Sair"));
    B_Sair->setHint(tr("Fechar a tela"));
    Grava1->setText(tr("&Grava"));
    Modifica1->setText(tr("&Modifica"));
}

void TF_DetailGrid2::FormCreate()
{
    // Grava and ExcluiRegistro call OnCommit without testing it, and calling an empty function
    // would throw, so it starts as one that does nothing.
    OnCommit = [](bool) {};
    OnCancel = [] {};
    SavedObjects.clear();
}

// ---------------------------------------------------------------- entry operations

void TF_DetailGrid2::lePermissoes()
{
    const Permissoes p = LePermissoes();
    NO_Insert = p.NO_Insert;
    NO_Update = p.NO_Update;
    NO_Delete = p.NO_Delete;
}

// Runs the preparation and then the modal window. The guard is set up first, so its cleanup also
// happens when the insert or edit in before fails: the lock is undone and a record still being
// edited is cancelled.
void TF_DetailGrid2::showAndFinish(const std::function<void()>& before)
{
    auto finish = qScopeGuard([this] {
        restauraObjetosSalvos();
        if (MainTable && (MainTable->state() == Dataset::State::Edit || MainTable->state() == Dataset::State::Insert))
            MainTable->cancel();
    });
    before();
    showModal();
}

void TF_DetailGrid2::NovoRegistro(Dataset& MTable)
{
    lePermissoes();
    // The window can be shown many times; this removes a lock left by an earlier showing.
    restauraObjetosSalvos();
    MainTable = &MTable;
    // A new record has to be typed in, so the lock is not asked for here, even when updates are
    // forbidden.
    SaveObjectsNow = false;
    showAndFinish([this] { Novo(); });
}

void TF_DetailGrid2::AlteraRegistro(Dataset& MTable)
{
    MainTable = &MTable;
    lePermissoes();
    // A lock still in force has emptied OnShow; the handler is taken back from the first saved
    // entry so that this showing runs it.
    if (!OnShow && !SavedObjects.empty())
        OnShow = SavedObjects.front().OnShow;
    // Just a request: the lock itself waits for FormActivate, when the window is on screen.
    SaveObjectsNow = NO_Update;
    showAndFinish([this] { Altera(); });
}

void TF_DetailGrid2::ExcluiRegistro(Dataset& MTable, const QString& registro)
{
    // Always in Portuguese, whatever the session's language; the record it
    // would delete under it.
    QString pergunta = QStringLiteral("Deseja excluir registro?");
    if (!registro.trimmed().isEmpty())
        pergunta += QStringLiteral("\n\n") + registro.trimmed();
    if (messageDlg(pergunta, MsgType::Confirmation, mbYesNo) != mrYes)
        return;
    MainTable = &MTable;
    // Noted before the removal, which moves the cursor.
    const int linha = MTable.recNo();
    emTransacao(
        MainTable->database(),
        [this] {
            // The removal is sent to the database and OnCommit runs with true, its mark for a
            // deletion, before the commit; an exception from any of the three rolls everything
            // back.
            MainTable->remove();
            MainTable->applyUpdates();
            OnCommit(true);
        },
        [this, linha] {
            // Drops the cached deletion. The row is checked because positions count from 0: with 5
            // rows fetched, 0 to 4 are accepted and -1 is not.
            Cancela();
            // The record is back where it was, and the cursor with it.
            if (linha >= 0 && linha < MainTable->fetchedCount())
                MainTable->setRecNo(linha);
        });
    // Reached after a successful commit alone. Done earlier, it would leave Cancela nothing to
    // restore.
    MainTable->commitUpdates();
}

void TF_DetailGrid2::ConsultaRegistro(Dataset& MTable)
{
    MainTable = &MTable;
    for (SpeedButton* b : {B_Grava, B_Novo})
        b->setEnabled(false);
    for (QAction* a : {Grava1, Novo1})
        a->setEnabled(false);
    // The buttons and menu entries are enabled again even if showModal throws, since the same
    // window may next be used to edit.
    auto enable = qScopeGuard([this] {
        for (SpeedButton* b : {B_Grava, B_Novo})
            b->setEnabled(true);
        for (QAction* a : {Grava1, Novo1})
            a->setEnabled(true);
    });
    showModal();
}

// ---------------------------------------------------------------- record operations

void TF_DetailGrid2::Novo()
{
    if (!MainTable)
        throw Error(tr("A tela não tem registro em edição."));
    MainTable->insert();
}

void TF_DetailGrid2::Altera()
{
    if (!MainTable)
        throw Error(tr("A tela não tem registro em edição."));
    MainTable->edit();
}

void TF_DetailGrid2::Cancela()
{
    if (MainTable)
        MainTable->cancelUpdates();
}

// Saves the record in a fixed order: finish the control being typed in, post, send to the
// database, OnCommit with false, commit, and finally clear the cache. A failure at any step leaves
// as an exception, so code after a call to Grava runs only when the record was saved.
void TF_DetailGrid2::Grava()
{
    if (!MainTable)
        throw Error(tr("A tela não tem registro em edição."));
    // Ahead of the transaction, so that a failing exit handler stops the save before the database
    // is touched.
    ExecutaOnExit();
    try {
        emTransacao(
            MainTable->database(),
            [this] {
                MainTable->post();
                MainTable->applyUpdates();
                OnCommit(false);
            },
            [this] { Altera(); });
    } catch (const RefusedField& recusa) {
        // A rule that refused a field puts the cursor there, to fill it.
        if (QWidget* controle = controleDoCampo(this, MainTable, recusa.field()); controle && controle->isEnabled())
            focaCampo(controle);
        // Moving the focus is an addition; the refusal still has to reach the calling code and be
        // shown.
        throw;
    }
    MainTable->commitUpdates();
}

// Does what leaving the focused edit would do. A shortcut such as Ctrl+S does not move the focus,
// so without this the text just typed would be missing from the saved record.
void TF_DetailGrid2::ExecutaOnExit()
{
    auto* edit = qobject_cast<DBEdit*>(focusWidget());
    if (!edit)
        return;
    NotifyEvent handler = edit->onExit;
    // Detached so that clearFocus below does not run the handler too; it is called once,
    // explicitly, at the end.
    edit->onExit = nullptr;
    // The handler may destroy the edit; the guarded pointer then turns null and the reattachment
    // is skipped.
    QPointer<DBEdit> guarded(edit);
    // Runs on return and on an exception alike, so the edit gets its handler and the focus back
    // even when the handler refuses the value.
    auto reattach = qScopeGuard([guarded, handler] {
        if (!guarded)
            return;
        guarded->onExit = handler;
        if (guarded->isEnabled() && guarded->isVisible() && guarded->focusPolicy() != Qt::NoFocus)
            guarded->setFocus();
    });
    // Leaving the edit writes what was typed into the field.
    edit->updateRecord();
    edit->clearFocus();
    if (handler)
        handler(edit);
}

// ---------------------------------------------------------------- handlers

void TF_DetailGrid2::B_NovoClick(QObject* sender)
{
    // If saving fails, the exception skips the insert and the screen stays on the same record.
    Grava();
    Novo();
    // The window is already open and gets no new show event, so the handler is called directly to
    // prepare it for the next record, by default by focusing the first field.
    if (OnShow)
        OnShow(sender);
}

void TF_DetailGrid2::B_GravaClick(QObject*)
{
    Grava();
    close();
}

void TF_DetailGrid2::B_SairClick(QObject*) { close(); }

// The menu entries press the matching tool bar button, so both follow one path.
void TF_DetailGrid2::Novo1Click(QObject*) { B_Novo->performClick(); }

void TF_DetailGrid2::Grava1Click(QObject*) { B_Grava->performClick(); }

void TF_DetailGrid2::Sair1Click(QObject*) { B_Sair->performClick(); }

void TF_DetailGrid2::FormShow()
{
    try {
        QWidget* first = FirstTabField;
        if (first && first->isEnabled() && first->isVisible() && first->focusPolicy() != Qt::NoFocus)
            first->setFocus();
    } catch (...) {
        // A screen that cannot focus its first field opens all the same.
    }
}

void TF_DetailGrid2::FormActivate()
{
    // Activation happens again whenever the window returns to the front; the lock clears the flag,
    // so it is applied once for each request.
    if (SaveObjectsNow)
        travaParaLeitura();
}

void TF_DetailGrid2::FormClose(CloseAction& action)
{
    // The question makes sense only where changes wait in the cache and the user may save them; a
    // locked screen closes without it.
    if (MainTable && !NO_Update && MainTable->cachedUpdates()) {
        // What is still typed in the focused control counts as a change.
        QWidget* focused = focusWidget();
        if (auto* edit = qobject_cast<DBEdit*>(focused))
            edit->updateRecord();
        else if (auto* memo = qobject_cast<DBMemo*>(focused))
            memo->updateRecord();
        if (MainTable->updatesPending() || RegistroAlterado(MainTable)) {
            // Always in Portuguese, whatever the session's language.
            const int answer = messageDlg(QStringLiteral("Dados alterados. Deseja gravar o registro?"),
                                          MsgType::Confirmation, mbYesNoCancel);
            if (answer == mrYes) {
                Grava();
            } else if (answer == mrNo) {
                // Drops the cached changes, so they are not sent with a later save of the same
                // dataset.
                Cancela();
            } else {
                // Cancel, or closing the question, keeps the window open. The early return also
                // leaves a lock in place, as the screen is still in use.
                action = CloseAction::None;
                return;
            }
        }
    }
    restauraObjetosSalvos();
}

bool TF_DetailGrid2::FormKeyPress(QKeyEvent* key) { return RegraTeclaEnter(*this, key); }

void TF_DetailGrid2::formShow()
{
    if (OnShow) {
        // The handler runs from a copy, because OnShow may be replaced or emptied while it is
        // running.
        NotifyEvent handler = OnShow;
        handler(this);
    }
}

void TF_DetailGrid2::formActivate() { FormActivate(); }

void TF_DetailGrid2::formClose(CloseAction& action) { FormClose(action); }

bool TF_DetailGrid2::formKeyDown(QKeyEvent* event) { return FormKeyPress(event); }

// ---------------------------------------------------------------- read-only lock

void TF_DetailGrid2::travaParaLeitura()
{
    raise();
    activateWindow();
    restauraObjetosSalvos(); // a lock never records controls already locked
    TSavedObject screen;
    screen.SavedObject = this;
    screen.SavedClass = QString::fromLatin1(metaObject()->className());
    screen.OnShow = OnShow;
    SavedObjects.push_back(std::move(screen));
    // Emptied after its copy went into the first entry; while the lock lasts, formShow therefore
    // runs nothing.
    OnShow = nullptr;
    lockControlsOf(this);
    SaveObjectsNow = false;
    // The title says so, as the controls that cannot be used look disabled.
    tituloSemTrava_ = windowTitle();
    setWindowTitle(tituloSemTrava_ + QStringLiteral(" - Somente leitura"));
}

// Goes down the object tree, recording a control's state just before changing it, so a button the
// screen had already disabled stays disabled after the restore. Buttons, actions and DBGrid must
// be of exactly that class, while edits, memos, check boxes and radio groups include derived
// classes.
void TF_DetailGrid2::lockControlsOf(QObject* owner)
{
    for (QObject* child : owner->children()) {
        if (qobject_cast<QDialog*>(child))
            continue; // another screen owns its own controls
        const QMetaObject* kind = child->metaObject();
        TSavedObject saved;
        saved.SavedObject = child;
        saved.SavedClass = QString::fromLatin1(kind->className());
        // B_Sair here and Sair1 below stay enabled, or the locked screen could not be closed from
        // its tool bar or menu.
        if (kind == &SpeedButton::staticMetaObject && child->objectName() != QLatin1String("B_Sair")) {
            auto* b = static_cast<SpeedButton*>(child);
            saved.Enabled = b->isEnabled();
            b->setEnabled(false);
            SavedObjects.push_back(saved);
        } else if (kind == &QAction::staticMetaObject && child->objectName() != QLatin1String("Sair1")) {
            auto* a = static_cast<QAction*>(child);
            auto* menu = qobject_cast<QMenu*>(owner);
            // Only entries of a menu are locked. The action that stands for the menu itself is
            // also its child and is left alone.
            if (menu && a != menu->menuAction()) {
                saved.Enabled = a->isEnabled();
                a->setEnabled(false);
                SavedObjects.push_back(saved);
            }
        } else if (kind == &DBGrid::staticMetaObject) {
            auto* g = static_cast<DBGrid*>(child);
            saved.ReadOnly = g->readOnly();
            g->setReadOnly(true);
            SavedObjects.push_back(saved);
        } else if (auto* e = qobject_cast<DBEdit*>(child)) {
            // The fields read, and take no typing.
            saved.ReadOnly = e->readOnly();
            e->setReadOnly(true);
            SavedObjects.push_back(saved);
        } else if (auto* m = qobject_cast<DBMemo*>(child)) {
            saved.ReadOnly = m->readOnly();
            m->setReadOnly(true);
            SavedObjects.push_back(saved);
        } else if (auto* c = qobject_cast<DBCheckBox*>(child)) {
            saved.ReadOnly = c->readOnly();
            c->setReadOnly(true);
            SavedObjects.push_back(saved);
        } else if (auto* r = qobject_cast<DBRadioGroup*>(child)) {
            saved.ReadOnly = r->readOnly();
            r->setReadOnly(true);
            SavedObjects.push_back(saved);
        }
        // Descends into locked controls and plain containers alike, so controls inside panels and
        // tab pages are reached.
        lockControlsOf(child);
    }
}

// Undoes the lock and may be called at any time: with nothing saved it changes nothing. The kinds
// tested here mirror those in lockControlsOf, so a kind added there needs its branch here or it
// would stay locked.
void TF_DetailGrid2::restauraObjetosSalvos()
{
    // Tested because, without a lock, tituloSemTrava_ may be empty or old and would overwrite the
    // current title.
    if (!SavedObjects.empty())
        setWindowTitle(tituloSemTrava_);
    for (std::size_t i = 0; i < SavedObjects.size(); ++i) {
        const TSavedObject& s = SavedObjects[i];
        if (i == 0) {
            OnShow = s.OnShow;
            continue;
        }
        if (!s.SavedObject)
            continue;
        if (auto* b = qobject_cast<SpeedButton*>(s.SavedObject))
            b->setEnabled(s.Enabled);
        else if (auto* a = qobject_cast<QAction*>(s.SavedObject))
            a->setEnabled(s.Enabled);
        else if (auto* g = qobject_cast<DBGrid*>(s.SavedObject))
            g->setReadOnly(s.ReadOnly);
        else if (auto* e = qobject_cast<DBEdit*>(s.SavedObject))
            e->setReadOnly(s.ReadOnly);
        else if (auto* m = qobject_cast<DBMemo*>(s.SavedObject))
            m->setReadOnly(s.ReadOnly);
        else if (auto* c = qobject_cast<DBCheckBox*>(s.SavedObject))
            c->setReadOnly(s.ReadOnly);
        else if (auto* r = qobject_cast<DBRadioGroup*>(s.SavedObject))
            r->setReadOnly(s.ReadOnly);
    }
    // Emptying the list marks the screen as unlocked, so a second call cannot put old states over
    // newer ones.
    SavedObjects.clear();
}

} // namespace zelta::fin
