// Throwaway: pictures of the screens for a look (not part of the tests).
#include "TelaTipoBaixa.h"
#include "RealInput.h"

#include "platform/dataset/Dataset.h"
#include "platform/ui/Dialogs.h"
#include "platform/widgets/DBCheckBox.h"
#include "platform/widgets/DBEdit.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DBRadioGroup.h"
#include "search/C_FiltroGlobal.h"
#include "errors/U_Erro.h"
#include "platform/ui/ExceptionGuard.h"
#include "writeoff/U_Tipo_Baixa.h"

#include <QApplication>
#include <QDir>
#include <QTabWidget>
#include <QTimer>

using namespace zelta;
using namespace zelta::fin;
using zelta::test::componente;

// Opens the write-off type screens one after another and saves a numbered picture of each. Modal
// forms are driven by scripts queued before the click that opens them, since that click returns
// only once the form is closed. Scripts are used up in the order the forms open, so the queue must
// match that order, and each script has to close its own form.
static QString dir = QStringLiteral("/tmp/shots");
static int n = 0;
// The short wait lets pending events and repaints finish before the grab. The counter is raised
// first and padded to two digits, so the first picture is 01_lista.png.
static void shot(QWidget* w, const QString& name)
{
    QTest::qWait(50);
    w->grab().save(QStringLiteral("%1/%2_%3.png").arg(dir).arg(++n, 2, 10, QLatin1Char('0')).arg(name));
}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // Saving an image does not create missing folders.
    QDir().mkpath(dir);
    {
        // The inner block destroys the screen and the dialogs before the application object.
        test::TelaTipoBaixa t;
        QTest::qWait(100);
        shot(t.lista, QStringLiteral("lista"));
        ScopedScriptedDialogs dialogs;
        dialogs->answers.push_back(mrNo);
        dialogs->modalScripts.push_back([&](Form& f) {
            shot(&f, QStringLiteral("novo"));
            test::escolheItem(&f, "AdrockDBRadioGroup1", 5);
            shot(&f, QStringLiteral("conversao"));
            test::escolheItem(&f, "AdrockDBRadioGroup1", 2);
            shot(&f, QStringLiteral("cancelamento"));
            test::escolheItem(&f, "AdrockDBRadioGroup1", 1);
            test::marca(&f, "DBCHK_GerarDebitoConta", true);
            test::digita(componente<DBEdit>(&f, "DBEDT_Especie"), QStringLiteral("20"));
            // Leaves the field so that its exit handling has run before the picture is taken.
            test::sai(componente<DBEdit>(&f, "DBEDT_Especie"));
            shot(&f, QStringLiteral("banco_especie"));
            auto* abas = componente<QTabWidget>(&f, "PageControl1");
            test::clickTab(abas, componente<QWidget>(&f, "TabSheet2"));
            shot(&f, QStringLiteral("usuarios"));
            test::clickTab(abas, componente<QWidget>(&f, "TabSheet3"));
            shot(&f, QStringLiteral("banco"));
            test::clickTab(abas, componente<QWidget>(&f, "tbEspecieCobranca"));
            shot(&f, QStringLiteral("especies"));
            test::clica(&f, "B_Sair");
        });
        test::clica(t.lista, "B_Novo");
        // alter an existing C type: default accounts editor and searches
        t.localizaTipo(QStringLiteral("C"));
        // Four forms open here: the detail form, the account editor from b_modifica, the account
        // search inside that editor, and the species search from BTN_Especie. The scripts are
        // queued in that order.
        dialogs->modalScripts.push_back([&](Form& f) {
            shot(&f, QStringLiteral("altera"));
            test::clickTab(componente<QTabWidget>(&f, "PageControl1"), componente<QWidget>(&f, "TabSheet3"));
            test::clica(&f, "b_modifica");
            test::clica(&f, "BTN_Especie");
            test::clica(&f, "B_Sair");
        });
        dialogs->modalScripts.push_back([&](Form& e) {
            shot(&e, QStringLiteral("conta_default"));
            test::clica(&e, "b_conta_corrente");
            test::clica(&e, "B_Sair");
        });
        dialogs->modalScripts.push_back([&](Form& p) { shot(&p, QStringLiteral("pesquisa_conta")); test::clica(&p, "B_Cancela"); });
        dialogs->modalScripts.push_back([&](Form& p) { shot(&p, QStringLiteral("pesquisa_especie")); test::clica(&p, "B_Cancela"); });
        test::clica(t.lista, "B_Altera");
        dialogs->modalScripts.push_back([&](Form& f) {
            // The cast is unchecked and holds only because B_Filtro opens this form.
            auto& d = static_cast<TF_FiltroGlobal&>(f);
            shot(&f, QStringLiteral("filtro"));
            test::clickTab(d.PageControl1, d.TabSheet2);
            shot(&f, QStringLiteral("filtro_ordem"));
            test::press(d.B_Cancela);
        });
        test::clica(t.lista, "B_Filtro");
        dialogs->modalScripts.push_back([&](Form& f) { shot(&f, QStringLiteral("erro")); f.setModalResult(mrOk); });
        // Must be installed before guard runs, as guard hands the exception to this handler.
        setExceptionHandler([](QObject* s, const std::exception& e) { F_Erro->Translate(s, e); });
        // The error text imitates SQLite's wording; no statement is actually run.
        guard(nullptr, [] { throw Error(QStringLiteral("NOT NULL constraint failed: TIPO_BAIXA.DESCRICAO")); });
    }
    return 0;
}
