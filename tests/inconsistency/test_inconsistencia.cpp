// The accounting branch of the exception handler, end to end against the
// installation's online accounting check: a posting whose debit and credit
// differ fails with "CTB_ONLINE" and leaves inconsistencies that the screen
// lists, prints and, once closed, clears.
#include "RealInput.h"
#include "../report/PdfText.h"
#include "TestInstallation.h"

#include "data/U_Datamodule_Library.h"
#include "data/U_ZELTA.h"
#include "errors/U_Erro.h"
#include "errors/U_ProcessarContabilizacaoInconsistencia.h"
#include "platform/Errors.h"
#include "platform/report/Report.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Format.h"

#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QtTest>

using namespace zelta;
using namespace zelta::fin;

// The test works with two server sessions: the library's connection, which posts entries and feeds
// the screen, and the one behind inst, which plays another desk. The usual course is a posting
// that lanca sees refused, the resulting error handed to F_Erro->Translate, and a modal script
// that acts as the user while the screen is open.
class TestInconsistencia : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TestInstallation> inst;
    // Built from a reference to *inst, so it has to go first; being declared after inst gives the
    // same order when the object itself is destroyed.
    std::unique_ptr<test::BoundLibrary> lib;
    // One directory for the whole run; the printed PDFs land here and disappear with the test
    // object.
    QTemporaryDir out;

    // Posts an entry through the library's connection; an unbalanced one
    // fails and returns the server's error.
    std::optional<DatabaseError> lanca(int id, const QString& documento, double debito, double credito,
                                       const QString& especie = QStringLiteral("NF"))
    {
        auto q = newQuery({QStringLiteral("INSERT INTO zelta_fis.LANCAMENTO_CONTABIL (ID_LANCAMENTO, CODIGO_EMPRESA, DATA, "
                                          "CHAVE, ESPECIE, DOCUMENTO, VALOR_DEBITO, VALOR_CREDITO) "
                                          "VALUES (:ID, 1, :DATA, :CHAVE, :ESPECIE, :DOC, :DEB, :CRED)")});
        q->paramByName(QStringLiteral("ID")).setAsInteger(id);
        q->paramByName(QStringLiteral("ESPECIE")).setAsString(especie);
        // The id doubles as the day of March 2024, so it has to stay between 1 and 31 and tells
        // the rows apart by date: id 2 gives 02/03/2024, which the grid is checked for.
        q->paramByName(QStringLiteral("DATA")).setAsDateTime(QDateTime(QDate(2024, 3, id), QTime(0, 0)));
        q->paramByName(QStringLiteral("CHAVE")).setAsString(QStringLiteral("CH-%1").arg(id));
        q->paramByName(QStringLiteral("DOC")).setAsString(documento);
        q->paramByName(QStringLiteral("DEB")).setAsFloat(debito);
        q->paramByName(QStringLiteral("CRED")).setAsFloat(credito);
        // Just DatabaseError becomes a return value; another exception leaves the helper and fails
        // the test. The error is returned by value, so the caller can pass it to Translate after
        // the catch block has ended.
        try {
            q->execSql();
        } catch (const DatabaseError& e) {
            return e;
        }
        return std::nullopt;
    }
    // The inconsistencies of the library's session, as its screen reads them.
    int inconsistencias()
    {
        // The query has no filter by session. It relies on each connection seeing its own rows
        // only, which the test with another desk checks.
        auto q = newQuery({QStringLiteral("SELECT COUNT(*) FROM zelta_fis.INCONSISTENCIA_CONTABILIZACAO")});
        q->open();
        return int(q->field(0).asInteger());
    }
    // Those of another desk: the test's own session.
    QStringList daOutraMesa()
    {
        QStringList documentos;
        // Only ids 900 to 902 are looked up, one by one; a null result adds nothing, so the list
        // is empty once row 900 is gone.
        for (int id = 900; id < 903; ++id) {
            const QVariant d = inst->scalar(
                QStringLiteral("SELECT DOCUMENTO FROM zelta_fis.INCONSISTENCIA_CONTABILIZACAO WHERE ID_INCONSISTENCIA = ?"),
                {id});
            if (!d.isNull())
                documentos << d.toString();
        }
        return documentos;
    }

