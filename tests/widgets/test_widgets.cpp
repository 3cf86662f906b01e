// Data-aware controls, flat buttons and menu entries, driven as the user
// drives them, over a small table of a fresh installation.
#include "RealInput.h"
#include "TestInstallation.h"

#include "platform/Errors.h"
#include "platform/dataset/Database.h"
#include "platform/dataset/Dataset.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExceptionGuard.h"
#include "platform/ui/Form.h"
#include "platform/widgets/DBCheckBox.h"
#include "platform/widgets/DBEdit.h"
#include "platform/widgets/DBMemo.h"
#include "platform/widgets/DBRadioGroup.h"
#include "platform/widgets/DBText.h"
#include "platform/widgets/DataSource.h"
#include "platform/widgets/DisplayKind.h"
#include "platform/widgets/SpeedButton.h"
#include "platform/widgets/ToolBar.h"
#include "server/Installation.h"

#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QGuiApplication>
#include <QIcon>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>
#include <QtTest>

using namespace zelta;

// Puts controls in a real, active window, works them with key and mouse events, and compares three
// things: what the control shows, what the field of the current row holds, and which handlers ran.
// Qt Test calls init before each test function or data row and cleanup after it, so a test starts
// from the same two rows whatever the last one wrote. A data-aware test binds its controls to the
// shared data source, shows the shared window and then acts. Exceptions that reach the installed
// handler are gathered as text for the test to check. Tests of tool strips, shortcuts and form
// placement build a Form of their own.
class TestWidgets : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TestInstallation> inst;
    // A QSqlDatabase is a handle whose copies share one connection. The Database adopts it in
    // init, but cleanup closes it, after the objects that work through it are gone.
    QSqlDatabase conn;
    std::unique_ptr<Database> db;
    std::unique_ptr<Dataset> q;
    // Built on the raw pointer of q and passed raw to the controls, so it has to go after the
    // window and before the dataset.
    std::unique_ptr<DataSource> ds;
    std::unique_ptr<QWidget> window;
    // The window owns it through its layout, so the pointer is stale from cleanup until the next
    // init.
    QLineEdit* other = nullptr; // a plain control to move the focus to
    QStringList errors;         // what reached the exception handler
    ExceptionHandler previousHandler;

    // Runs one statement through a throwaway Dataset, which finds the connection by the name
    // test_base. It works only once init has set up the Database of that name.
    void run(const QString& sql)
    {
        Dataset d;
        d.setDatabaseName(QStringLiteral("test_base"));
        d.setSqlText(sql);
        d.execSql();
    }
    // Adding to the layout makes the window the parent, so the window deletes the control and a
    // test must not. The pointer comes back in its own type, which lets a test create and place in
    // one expression.
    template <typename W>
    W* place(W* w)
    {
        window->layout()->addWidget(w);
        return w;
    }
    // The window must be active, since a widget in an inactive one does not get keyboard focus and
    // the tests of entering and leaving would have nothing to act on. A failed QVERIFY returns
    // from this helper only: the test is marked failed but its next lines still run.
    void showWindow()
    {
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }
    // Focus moves on to another control, as a click or Tab would move it.
    void leave(QWidget* w)
    {
        // The control takes the focus first, even if the test has not given it any, so that there
        // is a focus to lose when it moves on.
        w->setFocus(Qt::OtherFocusReason);
        QTRY_VERIFY(w->hasFocus());
        other->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(other->hasFocus());
    }
    // Looks the field up anew at each call, so the value read is that of the row the dataset is on
    // at that moment.
    Field& fieldOf(const char* name) { return q->fieldByName(QString::fromLatin1(name)); }

