// The error dialog and the exception routing of the library's screens.
#include "RealInput.h"
#include "TestInstallation.h"

#include "errors/U_Erro.h"
#include "library/Library.h"
#include "platform/Errors.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExceptionGuard.h"

#include <QAbstractButton>
#include <QAction>
#include <QMenu>
#include <QClipboard>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

using namespace zelta;
using namespace zelta::fin;

// Throws errors through guard() and checks what reaches the user, the dialog's fields and the
// clipboard. Each test creates a ScopedScriptedDialogs, queues a callback that plays the user on
// the modal form, and only then calls guard(), which returns once the dialog is closed. The
// recorded modalForms, messages and unexpected lists are compared afterwards. QtTest runs init()
// and cleanup() around each test function, so every test has a freshly bound library.
class TestErrorDialog : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TestInstallation> inst;
    // Built from *inst, so it is declared after it and goes first, both in cleanup() and in member
    // destruction.
    std::unique_ptr<test::BoundLibrary> lib;

private Q_SLOTS:
    void init()
    {
        inst = std::make_unique<test::TestInstallation>(false);
        lib = std::make_unique<test::BoundLibrary>(*inst);
    }
    void cleanup()
    {
        lib.reset();
        inst.reset();
    }

    void anEscapingErrorShowsTheServersTranslation()
    {
        ScopedScriptedDialogs dialogs;
        QString shown;
        // Queued before guard() because the dialog is modal: nothing after guard() runs until this
        // script has closed the form. That also makes the capture of locals by reference sound.
        dialogs->modalScripts.push_back([&](Form& f) {
            shown = f.findChild<QPlainTextEdit*>(QStringLiteral("Memo1"))->toPlainText();
            test::press(f.findChild<QAbstractButton*>(QStringLiteral("SpeedButton1")));
        });
        QObject sender;
        guard(&sender, [] { throw DatabaseError(QStringLiteral("NOT NULL constraint failed: TIPO_BAIXA.DESCRICAO"), QString()); });
        QCOMPARE(dialogs->modalForms, QStringList{"F_Erro"});
        QCOMPARE(shown, QStringLiteral("O campo DESCRICAO é de preenchimento obrigatório."));
        // The untranslated text stays on the form beside the translation, and F_Erro can still be
        // read after the dialog has closed.
        QCOMPARE(F_Erro->sMensagemTecnica, QStringLiteral("NOT NULL constraint failed: TIPO_BAIXA.DESCRICAO"));
        QVERIFY(dialogs->unexpected.isEmpty());
    }

    void silentAbortShowsNothing()
    {
        ScopedScriptedDialogs dialogs;
        guard(nullptr, [] { abortSilently(); });
        QVERIFY(dialogs->modalForms.isEmpty());
        QVERIFY(dialogs->messages.isEmpty());
    }

    void lowerCaseMarkerIsANormalError()
    {
        ScopedScriptedDialogs dialogs;
        bool branch = false;
        // The hook only records that it was called, which tells the two routes apart.
        F_Erro->ramoContabil = [&](const std::exception&) { branch = true; };
        dialogs->modalScripts.push_back([](Form& f) { f.setModalResult(mrOk); });
        // The marker is matched by case: ctb_online opens the dialog, while CTB_ONLINE below goes
        // to the hook.
        guard(nullptr, [] { throw Error(QStringLiteral("falha ctb_online")); });
        QVERIFY(!branch);
        QCOMPARE(dialogs->modalForms.size(), 1);
        guard(nullptr, [] { throw Error(QStringLiteral("ORA-20001: CTB_ONLINE falhou")); });
        QVERIFY(branch);
        // Still 1, so the second error opened no dialog; only one script was queued.
        QCOMPARE(dialogs->modalForms.size(), 1);
    }

    void enterInTheTextClosesTheDialog()
    {
        ScopedScriptedDialogs dialogs;
        int result = -1;
        dialogs->modalScripts.push_back([&](Form& f) {
            auto* memo = f.findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
            QTest::keyClick(memo, Qt::Key_Return);
            // Three outcomes stay distinct: -1 if the script never ran, 0 if Return left the
            // dialog open, otherwise the modal result.
            result = f.isVisible() ? 0 : f.result();
        });
        guard(nullptr, [] { throw Error(QStringLiteral("qualquer")); });
        QCOMPARE(result, int(mrOk));
    }

    // Borderless, the dialog draws its own frame; it opens centred on the
    // window the user works in, and its OK is the default button.
    void theDialogIsFramedCentredAndOKIsItsDefault()
    {
        QWidget janela;
        janela.setGeometry(40, 60, 500, 400);
        janela.show();
        janela.activateWindow();
        // Activation is asynchronous, and the dialog is centred on the active window, so the test
        // waits before raising the error.
        QVERIFY(QTest::qWaitForWindowActive(&janela));
        ScopedScriptedDialogs dialogs;
        QPoint centro;
        QColor borda, fundo;
        bool padrao = false;
        Qt::WindowFlags janelaDaMensagem;
        QString titulo;
        dialogs->modalScripts.push_back([&](Form& f) {
            // Values are copied out here and checked after guard(), since a failing QVERIFY inside
            // a lambda leaves only the lambda, not the test.
            janelaDaMensagem = f.windowFlags();
            titulo = f.windowTitle();
            centro = f.frameGeometry().center();
            const QImage imagem = f.grab().toImage();
            // grab() renders the widget without the window system's frame, so column 0 is the
            // dialog's own dark edge and column 8 its light interior. Half height keeps clear of
            // the corners.
            borda = imagem.pixelColor(0, imagem.height() / 2);
            fundo = imagem.pixelColor(8, imagem.height() / 2);
            auto* ok = f.findChild<QPushButton*>(QStringLiteral("SpeedButton1"));
            padrao = ok && ok->isDefault();
            test::press(ok);
        });
        guard(nullptr, [] { throw Error(QStringLiteral("qualquer")); });
        QCOMPARE(centro, janela.frameGeometry().center());
        QVERIFY(padrao);
        // A title bar, by which it is moved off what it covers.
        QVERIFY(!(janelaDaMensagem & Qt::FramelessWindowHint));
        QVERIFY(janelaDaMensagem & Qt::WindowTitleHint);
        QCOMPARE(titulo, QStringLiteral("Mensagem"));
        QVERIFY2(borda.lightness() < 100, qPrintable(borda.name()));
        QVERIFY2(fundo.lightness() > 200, qPrintable(fundo.name()));
    }

    void technicalInformationIsCopiedExactly()
    {
        ScopedScriptedDialogs dialogs;
        dialogs->modalScripts.push_back([](Form& f) {
            auto* memo = f.findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
            // Replacing the text proves that the copy takes what the memo holds now.
            memo->setPlainText(QStringLiteral("Linha um\nLinha dois")); // a translation of two lines
            test::rightClick(memo);
            test::clickMenuEntry(f.findChild<QMenu*>(QStringLiteral("PopupMenu1")),
                                 f.findChild<QAction*>(QStringLiteral("Copiarinformaestcnicas1")));
            QVERIFY(f.isVisible());
            QTest::keyClick(memo, Qt::Key_Return);
        });
        guard(nullptr, [] { throw Error(QStringLiteral("texto técnico")); });
        // Line ends become CRLF: the memo's "\n" is copied as "\r\n". Two blank lines separate the
        // displayed text from the technical one, which still comes from the thrown error.
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 QStringLiteral("****** Mensagem Exibida ******\r\nLinha um\r\nLinha dois\r\n\r\n\r\n"
                                "****** Mensagem Técnica ******\r\ntexto técnico\r\n"));
    }

    void whenTheTranslationFailsTheErrorsOwnTextIsShown()
    {
        ScopedScriptedDialogs dialogs;
        QString shown;
        dialogs->modalScripts.push_back([&](Form& f) {
            shown = f.findChild<QPlainTextEdit*>(QStringLiteral("Memo1"))->toPlainText();
            f.setModalResult(mrOk);
        });
        // Closed before the error is raised, so no translation can be fetched over it and the
        // dialog has to fall back on the error's own text.
        lib->connection().close(); // the connection is lost
        guard(nullptr, [] { throw Error(QStringLiteral("conexão perdida")); });
        QCOMPARE(shown, QStringLiteral("conexão perdida"));
    }
};

QTEST_MAIN(TestErrorDialog)
#include "test_error_dialog.moc"