private Q_SLOTS:
    // Qt Test calls this before each test function, so no test sees postings or inconsistencies
    // left by the one before.
    void init()
    {
        inst = std::make_unique<test::TestInstallation>(true);
        lib = std::make_unique<test::BoundLibrary>(*inst);
        // A default QPrinterInfo stands for no printer. The report then takes the PDF path
        // whatever printers the machine has.
        Report::setPrinterLookup([] { return QPrinterInfo(); });
        Report::setPdfFallbackDirectory(out.path());
    }
    void cleanup()
    {
        // Both settings are static in Report and would outlive the test, along with the lambda and
        // the path given in init.
        Report::setPrinterLookup({});
        Report::setPdfFallbackDirectory({});
        lib.reset();
        inst.reset();
    }

    // Two postings fail but only the last error is translated. That both are listed shows that the
    // rows come from what the server keeps for the session, not from the exception.
    void theInconsistenciesAreListedPrintedAndThenCleared()
    {
        QVERIFY(!lanca(1, QStringLiteral("DOC-BOM"), 100, 100)); // balanced: accepted
        // The amounts are chosen for the formatting check further down: 1250 needs a thousands
        // separator and 1187.5 a padded second decimal, giving 1.250,00 and 1.187,50.
        QVERIFY(lanca(2, QStringLiteral("DOC-A"), 1250, 1187.5));
        const std::optional<DatabaseError> error = lanca(3, QStringLiteral("DOC-B"), 5, 0);
        QVERIFY(error);
        QVERIFY(error->text().contains(QStringLiteral("CTB_ONLINE")));
        QCOMPARE(inconsistencias(), 0); // recorded by the branch, not before

        ScopedScriptedDialogs dialogs;
        // A known value set beforehand, so that the end of the test can tell whether Translate
        // overwrote it.
        F_Erro->sMensagemTecnica = QStringLiteral("anterior");
        // A QPointer turns null when the form is deleted, which is how the test later proves that
        // the screen was really destroyed.
        QPointer<TF_ProcessarContabilizacaoInconsistencia> shown;
        QString pdf;
        // Runs inside Translate, while the form is open: here the session has 2 inconsistencies,
        // and after Translate returns it has 0. A check that fails in here leaves the lambda, not
        // the test function.
        dialogs->modalScripts.push_back([&](Form& f) {
            shown = qobject_cast<TF_ProcessarContabilizacaoInconsistencia*>(&f);
            QVERIFY(shown);
            QCOMPARE(F_ProcessarContabilizacaoInconsistencia, shown.data());
            QCOMPARE(f.windowTitle(), QStringLiteral("Inconsistências Contábeis"));
            QCOMPARE(inconsistencias(), 2);
            auto* view = f.findChild<DBTableView*>(QStringLiteral("cxGrid1DBTableView1"));
            QVERIFY(view);
            QCOMPARE(view->model()->rowCount(), 2);
            QStringList titles;
            for (int c = 0; c < view->model()->columnCount(); ++c)
                titles << view->model()->headerData(c, Qt::Horizontal).toString();
            QCOMPARE(titles, (QStringList{"Empresa", "Data", "Chave", "Espécie", "Documento", "Descrição"}));
            // Column 4 is Documento and column 1 is Data, following the titles checked above.
            // DOC-A in row 0 also fixes the order of the rows: first posted, first listed.
            QCOMPARE(view->model()->index(0, 4).data().toString(), QStringLiteral("DOC-A"));
            QCOMPARE(view->model()->index(0, 1).data().toString(), QStringLiteral("02/03/2024"));
            // The server writes the amounts as money.
            QVERIFY2(view->model()->index(0, 5).data().toString().contains(QStringLiteral("débito 1.250,00 e crédito 1.187,50")),
                     qPrintable(view->model()->index(0, 5).data().toString()));
            QVERIFY(view->model()->index(1, 5).data().toString().contains(QStringLiteral("DOC-B")));
            QCOMPARE(view->footerText(0), QStringLiteral("Total:2"));

            // Straight to the printer: here there is none, so a PDF and a word on where.
            test::press(f.findChild<SpeedButton*>(QStringLiteral("B_Imprime")));
            // Read before B_Sair is pressed, because the report belongs to a screen that does not
            // outlive Translate for long.
            pdf = shown->Relatorio->lastSavedPdf();
            test::press(f.findChild<SpeedButton*>(QStringLiteral("B_Sair")));
        });
        F_Erro->Translate(nullptr, *error);

        // Exactly one modal form: the general error form, F_Erro, must not appear as well.
        QCOMPARE(dialogs->modalForms, QStringList{QStringLiteral("F_ProcessarContabilizacaoInconsistencia")});
        QVERIFY(dialogs->unexpected.isEmpty());
        QCOMPARE(inconsistencias(), 0);
        QCOMPARE(F_Erro->sMensagemTecnica, QStringLiteral("anterior")); // the error's text is not kept
        QVERIFY(!F_ProcessarContabilizacaoInconsistencia);
        // The form is deleted through a deferred event, and no event loop runs at this point to
        // deliver it. Without this line shown would still point to the form.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!shown);

        QCOMPARE(dialogs->messages.size(), 1);
        QVERIFY(dialogs->lastMessage().contains(QDir::toNativeSeparators(pdf)));
        const QString text = test::pdfText(pdf);
        // The period is expected from the server's clock, not the machine's, and runs from today
        // to today although the postings are dated March 2024.
        const QString today = formatDate(DataHoraServidor().date());
        for (const QString& expected :
             {QStringLiteral("Relação Inconsistências Contabilização"), QStringLiteral("Empresa:"),
              NomeDaEmpresa(1), QStringLiteral("Período:"), QString(today + QStringLiteral(" a ") + today),
              QStringLiteral("DOC-A"), QStringLiteral("DOC-B"), QStringLiteral("Lançamento sem equilíbrio"),
              QStringLiteral("Zelta - Sistemas Corporativos - RB"), QStringLiteral("Emissão:"), QStringLiteral("Pag.:")})
            QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral("\n") + text));
        // DOC-B is also the beginning of DOC-BOM, so finding DOC-B above means something only
        // together with this check.
        QVERIFY(!text.contains(QStringLiteral("DOC-BOM")));
    }

    // Every column of the printed page holds its heading and its usual values
    // whole ("DEVOLUÇÃO" with its cedilla and tilde), each before the next
    // column starts.
    void thePrintedColumnsHoldTheirValuesWhole()
    {
        QVERIFY(lanca(9, QStringLiteral("DOC-9"), 1250, 1187.5));
        const std::optional<DatabaseError> error =
            lanca(10, QStringLiteral("DOC-10"), 10, 0, QStringLiteral("DEVOLUÇÃO"));
        QVERIFY(error);

        ScopedScriptedDialogs dialogs;
        QString pdf;
        dialogs->modalScripts.push_back([&](Form& f) {
            auto* screen = qobject_cast<TF_ProcessarContabilizacaoInconsistencia*>(&f);
            QVERIFY(screen);
            QTest::mouseClick(f.findChild<SpeedButton*>(QStringLiteral("B_Imprime")), Qt::LeftButton);
            pdf = screen->Relatorio->lastSavedPdf();
            QTest::mouseClick(f.findChild<SpeedButton*>(QStringLiteral("B_Sair")), Qt::LeftButton);
        });
        F_Erro->Translate(nullptr, *error);
        // If the script stopped early, pdf is still empty and the test ends here instead of
        // measuring nothing.
        QVERIFY(QFileInfo::exists(pdf));

        // The columns' left edges, in points on the page, from their headings.
        const QList<test::PdfWord> words = test::pdfWords(pdf);
        QMap<QString, double> heading;
        // Keeps the leftmost position of each heading. The 1e9 default lets the first occurrence
        // win: with words at 300 and then 120, the entry goes to 300 and then to 120.
        for (const test::PdfWord& w : words)
            if (w.text == QStringLiteral("Espécie") || w.text == QStringLiteral("Documento")
                || w.text == QStringLiteral("Descrição") || w.text == QStringLiteral("Chave"))
                heading[w.text] = qMin(heading.value(w.text, 1e9), w.xMin);
        QCOMPARE(heading.size(), 4);
        int especies = 0;
        for (const test::PdfWord& w : words) {
            // The comparison is with the whole word, so a value cut short would not be counted and
            // especies would stay below the 2 expected for the two rows.
            if (w.text == QStringLiteral("DEVOLUÇÃO") || w.text == QStringLiteral("NF")) {
                ++especies;
                // Half a point of tolerance, as a value and its heading need not start at exactly
                // the same position.
                QVERIFY(w.xMin >= heading.value(QStringLiteral("Espécie")) - 0.5);
                QVERIFY2(w.xMax < heading.value(QStringLiteral("Documento")), qPrintable(w.text));
            }
            // The period line prints dates of the same form, so position narrows the match as
            // well: yMin above 90 and a start to the left of Chave.
            if (w.text.contains(QRegularExpression(QStringLiteral("^\\d\\d/\\d\\d/\\d{4}$"))) && w.yMin > 90
                && w.xMin < heading.value(QStringLiteral("Chave")))
                QVERIFY2(w.xMax < heading.value(QStringLiteral("Chave")), qPrintable(w.text));
        }
        QCOMPARE(especies, 2);
        // U+2026 is the ellipsis character, the mark of a text shortened to fit its column.
        QVERIFY(!test::pdfText(pdf).contains(QChar(0x2026)));
        // Title, headings and rows in one family.
        QCOMPARE(test::pdfFontFamilies(pdf).size(), 1);
    }

    void anotherDesksInconsistenciesAreNeitherListedNorCleared()
    {
        // Another desk is showing the inconsistencies of its own failed accounting.
        inst->exec(QStringLiteral("INSERT INTO zelta_fis.INCONSISTENCIA_CONTABILIZACAO (ID_INCONSISTENCIA, CODIGO_EMPRESA, "
                                  "DOCUMENTO, DESCRICAO_ERRO) VALUES (900, 2, 'DOC-OUTRA', 'da outra mesa')"));
        // The row exists for the session behind inst, yet the library's session counts none, even
        // before Translate has run.
        QCOMPARE(inconsistencias(), 0);

        ScopedScriptedDialogs dialogs;
        const std::optional<DatabaseError> error = lanca(7, QStringLiteral("DOC-F"), 2, 1);
        QVERIFY(error);
        QStringList listados;
        dialogs->modalScripts.push_back([&](Form& f) {
            auto* view = f.findChild<DBTableView*>(QStringLiteral("cxGrid1DBTableView1"));
            for (int r = 0; r < view->model()->rowCount(); ++r)
                listados << view->model()->index(r, 4).data().toString();
            // Closed without printing: the clearing checked below does not depend on the report.
            f.close();
        });
        F_Erro->Translate(nullptr, *error);
        QCOMPARE(listados, QStringList{QStringLiteral("DOC-F")});
        QCOMPARE(inconsistencias(), 0);
        QCOMPARE(daOutraMesa(), QStringList{QStringLiteral("DOC-OUTRA")});

        // The other desk clears its own, not ours.
        QVERIFY(lanca(8, QStringLiteral("DOC-G"), 2, 1));
        // Calling the procedure directly, without Translate, records DOC-G for the library's
        // session and leaves it there, as no screen is opened that would clear it.
        newQuery({dialect().callProcedure(QStringLiteral("zelta_fis.pkg_inconsistencia_contabil.grava_inconsistencia"))})
            ->execSql();
        // Without a WHERE clause this would empty the table if it were shared; the 1 counted at
        // the end is DOC-G, still there for the library's session.
        inst->exec(QStringLiteral("DELETE FROM zelta_fis.INCONSISTENCIA_CONTABILIZACAO"));
        QCOMPARE(daOutraMesa(), QStringList());
        QCOMPARE(inconsistencias(), 1);
    }

    void withoutInconsistenciesNoScreenIsShownAndTheStateIsStillCleared()
    {
        ScopedScriptedDialogs dialogs;
        // A plain Error is enough to enter the branch, since the marker is looked for in the text.
        // With no refused posting behind it there is nothing to list, and so no form and no
        // message.
        F_Erro->Translate(nullptr, Error(QStringLiteral("CTB_ONLINE: nada a registrar")));
        QVERIFY(dialogs->modalForms.isEmpty());
        QVERIFY(dialogs->messages.isEmpty());
        QVERIFY(dialogs->unexpected.isEmpty());
        QCOMPARE(inconsistencias(), 0);

        // Cleared on the server too: an error recorded before is not listed by
        // a later accounting error.
        QVERIFY(lanca(4, QStringLiteral("DOC-C"), 1, 2));
        dialogs->modalScripts.push_back([](Form& f) { f.close(); });
        // This text names no document; the screen opens because the server still holds the refusal
        // of DOC-C. The same error raised again finds nothing left.
        F_Erro->Translate(nullptr, Error(QStringLiteral("CTB_ONLINE")));
        QCOMPARE(dialogs->modalForms.size(), 1);
        dialogs->modalForms.clear();
        F_Erro->Translate(nullptr, Error(QStringLiteral("CTB_ONLINE")));
        QVERIFY(dialogs->modalForms.isEmpty());
    }

    // The refused posting matters here: there is something that could be recorded, so the final
    // zero shows that the branch was not taken. The lower-case text goes to the general form,
    // F_Erro.
    void theMarkerIsCaseSensitive()
    {
        ScopedScriptedDialogs dialogs;
        QVERIFY(lanca(5, QStringLiteral("DOC-D"), 1, 2));
        dialogs->modalScripts.push_back([](Form& f) { f.close(); });
        F_Erro->Translate(nullptr, Error(QStringLiteral("falha ctb_online")));
        QCOMPARE(dialogs->modalForms, QStringList{QStringLiteral("F_Erro")});
        QCOMPARE(inconsistencias(), 0); // nothing recorded
    }

    void aScreenThatFailsStillClearsAndPassesTheErrorOn()
    {
        ScopedScriptedDialogs dialogs;
        const std::optional<DatabaseError> error = lanca(6, QStringLiteral("DOC-E"), 3, 1);
        QVERIFY(error);
        // Thrown while the screen is open, so the exception travels out through Translate; the
        // session's rows and the global form pointer must be gone all the same.
        dialogs->modalScripts.push_back([](Form&) { throw Error(QStringLiteral("falha na tela")); });
        QVERIFY_THROWS_EXCEPTION(Error, F_Erro->Translate(nullptr, *error));
        QCOMPARE(inconsistencias(), 0);
        QVERIFY(!F_ProcessarContabilizacaoInconsistencia);
    }
};

// Supplies main with the application object and runs the private slots. The .moc include after it
// is needed because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestInconsistencia)
#include "test_inconsistencia.moc"
