// Screens at scale, on SQLite and on PostgreSQL: the host's home window (the
// reconciliation of every batch), the remittance screen on a batch of many
// cheques, the reconciliation of that batch and the write-off types' list,
// each opened with its real widgets (offscreen) as the host opens it. For
// each: the time from the call that opens it to the first paint of its grid
// with rows in view, the time until the figures read after the rows (the
// batches' totals) are in them too, the rows its dataset had read by then, and, after the
// grid is scrolled to its end by key presses (Ctrl+End, as a person would),
// the rows read and the process's memory (resident now, and its peak since
// the screen was opened).
//
//   bench_telas preparar LOCAL [C] [I] [T]  installation at LOCAL (a folder
//                                           or a postgresql:// URI) with a
//                                           batch of C cheques (100000), I
//                                           reconciliation items in batches
//                                           of 1000 (1000000) and T write-off
//                                           types (100000)
//   bench_telas medir LOCAL [R]             R runs of each screen (3), each
//                                           in a process of its own; medians
//   bench_telas tela LOCAL NOME             one run of one screen (inicio,
//                                           remessa, conciliacao, tipos_baixa)
#include "LotesDeCheques.h"
#include "zelta-host/custody/RemessaCustodiaCheque.h"
#include "zelta-host/reconciliation/ChequesLoteCustodia.h"
#include "zelta-host/session/HostSession.h"
#include "zelta-host/window/MainWindow.h"

#include "platform/LocalTimeZone.h"
#include "platform/Errors.h"
#include "platform/dataset/Database.h"
#include "platform/dataset/Dataset.h"
#include "platform/widgets/DeferredFields.h"
#include "server/Installation.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using namespace zelta;
using namespace zelta::host;

namespace {

constexpr qint64 LOTE_GRANDE = 900000; // the newest batch: the remittance screen opens on it
constexpr double META_MS = 300;

[[noreturn]] void falhar(const QString& texto)
{
    std::fprintf(stderr, "bench_telas: %s\n", texto.toLocal8Bit().constData());
    std::exit(2);
}

// ---------------------------------------------------------------- the data

void preparar(const QString& local, qint64 cheques, qint64 itens, qint64 tipos)
{
    if (server::isPostgresLocation(local) || !QFile::exists(QDir(local).filePath(QStringLiteral("zelta.db"))))
        server::createInstallation(local, true);
    QSqlDatabase conexao = server::openInstallation(server::readSettings(local));
    {
        Database base(QStringLiteral("Bench_Base"));
        base.adopt(conexao);
        bench::LotesDeCheques conciliacao;
        conciliacao.cheques = itens;
        bench::gravarLotes(base.databaseName(), conciliacao);
        bench::LotesDeCheques grande;
        grande.primeiroLote = LOTE_GRANDE;
        grande.primeiroCheque = conciliacao.primeiroCheque + itens;
        grande.primeiroRetorno = LOTE_GRANDE;
        grande.cheques = cheques;
        grande.porLote = cheques;
        bench::gravarLotes(base.databaseName(), grande);
        bench::gravarTiposBaixa(base.databaseName(), 100000, tipos);
        bench::analisar(base.databaseName());
    }
    server::closeConnection(conexao);
    std::printf("preparado: lote de %lld cheques, %lld itens de conciliação, %lld tipos de baixa em %s\n", cheques,
                itens, tipos, qPrintable(local));
}

// ---------------------------------------------------------------- watching the grid

// Marks the first paint of the grid of that name with rows in view.
class Pintura : public QObject {
public:
    explicit Pintura(const QString& grade) : grade_(grade) { qApp->installEventFilter(this); }
    ~Pintura() override { qApp->removeEventFilter(this); }
    bool pintou() const { return pintou_; }
    QAbstractItemView* vista() const { return vista_; }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (pintou_ || evento->type() != QEvent::Paint || !objeto->isWidgetType())
            return false;
        auto* vista = qobject_cast<QAbstractItemView*>(static_cast<QWidget*>(objeto)->parentWidget());
        if (vista && vista->viewport() == objeto && vista->objectName() == grade_ && vista->model()
            && vista->model()->rowCount() > 0 && vista->indexAt(QPoint(2, 2)).isValid()) {
            pintou_ = true;
            vista_ = vista;
        }
        return false;
    }

private:
    QString grade_;
    bool pintou_ = false;
    QAbstractItemView* vista_ = nullptr;
};

struct Memoria {
    double atualMb = 0, picoMb = 0;
};

// The resident memory of the process, now and at its peak.
Memoria memoria()
{
    QFile f(QStringLiteral("/proc/self/status"));
    Memoria m;
    if (!f.open(QIODevice::ReadOnly))
        return m;
    for (const QByteArray& linha : f.readAll().split('\n')) {
        const QList<QByteArray> partes = linha.simplified().split(' ');
        if (partes.size() >= 2 && partes[0] == "VmRSS:")
            m.atualMb = partes[1].toDouble() / 1024;
        if (partes.size() >= 2 && partes[0] == "VmHWM:")
            m.picoMb = partes[1].toDouble() / 1024;
    }
    return m;
}

