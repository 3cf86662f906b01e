// The plain screen and the record screen bases driven like a user drives
// them: the Enter key, Esc through B_Sair, the four entry operations on a
// small table, saving in a transaction, the closing question, the read-only
// lock and its undoing, and the menu translations.
#include "RealInput.h"
#include "TestInstallation.h"

#include "data/U_Datamodule_Library.h"
#include "framework/C_DetailGrid2.h"
#include "framework/C_Form5.h"
#include "platform/Errors.h"
#include "platform/dataset/Database.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExceptionGuard.h"
#include "platform/ui/Language.h"
#include "platform/widgets/DBEdit.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DBMemo.h"
#include "platform/widgets/DBTableView.h"
#include "platform/widgets/DataSource.h"
#include "server/Installation.h"

#include <QLineEdit>
#include <QVBoxLayout>
#include <QtTest>

using namespace zelta;
using namespace zelta::fin;

namespace {

// A record screen over the test table: the name in capitals, a memo, an inner
// grid with the base's second menu, and one more tool-bar button.
class TF_Teste_Detalhe : public TF_DetailGrid2 {
public:
    // The source is only borrowed: it must outlive the screen. The controls are children of the
    // screen and are deleted with it.
    explicit TF_Teste_Detalhe(DataSource* source)
    {
        setObjectName(QStringLiteral("F_Teste_Detalhe"));
        DBEdit2 = new DBEdit(this);
        DBEdit2->setObjectName(QStringLiteral("DBEdit2"));
        // The tests type small letters and expect capitals in the field and in the table, for
        // example "gama" and "GAMA".
        DBEdit2->setCharCase(DBEdit::CharCase::Upper);
        DBEdit2->setDataSource(source);
        DBEdit2->setDataField(QStringLiteral("NOME"));
        // Records the value of the field, not the text of the control, so a test can tell whether
        // the typed text had already reached the dataset when the exit handler ran.
        DBEdit2->onExit = [this](QObject*) { exits << MainTable->fieldByName(QStringLiteral("NOME")).asString(); };
        DBMemo1 = new DBMemo(this);
        DBMemo1->setObjectName(QStringLiteral("DBMemo1"));
        DBMemo1->setDataSource(source);
        DBMemo1->setDataField(QStringLiteral("OBS"));
        DBGrid1 = new DBGrid(this);
        DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
        DBGrid1->setDataSource(source);
        // Has no data source: it is here so that the lock test can show that this kind of grid is
        // left alone.
        cxView = new DBTableView(this);
        cxView->setObjectName(QStringLiteral("cxView"));
        contentLayout()->addWidget(DBEdit2);
        contentLayout()->addWidget(DBMemo1);
        contentLayout()->addWidget(DBGrid1);
        contentLayout()->addWidget(cxView);
        // A button the base does not know, to show that the lock also reaches what a derived
        // screen adds.
        B_Extra = ToolBar1->addButton(QStringLiteral("B_Extra"), QStringLiteral("&Extra"), QString());
        // Alt+Enter in the grid goes through this menu, so the test of Modifica1 depends on this
        // line.
        setControlPopupMenu(DBGrid1, PopupMenu2);
    }
    void FormShow() override
    {
        // Set before the base's FormShow runs, so that the base already finds it there; the
        // new-record test expects the focus on this control.
        FirstTabField = DBEdit2;
        TF_DetailGrid2::FormShow();
        // Counts showings, which lets a test tell a screen that was shown again from one that
        // simply stayed open.
        ++shows;
    }
    // Replaces the whole text by key events, so capitals and the read-only state act as they do
    // for a user. The focus stays in the control afterwards, so the text is typed but the field
    // has not been left.
    void type(const QString& text)
    {
        DBEdit2->setFocus();
        DBEdit2->selectAll();
        QTest::keyClick(DBEdit2, Qt::Key_Backspace);
        QTest::keyClicks(DBEdit2, text);
    }

    DBEdit* DBEdit2;
    DBMemo* DBMemo1;
    DBGrid* DBGrid1;
    DBTableView* cxView;
    SpeedButton* B_Extra;
    int shows = 0;
    // One entry for each time DBEdit2 is left.
    QStringList exits;
};

} // namespace

