// The library's screens follow the session's language: with the write-off
// types list open, a change of language re-translates it and the screens it
// opens (the detail, the filter builder), the global search dialog and the
// error dialog; a change while the detail is open re-translates it without
// touching what the user typed. Portuguese comes back exactly as it was.
#include "RealInput.h"
#include "TelaTipoBaixa.h"

#include "errors/U_Erro.h"
#include "platform/Errors.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Language.h"
#include "platform/widgets/DBEdit.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DBRadioGroup.h"
#include "platform/widgets/RecordCount.h"
#include "platform/widgets/SpeedButton.h"
#include "search/C_FiltroGlobal.h"
#include "search/C_PesquisaGlobal.h"
#include "search/C_PesquisaGlobal2.h"
#include "writeoff/U_Tipo_Baixa.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

using namespace zelta;
using namespace zelta::fin;
using zelta::test::componente;

namespace {

// The texts a user reads on each screen, in one language.
struct Textos {
    QString novo, lista, colunaTipo, registros;               // list
    QString aba, cheque, grava, pagar;                        // detail
    QString filtro, criterio;                                 // filter builder
    QString modoPesquisa, operadorContendo;                   // search dialogs
    QString mensagem;                                         // error dialog
};

Textos textosDe(int idioma)
{
    switch (idioma) {
    case LanguageDispatcher::Spanish:
        return {"&Nuevo", "Tipos de baja", "Tipo de baja", "registros", "Configuración", "Cheque diferido", "&Graba",
                "Cuentas por pagar", "Filtro", "Criterio de selección", "Modo de búsqueda:", "Que contiene", "Mensaje"};
    case LanguageDispatcher::English:
        return {"&New", "Write-off types", "Write-off type", "records", "Settings", "Post-dated cheque", "&Save",
                "Accounts payable", "Filter", "Selection criteria", "Search mode:", "Containing", "Message"};
    default:
        return {"&Novo", "Tipos Baixa", "Tipo Baixa", "registros", "Configurações", "Cheque Pré-Datado", "&Grava",
                "Contas a Pagar", "Filtro", "Critério de Seleção", "Modo de Pesquisa:", "Contendo", "Mensagem"};
    }
}

QString tituloDaColuna(DBGrid* grade, int coluna)
{
    return grade->model()->headerData(coluna, Qt::Horizontal, Qt::DisplayRole).toString();
}

} // namespace

class TestIdiomas : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TelaTipoBaixa> t;

    void confereLista(const Textos& x)
    {
        QCOMPARE(componente<SpeedButton>(t->lista, "B_Novo")->text(), x.novo);
        QCOMPARE(componente<QAction>(t->lista, "Novo1")->text(), x.novo);
        QCOMPARE(t->lista->windowTitle(), x.lista);
        QCOMPARE(tituloDaColuna(componente<DBGrid>(t->lista, "DBGrid1"), 0), x.colunaTipo);
        auto* status = componente<RecordCount>(t->lista, "StatusRegistros");
        QTRY_VERIFY2(status->text().contains(x.registros), qPrintable(status->text())); // counted in the background
        QCOMPARE(componente<QLabel>(F_PesquisaGlobal, "Label1")->text(), x.modoPesquisa);
        QCOMPARE(componente<QComboBox>(F_PesquisaGlobal2, "ComboBox2")->itemText(0), x.operadorContendo);
    }

    void confereDetalhe(Form& f, const Textos& x)
    {
        auto* abas = componente<QTabWidget>(&f, "PageControl1");
        QCOMPARE(abas->tabText(abas->indexOf(componente<QWidget>(&f, "TabSheet1"))), x.aba);
        QCOMPARE(componente<DBRadioGroup>(&f, "AdrockDBRadioGroup1")->button(0)->text(), x.cheque);
        QCOMPARE(componente<SpeedButton>(&f, "B_Grava")->text(), x.grava);
        QCOMPARE(componente<QAbstractButton>(&f, "DBCheckBox6")->text(), x.pagar);
    }

private Q_SLOTS:
    void init() { t = std::make_unique<test::TelaTipoBaixa>(); }
    void cleanup()
    {
        LanguageDispatcher::instance().setLanguage(LanguageDispatcher::Portuguese);
        t.reset();
    }

    void openScreensFollowTheLanguage_data()
    {
        QTest::addColumn<int>("idioma");
        QTest::newRow("Spanish") << int(LanguageDispatcher::Spanish);
        QTest::newRow("English") << int(LanguageDispatcher::English);
    }
    void openScreensFollowTheLanguage()
    {
        QFETCH(int, idioma);
        const Textos portugues = textosDe(LanguageDispatcher::Portuguese);
        const Textos x = textosDe(idioma);
        ScopedScriptedDialogs dialogs;
        confereLista(portugues);

        LanguageDispatcher::instance().setLanguage(idioma);
        confereLista(x);

        // The detail opened from the list speaks the language; switched back
        // to Portuguese while open, it re-translates and keeps the typing.
        t->localizaTipo(QStringLiteral("C"));
        dialogs->modalScripts.push_back([&](Form& f) {
            confereDetalhe(f, x);
            auto* descricao = componente<DBEdit>(&f, "DBEdit2");
            test::digita(descricao, QStringLiteral("DESCRICAO EM CURSO"));
            test::sai(descricao);
            LanguageDispatcher::instance().setLanguage(LanguageDispatcher::Portuguese);
            confereDetalhe(f, portugues);
            QCOMPARE(descricao->text(), QStringLiteral("DESCRICAO EM CURSO"));
            LanguageDispatcher::instance().setLanguage(idioma);
            confereDetalhe(f, x);
            QCOMPARE(descricao->text(), QStringLiteral("DESCRICAO EM CURSO"));
            test::clica(&f, "B_Sair");
        });
        dialogs->answers.push_back(mrNo); // the changes are not saved
        test::clica(t->lista, "B_Altera");
        QVERIFY2(t->erros.isEmpty(), qPrintable(t->erros.join(QLatin1Char('\n'))));
        QCOMPARE(dialogs->modalForms, QStringList{QStringLiteral("F_Tipo_Baixa_Detalhe")});
        // The question about unsaved changes stays in Portuguese.
        QCOMPARE(dialogs->lastMessage(), QStringLiteral("Dados alterados. Deseja gravar o registro?"));

        // The filter builder.
        dialogs->modalScripts.push_back([&](Form& f) {
            QCOMPARE(f.windowTitle(), x.filtro);
            auto* abas = componente<QTabWidget>(&f, "PageControl1");
            QCOMPARE(abas->tabText(0), x.criterio);
            test::clica(&f, "B_Cancela");
        });
        test::clica(t->lista, "B_Filtro");
        QCOMPARE(dialogs->modalForms.size(), 2);

        // The error dialog, shown by the application's exception handler.
        dialogs->modalScripts.push_back([&](Form& f) {
            QCOMPARE(f.windowTitle(), x.mensagem);
            test::press(componente<QPushButton>(&f, "SpeedButton1"));
        });
        F_Erro->Translate(nullptr, Error(QStringLiteral("falha de teste")));
        QCOMPARE(dialogs->modalForms.size(), 3);

        // Back to Portuguese: every text as it was.
        LanguageDispatcher::instance().setLanguage(LanguageDispatcher::Portuguese);
        confereLista(portugues);
        QCOMPARE(F_Erro->windowTitle(), portugues.mensagem);
    }
};

QTEST_MAIN(TestIdiomas)
#include "test_idiomas.moc"