// The peak counts from here on.
void zerarPico()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
}

struct Medida {
    double ms = 0;
    double msTotais = -1; // -1: the screen reads nothing after its rows
    qint64 linhasAoAbrir = 0;
    qint64 linhasAoFim = 0;
    Memoria aoFim;
    double antesMb = 0;
};

// Opens a screen (abrir returns it, shown), waits for the first paint of its
// grid with rows, then scrolls the grid to its end.
Medida medirTela(const QString& grade, const std::function<QWidget*()>& abrir)
{
    QCoreApplication::processEvents();
    zerarPico();
    Medida m;
    m.antesMb = memoria().atualMb;
    Pintura pintura(grade);
    QElapsedTimer relogio;
    relogio.start();
    QWidget* aberta = abrir();
    while (!pintura.pintou() && relogio.elapsed() < 120000)
        QCoreApplication::processEvents();
    m.ms = double(relogio.nsecsElapsed()) / 1e6;
    QAbstractItemView* vista = pintura.vista();
    if (!vista)
        falhar(QStringLiteral("a grade %1 não mostrou linhas").arg(grade));
    // The figures read after the rows, painted.
    const QList<DeferredFields*> depois = aberta->findChildren<DeferredFields*>();
    if (!depois.isEmpty()) {
        const auto esperando = [&] {
            return std::any_of(depois.begin(), depois.end(), [](DeferredFields* d) { return d->pending(); });
        };
        // When the last of them is read (what the screen does next, the
        // home window's summary, is not counted).
        for (DeferredFields* d : depois)
            QObject::connect(d, &DeferredFields::fieldsRead, d, [&] {
                if (m.msTotais < 0 && !esperando())
                    m.msTotais = double(relogio.nsecsElapsed()) / 1e6;
            });
        while (esperando() && relogio.elapsed() < 120000)
            QCoreApplication::processEvents();
        if (esperando() || m.msTotais < 0)
            falhar(QStringLiteral("os totais da tela da grade %1 não foram lidos").arg(grade));
        for (DeferredFields* d : depois)
            QObject::disconnect(d, &DeferredFields::fieldsRead, d, nullptr);
    }
    QAbstractItemModel* modelo = vista->model();
    m.linhasAoAbrir = modelo->rowCount();
    // To the end, as a person does: Ctrl+End until nothing more comes.
    vista->setFocus();
    for (;;) {
        const int antes = modelo->rowCount();
        QTest::keyClick(vista, Qt::Key_End, Qt::ControlModifier);
        QCoreApplication::processEvents();
        if (modelo->rowCount() == antes && !modelo->canFetchMore({}))
            break;
        if (modelo->rowCount() == antes)
            falhar(QStringLiteral("a grade %1 não lê mais linhas ao rolar").arg(grade));
    }
    m.linhasAoFim = modelo->rowCount();
    m.aoFim = memoria();
    aberta->close();
    return m;
}

double mediana(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

qint64 contar(const QString& base, const QString& sql)
{
    Dataset q;
    q.setDatabaseName(base);
    q.setSql({sql});
    q.open();
    return q.field(0).asInteger();
}

const char* const TELAS[] = {"inicio", "remessa", "conciliacao", "tipos_baixa"};

// One opening of one screen, in a process of its own (its memory is the
// screen's): a line of figures for medir.
int tela(const QString& local, const QString& nome)
{
    HostSession sessao(local, 1);
    sessao.loadPlugin();
    sessao.bind(1);
    const QString base = sessao.database().databaseName();
    std::unique_ptr<QWidget> aberta;
    QString grade;
    std::function<QWidget*()> abrir;
    // As the host opens each (its menu's entry; shown without a modal loop).
    if (nome == QLatin1String("inicio")) {
        grade = QStringLiteral("DBGrid_Lotes");
        abrir = [&] {
            auto* janela = new MainWindow(sessao);
            aberta.reset(janela);
            janela->show();
            return janela;
        };
    } else if (nome == QLatin1String("remessa")) {
        grade = QStringLiteral("DBGrid_Cheques");
        abrir = [&] {
            auto* t = new TF_RemessaCustodiaCheque(sessao.database(), sessao.user(), sessao.company(), [](void*) {});
            aberta.reset(t);
            t->abrirLotes();
            t->show();
            return t;
        };
    } else if (nome == QLatin1String("conciliacao")) {
        grade = QStringLiteral("DBGrid_Cheques");
        abrir = [&] {
            auto* t = new TF_ChequesLoteCustodia(base, sessao.company(), LOTE_GRANDE);
            aberta.reset(t);
            t->show();
            return t;
        };
    } else if (nome == QLatin1String("tipos_baixa")) {
        grade = QStringLiteral("DBGrid1");
        abrir = [&]() -> QWidget* {
            sessao.plugin().exTipoBaixa(false);
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->objectName() == QLatin1String("F_Tipo_Baixa") && w->isVisible()) {
                    aberta.reset(w);
                    return w;
                }
            falhar(QStringLiteral("a lista de tipos de baixa não abriu"));
        };
    } else {
        falhar(QStringLiteral("tela desconhecida: ") + nome);
    }
    const Medida m = medirTela(grade, abrir);
    aberta.reset();
    sessao.unloadPlugin();
    std::printf("%.3f %.3f %lld %lld %.1f %.1f %.1f\n", m.ms, m.msTotais, m.linhasAoAbrir, m.linhasAoFim, m.aoFim.atualMb, m.aoFim.picoMb,
                m.antesMb);
    return 0;
}

