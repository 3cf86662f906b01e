// Data-aware controls, flat buttons and menu entries, driven as the user
// drives them, over a small table of a fresh installation.
#include "TestInstallation.h"

#include "platform/Errors.h"
#include "platform/dataset/Database.h"
#include "platform/dataset/Dataset.h"
#include "platform/ui/ExceptionGuard.h"
#include "platform/ui/Form.h"
#include "platform/widgets/DBCheckBox.h"
#include "platform/widgets/DBEdit.h"
#include "platform/widgets/DBMemo.h"
#include "platform/widgets/DBRadioGroup.h"
#include "platform/widgets/DBText.h"
#include "platform/widgets/DataSource.h"
#include "platform/widgets/SpeedButton.h"
#include "platform/widgets/ToolBar.h"
#include "server/Installation.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QVBoxLayout>
#include <QtTest>

using namespace zelta;

class TestWidgets : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TestInstallation> inst;
    QSqlDatabase conn;
    std::unique_ptr<Database> db;
    std::unique_ptr<Dataset> q;
    std::unique_ptr<DataSource> ds;
    std::unique_ptr<QWidget> window;
    QLineEdit* other = nullptr; // a plain control to move the focus to
    QStringList errors;         // what reached the exception handler
    ExceptionHandler previousHandler;

    void run(const QString& sql)
    {
        Dataset d;
        d.setDatabaseName(QStringLiteral("test_base"));
        d.setSqlText(sql);
        d.execSql();
    }
    template <typename W>
    W* place(W* w)
    {
        window->layout()->addWidget(w);
        return w;
    }
    void showWindow()
    {
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }
    // Focus moves on to another control, as a click or Tab would move it.
    void leave(QWidget* w)
    {
        w->setFocus(Qt::OtherFocusReason);
        QTRY_VERIFY(w->hasFocus());
        other->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(other->hasFocus());
    }
    Field& fieldOf(const char* name) { return q->fieldByName(QString::fromLatin1(name)); }

