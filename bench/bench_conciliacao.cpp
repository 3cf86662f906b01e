// Speed of the custody reconciliation on SQLite, on a company with many
// batches: what the home window reads (the summary, then the batches' list
// read to its end) and the cheques of one batch, as the host reads them (its
// datasets, one statement per view), each against its floor: a plain loop on
// the sqlite3 API running the same statements, prepared once, reading every
// column of every row.
//
//   bench_conciliacao preparar DIR N [L]  installation with N cheques in
//                                         batches of L (1000), most of them
//                                         sent, many confirmed by returns
//   bench_conciliacao medir DIR [R]       R runs of each view, in turn;
//                                         medians and the median ratio
#include "LotesDeCheques.h"
#include "zelta-host/reconciliation/Conciliacao.h"

#include "platform/Errors.h"
#include "platform/dataset/Database.h"
#include "platform/dataset/Dataset.h"
#include "server/Installation.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlDriver>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <sqlite3.h>
#include <vector>

using namespace zelta;
using namespace zelta::host;

namespace {

constexpr qint64 PRIMEIRO_LOTE = 100000;
constexpr qint64 PRIMEIRO_CHEQUE = 1000000;
constexpr qint64 PRIMEIRO_RETORNO = 500000;
const QString AGORA = QStringLiteral("2024-06-20 09:00:00");

[[noreturn]] void falhar(const QString& texto)
{
    std::fprintf(stderr, "bench_conciliacao: %s\n", texto.toLocal8Bit().constData());
    std::exit(2);
}

sqlite3* handleDe(QSqlDatabase& db)
{
    const QVariant h = db.driver()->handle();
    return *static_cast<sqlite3* const*>(h.constData());
}

class Comando {
public:
    Comando(sqlite3* db, const QByteArray& sql) : db_(db)
    {
        if (sqlite3_prepare_v2(db, sql.constData(), int(sql.size()), &st_, nullptr) != SQLITE_OK)
            falhar(QString::fromUtf8(sqlite3_errmsg(db)));
    }
    ~Comando() { sqlite3_finalize(st_); }
    sqlite3_stmt* operator*() const { return st_; }
    int passo()
    {
        const int rc = sqlite3_step(st_);
        if (rc != SQLITE_ROW && rc != SQLITE_DONE)
            falhar(QString::fromUtf8(sqlite3_errmsg(db_)));
        return rc;
    }
    void reiniciar() { sqlite3_reset(st_); }
    void ligar(const char* nome, qint64 valor)
    {
        const int i = sqlite3_bind_parameter_index(st_, nome);
        if (i > 0)
            sqlite3_bind_int64(st_, i, valor);
    }
    void ligar(const char* nome, const QByteArray& texto)
    {
        const int i = sqlite3_bind_parameter_index(st_, nome);
        if (i > 0)
            sqlite3_bind_text(st_, i, texto.constData(), int(texto.size()), SQLITE_TRANSIENT);
    }

private:
    sqlite3* db_;
    sqlite3_stmt* st_ = nullptr;
};

// ---------------------------------------------------------------- the data

// Batch b of L cheques as LotesDeCheques.h writes them.
void preparar(const QString& pasta, int n, int porLote)
{
    if (!QFile::exists(QDir(pasta).filePath(QStringLiteral("zelta.db"))))
        server::createInstallation(pasta, true);
    QSqlDatabase conexao = server::openInstallation(server::readSettings(pasta));
    {
        Database base(QStringLiteral("Bench_Base"));
        base.adopt(conexao);
        bench::LotesDeCheques lotes;
        lotes.primeiroLote = PRIMEIRO_LOTE;
        lotes.primeiroCheque = PRIMEIRO_CHEQUE;
        lotes.primeiroRetorno = PRIMEIRO_RETORNO;
        lotes.cheques = n;
        lotes.porLote = porLote;
        lotes.agora = QDateTime::fromString(AGORA, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        bench::gravarLotes(base.databaseName(), lotes);
        bench::analisar(base.databaseName());
    }
    server::closeConnection(conexao);
    std::printf("preparado: %d cheques em %d lotes em %s\n", n, (n + porLote - 1) / porLote, qPrintable(pasta));
}

// ---------------------------------------------------------------- the views as the host reads them

class Sessao {
public:
    explicit Sessao(const QString& pasta)
    {
        const server::InstallationSettings s = server::readSettings(pasta);
        conexao_ = server::openInstallation(s);
        server::enableApplicationRole(conexao_, s.rolePassword);
        base_ = std::make_unique<Database>(QStringLiteral("Host_Base"));
        base_->adopt(conexao_);
    }
    ~Sessao()
    {
        base_->closeDatasets();
        base_.reset();
        server::closeConnection(conexao_);
    }
    sqlite3* db() { return handleDe(conexao_); }
    QString base() const { return base_->databaseName(); }

private:
    QSqlDatabase conexao_;
    std::unique_ptr<Database> base_;
};

// The home window's reading: the summary, then the whole list of batches.
qint64 inicio(Sessao& s)
{
    const ResumoConciliacao r = lerResumo(s.base(), 1);
    Dataset lotes;
    prepararLotes(lotes, s.base(), 1, r.referencia);
    lotes.open();
    lotes.fetchAll();
    return r.chequesPendentes + lotes.fetchedCount();
}

// The cheques of a batch, read to the end.
qint64 cheques(Sessao& s, qint64 lote)
{
    Dataset q;
    prepararCheques(q, s.base(), 1, lote);
    q.open();
    q.fetchAll();
    return q.fetchedCount();
}

// ---------------------------------------------------------------- the floors

QByteArray texto(const QStringList& linhas)
{
    // As the dataset sends it: the lines, each ended by a line break.
    return (linhas.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8();
}

// Reads every column of every row, as a dataset keeps them.
qint64 lerTudo(Comando& c)
{
    qint64 linhas = 0;
    volatile qint64 soma = 0;
    const int colunas = sqlite3_column_count(*c);
    while (c.passo() == SQLITE_ROW) {
        ++linhas;
        for (int i = 0; i < colunas; ++i) {
            switch (sqlite3_column_type(*c, i)) {
            case SQLITE_INTEGER: soma = soma + sqlite3_column_int64(*c, i); break;
            case SQLITE_FLOAT: soma = soma + qint64(sqlite3_column_double(*c, i)); break;
            case SQLITE_TEXT: soma = soma + sqlite3_column_bytes(*c, i); break;
            default: break;
            }
        }
    }
    c.reiniciar();
    return linhas;
}

qint64 inicioPiso(Sessao& s)
{
    sqlite3* db = s.db();
    Comando referencia(db, texto({QStringLiteral("SELECT zelta_sysdate() AGORA,"),
                                  QStringLiteral("       (SELECT VALOR FROM zelta.CONFIGURACAO_SERVIDOR WHERE CHAVE = :CHAVE) DIAS_ALERTA"),
                                  QStringLiteral("  FROM dual")}));
    referencia.ligar(":CHAVE", QByteArray("DIAS_ALERTA_CUSTODIA"));
    referencia.passo();
    ReferenciaConciliacao ref;
    ref.agora = QDateTime::fromString(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(*referencia, 0))),
                                      QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (sqlite3_column_type(*referencia, 1) != SQLITE_NULL)
        ref.diasAlerta = sqlite3_column_int(*referencia, 1);
    const QByteArray limite = ref.limite().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toLatin1();

    Comando resumo(db, texto(sqlResumoConciliacao()));
    resumo.ligar(":CODIGO_EMPRESA", 1);
    resumo.ligar(":LIMITE", limite);
    qint64 pendentes = 0;
    if (resumo.passo() == SQLITE_ROW)
        pendentes = sqlite3_column_int64(*resumo, 3);
    resumo.reiniciar();

    QStringList sqlLotes = sqlLotesConciliacao();
    sqlLotes << QStringLiteral(" ORDER BY CH.ID_CUSTODIA_CHEQUE DESC");
    Comando lotes(db, texto(sqlLotes));
    lotes.ligar(":CODIGO_EMPRESA", 1);
    lotes.ligar(":LIMITE", limite);
    return pendentes + lerTudo(lotes);
}

qint64 chequesPiso(Sessao& s, qint64 lote)
{
    Comando c(s.db(), texto(sqlChequesConciliacao()));
    c.ligar(":CODIGO_EMPRESA", 1);
    c.ligar(":ID_CUSTODIA_CHEQUE", lote);
    return lerTudo(c);
}

// ---------------------------------------------------------------- measuring

double segundos(const std::function<void()>& f)
{
    QElapsedTimer t;
    t.start();
    f();
    return double(t.nsecsElapsed()) / 1e9;
}

double mediana(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

int medir(const QString& pasta, int repeticoes)
{
    Sessao sessao(pasta);
    const qint64 itens = [&] {
        Comando c(sessao.db(), "SELECT COUNT(1) FROM zelta_fin.CUSTODIA_CHEQUE_ITEM");
        c.passo();
        return sqlite3_column_int64(*c, 0);
    }();
    const qint64 lote = PRIMEIRO_LOTE + 1; // sent, with a return
    // One run of each, not timed, so that every run finds the pages cached.
    const qint64 a = inicio(sessao), b = inicioPiso(sessao), c = cheques(sessao, lote), d = chequesPiso(sessao, lote);
    if (a != b || c != d)
        falhar(QStringLiteral("o host e o piso leram coisas diferentes: %1/%2, %3/%4").arg(a).arg(b).arg(c).arg(d));
    std::vector<double> tInicio, tInicioP, tCheques, tChequesP;
    for (int i = 0; i < repeticoes; ++i) {
        tInicio.push_back(segundos([&] { inicio(sessao); }));
        tInicioP.push_back(segundos([&] { inicioPiso(sessao); }));
        tCheques.push_back(segundos([&] { cheques(sessao, lote); }));
        tChequesP.push_back(segundos([&] { chequesPiso(sessao, lote); }));
    }
    auto linha = [&](const char* nome, const std::vector<double>& nosso, const std::vector<double>& piso, qint64 n) {
        std::vector<double> razoes;
        for (size_t i = 0; i < nosso.size(); ++i)
            razoes.push_back(nosso[i] / piso[i]);
        std::printf("%-8s %lld itens  mediana %.3f s  piso %.3f s  razao mediana %.2f\n", nome, n, mediana(nosso),
                    mediana(piso), mediana(razoes));
    };
    linha("inicio", tInicio, tInicioP, itens);
    linha("cheques", tCheques, tChequesP, c);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments().mid(1);
    if (args.size() < 2)
        falhar(QStringLiteral("uso: bench_conciliacao preparar DIR N [L] | medir DIR [R]"));
    const QString modo = args[0], pasta = args[1];
    try {
        if (modo == QLatin1String("preparar")) {
            preparar(pasta, args.value(2).toInt(), qMax(1, args.value(3, QStringLiteral("1000")).toInt()));
            return 0;
        }
        if (modo == QLatin1String("medir"))
            return medir(pasta, qMax(1, args.value(2, QStringLiteral("5")).toInt()));
        falhar(QStringLiteral("modo desconhecido: ") + modo);
    } catch (const std::exception& e) {
        falhar(errorText(e));
    }
    return 0;
}