// The entry operations do not return until the screen closes, so a test first queues a script in
// ScopedScriptedDialogs, then calls the operation, and checks the result afterwards. The script
// plays the user while the screen is up. A QCOMPARE that fails inside a script returns from the
// script only, not from the test function. The objects depend on each other in order of
// declaration: F uses DS, DS uses Q and Q uses upd.
class TestFormBases : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TestInstallation> inst;
    std::unique_ptr<test::BoundLibrary> lib;
    std::unique_ptr<UpdateSql> upd;
    std::unique_ptr<Dataset> Q;
    std::unique_ptr<DataSource> DS;
    std::unique_ptr<TF_Teste_Detalhe> F;
    QStringList errors;
    // One entry per call of OnCommit: true for a deletion, false for a save.
    QList<bool> commits;
    QList<bool> commitsInTransaction;
    // Starts far from the rows 1 and 2 of the table, so the first new row gets 101. It is not
    // reset between tests, which is why they ask for nameOf(nextId) and not for a fixed number.
    int nextId = 100;

    // Counts in the database, not in the dataset, so it shows what was really stored.
    int rowsInTable() { return inst->scalar(QStringLiteral("SELECT COUNT(*) FROM zelta_fin.T_DET")).toInt(); }
    // Reads the stored name past the dataset's cache. The result is null when the row does not
    // exist, which the deletion test relies on.
    QVariant nameOf(int id)
    {
        return inst->scalar(QStringLiteral("SELECT NOME FROM zelta_fin.T_DET WHERE ID = ?"), {id});
    }
    bool inTransaction() { return Database::byName(DATA_BASE).inTransaction(); }
    void locate(const QString& name)
    {
        // Looks only at rows already fetched. The names are unique, so running on after a match
        // cannot move the cursor again.
        for (int i = 0; i < Q->fetchedCount(); ++i)
            if (Q->valueAt(i, Q->fieldByName(QStringLiteral("NOME")).index()).toString() == name)
                Q->setRecNo(i);
        // Marks the test as failed when the name is not found, but returns only from this helper;
        // the calling test goes on.
        QCOMPARE(Q->fieldByName(QStringLiteral("NOME")).asString(), name);
    }
    // The cast is unchecked, so it may be used only in scripts whose form is F.
    static TF_Teste_Detalhe& screen(Form& f) { return static_cast<TF_Teste_Detalhe&>(f); }

