/*
 * Builds the browse screen for write-off types and opens it on request. One dataset feeds the
 * read-only grid through one data source, and the detail screen gets that same data source, so
 * both look at the same current record. New, alter and delete pass the dataset on to the detail
 * screen, while defaults and save checks run from the dataset's own insert and post events. Each
 * opening creates a new screen, which either stays on its own or runs modally.
 */
#include "writeoff/U_Tipo_Baixa.h"

#include "data/LibraryApplication.h"
#include "data/U_Datamodule_Library.h"
#include "data/U_ZELTA.h"
#include "platform/dataset/Dataset.h"
#include "platform/ui/Dialogs.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DataSource.h"
#include "writeoff/U_Tipo_Baixa_Detalhe.h"
#include "writeoff/U_Tipo_Baixa_Registro.h"

#include <QVBoxLayout>
#include <memory>
#include <QCoreApplication>

namespace zelta::fin {

QPointer<TF_Tipo_Baixa> F_Tipo_Baixa;

namespace {
std::function<QDateTime()> relogioLocal;
}

void setRelogioLocal(std::function<QDateTime()> relogio) { relogioLocal = std::move(relogio); }

QDateTime RelogioLocal() { return relogioLocal ? relogioLocal() : QDateTime::currentDateTime(); }

TF_Tipo_Baixa::TF_Tipo_Baixa(QWidget* parent) : TF_EntryGrid2(parent)
{
    setObjectName(QStringLiteral("F_Tipo_Baixa"));
    auto* textos = new CatalogueTexts(this, "zelta::fin::TF_Tipo_Baixa");
    textos->set(this, QT_TR_NOOP("Tipos Baixa"), CatalogueTexts::Role::WindowTitle);
    resize(694, 440);

    Upd_Tipo_Baixa = new UpdateSql(this);
    Upd_Tipo_Baixa->setObjectName(QStringLiteral("Upd_Tipo_Baixa"));
    preencheUpd_Tipo_Baixa(*Upd_Tipo_Baixa);
    Q_Tipo_Baixa = new Dataset(this);
    Q_Tipo_Baixa->setObjectName(QStringLiteral("Q_Tipo_Baixa"));
    Q_Tipo_Baixa->setDatabaseName(DATA_BASE);
    Q_Tipo_Baixa->setSql(sqlListaTipoBaixa());
    Q_Tipo_Baixa->setCachedUpdates(true);
    Q_Tipo_Baixa->setUpdateObject(Upd_Tipo_Baixa);
    Q_Tipo_Baixa->afterInsert = [this](Dataset& d) { Q_Tipo_BaixaAfterInsert(d); };
    Q_Tipo_Baixa->beforePost = [this](Dataset& d) { Q_Tipo_BaixaBeforePost(d); };
    DS_Tipo_Baixa = new DataSource(Q_Tipo_Baixa, this);
    DS_Tipo_Baixa->setObjectName(QStringLiteral("DS_Tipo_Baixa"));

    DBGrid1 = new DBGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setDataSource(DS_Tipo_Baixa);
    DBGrid1->setReadOnly(true);
    DBGrid1->setRowSelect(true);
    // Titles go in empty and are then set through textos, so the marked Portuguese text serves as
    // the source and not as a fixed label.
    for (const auto& [campo, titulo, largura] : {std::tuple{"CODIGO_TIPO_BAIXA", QT_TR_NOOP("Tipo Baixa"), 85},
                                                 std::tuple{"DESCRICAO", QT_TR_NOOP("Descrição"), 363},
                                                 std::tuple{"DESCRICAO_TIPO", QT_TR_NOOP("Tipo"), 200}})
        textos->with(DBGrid1->addColumn(QString::fromLatin1(campo), QString(), largura), titulo,
                     CatalogueTexts::Role::ColumnTitle)
            ->setTitleAlignment(Qt::AlignCenter);
    DBGrid1->onDblClick = [this](QObject* s) { DBGrid1DblClick(s); };
    DBGrid1->onTitleClick = [this](GridColumn* c) { OnCliqueTitulo(c); };
    contentLayout()->addWidget(DBGrid1);

    B_Print->setEnabled(true);
    B_Novo->onClick = [this](QObject* s) { B_NovoClick(s); };
    // Last, because FormCreate hands Q_Tipo_Baixa and DS_Tipo_Baixa on and both must exist by
    // then.
    FormCreate();
}

TF_Tipo_Baixa::~TF_Tipo_Baixa() { FormDestroy(); }

void TF_Tipo_Baixa::FormCreate()
{
    TF_EntryGrid2::FormCreate();
    MainTable = Q_Tipo_Baixa;
    if (!F_Tipo_Baixa_Detalhe)
        F_Tipo_Baixa_Detalhe = new TF_Tipo_Baixa_Detalhe(DS_Tipo_Baixa, this);
}

void TF_Tipo_Baixa::FormShow()
{
    TF_EntryGrid2::FormShow();
    // The window is as wide as the columns need to show every kind whole.
    DBGrid1->widenWindowToShowColumns();
    placeOnScreen();
}

// The detail screen is deleted while the data source and dataset it was given still exist; Qt
// deletes those later, as children of this window. The member is cleared before the delete, and
// deleting null on a repeated call has no effect.
void TF_Tipo_Baixa::FormDestroy()
{
    TF_EntryGrid2::FormDestroy();
    TF_Tipo_Baixa_Detalhe* detalhe = F_Tipo_Baixa_Detalhe;
    F_Tipo_Baixa_Detalhe = nullptr;
    delete detalhe;
}

void TF_Tipo_Baixa::B_NovoClick(QObject*)
{
    F_Tipo_Baixa_Detalhe->NovoRegistro(*Q_Tipo_Baixa);
    // Read again with the current statement (a filter may have changed it),
    // with fresh labels, the new type last.
    Q_Tipo_Baixa->close();
    Q_Tipo_Baixa->open();
    Q_Tipo_Baixa->last();
}

void TF_Tipo_Baixa::B_AlteraClick(QObject* sender)
{
    TF_EntryGrid2::B_AlteraClick(sender);
    F_Tipo_Baixa_Detalhe->AlteraRegistro(*Q_Tipo_Baixa);
}

void TF_Tipo_Baixa::B_ExcluiClick(QObject* sender)
{
    TF_EntryGrid2::B_ExcluiClick(sender);
    // For code 12 and description BOLETO the text is "12 - BOLETO". Both values go in one arg
    // call, so a %1 inside a description is not taken for a placeholder.
    F_Tipo_Baixa_Detalhe->ExcluiRegistro(
        *Q_Tipo_Baixa, QStringLiteral("%1 - %2").arg(Q_Tipo_Baixa->fieldByName(QStringLiteral("CODIGO_TIPO_BAIXA")).asString(),
                                                     Q_Tipo_Baixa->fieldByName(QStringLiteral("DESCRICAO")).asString()));
}

void TF_Tipo_Baixa::B_PrintClick(QObject* sender)
{
    Grid = DBGrid1;
    TF_EntryGrid2::B_PrintClick(sender);
}

void TF_Tipo_Baixa::DBGrid1DblClick(QObject*) { B_Altera->performClick(); }

void TF_Tipo_Baixa::Q_Tipo_BaixaAfterInsert(Dataset& DataSet) { tipoBaixaAfterInsert(DataSet); }

void TF_Tipo_Baixa::Q_Tipo_BaixaBeforePost(Dataset& DataSet) { tipoBaixaBeforePost(DataSet); }

void ExTipoBaixa(int modal)
{
    auto* tela = new TF_Tipo_Baixa(LibraryApplication::instance()->applicationWindow());
    F_Tipo_Baixa = tela;
    // A modal value of 256 has a low byte of 0 and so takes this branch; 1 does not.
    if ((modal & 0xFF) == 0) {
        // Lives on, served by the host's message loop; closing hides it.
        tela->show();
        tela->raise();
        tela->activateWindow();
        return;
    }
    // Takes ownership before the clocks are read, so the early return and an exception both
    // release the screen; F_Tipo_Baixa then turns null by itself.
    std::unique_ptr<TF_Tipo_Baixa> liberar(tela);
    const QDateTime servidor = DataHoraServidor();
    const QDateTime local = RelogioLocal();
    const qint64 tresHoras = 3 * 60 * 60;
    // The gap is tested in both directions, and exactly three hours still pass. With the server at
    // 12:00, a local 08:59 is refused because 09:00 is later than it, and 15:01 is refused because
    // 15:00 is earlier.
    if (servidor.addSecs(-tresHoras) > local || servidor.addSecs(tresHoras) < local) {
        messageDlg(QCoreApplication::translate("zelta::fin::TF_Tipo_Baixa", "Data/hora do servidor é muito diferente do computador local."), MsgType::Warning, mbOK);
        return;
    }
    tela->showModal();
}

} // namespace zelta::fin
