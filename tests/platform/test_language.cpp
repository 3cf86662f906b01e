// Qt's own texts follow the session's language: the file dialog, the
// buttons of the input box and an edit's context menu speak Portuguese,
// Spanish or English as the language dispatcher is set.
#include "platform/ui/Language.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace zelta;

namespace {
// Texts of the context menu a right click opens on the edit (it opens
// without a loop of its own); the menu is closed again. The click goes
// through the edit's window, where a right click becomes a context menu
// request.
QStringList contextMenuOf(QLineEdit& edit)
{
    QTest::mouseClick(edit.windowHandle(), Qt::RightButton, {}, edit.rect().center());
    QStringList texts;
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu)
        return texts;
    for (QAction* a : menu->actions())
        if (!a->isSeparator())
            texts << a->text().section(QLatin1Char('\t'), 0, 0);
    menu->close();
    return texts;
}
} // namespace

class TestLanguage : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup()
    {
        setQtTranslationsPath({});
        LanguageDispatcher::instance().setLanguage(LanguageDispatcher::Portuguese);
    }

    void qtDialogsSpeakTheSessionsLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("lookIn");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("save");
        QTest::addColumn<QString>("cancel");
        QTest::addColumn<QString>("undo");
        QTest::addColumn<QString>("paste");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("date");
        // In this order: each row switches from the language of the row before.
        QTest::newRow("Portuguese") << 1 << "Procurar em:" << "&Nome do arquivo:" << "&Salvar" << "Cancelar"
                                    << "&Desfazer" << "C&olar" << "Pasta" << "09/03/2024";
        QTest::newRow("Spanish") << 2 << "Ver en:" << "&Nombre de fichero:" << "&Guardar" << "Cancelar"
                                 << "&Deshacer" << "&Pegar" << "Carpeta" << "9/3/24";
        QTest::newRow("English") << 3 << "Look in:" << "File &name:" << "&Save" << "Cancel" << "&Undo" << "&Paste"
                                 << "Folder" << "3/9/24";
        QTest::newRow("back to Portuguese") << 1 << "Procurar em:" << "&Nome do arquivo:" << "&Salvar" << "Cancelar"
                                            << "&Desfazer" << "C&olar" << "Pasta" << "09/03/2024";
        QTest::newRow("unknown language is Portuguese") << 9 << "Procurar em:" << "&Nome do arquivo:" << "&Salvar"
                                                        << "Cancelar" << "&Desfazer" << "C&olar" << "Pasta"
                                                        << "09/03/2024";
    }
    void qtDialogsSpeakTheSessionsLanguage()
    {
        QFETCH(int, language);
        QFETCH(QString, lookIn);
        QFETCH(QString, fileName);
        QFETCH(QString, save);
        QFETCH(QString, cancel);
        QFETCH(QString, undo);
        QFETCH(QString, paste);
        QFETCH(QString, folder);
        QFETCH(QString, date);
        LanguageDispatcher::instance().setLanguage(language);

        // The file dialog's list names the kind of a folder in the language,
        // and Qt's default locale (date edits, calendars) is the language's.
        QCOMPARE(QFileIconProvider().type(QFileInfo(QDir::tempPath())), folder);
        QCOMPARE(QLocale().toString(QDate(2024, 3, 9), QLocale::ShortFormat), date);

        QFileDialog files;
        files.setOption(QFileDialog::DontUseNativeDialog);
        files.setAcceptMode(QFileDialog::AcceptSave);
        QCOMPARE(files.findChild<QLabel*>(QStringLiteral("lookInLabel"))->text(), lookIn);
        QCOMPARE(files.findChild<QLabel*>(QStringLiteral("fileNameLabel"))->text(), fileName);
        auto* fileButtons = files.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
        QCOMPARE(fileButtons->button(QDialogButtonBox::Save)->text(), save);
        QCOMPARE(fileButtons->button(QDialogButtonBox::Cancel)->text(), cancel);

        QInputDialog input;
        input.setOption(QInputDialog::NoButtons, false);
        input.show();
        auto* inputButtons = input.findChild<QDialogButtonBox*>();
        QVERIFY(inputButtons);
        QCOMPARE(inputButtons->button(QDialogButtonBox::Cancel)->text(), cancel);
        input.close();

        QLineEdit edit(QStringLiteral("1.250,00"));
        edit.show();
        QVERIFY(QTest::qWaitForWindowExposed(&edit));
        const QStringList menu = contextMenuOf(edit);
        QVERIFY2(menu.contains(undo), qPrintable(menu.join(QLatin1Char('|'))));
        QVERIFY2(menu.contains(paste), qPrintable(menu.join(QLatin1Char('|'))));
    }

    // Without Qt's translation files the program still runs, in Qt's English.
    void missingTranslationsLeaveQtsEnglish()
    {
        QTemporaryDir empty;
        setQtTranslationsPath(empty.path());
        QVERIFY(!installQtTranslations());
        QCOMPARE(QCoreApplication::translate("QFileDialog", "Look in:"), QStringLiteral("Look in:"));
        setQtTranslationsPath({});
        QVERIFY(installQtTranslations());
        QCOMPARE(QCoreApplication::translate("QFileDialog", "Look in:"), QStringLiteral("Procurar em:"));
    }
};

QTEST_MAIN(TestLanguage)
#include "test_language.moc"