int medir(const QString& local, int repeticoes)
{
    {
        HostSession sessao(local, 1);
        const QString base = sessao.database().databaseName();
        const qint64 itens = contar(base, QStringLiteral("SELECT COUNT(*) FROM zelta_fin.CUSTODIA_CHEQUE_ITEM"));
        const qint64 noLote = contar(
            base, QStringLiteral("SELECT COUNT(*) FROM zelta_fin.CUSTODIA_CHEQUE_ITEM WHERE ID_CUSTODIA_CHEQUE = %1").arg(LOTE_GRANDE));
        const qint64 tipos = contar(base, QStringLiteral("SELECT COUNT(*) FROM zelta_fin.TIPO_BAIXA"));
        std::printf("%s: lote de %lld cheques, %lld itens de conciliação, %lld tipos de baixa; %d execuções de cada "
                    "tela, cada uma num processo, medianas\n",
                    server::isPostgresLocation(local) ? "PostgreSQL" : "SQLite", noLote, itens, tipos, repeticoes);
    }
    for (const char* nome : TELAS) {
        std::vector<double> ms, msTotais, aoAbrir, aoFim, atual, pico, acrescimo;
        for (int i = 0; i < repeticoes; ++i) {
            QProcess p;
            p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("tela"), local, QLatin1String(nome)});
            if (!p.waitForFinished(600000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
                falhar(QStringLiteral("a medida da tela %1 falhou").arg(QLatin1String(nome)));
            const QList<QByteArray> v = p.readAllStandardOutput().trimmed().split('\n').last().split(' ');
            if (v.size() != 7)
                falhar(QStringLiteral("a medida da tela %1 não deu seus números").arg(QLatin1String(nome)));
            ms.push_back(v[0].toDouble());
            msTotais.push_back(v[1].toDouble());
            aoAbrir.push_back(v[2].toDouble());
            aoFim.push_back(v[3].toDouble());
            atual.push_back(v[4].toDouble());
            pico.push_back(v[5].toDouble());
            acrescimo.push_back(v[5].toDouble() - v[6].toDouble());
        }
        const double t0 = mediana(ms), totais = mediana(msTotais);
        char comTotais[40] = "";
        if (totais >= 0)
            std::snprintf(comTotais, sizeof comTotais, "totais %8.1f ms", totais);
        std::printf("%-12s primeiras linhas %8.1f ms (meta <= %.0f ms: %s)  %-17s  linhas lidas ao abrir %6.0f, ao fim %7.0f  "
                    "memoria ao fim %6.1f MB, pico %6.1f MB (+%.1f MB desde a abertura)\n",
                    nome, t0, META_MS, t0 <= META_MS ? "ok" : "ACIMA", comTotais, mediana(aoAbrir),
                    mediana(aoFim), mediana(atual), mediana(pico), mediana(acrescimo));
        std::fflush(stdout);
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    zelta::fixLocalTimeZone(); // as the host does
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments().mid(1);
    if (args.size() < 2)
        falhar(QStringLiteral("uso: bench_telas preparar LOCAL [CHEQUES] [ITENS] [TIPOS] | medir LOCAL [R]"));
    const QString modo = args[0], local = args[1];
    try {
        if (modo == QLatin1String("preparar")) {
            preparar(local, args.value(2, QStringLiteral("100000")).toLongLong(),
                     args.value(3, QStringLiteral("1000000")).toLongLong(), args.value(4, QStringLiteral("100000")).toLongLong());
            return 0;
        }
        if (modo == QLatin1String("medir"))
            return medir(local, qMax(1, args.value(2, QStringLiteral("3")).toInt()));
        if (modo == QLatin1String("tela") && args.size() >= 3)
            return tela(local, args[2]);
        falhar(QStringLiteral("modo desconhecido: ") + modo);
    } catch (const std::exception& e) {
        falhar(errorText(e));
    }
    return 0;
}