private Q_SLOTS:
    void init()
    {
        inst = std::make_unique<test::TestInstallation>(false);
        lib = std::make_unique<test::BoundLibrary>(*inst);
        // NOT NULL and UNIQUE on NOME are what the failing-save test uses to have the database
        // refuse a row.
        newQuery({QStringLiteral("CREATE TABLE zelta_fin.T_DET (ID INTEGER PRIMARY KEY, NOME VARCHAR(30) NOT NULL UNIQUE, "
                                 "OBS VARCHAR(200))")})
            ->execSql();
        newQuery({QStringLiteral("INSERT INTO zelta_fin.T_DET VALUES (1, 'ALFA', NULL), (2, 'BETA', 'segundo')")})->execSql();
        // Q keeps a plain pointer to this object, so it must stay alive as long as the dataset
        // does.
        upd = std::make_unique<UpdateSql>();
        upd->insertSql = {QStringLiteral("INSERT INTO zelta_fin.T_DET (ID, NOME, OBS) VALUES (:ID, :NOME, :OBS)")};
        upd->modifySql = {QStringLiteral("UPDATE zelta_fin.T_DET SET NOME = :NOME, OBS = :OBS WHERE ID = :OLD_ID")};
        upd->deleteSql = {QStringLiteral("DELETE FROM zelta_fin.T_DET WHERE ID = :OLD_ID")};
        Q = newQuery({QStringLiteral("SELECT * FROM zelta_fin.T_DET ORDER BY ID")});
        // Changes stay in the dataset until a save applies them. That is why the tests check the
        // cache and the table separately, and that updatesPending ends up false.
        Q->setCachedUpdates(true);
        Q->setUpdateObject(upd.get());
        // Increments before use, so after an insertion nextId is the ID of the row just added.
        Q->afterInsert = [this](Dataset& d) { d.fieldByName(QStringLiteral("ID")).setAsInteger(++nextId); };
        Q->open();
        DS = std::make_unique<DataSource>(Q.get());
        F = std::make_unique<TF_Teste_Detalhe>(DS.get());
        // One test object serves the whole run, so these lists would otherwise carry entries over
        // from the test before.
        commits.clear();
        commitsInTransaction.clear();
        // Records at the moment of the call whether a transaction is open; asking after the
        // operation would be too late, since it has ended by then.
        F->OnCommit = [this](bool deleting) {
            commits << deleting;
            commitsInTransaction << inTransaction();
        };
        errors.clear();
        // Errors raised while a button or key is handled are collected here, so a test can count
        // failed saves while the screen stays open.
        setExceptionHandler([this](QObject*, const std::exception& e) { errors << errorText(e); });
    }
    void cleanup()
    {
        // Taken down against the order of construction, so that no object outlives the one it
        // points to.
        F.reset();
        DS.reset();
        Q.reset();
        upd.reset();
        lib.reset();
        inst.reset();
        // The language is held by one shared instance, so the choice made in menuTranslations
        // would otherwise reach the tests that follow.
        LanguageDispatcher::instance().setLanguage(LanguageDispatcher::Portuguese);
    }

    // ------------------------------------------------------------ keyboard

    void enterMovesOnExceptInGridsAndMemos_data()
    {
        QTest::addColumn<bool>("detail");
        QTest::newRow("plain screen") << false;
        QTest::newRow("record screen") << true;
    }
    void enterMovesOnExceptInGridsAndMemos()
    {
        QFETCH(bool, detail);
        std::unique_ptr<Form> form;
        QVBoxLayout* content = nullptr;
        // Both bases offer contentLayout(), but it is asked of the concrete type here, before only
        // the Form pointer is kept.
        if (detail) {
            auto* d = new TF_DetailGrid2;
            content = d->contentLayout();
            form.reset(d);
        } else {
            auto* s = new TF_Single_Form5;
            content = s->contentLayout();
            form.reset(s);
        }
        // The controls belong to the form, which goes at the end of this function, before cleanup
        // drops the DS that the grid uses.
        auto* first = new QLineEdit(form.get());
        auto* grid = new DBGrid(form.get());
        grid->setDataSource(DS.get());
        grid->addColumn(QStringLiteral("ID"));
        grid->addColumn(QStringLiteral("NOME"));
        grid->addColumn(QStringLiteral("OBS"));
        auto* memo = new DBMemo(form.get());
        auto* last = new QLineEdit(form.get());
        // The layout follows the order of creation, which is also Qt's default order for moving
        // the focus: first, grid, memo, last.
        for (QWidget* w : std::initializer_list<QWidget*>{first, grid, memo, last})
            content->addWidget(w);
        form->show();
        // Focus can be checked only in an active window.
        QVERIFY(QTest::qWaitForWindowActive(form.get()));

        first->setFocus();
        QTRY_VERIFY(first->hasFocus());
        // With Ctrl or Alt, Enter is another key: the focus stays.
        QTest::keyClick(first, Qt::Key_Return, Qt::ControlModifier);
        QTest::keyClick(first, Qt::Key_Return, Qt::AltModifier);
        QVERIFY(first->hasFocus());
        QTest::keyClick(first, Qt::Key_Return);
        QTRY_VERIFY(grid->hasFocus());

        // Index 2 is the last of the three columns. Enter wraps from it to 0, keypad Enter goes on
        // to 1, and Ctrl+Enter leaves it at 1.
        grid->setSelectedIndex(2);
        QTest::keyClick(grid, Qt::Key_Return);
        QCOMPARE(grid->selectedIndex(), 0);
        QVERIFY(grid->hasFocus());
        // The keypad key is a different key code and brings a modifier of its own, which must not
        // be taken for Ctrl or Alt.
        QTest::keyClick(grid, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(grid->selectedIndex(), 1);
        QTest::keyClick(grid, Qt::Key_Return, Qt::ControlModifier);
        QCOMPARE(grid->selectedIndex(), 1);

        memo->setFocus();
        QTRY_VERIFY(memo->hasFocus());
        QTest::keyClicks(memo, QStringLiteral("um"));
        QTest::keyClick(memo, Qt::Key_Return);
        QTest::keyClicks(memo, QStringLiteral("dois"));
        // In the memo Enter writes a line break. Had it moved on as in a plain edit, "dois" would
        // have been missing here and the focus would have gone to the next control.
        QCOMPARE(memo->toPlainText(), QStringLiteral("um\ndois"));
        QVERIFY(memo->hasFocus());
    }

    // Alt+Enter in an inner grid is its menu's "&Modifica", and only that:
    // the grid stays on its column.
    void altEnterInAnInnerGridRunsModificaOnly()
    {
        ScopedScriptedDialogs dialogs;
        int modifica = 0;
        connect(F->Modifica1, &QAction::triggered, this, [&] { ++modifica; });
        // No column has the index -1, so a script that stops early is noticed in the checks after
        // the call.
        int coluna = -1, colunaAposEnter = -1;
        QWidget* foco = nullptr;
        dialogs->modalScripts.push_back([&](Form& f) {
            auto& s = screen(f);
            // The click gives the grid the focus and puts it on column 0, the starting point for
            // both key presses.
            test::clickCell(s.DBGrid1, s.DBGrid1->model()->index(0, 0));
            QCOMPARE(s.DBGrid1->selectedIndex(), 0);
            QTest::keyClick(s.DBGrid1, Qt::Key_Return, Qt::AltModifier);
            coluna = s.DBGrid1->selectedIndex();
            foco = s.focusWidget();
            // The counter-check: plain Enter in the same grid does move, from 0 to 1. Staying at 0
            // after Alt+Enter is therefore not just a grid that ignores the key.
            QTest::keyClick(s.DBGrid1, Qt::Key_Return);
            colunaAposEnter = s.DBGrid1->selectedIndex();
            test::press(s.B_Sair);
        });
        F->AlteraRegistro(*Q);
        QCOMPARE(modifica, 1);
        QCOMPARE(coluna, 0);
        QCOMPARE(foco, static_cast<QWidget*>(F->DBGrid1));
        QCOMPARE(colunaAposEnter, 1);
        QVERIFY(dialogs->unexpected.isEmpty());
    }

    void escRunsTheHandlerThatAScreenPutsOnSair()
    {
        ScopedScriptedDialogs dialogs;
        TF_Single_Form5 plain;
        int ran = 0;
        // Replaces what the button does, so the handler has to close the screen itself; otherwise
        // showModal would not return.
        plain.B_Sair->onClick = [&](QObject*) {
            ++ran;
            plain.close();
        };
        dialogs->modalScripts.push_back([](Form& f) { QTest::keyClick(&f, Qt::Key_Escape); });
        plain.showModal();
        QCOMPARE(ran, 1);
        QVERIFY(!plain.isVisible());

        // The record screen closes on Esc too, without a question when nothing changed.
        bool closedByEsc = false;
        dialogs->modalScripts.push_back([&](Form& f) {
            QTest::keyClick(&f, Qt::Key_Escape);
            // Read inside the script, straight after the key, so it shows that Esc itself closed
            // the screen and not something later.
            closedByEsc = !f.isVisible();
        });
        F->AlteraRegistro(*Q);
        QVERIFY(closedByEsc);
        QVERIFY(dialogs->messages.isEmpty());
        QVERIFY(dialogs->unexpected.isEmpty());
    }

    // ------------------------------------------------------------ entry operations

    void newRecordIsSavedInATransactionAndCommittedToTheCache()
    {
        ScopedScriptedDialogs dialogs;
        const int before = rowsInTable();
        dialogs->modalScripts.push_back([&](Form& f) {
            auto& s = screen(f);
            QCOMPARE(Q->state(), Dataset::State::Insert);
            QCOMPARE(s.shows, 1);
            QCOMPARE(s.focusWidget(), s.DBEdit2); // FirstTabField
            s.type(QStringLiteral("gama"));
            // Pressed while the focus is still in the name, so the save itself has to bring the
            // typed text into the field.
            test::press(s.B_Grava);
        });
        F->NovoRegistro(*Q);
        QVERIFY2(errors.isEmpty(), qPrintable(errors.join(QLatin1Char('\n'))));
        QCOMPARE(rowsInTable(), before + 1);
        QCOMPARE(nameOf(nextId).toString(), QStringLiteral("GAMA"));
        // The typed text reached the field before the exit check ran, once.
        QCOMPARE(F->exits, QStringList{QStringLiteral("GAMA")});
        QCOMPARE(commits, QList<bool>{false});
        // OnCommit runs before the transaction ends, so work a screen does there is stored or
        // undone together with the record.
        QCOMPARE(commitsInTransaction, QList<bool>{true});
        QVERIFY(!inTransaction());
        QCOMPARE(Q->state(), Dataset::State::Browse);
        // The cache has been told that its changes are stored; otherwise the same row would still
        // be pending for the next save.
        QVERIFY(!Q->updatesPending());
        QVERIFY(dialogs->unexpected.isEmpty());
    }

    void novoSavesInsertsAndShowsAgain()
    {
        ScopedScriptedDialogs dialogs;
        const int before = rowsInTable();
        dialogs->modalScripts.push_back([&](Form& f) {
            auto& s = screen(f);
            s.type(QStringLiteral("gama"));
            // Saves the first row and, without closing, begins another: the screen is shown a
            // second time with an empty name. One call of NovoRegistro thus ends with two rows and
            // two entries in commits.
            test::press(s.B_Novo);
            QCOMPARE(Q->state(), Dataset::State::Insert);
            QCOMPARE(s.shows, 2);
            QCOMPARE(s.DBEdit2->text(), QString());
            s.type(QStringLiteral("delta"));
            test::press(s.B_Grava);
        });
        F->NovoRegistro(*Q);
        QVERIFY2(errors.isEmpty(), qPrintable(errors.join(QLatin1Char('\n'))));
        QCOMPARE(rowsInTable(), before + 2);
        QCOMPARE(commits, (QList<bool>{false, false}));
    }

    void aFailingSaveLeavesTheRowOpenForCorrection()
    {
        ScopedScriptedDialogs dialogs;
        const int before = rowsInTable();
        const int fetched = Q->fetchedCount();
        dialogs->modalScripts.push_back([&](Form& f) {
            auto& s = screen(f);
            // No name: the database refuses the row; B_Novo starts no other.
            test::press(s.B_Novo);
            QCOMPARE(errors.size(), 1);
            QVERIFY(f.isVisible());
            // The state was Insert before the attempt. The row has already gone into the cache,
            // hence one more fetched row, and it is opened again for editing so the user can
            // correct it.
            QCOMPARE(Q->state(), Dataset::State::Edit);
            QCOMPARE(Q->fetchedCount(), fetched + 1);
            // The failed attempt has ended its transaction; the next press starts with a new one.
            QVERIFY(!inTransaction());
            // Still one showing: the next record is not begun when the save before it fails.
            QCOMPARE(s.shows, 1);
            // A name already taken fails the same way.
            s.type(QStringLiteral("beta"));
            test::press(s.B_Grava);
            QCOMPARE(errors.size(), 2);
            QVERIFY(f.isVisible());
            QCOMPARE(s.DBEdit2->text(), QStringLiteral("BETA")); // the user's input is still there
            // The third attempt corrects the same row. Two refusals and one success leave one new
            // row, under the ID given at insertion.
            s.type(QStringLiteral("gama"));
            test::press(s.B_Grava);
        });
        F->NovoRegistro(*Q);
        QCOMPARE(errors.size(), 2);
        QCOMPARE(rowsInTable(), before + 1);
        QCOMPARE(nameOf(nextId).toString(), QStringLiteral("GAMA"));
        QCOMPARE(commits, QList<bool>{false}); // only the save that went through
    }

    void alterSavesTheCurrentRow()
    {
        ScopedScriptedDialogs dialogs;
        // BETA is row 2, so the check below looks at ID 2. The operation works on the row under
        // the cursor.
        locate(QStringLiteral("BETA"));
        dialogs->modalScripts.push_back([&](Form& f) {
            QCOMPARE(Q->state(), Dataset::State::Edit);
            QCOMPARE(screen(f).DBEdit2->text(), QStringLiteral("BETA"));
            screen(f).type(QStringLiteral("beta nova"));
            test::press(screen(f).B_Grava);
        });
        F->AlteraRegistro(*Q);
        QVERIFY(errors.isEmpty());
        QCOMPARE(nameOf(2).toString(), QStringLiteral("BETA NOVA"));
        QCOMPARE(Q->state(), Dataset::State::Browse);
    }

    void closingQuestion_data()
    {
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("stayedOpen");
        QTest::newRow("yes saves") << QList<int>{mrYes} << "ALFA UM" << false;
        QTest::newRow("no discards") << QList<int>{mrNo} << "ALFA" << false;
        // Two answers are needed: Cancel keeps the screen open, the second press of B_Sair asks
        // again, and No then discards.
        QTest::newRow("cancel keeps the screen") << QList<int>{mrCancel, mrNo} << "ALFA" << true;
    }
    void closingQuestion()
    {
        QFETCH(QList<int>, answers);
        QFETCH(QString, stored);
        QFETCH(bool, stayedOpen);
        ScopedScriptedDialogs dialogs;
        dialogs->answers.assign(answers.begin(), answers.end());
        locate(QStringLiteral("ALFA"));
        bool openAfterFirstClose = false;
        dialogs->modalScripts.push_back([&](Form& f) {
            // Typed, not yet left: the closing counts it as a change.
            screen(f).type(QStringLiteral("alfa um"));
            test::press(screen(f).B_Sair);
            openAfterFirstClose = f.isVisible();
            // Only after Cancel is the screen still open. Without a second press the modal call
            // would not end.
            if (openAfterFirstClose)
                test::press(screen(f).B_Sair);
        });
        F->AlteraRegistro(*Q);
        QCOMPARE(openAfterFirstClose, stayedOpen);
        // Each answer must have been used by exactly one question: one for Yes or No, two for the
        // row that starts with Cancel.
        QCOMPARE(dialogs->messages.size(), answers.size());
        QCOMPARE(dialogs->messages.first().text, QStringLiteral("Dados alterados. Deseja gravar o registro?"));
        QCOMPARE(dialogs->messages.first().buttons, mbYesNoCancel);
        QCOMPARE(nameOf(1).toString(), stored);
        // The dataset must agree with the table. After No it has to show "ALFA" again and not keep
        // the typed "ALFA UM".
        QCOMPARE(Q->fieldByName(QStringLiteral("NOME")).asString(), stored);
        QCOMPARE(Q->state(), Dataset::State::Browse);
        QVERIFY(!Q->updatesPending());
        QVERIFY(!inTransaction());
    }

    void deleteAsksFirst()
    {
        ScopedScriptedDialogs dialogs;
        locate(QStringLiteral("BETA"));
        dialogs->answers.push_back(mrNo);
        F->ExcluiRegistro(*Q);
        QCOMPARE(dialogs->lastMessage(), QStringLiteral("Deseja excluir registro?"));
        QCOMPARE(dialogs->messages.last().buttons, mbYesNo);
        QCOMPARE(rowsInTable(), 2);
        QCOMPARE(Q->fetchedCount(), 2);
        // After No the deletion has not begun: OnCommit is not called and no transaction is open.
        QVERIFY(commits.isEmpty());
        QVERIFY(!inTransaction());

        // The record under the question; the cursor then on the row that followed.
        locate(QStringLiteral("ALFA"));
        dialogs->answers.push_back(mrYes);
        // The optional text is put under the question, after an empty line, so the user sees which
        // record is meant.
        F->ExcluiRegistro(*Q, QStringLiteral("1 - ALFA"));
        QCOMPARE(dialogs->lastMessage(), QStringLiteral("Deseja excluir registro?\n\n1 - ALFA"));
        QCOMPARE(rowsInTable(), 1);
        QVERIFY(nameOf(1).isNull());
        QCOMPARE(Q->fieldByName(QStringLiteral("NOME")).asString(), QStringLiteral("BETA"));
        QCOMPARE(commits, QList<bool>{true});
        QCOMPARE(commitsInTransaction, QList<bool>{true});
        QVERIFY(!Q->updatesPending());
        QVERIFY(!inTransaction());
        // Deleting asks its question without opening the record screen.
        QVERIFY(dialogs->modalForms.isEmpty());
    }

    void aFailingDeleteRollsBackAndCancels()
    {
        ScopedScriptedDialogs dialogs;
        locate(QStringLiteral("BETA"));
        // Replaces the recorder set in init. OnCommit runs inside the transaction, so an error
        // thrown here has to undo a deletion that is already under way.
        F->OnCommit = [](bool) { throw Error(QStringLiteral("Exclusão recusada.")); };
        dialogs->answers.push_back(mrYes);
        // The error reaches the caller of ExcluiRegistro, which must be ready for it, and is not
        // swallowed on the way.
        QVERIFY_THROWS_EXCEPTION(Error, F->ExcluiRegistro(*Q));
        QCOMPARE(rowsInTable(), 2);
        QCOMPARE(Q->fetchedCount(), 2); // the row is back in the cache
        // and the cursor on it, the last row though it is
        QCOMPARE(Q->fieldByName(QStringLiteral("NOME")).asString(), QStringLiteral("BETA"));
        QVERIFY(!Q->updatesPending());
        QVERIFY(!inTransaction());
    }

    void consultDisablesSavingOnlyWhileShown()
    {
        ScopedScriptedDialogs dialogs;
        // Disabled beforehand on purpose: after the consultation B_Novo is enabled all the same.
        // Unlike the lock, which returns each control to its earlier state, this operation ends
        // with saving and B_Novo switched on.
        F->B_Novo->setEnabled(false);
        dialogs->modalScripts.push_back([&](Form& f) {
            auto& s = screen(f);
            QVERIFY(!s.B_Grava->isEnabled());
            QVERIFY(!s.B_Novo->isEnabled());
            QVERIFY(!s.Grava1->isEnabled());
            QVERIFY(!s.Novo1->isEnabled());
            QTest::keyClick(&f, Qt::Key_S, Qt::ControlModifier); // Ctrl+S is off too
            // A save that went through would have closed the screen, so its being visible shows
            // that the shortcut did nothing.
            QVERIFY(f.isVisible());
            test::press(s.B_Sair);
        });
        F->ConsultaRegistro(*Q);
        QVERIFY(F->B_Grava->isEnabled());
        QVERIFY(F->B_Novo->isEnabled());
        QVERIFY(F->Grava1->isEnabled());
        QVERIFY(F->Novo1->isEnabled());
        QCOMPARE(Q->state(), Dataset::State::Browse);
    }

    // ------------------------------------------------------------ read-only lock

    void aUserWhoMayNotUpdateGetsALockedScreenThatIsUndoneOnClosing()
    {
        ScopedScriptedDialogs dialogs;
        // The permission row is looked up by user, so it must name the one the installation is set
        // up to connect with.
        const QString user = server::readSettings(inst->location()).user;
        // Only updating is refused (0, 1, 0), yet the lock also takes B_Novo and the insert and
        // delete entries of the grid menu.
        inst->exec(QStringLiteral("INSERT INTO zelta.PERMISSAO_USUARIO (USUARIO, NO_INSERT, NO_UPDATE, NO_DELETE) "
                                  "VALUES (?, 0, 1, 0)"),
                   {user});
        F->B_Extra->setEnabled(false); // stays as it was after the lock is undone
        QString titulo;
        locate(QStringLiteral("ALFA"));
        dialogs->modalScripts.push_back([&](Form& f) {
            auto& s = screen(f);
            QVERIFY(s.NO_Update);
            for (SpeedButton* b : {s.B_Novo, s.B_Grava, s.B_Extra})
                QVERIFY2(!b->isEnabled(), qPrintable(b->objectName()));
            QVERIFY(s.B_Sair->isEnabled());
            for (QAction* a : {s.Novo1, s.Grava1, s.Adiciona1, s.Modifica1, s.Exclui1})
                QVERIFY2(!a->isEnabled(), qPrintable(a->objectName()));
            QVERIFY(s.Sair1->isEnabled());
            QVERIFY(s.DBGrid1->readOnly());
            QVERIFY(!s.cxView->readOnly()); // only the classic grid kind is locked
            // The handler is detached while the screen is locked and is back after closing, as
            // checked further down.
            QVERIFY(!s.OnShow);
            // screen, buttons, menu entries and separator, grid, edit and memo
            QCOMPARE(s.SavedObjectsCount(), 1 + 3 + 6 + 1 + 2);
            // Kept for later, because closing takes the addition off the title again.
            titulo = f.windowTitle();
            // The fields take no typing, nothing can be saved and nothing is asked.
            QVERIFY(s.DBEdit2->readOnly());
            QVERIFY(s.DBMemo1->readOnly());
            s.type(QStringLiteral("outro"));
            QCOMPARE(s.DBEdit2->text(), QStringLiteral("ALFA"));
            QTest::keyClick(&f, Qt::Key_S, Qt::ControlModifier);
            // Closes without a question: the typing was refused, so there is no change to ask
            // about.
            QTest::keyClick(&f, Qt::Key_Escape);
        });
        const QString semTrava = F->windowTitle();
        F->AlteraRegistro(*Q);
        // The title said the screen was locked for reading, and no longer does.
        QCOMPARE(titulo, semTrava + QStringLiteral(" - Somente leitura"));
        QCOMPARE(F->windowTitle(), semTrava);
        QVERIFY(dialogs->messages.isEmpty());
        QCOMPARE(nameOf(1).toString(), QStringLiteral("ALFA"));
        QCOMPARE(Q->fieldByName(QStringLiteral("NOME")).asString(), QStringLiteral("ALFA"));
        QCOMPARE(Q->state(), Dataset::State::Browse);
        // Undone on closing: the screen is whole again for the next use.
        QCOMPARE(F->SavedObjectsCount(), 0);
        QVERIFY(F->OnShow);
        QVERIFY(F->B_Novo->isEnabled());
        QVERIFY(F->B_Grava->isEnabled());
        // The earlier state is restored, not simply "enabled": B_Extra was off before the lock and
        // has to stay off.
        QVERIFY(!F->B_Extra->isEnabled());
        QVERIFY(F->Grava1->isEnabled());
        QVERIFY(F->Adiciona1->isEnabled());
        QVERIFY(!F->DBGrid1->readOnly());
        QVERIFY(!F->DBEdit2->readOnly());

        // A second locked opening locks the same set and undoes it again.
        dialogs->modalScripts.push_back([&](Form& f) {
            QCOMPARE(screen(f).SavedObjectsCount(), 1 + 3 + 6 + 1 + 2);
            QVERIFY(!screen(f).B_Grava->isEnabled());
            test::press(screen(f).B_Sair);
        });
        F->AlteraRegistro(*Q);
        QVERIFY(F->B_Grava->isEnabled());

        // Once updating is allowed again, a save goes through.
        inst->exec(QStringLiteral("DELETE FROM zelta.PERMISSAO_USUARIO"));
        dialogs->modalScripts.push_back([&](Form& f) {
            QVERIFY(!screen(f).NO_Update);
            QCOMPARE(screen(f).shows, 3); // one per showing: the lock detaches it only after
            screen(f).type(QStringLiteral("alfa dois"));
            test::press(screen(f).B_Grava);
        });
        F->AlteraRegistro(*Q);
        QVERIFY2(errors.isEmpty(), qPrintable(errors.join(QLatin1Char('\n'))));
        QCOMPARE(nameOf(1).toString(), QStringLiteral("ALFA DOIS"));
        QVERIFY(dialogs->unexpected.isEmpty());
    }

    // ------------------------------------------------------------ languages

    void menuTranslations_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("captions"); // Novo1, Sair1, Adiciona1, Exclui1, Grava1, Modifica1
        // The captions stand in the same order as the two lists of actions in the test, which are
        // compared by position.
        QTest::newRow("portuguese") << 1 << QStringList{"&Novo", "&Sair", "&Adiciona", "&Exclui", "&Grava", "&Modifica"};
        // The first four from the screen's language component, the others
        // from the library's catalogues.
        QTest::newRow("spanish") << 2 << QStringList{"&Nuevo", "&Salir", "&Añade", "&Borra", "&Graba", "&Modifica"};
        QTest::newRow("english") << 3 << QStringList{"&New", "E&xit", "&Adds", "&Delete", "&Save", "&Modify"};
    }
    void menuTranslations()
    {
        QFETCH(int, language);
        QFETCH(QStringList, captions);
        LanguageDispatcher::instance().setLanguage(language);
        // Covers both ways to a caption: F was built in init and has to follow the change, while
        // this screen is built after it and has to start in the new language.
        TF_DetailGrid2 created; // built in the language of the moment
        const QList<QAction*> items{F->Novo1, F->Sair1, F->Adiciona1, F->Exclui1, F->Grava1, F->Modifica1};
        const QList<QAction*> createdItems{created.Novo1, created.Sair1, created.Adiciona1, created.Exclui1,
                                           created.Grava1, created.Modifica1};
        // The position in the list ties action and caption together, so a new entry must go at the
        // same place in both action lists and in each data row.
        for (int i = 0; i < items.size(); ++i) {
            QCOMPARE(items.at(i)->text(), captions.at(i)); // follows a change of language
            QCOMPARE(createdItems.at(i)->text(), captions.at(i));
        }
    }
};

// Creates the application object and runs the private slots, with init and cleanup around each of
// them; functions ending in _data supply rows and are not run as tests.
QTEST_MAIN(TestFormBases)
#include "test_form_bases.moc"