private Q_SLOTS:
    // The order matters: the connection comes first, then the Database under its name, then the
    // table made through that name, then the open dataset, and only then the data source and the
    // window that show it.
    void init()
    {
        inst = std::make_unique<test::TestInstallation>(false);
        conn = inst->connect();
        db = std::make_unique<Database>(QStringLiteral("test_base"));
        db->adopt(conn);
        run(QStringLiteral("CREATE TABLE zelta_fin.T_W (ID INTEGER PRIMARY KEY, NOME VARCHAR(30), VALOR NUMERIC(15,2), "
                           "DATA DATE, ATIVO NUMERIC(1), TIPO VARCHAR(2), OBS VARCHAR(200), CENTAVOS BIGINT)"));
        // The rows are chosen for their contrasts. Row 1 holds 4.5 in VALOR and 450 in CENTAVOS,
        // which both read 4,50 as money. Row 2 has a lower-case name, an ATIVO of 0, a TIPO that
        // no radio item stands for, and nulls that must show as empty text.
        run(QStringLiteral("INSERT INTO zelta_fin.T_W VALUES (1, 'ALFA', 4.5, '2024-05-01', 1, 'B', 'linha', 450), "
                           "(2, 'beta', NULL, NULL, 0, 'X', NULL, NULL)"));
        q = std::make_unique<Dataset>();
        q->setDatabaseName(QStringLiteral("test_base"));
        // Ordering by ID fixes row 1 as the row the tests start on and row 2 as the one that
        // next() reaches.
        q->setSqlText(QStringLiteral("SELECT * FROM zelta_fin.T_W ORDER BY ID"));
        q->open();
        ds = std::make_unique<DataSource>(q.get());
        window = std::make_unique<QWidget>();
        window->setLayout(new QVBoxLayout);
        other = place(new QLineEdit);
        errors.clear();
        // The handler captures this and writes to errors. The handler it replaces is kept so that
        // cleanup can put it back.
        previousHandler = setExceptionHandler([this](QObject*, const std::exception& e) { errors << errorText(e); });
    }
    // Takes things down in the reverse of their making: the window with its bound controls, the
    // data source, the dataset, the Database, then the connection and the installation it belongs
    // to. Qt Test calls it after a failed test too, so a test that stops halfway leaves nothing to
    // the next.
    void cleanup()
    {
        setExceptionHandler(previousHandler);
        window.reset();
        ds.reset();
        q.reset();
        db.reset();
        server::closeConnection(conn);
        inst.reset();
    }

    // The handler reads the field and not the edit. Finding GAMA there proves that the text was
    // written before onExit ran; had the handler come first it would have seen ALFA.
    void editTypesCapitalsAndWritesOnExitBeforeItsHandler()
    {
        auto* edit = place(new DBEdit);
        edit->setCharCase(DBEdit::CharCase::Upper);
        edit->setDataSource(ds.get());
        edit->setDataField(QStringLiteral("NOME"));
        QString seenByHandler;
        int exits = 0;
        edit->onExit = [&](QObject* sender) {
            QCOMPARE(sender, edit);
            ++exits;
            seenByHandler = fieldOf("NOME").asString();
        };
        showWindow();
        QCOMPARE(edit->text(), QStringLiteral("ALFA"));
        edit->setFocus(Qt::OtherFocusReason);
        QTRY_VERIFY(edit->hasFocus());
        edit->selectAll();
        QTest::keyClicks(edit, QStringLiteral("gama"));
        QCOMPARE(edit->text(), QStringLiteral("GAMA"));
        QCOMPARE(fieldOf("NOME").asString(), QStringLiteral("ALFA")); // not yet written
        leave(edit);
        QCOMPARE(fieldOf("NOME").asString(), QStringLiteral("GAMA"));
        // Leaving the control writes the field and puts the dataset in Edit, but does not post.
        // That is why the test posts before it moves to the next row.
        QCOMPARE(q->state(), Dataset::State::Edit);
        QCOMPARE(exits, 1);
        QCOMPARE(seenByHandler, QStringLiteral("GAMA"));
        // Another row shows its own value (the capitals are the edit's).
        q->post();
        q->next();
        QCOMPARE(edit->text(), QStringLiteral("BETA"));
    }

    // The stored column codes three outcomes: an invalid QVariant for text that is refused, one
    // holding nullptr for a field that becomes null, and otherwise the value the field must hold.
    void editReadsTypedTextByTheFieldsKind_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QVariant>("stored"); // invalid: refused, field unchanged
        QTest::newRow("date") << "DATA" << "02/03/2024" << QVariant(QDateTime(QDate(2024, 3, 2), QTime(0, 0)));
        QTest::newRow("impossible date") << "DATA" << "31/02/2024" << QVariant();
        QTest::newRow("decimal comma") << "VALOR" << "12,75" << QVariant(12.75);
        QTest::newRow("decimal point") << "VALOR" << "12.5" << QVariant(12.5);
        // With a comma present, dots before it group thousands, so 1.250,75 gives 1250.75. A lone
        // point, as in 12.5, is read as the decimal sign. A comma followed by a point fits neither
        // reading and is refused.
        QTest::newRow("thousands with dots") << "VALOR" << "1.250,75" << QVariant(1250.75);
        QTest::newRow("comma then point") << "VALOR" << "1,250.75" << QVariant();
        QTest::newRow("not a number") << "VALOR" << "doze" << QVariant();
        QTest::newRow("emptied") << "VALOR" << "" << QVariant::fromValue(nullptr);
    }
    void editReadsTypedTextByTheFieldsKind()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QVariant, stored);
        auto* edit = place(new DBEdit);
        edit->setDataSource(ds.get());
        edit->setDataField(field);
        showWindow();
        // Kept so that a refused text can be shown to have left the field as it was, whichever
        // column the row uses.
        const QVariant before = q->fieldByName(field).value();
        edit->setFocus(Qt::OtherFocusReason);
        QTRY_VERIFY(edit->hasFocus());
        edit->selectAll();
        // Backspace clears the old text by a key press, so the "emptied" row, which then types
        // nothing, still counts as a change by the user.
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, typed);
        // leave() will not do here: it waits until the other control holds the focus, and after a
        // refused text the edit has it back. The events are processed instead, and the outcome is
        // read from where the focus ended up.
        other->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        if (!stored.isValid()) {
            QCOMPARE(errors.size(), 1);
            // The message has to quote what was typed, so the user can tell which text was
            // refused.
            QVERIFY2(errors.first().contains(typed), qPrintable(errors.first()));
            QCOMPARE(q->fieldByName(field).value(), before);
            QVERIFY(edit->hasFocus()); // the user mends the text where it is
            QVERIFY(edit->inputPending());
        } else if (stored.metaType().id() == QMetaType::Nullptr) {
            QVERIFY(errors.isEmpty());
            QVERIFY(q->fieldByName(field).isNull());
        } else {
            QVERIFY(errors.isEmpty());
            QCOMPARE(q->fieldByName(field).value(), stored);
        }
    }

    // An amount reads as money in an edit and a text, and is typed back in
    // the same notation: a column declared for money by itself, one of whole
    // cents as the screen says.
    void amountsReadAndAreTypedAsMoney_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("stored");
        QTest::addColumn<QString>("shown");
        QTest::newRow("thousands and cents") << "VALOR" << "1.250,75" << 1250.75 << "1.250,75";
        QTest::newRow("decimal comma") << "VALOR" << "12,5" << 12.5 << "12,50";
        QTest::newRow("decimal point") << "VALOR" << "12.5" << 12.5 << "12,50";
        QTest::newRow("whole") << "VALOR" << "7" << 7.0 << "7,00";
        // The same typed text is stored differently by column: 1.250,75 becomes 1250.75 in VALOR
        // but 125075 in CENTAVOS, a hundred times as much. Likewise -0,5 is stored as -50 and
        // shown again as -0,50.
        QTest::newRow("whole cents") << "CENTAVOS" << "1.250,75" << 125075.0 << "1.250,75";
        QTest::newRow("whole cents, negative") << "CENTAVOS" << "-0,5" << -50.0 << "-0,50";
    }
    // Both columns start out showing 4,50, so one opening check serves every data row. After the
    // exit the edit must show the amount in full notation, and the text beside it must follow the
    // field although nothing has been posted.
    void amountsReadAndAreTypedAsMoney()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(double, stored);
        QFETCH(QString, shown);
        // The display kind is set on the data source by field name, so the edit and the text both
        // take it from there. VALOR needs no such call.
        ds->setDisplayKind(QStringLiteral("CENTAVOS"), DisplayKind::Cents);
        auto* edit = place(new DBEdit);
        edit->setDataSource(ds.get());
        edit->setDataField(field);
        auto* text = place(new DBText);
        text->setDataSource(ds.get());
        text->setDataField(field);
        showWindow();
        QCOMPARE(edit->text(), QStringLiteral("4,50"));
        QCOMPARE(text->text(), QStringLiteral("4,50"));
        QVERIFY(edit->alignment() & Qt::AlignRight);
        test::retype(edit, typed);
        leave(edit);
        QVERIFY2(errors.isEmpty(), qPrintable(errors.join(QLatin1Char('\n'))));
        QCOMPARE(q->fieldByName(field).asFloat(), stored);
        QCOMPARE(edit->text(), shown);
        QCOMPARE(text->text(), shown);
    }

    // With automatic editing off, a control cannot start an edit itself. The first press on the
    // box leaves the tick, the 1 in the field and the Browse state alone. After q->edit() the same
    // press stores 0, and the edit stops being read-only without being told.
    void controlsWithoutAutomaticEditingWaitForTheDatasetToEdit()
    {
        ds->setAutoEdit(false);
        auto* edit = place(new DBEdit);
        edit->setDataSource(ds.get());
        edit->setDataField(QStringLiteral("NOME"));
        auto* box = place(new DBCheckBox(QStringLiteral("Ativo")));
        box->setDataSource(ds.get());
        box->setDataField(QStringLiteral("ATIVO"));
        showWindow();
        QVERIFY(edit->isReadOnly());
        test::press(box);
        QVERIFY(box->isChecked());
        QCOMPARE(fieldOf("ATIVO").asInteger(), 1);
        QCOMPARE(q->state(), Dataset::State::Browse);
        q->edit();
        QVERIFY(!edit->isReadOnly());
        test::press(box);
        QCOMPARE(fieldOf("ATIVO").asInteger(), 0);
        // Read-only by the screen stays read-only whatever the dataset does.
        edit->setReadOnly(true);
        // The dataset is still in Edit here, so only the screen's own setting can account for the
        // read-only state.
        QVERIFY(edit->isReadOnly());
    }

    void checkBoxStoresItsValuesAndClicksOnEveryShownChange()
    {
        auto* box = place(new DBCheckBox(QStringLiteral("Ativo")));
        QStringList clicks;
        // Attached before the box is bound, so that the change made by loading the first row is
        // counted as well.
        box->onClick = [&](QObject*) { clicks << (box->isChecked() ? QStringLiteral("on") : QStringLiteral("off")); };
        box->setDataSource(ds.get());
        box->setDataField(QStringLiteral("ATIVO"));
        showWindow();
        QVERIFY(box->isChecked());
        QCOMPARE(clicks, QStringList{QStringLiteral("on")}); // loading the row
        q->next();
        QVERIFY(!box->isChecked());
        QCOMPARE(clicks.size(), 2);
        test::press(box); // the user ticks it
        QCOMPARE(fieldOf("ATIVO").asInteger(), 1);
        QCOMPARE(q->state(), Dataset::State::Edit);
        QCOMPARE(clicks.size(), 3);
        QCOMPARE(clicks.last(), QStringLiteral("on"));
        // The program shows it unticked (as a screen's rule does): the field
        // keeps its value.
        box->setChecked(false);
        // setChecked changes only what is shown and still runs onClick. Box and field now
        // disagree: unticked over a stored 1.
        QCOMPARE(clicks.last(), QStringLiteral("off"));
        QCOMPARE(fieldOf("ATIVO").asInteger(), 1);
        // Until the user ticks it again, which stores what the box then shows.
        test::press(box);
        QVERIFY(box->isChecked());
        QCOMPARE(fieldOf("ATIVO").asInteger(), 1);
        // The five clicks are the load of row 1, the move to row 2, the user's tick, the program's
        // untick and the user's second tick.
        QCOMPARE(clicks.size(), 5);
        // Values of another kind, on a text field.
        box->setValueChecked(QStringLiteral("B"));
        box->setValueUnchecked(QStringLiteral("N"));
        box->setDataField(QStringLiteral("TIPO"));
        // Cancelling drops the unposted change to row 2, and first() goes back to row 1, whose
        // TIPO is B, the value now set to mean ticked. Unticking must then store N.
        q->cancel();
        q->first();
        QVERIFY(box->isChecked());
        test::press(box);
        QCOMPARE(fieldOf("TIPO").asString(), QStringLiteral("N"));
    }

    // The click rule runs once for each change the user makes, whether the
    // box is clicked or toggled with the Space key, and sees the new value.
    void checkBoxRunsItsClickRuleOncePerChangeByMouseAndKeyboard_data()
    {
        QTest::addColumn<bool>("keyboard");
        QTest::newRow("mouse") << false;
        QTest::newRow("space key") << true;
    }
    // Runs the same steps by mouse and by Space. Starting from a stored 1, two toggles must leave
    // exactly 0 and 1 in seen: an extra run would lengthen the list, and a run before the write
    // would record the old value.
    void checkBoxRunsItsClickRuleOncePerChangeByMouseAndKeyboard()
    {
        QFETCH(bool, keyboard);
        auto* box = place(new DBCheckBox(QStringLiteral("Ativo")));
        box->setDataSource(ds.get());
        box->setDataField(QStringLiteral("ATIVO"));
        QList<int> seen; // the field's value as each run of the rule saw it
        // Attached after the box is bound, so loading the row does not appear in seen.
        box->onClick = [&](QObject* sender) {
            QCOMPARE(sender, box);
            seen << fieldOf("ATIVO").asInteger();
        };
        showWindow();
        auto toggle = [&] {
            if (keyboard) {
                // Space goes to the control that has the focus, so the box must have it before the
                // key is sent.
                box->setFocus(Qt::TabFocusReason);
                QTRY_VERIFY(box->hasFocus());
                QTest::keyClick(box, Qt::Key_Space);
            } else {
                test::press(box);
            }
        };
        QVERIFY(box->isChecked());
        toggle();
        QVERIFY(!box->isChecked());
        QCOMPARE(seen, QList<int>{0});
        toggle();
        QVERIFY(box->isChecked());
        QCOMPARE(seen, (QList<int>{0, 1}));
        QCOMPARE(fieldOf("ATIVO").asInteger(), 1);
        QVERIFY(errors.isEmpty());
        // A box that cannot change runs nothing.
        box->setReadOnly(true);
        // Tries the same toggle on the read-only box: the tick stays and seen keeps its two
        // entries.
        toggle();
        QVERIFY(box->isChecked());
        QCOMPARE(seen.size(), 2);
    }

    // A box and an item of a radio group show the focus they took by a
    // click, not only the focus Tab gave them.
    void theFocusShowsAfterAClick()
    {
        auto* box = place(new DBCheckBox(QStringLiteral("Ativo")));
        box->setDataSource(ds.get());
        box->setDataField(QStringLiteral("ATIVO"));
        auto* group = place(new DBRadioGroup);
        group->setItems({QStringLiteral("Sim"), QStringLiteral("Não")}, {QStringLiteral("1"), QStringLiteral("0")});
        group->setDataSource(ds.get());
        group->setDataField(QStringLiteral("ATIVO"));
        showWindow();
        for (QAbstractButton* control : {static_cast<QAbstractButton*>(box), static_cast<QAbstractButton*>(group->button(1))}) {
            test::press(control);
            QTRY_VERIFY(control->hasFocus());
            // Taken after the press, so the tick or choice is already settled. Between this
            // picture and the next only the focus changes, and a difference between them must be
            // the focus mark.
            const QImage withFocus = control->grab().toImage();
            other->setFocus(Qt::MouseFocusReason);
            QTRY_VERIFY(other->hasFocus());
            QVERIFY2(control->grab().toImage() != withFocus, qPrintable(control->text()));
        }
    }

    // Enter in a question whose default is No answers No.
    void enterAnswersNoToAQuestionWhoseDefaultIsNo()
    {
        // Installs the dialogs that open real message boxes and keeps those in use before, to be
        // put back below.
        std::unique_ptr<Dialogs> before = setDialogs(std::make_unique<WidgetDialogs>());
        QString shownDefault;
        // messageDlg does not return until the question is answered, so the answer has to be set
        // up beforehand. The timer fires inside the dialog's own event loop, where the box is the
        // active modal widget.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            shownDefault = box->defaultButton() ? box->defaultButton()->text() : QString();
            QTest::keyClick(box, Qt::Key_Return);
        });
        const int got = messageDlg(QStringLiteral("Gerar novamente?"), MsgType::Confirmation, mbYesNo | mbDefaultNo);
        // Put back before the checks, because a failing QCOMPARE returns at once and would leave
        // the replaced dialogs in force for later tests.
        setDialogs(std::move(before));
        QCOMPARE(shownDefault, QStringLiteral("&Não"));
        QCOMPARE(got, int(mrNo));
    }

    void radioGroupShowsTheItemOfTheValueAndStoresTheClickedOne()
    {
        auto* group = place(new DBRadioGroup);
        QStringList events;
        // Both handlers write to one list, which shows their order as well as their number. They
        // are attached before the binding, so loading the first row is recorded too.
        group->onChange = [&](QObject*) { events << QStringLiteral("change %1").arg(group->itemIndex()); };
        group->onClick = [&](QObject*) { events << QStringLiteral("click %1").arg(group->itemIndex()); };
        group->setItems({QStringLiteral("Cheque"), QStringLiteral("Banco"), QStringLiteral("Cancelamento")},
                        {QStringLiteral("C"), QStringLiteral("B"), QStringLiteral("N")});
        group->setDataSource(ds.get());
        group->setDataField(QStringLiteral("TIPO"));
        showWindow();
        // TIPO is B in row 1, the second of the values given to setItems, hence index 1.
        QCOMPARE(group->itemIndex(), 1);
        QVERIFY(group->button(1)->isChecked());
        q->next(); // "X" is none of the items
        QCOMPARE(group->itemIndex(), -1);
        QVERIFY(!group->button(1)->isChecked());
        test::press(group->button(2));
        QCOMPARE(fieldOf("TIPO").asString(), QStringLiteral("N"));
        // A move between rows gives a change and no click. The user's choice gives both, the
        // change first.
        QCOMPARE(events, (QStringList{"change 1", "change -1", "change 2", "click 2"}));
        // The arrow keys choose the item before or after, each a click.
        QVERIFY(group->button(2)->hasFocus());
        QTest::keyClick(group->button(2), Qt::Key_Up);
        QCOMPARE(fieldOf("TIPO").asString(), QStringLiteral("B"));
        QVERIFY(group->button(1)->hasFocus());
        // From item 1 this key reaches item 0, and the next one finds nothing above it. The list
        // past its first four entries therefore holds two pairs of events, not three.
        QTest::keyClick(group->button(1), Qt::Key_Up);
        QTest::keyClick(group->button(0), Qt::Key_Up); // nothing before the first
        QCOMPARE(fieldOf("TIPO").asString(), QStringLiteral("C"));
        QCOMPARE(events.mid(4), (QStringList{"change 1", "click 1", "change 0", "click 0"}));
        // Tab stops at the group once, on its chosen item.
        QCOMPARE(group->button(0)->focusPolicy(), Qt::StrongFocus);
        QCOMPARE(group->button(2)->focusPolicy(), Qt::ClickFocus);
        // Chooses the last item while the group can still change, then empties the list, so that
        // anything recorded afterwards comes from the read-only group.
        test::press(group->button(2));
        events.clear();
        group->setReadOnly(true);
        test::press(group->button(0));
        QTest::keyClick(group->button(2), Qt::Key_Up);
        // Neither the click nor the arrow key may move the choice, and the clicked button must not
        // stay ticked beside the chosen one.
        QCOMPARE(group->itemIndex(), 2);
        QVERIFY(!group->button(0)->isChecked());
        QVERIFY(!group->button(1)->isChecked());
        QCOMPARE(fieldOf("TIPO").asString(), QStringLiteral("N"));
        QVERIFY(events.isEmpty());
        // The program may show no item at all without touching the field.
        group->setItemIndex(-1);
        QCOMPARE(fieldOf("TIPO").asString(), QStringLiteral("N"));
        // The group is still read-only here: that holds back the user, not the program, and
        // onChange runs for the program's change.
        QCOMPARE(events.last(), QStringLiteral("change -1"));
    }

    // Text typed in the memo reaches the field when the focus leaves, with Return stored as a
    // single \n. Row 2 has null in both columns, so both controls must go empty and not keep the
    // text of row 1.
    void memoAndTextFollowTheRow()
    {
        auto* memo = place(new DBMemo);
        memo->setDataSource(ds.get());
        memo->setDataField(QStringLiteral("OBS"));
        auto* text = place(new DBText);
        text->setDataSource(ds.get());
        text->setDataField(QStringLiteral("DATA"));
        showWindow();
        QCOMPARE(memo->toPlainText(), QStringLiteral("linha"));
        QCOMPARE(text->text(), QStringLiteral("01/05/2024"));
        memo->setFocus(Qt::OtherFocusReason);
        QTRY_VERIFY(memo->hasFocus());
        memo->moveCursor(QTextCursor::End);
        QTest::keyClick(memo, Qt::Key_Return);
        QTest::keyClicks(memo, QStringLiteral("outra"));
        leave(memo);
        QCOMPARE(fieldOf("OBS").asString(), QStringLiteral("linha\noutra"));
        q->post();
        q->next();
        QCOMPARE(memo->toPlainText(), QString());
        QCOMPARE(text->text(), QString());
        q->close();
        // Closing the dataset must leave the text empty too, though there is no longer a row to
        // read from.
        QCOMPARE(text->text(), QString());
    }

    // Disabling the button stops the mouse but not the program: performClick still runs onClick,
    // and so does the menu entry tied to the button. Only disabling the entry itself stops its
    // shortcut. The count goes 1 for the mouse, 2 for performClick and 3 for Insert, and stays put
    // at the attempts in between.
    void speedButtonAndItsMenuEntryClickEvenWhenDisabled()
    {
        Form form;
        auto* layout = new QVBoxLayout(&form);
        auto* edit = new QLineEdit(&form);
        layout->addWidget(edit);
        ToolStrip strip = makeToolStrip(&form);
        layout->insertWidget(0, strip.Panel_ToolBar);
        SpeedButton* button = strip.ToolBar1->addButton(QStringLiteral("B_Novo"), QStringLiteral("&Novo"),
                                                        QStringLiteral("Cria um novo registro"));
        int clicks = 0;
        button->onClick = [&](QObject* sender) {
            // The sender must be the button even when the menu entry started the click. A wrong
            // one returns from the handler before the count goes up.
            QCOMPARE(sender, button);
            ++clicks;
        };
        auto* menu = new QMenu(&form);
        // Passing the button as the last argument ties the entry to it, so the shortcut runs the
        // button's onClick without a connection of its own.
        QAction* item = addMenuItem(form, menu, QStringLiteral("Novo1"), QStringLiteral("&Novo"),
                                    QKeySequence(Qt::Key_Insert), button);
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        edit->setFocus();
        QTRY_VERIFY(edit->hasFocus());

        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(clicks, 1);
        QVERIFY(edit->hasFocus()); // the flat button leaves the focus alone
        // An enabled button is marked by navy and bold together; the disabled one must lose both.
        const QColor navy(0, 0, 128);
        QCOMPARE(button->palette().color(QPalette::Active, QPalette::ButtonText), navy);
        QVERIFY(button->font().bold());
        QCOMPARE(button->toolTip(), QStringLiteral("Cria um novo registro"));
        button->setEnabled(false);
        // Disabled, it looks it and its hint does not promise the action.
        QVERIFY(button->palette().color(QPalette::Disabled, QPalette::ButtonText) != navy);
        QVERIFY(!button->font().bold());
        QCOMPARE(button->toolTip(), QStringLiteral("Cria um novo registro (indisponível)"));
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(clicks, 1);
        button->performClick();
        QCOMPARE(clicks, 2);
        QTest::keyClick(edit, Qt::Key_Insert); // the entry's shortcut, anywhere in the form
        QCOMPARE(clicks, 3);
        item->setEnabled(false);
        QTest::keyClick(edit, Qt::Key_Insert);
        QCOMPARE(clicks, 3);
        button->setEnabled(true);
        QVERIFY(button->font().bold());
        QCOMPARE(button->toolTip(), QStringLiteral("Cria um novo registro"));
    }

    // Tool-strip glyphs show on any desktop: the theme's, else the
    // platform's own, drawn.
    void glyphsShowWithoutAnIconTheme_data()
    {
        QTest::addColumn<QString>("name");
        for (const char* name : {"document-new", "document-edit", "edit-delete", "view-filter", "document-print",
                                 "application-exit", "document-save", "dialog-ok", "dialog-cancel", "edit-find"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    // Counts the pixels that are not fully transparent, since an icon can yield a pixmap of the
    // right size with nothing drawn on it.
    void glyphsShowWithoutAnIconTheme()
    {
        QFETCH(QString, name);
        const QString theme = QIcon::themeName();
        QIcon::setThemeName(QStringLiteral("zelta-sem-tema")); // a desktop without these icons
        const QImage image = themeIcon(name).pixmap(16, 16).toImage();
        // The theme name is global to the application, so it is put back before the first check
        // that could end the test.
        QIcon::setThemeName(theme);
        QVERIFY2(!image.isNull(), qPrintable(name));
        int drawn = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                drawn += qAlpha(image.pixel(x, y)) > 0;
        // At one device pixel per point a 16 by 16 glyph has 256 pixels, and more than 16 of them
        // must carry some colour.
        QVERIFY2(drawn > 16, qPrintable(name));
    }

    // A tool strip takes the height its glyphs and captions need whatever
    // size its window is given; a button is never narrower than its bar's
    // button size nor than its caption, and keeps its width when disabled
    // (its caption then plain), so its neighbours never move.
    void theToolStripIsNeverSqueezed()
    {
        Form form;
        ToolStrip strip = makeToolStrip(&form);
        placeUnderToolStrip(&form, strip)->addWidget(new QLineEdit(&form));
        strip.ToolBar1->setButtonSize(67, 26);
        SpeedButton* ok = strip.ToolBar1->addButton(QStringLiteral("B_OK"), QStringLiteral("&OK"), QString());
        ok->setGlyph(QStringLiteral("dialog-ok"));
        SpeedButton* gerar = strip.ToolBar1->addButton(QStringLiteral("B_Gerar"),
                                                       QStringLiteral("&Gerar Remessa de Custódia"), QString());
        gerar->setGlyph(QStringLiteral("document-save"));
        // Too narrow on purpose: two buttons of at least 67 already need 134, more than the 120
        // asked for.
        form.resize(120, 60);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        for (SpeedButton* b : {ok, gerar}) {
            QVERIFY2(b->height() >= b->sizeHint().height(), qPrintable(b->objectName()));
            QVERIFY2(b->width() >= b->sizeHint().width(), qPrintable(b->objectName()));
        }
        QVERIFY(ok->width() >= 67);
        QVERIFY(strip.Panel_ToolBar->height() >= 37);
        // Equal and not merely large enough: the panel must not be stretched by spare height
        // either.
        QCOMPARE(strip.Panel_ToolBar->height(), strip.Panel_ToolBar->sizeHint().height());
        const QRect before = gerar->geometry();
        gerar->setEnabled(false);
        QVERIFY(!gerar->font().bold());
        // Lets any pending layout work run first. Without it the old geometry could be compared
        // before a change caused by the plain caption had taken effect.
        QCoreApplication::processEvents();
        QCOMPARE(gerar->geometry(), before);
    }

    // A form opens centred on the window that calls it, wholly on the screen
    // with its frame; one larger than the screen is made to fit.
    void formsOpenCentredOnTheirCallerAndWhollyOnScreen()
    {
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        // Writes the form's frame and the screen's size into one line for the failure message, as
        // width x height + x + y, then the size of the screen area.
        auto onScreen = [&](const Form& form) {
            return QStringLiteral("%1x%2+%3+%4 em %5x%6")
                .arg(form.frameGeometry().width())
                .arg(form.frameGeometry().height())
                .arg(form.frameGeometry().x())
                .arg(form.frameGeometry().y())
                .arg(area.width())
                .arg(area.height());
        };
        QWidget caller;
        // Moves a 300 by 200 rectangle so that its middle falls on the middle of the screen, by
        // taking half its size from the centre. With a centre of (959, 539) its corner lands on
        // (809, 439).
        caller.setGeometry(QRect(QPoint(0, 0), QSize(300, 200)).translated(area.center() - QPoint(150, 100)));
        caller.show();
        caller.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&caller));
        {
            // Each case has a block of its own, so one form is destroyed before the next one
            // opens.
            Form form(&caller);
            form.resize(200, 120);
            form.show();
            QVERIFY(QTest::qWaitForWindowExposed(&form));
            QCOMPARE(form.geometry().center(), caller.frameGeometry().center());
        }
        caller.move(area.topLeft()); // a form centred there would stick out at the top and the left
        {
            Form form(&caller);
            form.resize(400, 300);
            form.show();
            QVERIFY(QTest::qWaitForWindowExposed(&form));
            // Centred on a caller 300 by 200 in the corner, a form of 400 by 300 would begin 50 to
            // the left of the screen and 50 above it. It must be moved to the corner itself, frame
            // included.
            QCOMPARE(form.frameGeometry().topLeft(), area.topLeft());
        }
        {
            Form form(&caller);
            form.resize(area.size() * 2);
            form.show();
            QVERIFY(QTest::qWaitForWindowExposed(&form));
            QVERIFY2(area.contains(form.frameGeometry()), qPrintable(onScreen(form)));
        }
    }

    // Two entries share the Insert key, one in the form's menu and one in the menu given to the
    // inner edit. The focus decides between them, and the final list shows that each press ran one
    // entry and not both.
    void controlShortcutsGoBeforeTheFormsWhileTheFocusIsThere()
    {
        Form form;
        auto* layout = new QVBoxLayout(&form);
        auto* inner = new QLineEdit(&form);
        auto* outer = new QLineEdit(&form);
        layout->addWidget(inner);
        layout->addWidget(outer);
        auto* formMenu = new QMenu(&form);
        auto* innerMenu = new QMenu(&form);
        QStringList ran;
        QAction* novo = addMenuItem(form, formMenu, QStringLiteral("Novo1"), QStringLiteral("&Novo"),
                                    QKeySequence(Qt::Key_Insert));
        // This entry was added without a button, so its action is connected directly.
        connect(novo, &QAction::triggered, this, [&] { ran << QStringLiteral("Novo1"); });
        auto* adiciona = new QAction(QStringLiteral("&Adiciona"), innerMenu);
        adiciona->setShortcut(QKeySequence(Qt::Key_Insert));
        innerMenu->addAction(adiciona);
        connect(adiciona, &QAction::triggered, this, [&] { ran << QStringLiteral("Adiciona1"); });
        // Ties the menu to one control. From here its shortcut answers while inner has the focus
        // and leaves the key to the form when outer has it.
        form.setControlPopupMenu(inner, innerMenu);
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        inner->setFocus();
        QTRY_VERIFY(inner->hasFocus());
        QTest::keyClick(inner, Qt::Key_Insert);
        outer->setFocus();
        QTRY_VERIFY(outer->hasFocus());
        QTest::keyClick(outer, Qt::Key_Insert);
        QCOMPARE(ran, (QStringList{"Adiciona1", "Novo1"}));
    }
};

// Supplies a main that creates the QApplication and runs the private slots. The moc output is
// included after it because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_MAIN(TestWidgets)
#include "test_widgets.moc"