private Q_SLOTS:
    void init()
    {
        inst = std::make_unique<test::TestInstallation>(false);
        conn = inst->connect();
        db = std::make_unique<Database>(QStringLiteral("test_base"));
        db->adopt(conn);
        run(QStringLiteral("CREATE TABLE zelta_fin.T_W (ID INTEGER PRIMARY KEY, NOME VARCHAR(30), VALOR NUMERIC(15,2), "
                           "DATA DATE, ATIVO NUMERIC(1), TIPO VARCHAR(2), OBS VARCHAR(200))"));
        run(QStringLiteral("INSERT INTO zelta_fin.T_W VALUES (1, 'ALFA', 4.5, '2024-05-01', 1, 'B', 'linha'), "
                           "(2, 'beta', NULL, NULL, 0, 'X', NULL)"));
        q = std::make_unique<Dataset>();
        q->setDatabaseName(QStringLiteral("test_base"));
        q->setSqlText(QStringLiteral("SELECT * FROM zelta_fin.T_W ORDER BY ID"));
        q->open();
        ds = std::make_unique<DataSource>(q.get());
        window = std::make_unique<QWidget>();
        window->setLayout(new QVBoxLayout);
        other = place(new QLineEdit);
        errors.clear();
        previousHandler = setExceptionHandler([this](QObject*, const std::exception& e) { errors << errorText(e); });
    }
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
        QCOMPARE(q->state(), Dataset::State::Edit);
        QCOMPARE(exits, 1);
        QCOMPARE(seenByHandler, QStringLiteral("GAMA"));
        // Another row shows its own value (the capitals are the edit's).
        q->post();
        q->next();
        QCOMPARE(edit->text(), QStringLiteral("BETA"));
    }

    void editReadsTypedTextByTheFieldsKind_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QVariant>("stored"); // invalid: refused, field unchanged
        QTest::newRow("date") << "DATA" << "02/03/2024" << QVariant(QDateTime(QDate(2024, 3, 2), QTime(0, 0)));
        QTest::newRow("impossible date") << "DATA" << "31/02/2024" << QVariant();
        QTest::newRow("decimal comma") << "VALOR" << "12,75" << QVariant(12.75);
        QTest::newRow("decimal point") << "VALOR" << "12.5" << QVariant(12.5);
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
        const QVariant before = q->fieldByName(field).value();
        edit->setFocus(Qt::OtherFocusReason);
        QTRY_VERIFY(edit->hasFocus());
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, typed);
        other->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        if (!stored.isValid()) {
            QCOMPARE(errors.size(), 1);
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

    void controlsWithoutAutomaticEditingWaitForTheDatasetToEdit()
    {
        ds->setAutoEdit(false);
        auto* edit = place(new DBEdit);
        edit->setDataSource(ds.get());
        edit->setDataField(QStringLiteral("NOME"));
        auto* box = place(new DBCheckBox(QStringLiteral("Ativo")));
        box->setDataSource(ds.get());
        box->setDataField(QStringLiteral("ATIVO"));
        QVERIFY(edit->isReadOnly());
        box->click();
        QVERIFY(box->isChecked());
        QCOMPARE(fieldOf("ATIVO").asInteger(), 1);
        QCOMPARE(q->state(), Dataset::State::Browse);
        q->edit();
        QVERIFY(!edit->isReadOnly());
        box->click();
        QCOMPARE(fieldOf("ATIVO").asInteger(), 0);
        // Read-only by the screen stays read-only whatever the dataset does.
        edit->setReadOnly(true);
        QVERIFY(edit->isReadOnly());
    }

    void checkBoxStoresItsValuesAndClicksOnEveryShownChange()
    {
        auto* box = place(new DBCheckBox(QStringLiteral("Ativo")));
        QStringList clicks;
        box->onClick = [&](QObject*) { clicks << (box->isChecked() ? QStringLiteral("on") : QStringLiteral("off")); };
        box->setDataSource(ds.get());
        box->setDataField(QStringLiteral("ATIVO"));
        QVERIFY(box->isChecked());
        QCOMPARE(clicks, QStringList{QStringLiteral("on")}); // loading the row
        q->next();
        QVERIFY(!box->isChecked());
        QCOMPARE(clicks.size(), 2);
        box->click(); // the user ticks it
        QCOMPARE(fieldOf("ATIVO").asInteger(), 1);
        QCOMPARE(q->state(), Dataset::State::Edit);
        QCOMPARE(clicks.last(), QStringLiteral("on"));
        // The program shows it unticked: the field keeps its value.
        box->setChecked(false);
        QCOMPARE(clicks.last(), QStringLiteral("off"));
        QCOMPARE(fieldOf("ATIVO").asInteger(), 1);
        // Until the user ticks it again, which stores what the box then shows.
        box->click();
        QVERIFY(box->isChecked());
        QCOMPARE(fieldOf("ATIVO").asInteger(), 1);
        // Values of another kind, on a text field.
        box->setValueChecked(QStringLiteral("B"));
        box->setValueUnchecked(QStringLiteral("N"));
        box->setDataField(QStringLiteral("TIPO"));
        q->cancel();
        q->first();
        QVERIFY(box->isChecked());
        box->click();
        QCOMPARE(fieldOf("TIPO").asString(), QStringLiteral("N"));
    }

    void radioGroupShowsTheItemOfTheValueAndStoresTheClickedOne()
    {
        auto* group = place(new DBRadioGroup);
        QStringList events;
        group->onChange = [&](QObject*) { events << QStringLiteral("change %1").arg(group->itemIndex()); };
        group->onClick = [&](QObject*) { events << QStringLiteral("click %1").arg(group->itemIndex()); };
        group->setItems({QStringLiteral("Cheque"), QStringLiteral("Banco"), QStringLiteral("Cancelamento")},
                        {QStringLiteral("C"), QStringLiteral("B"), QStringLiteral("N")});
        group->setDataSource(ds.get());
        group->setDataField(QStringLiteral("TIPO"));
        QCOMPARE(group->itemIndex(), 1);
        QVERIFY(group->button(1)->isChecked());
        q->next(); // "X" is none of the items
        QCOMPARE(group->itemIndex(), -1);
        QVERIFY(!group->button(1)->isChecked());
        group->button(2)->click();
        QCOMPARE(fieldOf("TIPO").asString(), QStringLiteral("N"));
        QCOMPARE(events, (QStringList{"change 1", "change -1", "change 2", "click 2"}));
        group->setReadOnly(true);
        group->button(0)->click();
        QCOMPARE(group->itemIndex(), 2);
        QVERIFY(!group->button(0)->isChecked());
        QCOMPARE(fieldOf("TIPO").asString(), QStringLiteral("N"));
        // The program may show no item at all without touching the field.
        group->setItemIndex(-1);
        QCOMPARE(fieldOf("TIPO").asString(), QStringLiteral("N"));
        QCOMPARE(events.last(), QStringLiteral("change -1"));
    }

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
        QCOMPARE(text->text(), QString());
    }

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
            QCOMPARE(sender, button);
            ++clicks;
        };
        auto* menu = new QMenu(&form);
        QAction* item = addMenuItem(form, menu, QStringLiteral("Novo1"), QStringLiteral("&Novo"),
                                    QKeySequence(Qt::Key_Insert), button);
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        edit->setFocus();
        QTRY_VERIFY(edit->hasFocus());

        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(clicks, 1);
        QVERIFY(edit->hasFocus()); // the flat button leaves the focus alone
        button->setEnabled(false);
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(clicks, 1);
        button->performClick();
        QCOMPARE(clicks, 2);
        QTest::keyClick(edit, Qt::Key_Insert); // the entry's shortcut, anywhere in the form
        QCOMPARE(clicks, 3);
        item->setEnabled(false);
        QTest::keyClick(edit, Qt::Key_Insert);
        QCOMPARE(clicks, 3);
    }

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
        connect(novo, &QAction::triggered, this, [&] { ran << QStringLiteral("Novo1"); });
        auto* adiciona = new QAction(QStringLiteral("&Adiciona"), innerMenu);
        adiciona->setShortcut(QKeySequence(Qt::Key_Insert));
        innerMenu->addAction(adiciona);
        connect(adiciona, &QAction::triggered, this, [&] { ran << QStringLiteral("Adiciona1"); });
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

QTEST_MAIN(TestWidgets)
#include "test_widgets.moc"
