/*
 * Takes the library through its states, from load-time start-up through binding to the host's
 * connection, release and unload. One file-wide state decides what a call may do: requireUsable
 * finishes a start-up that was put off, and dbSync and libExit both go through it first. The
 * dialogs and the data module live in global pointers, which start-up fills and releaseGlobal
 * empties. After libExit the state is Released, which requireUsable refuses.
 */
#include "library/Library.h"

#include "data/LibraryApplication.h"
#include "data/U_Datamodule_Library.h"
#include "data/U_ZELTA.h"
#include "errors/U_Erro.h"
#include "framework/listing/U_Relatorio_Default.h"
#include "search/C_PesquisaGlobal.h"
#include "search/C_PesquisaGlobal2.h"
#include "search/C_PesquisaGlobal5.h"
#include "search/C_PesquisaGlobal5Report.h"
#include "platform/Errors.h"
#include "platform/ReleaseGlobal.h"
#include "platform/ui/ExceptionGuard.h"
#include "platform/ui/Format.h"
#include "platform/ui/Language.h"
#include "services/ServiceBindings.h"

#include <QApplication>
#include <QSqlDatabase>
#include <QWidget>
#include <QCoreApplication>

namespace zelta::fin {

namespace {
LibraryState state = LibraryState::Unloaded;
} // namespace

LibraryState libraryState() { return state; }

void libraryStartup()
{
    if (state == LibraryState::Loaded || state == LibraryState::Bound)
        return;
    // Runs again when a put-off start-up is completed, because the return below leaves the state
    // Unloaded.
    servicesStartup(); // the web-service bindings and the boleto field mapping need no application
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return; // completed by the first export, once the host has its application
    LibraryApplication* app = LibraryApplication::instance();
    F_PesquisaGlobal = new TF_PesquisaGlobal(app->applicationWindow());
    F_PesquisaGlobal2 = new TF_PesquisaGlobal2(app->applicationWindow());
    F_PesquisaGlobal5 = new TF_PesquisaGlobal5(app->applicationWindow());
    F_PesquisaGlobal5Report = new TF_PesquisaGlobal5Report(app->applicationWindow());
    F_Erro = new TF_Erro(app->applicationWindow());
    DataModule_Library = new TDataModule_Library(app);
    DefineFonteDoLogotipo(LogotipoEmpresa); // the listings' logo: the company of the bound connection
    setShortDateFormat(QStringLiteral("dd/mm/yyyy"));
    state = LibraryState::Loaded;
}

void requireUsable()
{
    if (state == LibraryState::Released)
        throw Error(QCoreApplication::translate("zelta::fin::Library", "A biblioteca ZELTA Financeiro já foi finalizada (LibExit) e não pode mais ser usada."));
    if (state == LibraryState::Unloaded)
        libraryStartup();
    // Start-up returns without an error when there is no QApplication, so the state is looked at
    // again.
    if (state == LibraryState::Unloaded)
        throw Error(QCoreApplication::translate("zelta::fin::Library", "A biblioteca ZELTA Financeiro precisa de uma aplicação Qt com interface gráfica."));
}

void dbSync(const QSqlDatabase* hostConnection)
{
    requireUsable();
    // Checked before anything is undone, so a refused connection leaves an earlier binding as it
    // was.
    if (!hostConnection || !hostConnection->isOpen())
        throw Error(QCoreApplication::translate("zelta::fin::Library", "DBSync: a conexão do host não está aberta."));
    LibraryApplication::instance()->applicationWindow();
    // The handler looks F_Erro up at each call, so an error raised after the dialog is released is
    // passed over instead of reaching a deleted object.
    setExceptionHandler([](QObject* sender, const std::exception& e) {
        if (F_Erro)
            F_Erro->Translate(sender, e);
    });
    Database* db = DataModule_Library->Database1;
    db->closeDatasets();
    db->disconnect();
    db->adopt(*hostConnection);
    // The session parameters are read over the host's connection, but setParams throws while
    // connected; hence the connection is dropped, the lines are stored and the same connection is
    // adopted again.
    const QString text = DataModule_Library->readSessionParameters();
    db->disconnect();
    db->setParams(text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts));
    db->adopt(*hostConnection);
    bool ok = false;
    // A missing or non-numeric LANGUAGE leaves ok false and falls back to Portuguese.
    const int language = db->param(QStringLiteral("LANGUAGE")).trimmed().toInt(&ok);
    LanguageDispatcher::instance().setLanguage(ok ? language : LanguageDispatcher::Portuguese);
    state = LibraryState::Bound;
}

void libExit()
{
    requireUsable();
    releaseGlobal(F_PesquisaGlobal);
    releaseGlobal(F_PesquisaGlobal2);
    releaseGlobal(F_PesquisaGlobal5);
    releaseGlobal(F_Erro);
    setExceptionHandler({});
    releaseGlobal(DataModule_Library);
    state = LibraryState::Released;
}

void libraryUnload()
{
    if (state == LibraryState::Loaded || state == LibraryState::Bound) {
        releaseGlobal(F_PesquisaGlobal);
        releaseGlobal(F_PesquisaGlobal2);
        releaseGlobal(F_PesquisaGlobal5);
        releaseGlobal(F_Erro);
        releaseGlobal(DataModule_Library);
        setExceptionHandler({});
    }
    // The multi-select search dialog goes with the application object.
    releaseGlobal(F_PesquisaGlobal5Report);
    LibraryApplication::destroy();
    servicesUnload();
    state = LibraryState::Unloaded;
}

} // namespace zelta::fin
