// Speed of the search dialogs and of the browse screen on SQLite, on a large
// table and on a small one: the time to the first rows (which must not grow
// with the table), a search and a title click against their floor (the same
// statement, with the same bound value, run in a plain loop on the sqlite3
// API: prepared, stepped over the rows the screen reads), and the memory a
// screen holds while it shows the large table.
//
//   bench_pesquisa preparar DIR N    installation with a table of N rows and one of N/100
//   bench_pesquisa medir DIR [R]     R runs (7) of each measure, in turn; medians and ratios
#include "data/U_Datamodule_Library.h"
#include "framework/C_EntryGrid2.h"
#include "library/Library.h"
#include "platform/Errors.h"
#include "platform/dataset/Dataset.h"
#include "platform/dataset/SqlParams.h"
#include "platform/ui/Dialogs.h"
#include "platform/widgets/DBGrid.h"
#include "search/C_PesquisaGlobal.h"
#include "search/C_PesquisaGlobal5.h"
#include "server/Installation.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QRadioButton>
#include <QSqlDriver>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <sqlite3.h>
#include <unistd.h>
#include <vector>

using namespace zelta;
using namespace zelta::fin;

namespace {

// Both modes take the table names from these two constants, so medir finds just the tables that
// preparar wrote.
const QString GRANDE = QStringLiteral("zelta_fin.bench_pesquisa");
const QString PEQUENA = QStringLiteral("zelta_fin.bench_pesquisa_pequena");

// Leaves through std::exit with code 2, so the destructors of the caller's locals do not run:
// Sessao does not shut the library down, and a transaction that preparar has open is not
// committed.
[[noreturn]] void falhar(const QString& texto)
{
    std::fprintf(stderr, "bench_pesquisa: %s\n", texto.toLocal8Bit().constData());
    std::exit(2);
}

// The driver hands its handle over as a QVariant that holds a sqlite3*. constData() points at that
// stored pointer, hence the cast to a pointer to a pointer and the dereference. The connection
// must be open and on the SQLite driver, as nothing is checked here.
sqlite3* handleDe(const QSqlDatabase& db)
{
    const QVariant h = db.driver()->handle();
    return *static_cast<sqlite3* const*>(h.constData());
}

// For statements whose rows do not matter, since no row callback is given. The message in erro is
// not released because falhar ends the process.
void executar(sqlite3* db, const QByteArray& sql)
{
    char* erro = nullptr;
    if (sqlite3_exec(db, sql.constData(), nullptr, nullptr, &erro) != SQLITE_OK)
        falhar(QString::fromUtf8(erro ? erro : "erro") + QStringLiteral(": ") + QString::fromUtf8(sql));
}

// Runs f once and returns seconds. Every time in this file is kept in seconds and turned into
// milliseconds only when printed.
double segundos(const std::function<void()>& f)
{
    QElapsedTimer t;
    t.start();
    f();
    return double(t.nsecsElapsed()) / 1e9;
}

// Takes its own copy, because sorting the caller's vector would break the pairing by index that
// Medida::linha relies on. An even count gives the mean of the two middle values: {4, 1, 3, 2}
// gives 2.5. The vector must not be empty.
double mediana(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

// The second field of statm is the resident size in pages. With pages of 4096 bytes, 2500 pages
// give 2500 * 4 = 10000 kB. A file that cannot be opened gives 0.
long memoriaResidenteKb()
{
    QFile f(QStringLiteral("/proc/self/statm"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> partes = f.readAll().split(' ');
    return partes.value(1).toLong() * (sysconf(_SC_PAGESIZE) / 1024);
}

// ---------------------------------------------------------------- the data

void preparar(const QString& pasta, int n)
{
    // An installation already in the folder is kept, and only the two bench tables are replaced in
    // it.
    if (!QFile::exists(QDir(pasta).filePath(QStringLiteral("zelta.db"))))
        server::createInstallation(pasta, false);
    QSqlDatabase conexao = server::openInstallation(server::readSettings(pasta));
    sqlite3* db = handleDe(conexao);
    // The small table has a hundredth of the rows but at least one: N = 1000000 gives 10000, and N
    // = 50 gives 1.
    for (const auto& [tabela, linhas] : {std::pair{GRANDE, n}, std::pair{PEQUENA, qMax(1, n / 100)}}) {
        executar(db, "DROP TABLE IF EXISTS " + tabela.toUtf8());
        // Only CODIGO has an index, as the primary key. NOME must stay without one, or the
        // searches and title clicks on it would no longer have to go through the whole table.
        executar(db, "CREATE TABLE " + tabela.toUtf8()
                         + " (CODIGO INTEGER PRIMARY KEY, NOME VARCHAR(60), ATIVO INTEGER)");
        // One transaction for the whole table. Without it SQLite would commit every INSERT by
        // itself, which is far slower.
        executar(db, "BEGIN");
        sqlite3_stmt* st = nullptr;
        const QByteArray sql = "INSERT INTO " + tabela.toUtf8() + " (CODIGO, NOME, ATIVO) VALUES (?1, ?2, ?3)";
        if (sqlite3_prepare_v2(db, sql.constData(), -1, &st, nullptr) != SQLITE_OK)
            falhar(QString::fromUtf8(sqlite3_errmsg(db)));
        static const char* const nomes[] = {"Silva", "Souza", "Oliveira", "Pereira", "Costa", "Almeida", "Lima"};
        for (int i = 1; i <= linhas; ++i) {
            char nome[64];
            std::snprintf(nome, sizeof nome, "Cliente %s %07d", nomes[(i * 7919) % 7], (i * 48271) % 9999991);
            sqlite3_bind_int(st, 1, i);
            sqlite3_bind_text(st, 2, nome, -1, SQLITE_TRANSIENT);
            // Every fifth row is inactive: rows 1 to 4 get 1, row 5 gets 0.
            sqlite3_bind_int(st, 3, i % 5 ? 1 : 0);
            if (sqlite3_step(st) != SQLITE_DONE)
                falhar(QString::fromUtf8(sqlite3_errmsg(db)));
            // A statement that has been stepped must be reset before it is bound and stepped again
            // for the next row.
            sqlite3_reset(st);
        }
        sqlite3_finalize(st);
        executar(db, "COMMIT");
    }
    server::closeConnection(conexao);
    std::printf("preparado: %d linhas em %s e %d em %s (%s)\n", n, qPrintable(GRANDE), qMax(1, n / 100),
                qPrintable(PEQUENA), qPrintable(pasta));
}

// ---------------------------------------------------------------- the floor

// The statement a dataset ran, run again on the sqlite3 API with the same
// values: prepared, bound, stepped over at most `linhas` rows, every column read.
double piso(sqlite3* db, const Dataset& consulta, const std::vector<Param>& valores, int linhas)
{
    // The conversion to positional markers is done outside the timed part. ps.names[i] is the name
    // that belongs to marker i + 1.
    const PositionalSql ps = toPositional(consulta.sqlText());
    const QByteArray texto = ps.text.toUtf8();
    return segundos([&] {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, texto.constData(), int(texto.size()), &st, nullptr) != SQLITE_OK)
            falhar(QString::fromUtf8(sqlite3_errmsg(db)));
        // A name used at several markers is bound at each of them, and names match without regard
        // to case. A marker whose name is not in valores stays unbound, which SQLite reads as
        // NULL.
        for (int i = 0; i < ps.names.size(); ++i)
            for (const Param& p : valores)
                if (p.name.compare(ps.names[i], Qt::CaseInsensitive) == 0) {
                    const QByteArray v = p.value.toString().toUtf8();
                    sqlite3_bind_text(st, i + 1, v.constData(), int(v.size()), SQLITE_TRANSIENT);
                }
        // Asking for the length of each value makes SQLite produce it, integers being converted to
        // text, so the floor includes the cost of reading the columns.
        long soma = 0;
        // The row limit is tested before the step, so no row beyond `linhas` is fetched. When
        // nothing matches, the first step alone goes through the whole table before it reports the
        // end.
        for (int r = 0; r < linhas && sqlite3_step(st) == SQLITE_ROW; ++r)
            for (int c = 0; c < sqlite3_column_count(st); ++c)
                soma += sqlite3_column_bytes(st, c);
        sqlite3_finalize(st);
        if (soma < 0)
            falhar(QStringLiteral("soma"));
    });
}

// Copies the parameters as they stand at the call. Called after the screen has run its statement,
// it gives piso the values the screen used.
std::vector<Param> parametrosDe(const Dataset& d)
{
    std::vector<Param> v;
    for (int i = 0; i < d.paramCount(); ++i)
        v.push_back(d.param(i));
    return v;
}

// ---------------------------------------------------------------- the screens

class TF_ListaBench : public TF_EntryGrid2 {
public:
    explicit TF_ListaBench(const QString& tabela)
    {
        setWindowTitle(QStringLiteral("Lista"));
        // Dataset, source and grid all have the form as their parent, which deletes them. This
        // class does not open Q_Lista itself, so medeLista can time the opening as part of show().
        Q_Lista = new Dataset(this);
        Q_Lista->setDatabaseName(DATA_BASE);
        Q_Lista->setSql({QStringLiteral("SELECT CODIGO, NOME, ATIVO FROM ") + tabela});
        DS_Lista = new DataSource(Q_Lista, this);
        DBGrid1 = new DBGrid(this);
        DBGrid1->setDataSource(DS_Lista);
        contentLayout()->addWidget(DBGrid1);
        MainTable = Q_Lista;
    }
    Dataset* Q_Lista;
    DataSource* DS_Lista;
    DBGrid* DBGrid1;
};

// Never returns null: a missing column ends the process through falhar, so callers use the result
// unchecked.
GridColumn* coluna(DBGrid* grid, const QString& campo)
{
    for (GridColumn* c : grid->columns())
        if (c->fieldName() == campo)
            return c;
    falhar(QStringLiteral("coluna ausente: ") + campo);
}

// Holds the connection and the library's running state for one medir. The connection is opened and
// given its role before the library starts and is synchronised with it. The destructor goes the
// other way and closes the connection last. Any screen or query must be gone before this object
// is.
class Sessao {
public:
    explicit Sessao(const QString& pasta)
    {
        const server::InstallationSettings s = server::readSettings(pasta);
        conexao_ = server::openInstallation(s);
        server::enableApplicationRole(conexao_, s.rolePassword);
        fin::libraryStartup();
        fin::dbSync(&conexao_);
    }
    ~Sessao()
    {
        fin::libExit();
        fin::libraryUnload();
        server::closeConnection(conexao_);
    }
    sqlite3* db() const { return handleDe(conexao_); }

private:
    QSqlDatabase conexao_;
};

// Mean times of an action of a screen and of its floor, run in the order
// action, floor, floor, action.
std::pair<double, double> medeABBA(const std::function<void()>& acao, const std::function<double()>& chao)
{
    // The action has to come first, because the floor repeats the statement and values the action
    // left in the dataset. The order also cancels a steady drift: if each step ran 1 ms slower
    // than the one before, the action would gain (0 + 3) / 2 = 1.5 ms and the floor (1 + 2) / 2 =
    // 1.5 ms.
    const double a1 = segundos(acao);
    const double p1 = chao();
    const double p2 = chao();
    const double a2 = segundos(acao);
    return {(a1 + a2) / 2, (p1 + p2) / 2};
}

// tempo[i] and piso[i] come from the same repetition, so the two vectors must be filled together
// and have the same length.
struct Medida {
    std::vector<double> tempo, piso;
    void linha(const char* nome) const
    {
        // The ratio is taken pair by pair and then its median, which is not the ratio of the
        // medians. Times {2, 4, 9} over floors {1, 4, 3} give ratios 2, 1, 3 and a median of 2,
        // while the medians alone would give 4 / 3.
        std::vector<double> razoes;
        for (size_t i = 0; i < tempo.size(); ++i)
            razoes.push_back(tempo[i] / piso[i]);
        std::printf("%-28s mediana %8.2f ms   piso %8.2f ms   razao mediana %.2f\n", nome, mediana(tempo) * 1e3,
                    mediana(piso) * 1e3, mediana(razoes));
    }
};

// TF_PesquisaGlobal5 on a table: the time Open takes to show its first rows,
// then, in the dialog, a search with no match (the whole table read) and a
// title click on a column without an index (the whole table sorted).
struct Pesquisa5 {
    // The four figures after primeiras stay 0 unless the run is a complete one.
    double primeiras = 0, pesquisa = 0, pisoPesquisa = 0, titulo = 0, pisoTitulo = 0;
    int buscadas = 0;
    long memoriaKb = 0;
};

Pesquisa5 medePesquisa5(const Sessao& sessao, const QString& tabela, bool completa)
{
    Pesquisa5 m;
    ScopedScriptedDialogs dialogos;
    QElapsedTimer relogio;
    const long antes = memoriaResidenteKb();
    // The script is queued before Open because Open runs the dialog modally and the script does
    // its work inside that call. It captures m and relogio by reference, and m is complete only
    // once Open has returned.
    dialogos->modalScripts.push_back([&](Form& f) {
        // Read first, so that nothing else the script does counts in the time to the first rows.
        m.primeiras = double(relogio.nsecsElapsed()) / 1e9;
        auto& d = static_cast<TF_PesquisaGlobal5&>(f);
        // Rows and memory are taken before any search, while the dialog shows only what Open
        // loaded.
        m.buscadas = d.Query->fetchedCount();
        m.memoriaKb = memoriaResidenteKb() - antes;
        if (!completa)
            return;
        d.ComboBox1->setCurrentIndex(d.ComboBox1->findText(QStringLiteral("NOME")));
        d.ComboBox2->setCurrentIndex(d.ComboBox2->findText(QStringLiteral("Contendo")));
        d.RadioMaiuscula->setChecked(true);
        // The generated names have the form "Cliente, surname, number", and none contains this
        // word.
        d.Word_Search->setText(QStringLiteral("nenhum"));
        // Each in the order screen, floor, floor, screen, so that neither
        // gains by running after the other.
        const auto ab = medeABBA([&] { d.B_Localiza->click(); },
                                 [&] { return piso(sessao.db(), *d.Query, parametrosDe(*d.Query), d.Query->pageSize); });
        m.pesquisa = ab.first;
        m.pisoPesquisa = ab.second;
        // The floor looks at d.Query only when it is called, so it repeats the statement as the
        // first title click left it, not the one of the search above.
        const auto tc = medeABBA([&] { d.DBGrid1TitleClick(coluna(d.DBGrid1, QStringLiteral("NOME"))); },
                                 [&] { return piso(sessao.db(), *d.Query, parametrosDe(*d.Query), d.Query->pageSize); });
        m.titulo = tc.first;
        m.pisoTitulo = tc.second;
    });
    // Started only now, so that preparing the script stays out of the time.
    relogio.start();
    F_PesquisaGlobal5->Open(QStringLiteral("SELECT CODIGO, NOME, ATIVO FROM ") + tabela, 1, 2, 1, pgWordSearch,
                            QString());
    return m;
}

// TF_PesquisaGlobal: a search through the caller's parameter WordSearch.
std::pair<double, double> medePesquisaGlobal(const Sessao& sessao)
{
    std::pair<double, double> r;
    ScopedScriptedDialogs dialogos;
    // As in medePesquisa5, the script fills r while Open is running, so r is valid only after Open
    // returns.
    dialogos->modalScripts.push_back([&](Form& f) {
        auto& d = static_cast<TF_PesquisaGlobal&>(f);
        d.Word_Search->setText(QStringLiteral("nenhum"));
        r = medeABBA([&] { d.B_Pesquisa->click(); },
                     [&] { return piso(sessao.db(), *d.Query, parametrosDe(*d.Query), d.Query->pageSize); });
    });
    // The form is a shared global, so its statement and options are set before each Open. The
    // floor binds :WordSearch by name from the dataset's parameters.
    F_PesquisaGlobal->Query->setSql({QStringLiteral("SELECT CODIGO, NOME FROM ") + GRANDE,
                                     QStringLiteral("WHERE NOME LIKE :WordSearch")});
    F_PesquisaGlobal->ResultField = 1;
    F_PesquisaGlobal->WordSearch = true;
    F_PesquisaGlobal->Open();
    return r;
}

// The browse screen: shown (first rows), then a title click.
struct Lista {
    double primeiras = 0, titulo = 0, pisoTitulo = 0;
    int buscadas = 0;
};

Lista medeLista(const Sessao& sessao, const QString& tabela, bool completa)
{
    Lista m;
    // Building the form is not timed, only showing it.
    TF_ListaBench tela(tabela);
    m.primeiras = segundos([&] { tela.show(); });
    m.buscadas = tela.DBGrid1->model()->rowCount();
    if (completa) {
        // The statement of this screen has no parameters, hence the empty list of values.
        const auto tc = medeABBA([&] { tela.OnCliqueTitulo(coluna(tela.DBGrid1, QStringLiteral("NOME"))); },
                                 [&] { return piso(sessao.db(), *tela.Q_Lista, {}, tela.Q_Lista->pageSize); });
        m.titulo = tc.first;
        m.pisoTitulo = tc.second;
    }
    tela.close();
    return m;
}

int medir(const QString& pasta, int repeticoes)
{
    // Declared first so that it is destroyed last, after everything that uses the connection.
    Sessao sessao(pasta);
    Medida pesquisa, titulo, global, tituloLista;
    std::vector<double> primeiras5, primeiras5p, primeirasL, primeirasLp;
    int buscadas5 = 0, buscadasL = 0;
    // Memory and row counts are overwritten in each repetition, so those printed are from the last
    // one, while the times are medians over all of them.
    long memoria = 0, memoriaPequena = 0;
    for (int i = 0; i < repeticoes; ++i) {
        // The first rows of both tables, in turn, each right after the other.
        for (const bool grande : {i % 2 == 0, i % 2 != 0}) {
            // Even repetitions open the large table first, odd ones the small one, so neither
            // always benefits from running second.
            const Pesquisa5 p = medePesquisa5(sessao, grande ? GRANDE : PEQUENA, false);
            (grande ? primeiras5 : primeiras5p).push_back(p.primeiras);
            (grande ? memoria : memoriaPequena) = p.memoriaKb;
            if (grande)
                buscadas5 = p.buscadas;
            const Lista l = medeLista(sessao, grande ? GRANDE : PEQUENA, false);
            (grande ? primeirasL : primeirasLp).push_back(l.primeiras);
            if (grande)
                buscadasL = l.buscadas;
        }
        // A separate complete run on the large table. Only its search and title figures are kept,
        // since its first rows are not part of the comparison above.
        const Pesquisa5 g = medePesquisa5(sessao, GRANDE, true);
        pesquisa.tempo.push_back(g.pesquisa);
        pesquisa.piso.push_back(g.pisoPesquisa);
        titulo.tempo.push_back(g.titulo);
        titulo.piso.push_back(g.pisoTitulo);
        const auto [tempo, chao] = medePesquisaGlobal(sessao);
        global.tempo.push_back(tempo);
        global.piso.push_back(chao);
        const Lista lg = medeLista(sessao, GRANDE, true);
        tituloLista.tempo.push_back(lg.titulo);
        tituloLista.piso.push_back(lg.pisoTitulo);
    }
    auto contagem = [&](const QString& tabela) {
        auto q = newQuery({QStringLiteral("SELECT COUNT(*) N FROM ") + tabela});
        q->open();
        return q->field(0).asInteger();
    };
    std::printf("tabelas: %lld e %lld linhas; %d repeticoes\n", contagem(GRANDE), contagem(PEQUENA), repeticoes);
    // A ratio near 1 means the time to the first rows does not depend on the table's size. Unlike
    // in Medida::linha, this is a ratio of two medians.
    std::printf("%-28s grande %8.2f ms   pequena %8.2f ms   razao %.2f   linhas lidas %d\n",
                "primeiras linhas, Pesquisa5", mediana(primeiras5) * 1e3, mediana(primeiras5p) * 1e3,
                mediana(primeiras5) / mediana(primeiras5p), buscadas5);
    std::printf("%-28s grande %8.2f ms   pequena %8.2f ms   razao %.2f   linhas lidas %d\n",
                "primeiras linhas, lista", mediana(primeirasL) * 1e3, mediana(primeirasLp) * 1e3,
                mediana(primeirasL) / mediana(primeirasLp), buscadasL);
    std::printf("%-28s grande %ld kB   pequena %ld kB\n", "memoria com a pesquisa aberta", memoria, memoriaPequena);
    pesquisa.linha("pesquisa, Pesquisa5");
    global.linha("pesquisa, PesquisaGlobal");
    titulo.linha("titulo, Pesquisa5");
    tituloLista.linha("titulo, lista");
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    // Must be set before QApplication is constructed, which is when Qt chooses its platform
    // plugin.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The offscreen platform's notice about window size hints says nothing here.
    static const QtMessageHandler anterior = qInstallMessageHandler(nullptr);
    // Qt takes a plain function pointer here, so the lambda can capture nothing. It reaches the
    // earlier handler because anterior is static.
    qInstallMessageHandler([](QtMsgType tipo, const QMessageLogContext& contexto, const QString& texto) {
        if (!texto.contains(QLatin1String("propagateSizeHints")))
            anterior(tipo, contexto, texto);
    });
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments().mid(1);
    if (args.size() < 2)
        falhar(QStringLiteral("uso: bench_pesquisa preparar DIR N | medir DIR [R]"));
    try {
        if (args[0] == QLatin1String("preparar")) {
            preparar(args[1], args.value(2, QStringLiteral("1000000")).toInt());
            return 0;
        }
        // At least one repetition is run, even for 0 or text that is not a number, so mediana
        // never receives an empty vector.
        if (args[0] == QLatin1String("medir"))
            return medir(args[1], qMax(1, args.value(2, QStringLiteral("7")).toInt()));
        falhar(QStringLiteral("modo desconhecido: ") + args[0]);
    } catch (const std::exception& e) {
        falhar(errorText(e));
    }
}
