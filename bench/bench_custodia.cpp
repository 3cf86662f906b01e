// Speed of the cheque custody files on SQLite: the remittance writer and the
// return importer as the host runs them (its screens, the library's code),
// each against its floor: a plain loop on the sqlite3 API that runs the same
// statements, prepared once (the sequence's two behind nextval as well), and
// does the same work on the same bytes: the remittance written beside its
// target, synced and renamed; the return read once, its fingerprint (the
// same SHA-256) and trailer taken on the way, its lines kept, then checked.
// The remittance's floor with the checks before sending checks each row as
// it writes it (plain module 10 and 11, one query for the code lines in
// other batches), as the host checks the batch in the writer's reading.
//
//   bench_custodia preparar DIR N    installation with a batch of N cheques
//                                    and the bank's return of it
//   bench_custodia medir DIR [R]     R runs of each job, in turn; medians
//   bench_custodia JOB DIR           one run of remessa, remessa-piso,
//                                    remessa-conferida (the checks in the
//                                    writer's reading, as zelta-host remessa
//                                    runs them),
//                                    remessa-piso-conferida, conferir,
//                                    leitura (what the checks read, no check),
//                                    retorno or retorno-piso (for timing the
//                                    whole process and its peak memory);
//                                    sessao only opens the session, the part
//                                    every job's process shares
#include "CodigoCheque.h"
#include "ConferenciaPiso.h"
#include "zelta-host/custody/ConferenciaRemessa.h"
#include "zelta-host/custody/ConsultasCheque.h"
#include "zelta-host/custody/RemessaCustodiaCheque.h"
#include "zelta-host/custody/RetornoCustodiaChequeDetalhe.h"

#include "custody/U_RemessaCustodiaChequeBradesco.h"
#include "custody/U_RetornoCustodiaChequeBradesco.h"
#include "library/Library.h"
#include "platform/LocalTimeZone.h"
#include "platform/Errors.h"
#include "platform/dataset/Database.h"
#include "platform/dataset/Dataset.h"
#include "server/Installation.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sqlite3.h>
#include <string>
#include <sys/resource.h>
#include <unistd.h>
#include <unordered_map>
#include <unordered_set>
#include <vector>

using namespace zelta;
using zelta::bench::ConferenciaPiso;

namespace {

// The UPDATE in remessaPiso spells this key out as 500000, so a change here has to be made there
// too.
constexpr qint64 LOTE = 500000;          // the benchmark's batch
// Key of the first cheque and, with the same number, of its custody item; cheque i gets 1000000 +
// i for both.
constexpr qint64 PRIMEIRO_CHEQUE = 1000000;
// remessaPiso repeats this moment as literals: 20240510 and 143005 in its records, 2024-05-10
// 14:30:05 in its UPDATE. If they part, medir finds the two files different.
const QDateTime ENVIO(QDate(2024, 5, 10), QTime(14, 30, 5));

// Ends with status 2, which keeps a failure apart from the 1 that medir returns when the host and
// the floor disagree. std::exit does not unwind the stack, so a transaction still open is never
// committed.
[[noreturn]] void falhar(const QString& texto)
{
    std::fprintf(stderr, "bench_custodia: %s\n", texto.toLocal8Bit().constData());
    std::exit(2);
}

// Qt's SQLite driver gives a QVariant that holds a sqlite3*, so its data is the address of that
// pointer, hence the double indirection. The handle still belongs to the Qt connection and is not
// closed here.
sqlite3* handleDe(QSqlDatabase& db)
{
    const QVariant h = db.driver()->handle();
    return *static_cast<sqlite3* const*>(h.constData());
}

void executar(sqlite3* db, const char* sql)
{
    // Stays null on success. On failure SQLite allocates the text, which is not freed because
    // falhar ends the process.
    char* erro = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &erro) != SQLITE_OK)
        falhar(QString::fromUtf8(erro ? erro : "erro") + QStringLiteral(": ") + QString::fromUtf8(sql));
}

// A statement prepared once, finalized at the end.
class Comando {
public:
    // Compiles only the first statement of the text, as no tail is asked for. SQL that does not
    // compile ends the process, so callers need not test the object.
    Comando(sqlite3* db, const QByteArray& sql) : db_(db)
    {
        if (sqlite3_prepare_v2(db, sql.constData(), int(sql.size()), &st_, nullptr) != SQLITE_OK)
            falhar(QString::fromUtf8(sqlite3_errmsg(db)));
    }
    // The object owns its statement: a copy would finalize the same one twice, so pass it by
    // reference.
    ~Comando() { sqlite3_finalize(st_); }
    sqlite3_stmt* operator*() const { return st_; }
    // Returns SQLITE_ROW or SQLITE_DONE and nothing else; any other code ends the process. That is
    // why the INSERTs and UPDATEs below can ignore the result and still stop at a failed write.
    int passo()
    {
        const int rc = sqlite3_step(st_);
        if (rc != SQLITE_ROW && rc != SQLITE_DONE)
            falhar(QString::fromUtf8(sqlite3_errmsg(db_)));
        return rc;
    }
    // Must come between a step and the next bind, since SQLite refuses to bind on a statement in
    // the middle of its run. The bound values survive the reset, so a parameter not bound again
    // keeps its last value.
    void reiniciar() { sqlite3_reset(st_); }

private:
    sqlite3* db_;
    sqlite3_stmt* st_ = nullptr;
};

// ---------------------------------------------------------------- the data

void preparar(const QString& pasta, int n)
{
    // An installation already in the directory is kept and the batch is added to it.
    if (!QFile::exists(QDir(pasta).filePath(QStringLiteral("zelta.db"))))
        server::createInstallation(pasta, true);
    QSqlDatabase conexao = server::openInstallation(server::readSettings(pasta));
    sqlite3* db = handleDe(conexao);
    // One transaction for the whole batch: without it each INSERT would commit, and wait for the
    // disk, by itself.
    executar(db, "BEGIN");
    Comando lote(db, "INSERT INTO zelta_fin.CUSTODIA_CHEQUE (ID_CUSTODIA_CHEQUE, SEQUENCIAL_CONTA_CORRENTE, CODIGO_EMPRESA, "
                     "DATA_CRIACAO, SITUACAO) VALUES (?1, 1, 1, '2024-05-09', 'A')");
    sqlite3_bind_int64(*lote, 1, LOTE);
    lote.passo();
    // Issue dates over two months, due dates over a year, as a batch of
    // post-dated cheques has them.
    Comando cheque(db, "INSERT INTO zelta_fin.CHEQUE_PRE (SEQUENCIAL_CHEQUE_PRE, CODIGO_EMPRESA, CODIGO_BARRA, VALOR, DATA, "
                       "VENCIMENTO, CODIGO_CLIENTE_EMITENTE) VALUES (?1, 1, ?2, ?3, ?5, ?6, ?4)");
    const QDate base(2024, 3, 1);
    // ?1 serves twice, as the item's key and as the cheque's, so the return's lines can be built
    // from the cheque's number alone.
    Comando item(db, "INSERT INTO zelta_fin.CUSTODIA_CHEQUE_ITEM (ID_CUSTODIA_CHEQUE_ITEM, ID_CUSTODIA_CHEQUE, "
                     "SEQUENCIAL_CHEQUE_PRE) VALUES (?1, ?2, ?1)");
    // The return's header: 250 characters and a line break. COMPE goes at offset 77, counted from
    // 0, where retornoPiso looks for it.
    QByteArray retorno = QByteArray(250, ' ');
    retorno.replace(47, 4, "1234").replace(55, 10, "0000012345").replace(77, 5, "COMPE");
    retorno += "\r\n";
    for (int i = 0; i < n; ++i) {
        const qint64 id = PRIMEIRO_CHEQUE + i;
        const std::string codigo = bench::codigoDoCheque(i);
        sqlite3_bind_int64(*cheque, 1, id);
        // The length is given as 30 whatever the string's own, so codigoDoCheque has to return at
        // least 30 characters. The return's line below needs exactly 30, or the fields after the
        // code would shift.
        sqlite3_bind_text(*cheque, 2, codigo.data(), 30, SQLITE_TRANSIENT);
        // Runs from 1.35 for i = 0 to 9001.34 for i = 899999, then starts over.
        sqlite3_bind_double(*cheque, 3, double(100 + i % 900000) / 100.0 + 0.35);
        // Remainders 0, 1 and 2 give the clients 1, 2 and 3; remainder 3 leaves the cheque without
        // an issuer. The NULL has to be bound explicitly, as the value of the row before would
        // otherwise remain.
        if (i % 4 == 3)
            sqlite3_bind_null(*cheque, 4);
        else
            sqlite3_bind_int64(*cheque, 4, 1 + i % 4);
        // For i = 10 the issue date is 70 % 61 = 9 days after 1 March 2024, the 10th, and the due
        // date 61 + 130 = 191 days after it, 8 September. The offset of 61 puts every due date
        // after every issue date.
        const QByteArray emissao = base.addDays(i * 7 % 61).toString(Qt::ISODate).toLatin1();
        const QByteArray vencimento = base.addDays(61 + i * 13 % 365).toString(Qt::ISODate).toLatin1();
        sqlite3_bind_text(*cheque, 5, emissao.constData(), int(emissao.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(*cheque, 6, vencimento.constData(), int(vencimento.size()), SQLITE_TRANSIENT);
        cheque.passo();
        cheque.reiniciar();
        sqlite3_bind_int64(*item, 1, id);
        sqlite3_bind_int64(*item, 2, LOTE);
        item.passo();
        item.reiniciar();
        QByteArray linha = QByteArray(250, ' ');
        // The item's key fills 13 digits from offset 131: 1000000 becomes 0000001000000.
        // retornoPiso reads it at the same place and drops the zeros.
        linha.replace(0, 1, "1").replace(1, 30, codigo.c_str()).replace(131, 13, QByteArray::number(id).rightJustified(13, '0'));
        retorno += linha + "\r\n";
    }
    executar(db, "COMMIT");
    // The closing record is known by its 47 leading nines; retornoPiso refuses a return without
    // it.
    retorno += QByteArray(47, '9').leftJustified(250, ' ') + "\r\n";
    QFile f(QDir(pasta).filePath(QStringLiteral("retorno.ret")));
    if (!f.open(QIODevice::WriteOnly) || f.write(retorno) != retorno.size())
        falhar(QStringLiteral("não foi possível gravar o retorno"));
    server::closeConnection(conexao);
    std::printf("preparado: %d cheques em %s\n", n, qPrintable(pasta));
}

// ---------------------------------------------------------------- the jobs as the host runs them

class Sessao {
public:
    // The order matters: the role is enabled on the open connection before the library and the
    // host's database component receive it, and the screen is built last, on top of both. The
    // library gets the address of conexao_, so that member has to stay in place while the library
    // is in use.
    explicit Sessao(const QString& pasta) : pasta_(pasta)
    {
        const server::InstallationSettings s = server::readSettings(pasta);
        conexao_ = server::openInstallation(s);
        server::enableApplicationRole(conexao_, s.rolePassword);
        fin::libraryStartup();
        fin::dbSync(&conexao_);
        hostBase_ = std::make_unique<Database>(QStringLiteral("Host_Base"));
        hostBase_->adopt(conexao_);
        // The screen hands the callback the address of its own screen pointer as void*. The cast
        // back must name that exact type, as the compiler cannot check it.
        remessa_ = std::make_unique<host::TF_RemessaCustodiaCheque>(*hostBase_, QStringLiteral("BENCH"), 1, [](void* t) {
            fin::requireUsable();
            fin::RemessaCustodiaChequeBradesco(**static_cast<host::RemessaCustodiaScreen**>(t));
        });
        remessa_->abrirLotes();
        // The jobs work on the batch selected here, so a session without it ends at once.
        if (!remessa_->localizarLote(LOTE))
            falhar(QStringLiteral("o lote do benchmark não existe: rode preparar antes"));
    }
    // Takes down in the reverse order of the constructor. The explicit resets are needed because
    // members are destroyed only after this body, when the connection would already be closed.
    ~Sessao()
    {
        remessa_.reset();
        hostBase_.reset();
        fin::libExit();
        fin::libraryUnload();
        server::closeConnection(conexao_);
    }

    QString arquivo(const char* nome) const { return QDir(pasta_).filePath(QString::fromLatin1(nome)); }
    sqlite3* db() { return handleDe(conexao_); }

    // Writes the batch the constructor selected. medir calls it again in every run without putting
    // the batch back in between.
    void remessa() { remessa_->gerarRemessa(arquivo("remessa.rem"), ENVIO); }

    // The remittance as zelta-host remessa sends it: the checks in the
    // writer's own reading, listed before the batch is recorded. The
    // problems found.
    int remessaConferida()
    {
        // Made anew for each run, so the problems of one run are not added to the next.
        host::ConferenciaDoLote conferencia(hostBase_->databaseName(), LOTE);
        int problemas = 0;
        host::TF_RemessaCustodiaCheque::AcompanhaEnvio acompanha;
        // Both callbacks hold references to locals of this method, which is enough because
        // acompanha is used for this one call. The rows are checked one by one as the writer
        // passes them, and the count is taken once, before the batch is recorded.
        acompanha.aCadaCheque = [&](Dataset& cheques) { conferencia.conferirLinha(cheques); };
        acompanha.antesDeRegistrar = [&] { problemas = int(conferencia.problemas().size()); };
        remessa_->gerarRemessa(arquivo("remessa.rem"), ENVIO, acompanha);
        return problemas;
    }

    void retorno()
    {
        // Built inside the job, so the time of a return includes making its screen, whereas the
        // remittance's screen is made once with the session.
        host::TF_RetornoCustodiaChequeDetalhe tela(*hostBase_, QStringLiteral("BENCH"), 1, [](void* t) {
            fin::requireUsable();
            fin::RetornoCustodiaChequeBradesco(**static_cast<host::RetornoCustodiaScreen**>(t));
        });
        tela.novoRetorno(1, arquivo("retorno.ret"));
        tela.processarArquivo();
    }

    // The checks before sending, as `remessa --conferir` runs them.
    int conferir() { return int(host::conferirLote(hostBase_->databaseName(), LOTE).size()); }

    // Only reading what the checks read: the same statement, the same
    // fields of every row, no check.
    void lerLote()
    {
        Dataset cheques;
        cheques.setDatabaseName(hostBase_->databaseName());
        cheques.setSql(host::sqlConferenciaDoLote());
        cheques.setUniDirectional(true);
        cheques.paramByName(QStringLiteral("ID_CUSTODIA_CHEQUE")).setAsInteger(LOTE);
        cheques.open();
        const char* const nomes[] = {"ID_CUSTODIA_CHEQUE_ITEM", "CODIGO_BARRA", "VALOR_CHEQUE", "DATA", "VENCIMENTO",
                                     "CODIGO_CLIENTE_EMITENTE", "TIPO_PESSOA", "CGC", "QTDE_REGISTROS", "VALOR_TOTAL"};
        // The fields are looked up by name once, before the loop; a lookup for each row would add
        // a cost that is not reading.
        std::vector<const Field*> campos;
        for (const char* n : nomes)
            campos.push_back(&cheques.fieldByName(QString::fromLatin1(n)));
        // Counts the values that are not null. Using each value makes the loop really read it, and
        // a total of zero shows that the batch has no rows.
        qint64 soma = 0;
        for (cheques.first(); !cheques.eof(); cheques.next())
            for (const Field* f : campos)
                soma += f->value().isNull() ? 0 : 1;
        if (soma == 0)
            falhar(QStringLiteral("lote vazio"));
    }

    // Leaves the database as preparar made it (not timed).
    void desfazerRetornos()
    {
        // Empties both tables whole, not just the last import, the items before the returns whose
        // keys they carry. The sending data of the batch is left as it is.
        executar(db(), "DELETE FROM zelta_fin.CUSTODIA_CHEQUE_RETORNO_ITEM");
        executar(db(), "DELETE FROM zelta_fin.CUSTODIA_CHEQUE_RETORNO");
    }

private:
    QString pasta_;
    QSqlDatabase conexao_;
    // Declared before remessa_, which holds a reference to it: if the constructor throws, members
    // are destroyed in reverse order and the screen still goes first.
    std::unique_ptr<Database> hostBase_;
    std::unique_ptr<host::TF_RemessaCustodiaCheque> remessa_;
};

// ---------------------------------------------------------------- the floors

// A field of a record: text cut or filled with spaces (kind A), digits with
// zeros in front (kind N).
void campo(char* registro, int inicio, int largura, bool numerico, const char* texto, int tamanho)
{
    // Positions count from 1, as in a record layout, hence the - 1. Exactly `largura` bytes are
    // written and no terminator.
    char* p = registro + inicio - 1;
    // Too long a text keeps its left part in both kinds: 12345 in a width of 3 gives 123. A short
    // one is set to the right, 123 in a width of 6 giving 000123, and an empty one gives only
    // zeros. The characters are not checked to be digits.
    if (numerico) {
        const int n = std::min(tamanho, largura);
        std::memset(p, '0', size_t(largura - n));
        std::memcpy(p + largura - n, texto, size_t(n));
    } else {
        const int n = std::min(tamanho, largura);
        std::memcpy(p, texto, size_t(n));
        std::memset(p + n, ' ', size_t(largura - n));
    }
}

void campo(char* registro, int inicio, int largura, bool numerico, const std::string& texto)
{
    campo(registro, inicio, largura, numerico, texto.data(), int(texto.size()));
}

// NULL becomes an empty string, which campo turns into zeros or spaces. The text is asked for
// before its size, because that call may convert the value. The result is a copy, so it outlives
// the next step of the statement.
std::string coluna(sqlite3_stmt* st, int i)
{
    const unsigned char* t = sqlite3_column_text(st, i);
    return t ? std::string(reinterpret_cast<const char*>(t), size_t(sqlite3_column_bytes(st, i))) : std::string();
}

// 2024-05-10 becomes 20240510, and a time after the date is ignored. Anything under ten characters
// gives an empty text, so the field is left in spaces.
std::string data8(const std::string& iso) { return iso.size() >= 10 ? iso.substr(0, 4) + iso.substr(5, 2) + iso.substr(8, 2) : ""; }

// substr throws when the start lies past the end; here a code or document that is too short gives
// an empty piece instead.
std::string sub(const std::string& s, size_t p, size_t n) { return p < s.size() ? s.substr(p, n) : std::string(); }

// A row of a statement on the sqlite3 API, as the plain checks read it.
struct LinhaSqlite {
    // Borrowed from the Comando that owns it. The row is valid only until that statement is
    // stepped or reset, and so are the pointers texto returns.
    sqlite3_stmt* st;
    // Gives a null pointer for NULL, unlike coluna, which gives an empty string.
    const char* texto(int i) const { return reinterpret_cast<const char*>(sqlite3_column_text(st, i)); }
    int bytes(int i) const { return sqlite3_column_bytes(st, i); }
    bool nulo(int i) const { return sqlite3_column_type(st, i) == SQLITE_NULL; }
    long long inteiro(int i) const { return sqlite3_column_int64(st, i); }
};

// The plain checks of the batch, its code lines in other batches asked once
// with the host's statement.
ConferenciaPiso conferenciaPiso(sqlite3* db, qint64 lote)
{
    QByteArray sql = host::sqlLinhasEmOutrosLotes().join(QLatin1Char('\n')).toUtf8();
    // Replaces every occurrence, so a single bind serves them all. A longer parameter name that
    // begins the same way would be changed too.
    sql.replace(":ID_CUSTODIA_CHEQUE", "?1");
    Comando outros(db, sql);
    sqlite3_bind_int64(*outros, 1, lote);
    std::unordered_map<long long, int> emOutroLote;
    // Counts how often each value of the first column comes back: a key returned in two rows ends
    // with 2, and one not returned has no entry.
    while (outros.passo() == SQLITE_ROW)
        ++emOutroLote[sqlite3_column_int64(*outros, 0)];
    return ConferenciaPiso(std::move(emOutroLote));
}

// Writes the file in one pass over the batch. With a `conferencia` each row is also checked in
// that pass; with null the rows are only written.
void remessaPiso(Sessao& sessao, ConferenciaPiso* conferencia = nullptr)
{
    sqlite3* db = sessao.db();
    // The numbers passed to coluna below are places in this statement's column list, 0 to 17. A
    // change to the host's list has to be followed here.
    QByteArray sql = host::TF_RemessaCustodiaCheque::sqlChequesDoLote().join(QLatin1Char('\n')).toUtf8();
    sql.replace(":ID_CUSTODIA_CHEQUE", "?1");
    executar(db, "UPDATE zelta_fin.CUSTODIA_CHEQUE SET DATA_ENVIO = '2024-05-10 14:30:05', USUARIO_ENVIO = 'BENCH', "
                 "SITUACAO = 'E' WHERE ID_CUSTODIA_CHEQUE = 500000");
    Comando cheques(db, sql);
    sqlite3_bind_int64(*cheques, 1, LOTE);
    // Written as the writer writes it: beside the target, synced, renamed.
    const QByteArray destino = QFile::encodeName(sessao.arquivo("remessa-piso.rem"));
    // In the same directory as the target, so that the rename stays within one file system and
    // replaces the old file in one step.
    const QByteArray temporario = QFile::encodeName(sessao.arquivo(".remessa-piso.rem.gravando"));
    FILE* f = std::fopen(temporario.constData(), "wb");
    char r[252];
    // The line break is set once: each memset below clears only the first 250 bytes, so every
    // record goes out as 252.
    r[250] = '\r';
    r[251] = '\n';
    std::string qtde, total, linhas;
    // The first row is fetched before the header is written, because the header takes the
    // account's fields from it. A batch without rows gives a header and a closing record with
    // zeros in those fields.
    bool linha = cheques.passo() == SQLITE_ROW;
    std::memset(r, ' ', 250);
    campo(r, 1, 17, false, "020240510CUSTODIA", 17);
    campo(r, 18, 5, true, "", 0);
    campo(r, 23, 6, true, linha ? coluna(*cheques, 0) : "");
    campo(r, 29, 9, false, "143005237", 9);
    campo(r, 38, 5, true, linha ? coluna(*cheques, 4) : "");
    campo(r, 43, 13, true, linha ? coluna(*cheques, 1) : "");
    campo(r, 56, 1, false, linha ? coluna(*cheques, 2) : "");
    campo(r, 58, 5, true, linha ? coluna(*cheques, 3) : "");
    // The same place is filled in all three kinds of record: 1 here, column 14 in the cheques'
    // records and column 15 of the last row in the closing one.
    campo(r, 181, 10, true, "1", 1);
    std::fwrite(r, 1, 252, f);
    while (linha) {
        const std::string cb = coluna(*cheques, 5);
        const bool conhecido = sqlite3_column_type(*cheques, 9) != SQLITE_NULL;
        const std::string cgc = coluna(*cheques, 10);
        // Decides how the document is split. With J, 12345678000195 gives 012345678, 00001 and 95;
        // otherwise 12345678909 gives 123456789, 00000 and 09. When column 9 is NULL all three
        // fields are zeros.
        const bool empresa = coluna(*cheques, 11) == "J";
        const std::string lote = coluna(*cheques, 12);
        std::memset(r, ' ', 250);
        r[0] = '1';
        // The nine pieces cut from cb cover its 30 characters once each, in the order the record
        // wants them. The piece of ten characters goes into a numeric field of 12, so it gets two
        // zeros in front.
        campo(r, 2, 3, false, sub(cb, 8, 3));
        campo(r, 5, 3, false, sub(cb, 0, 3));
        campo(r, 8, 4, false, sub(cb, 3, 4));
        campo(r, 12, 1, false, sub(cb, 18, 1));
        campo(r, 13, 12, true, sub(cb, 19, 10));
        campo(r, 25, 1, false, sub(cb, 7, 1));
        campo(r, 26, 6, false, sub(cb, 11, 6));
        campo(r, 32, 1, false, sub(cb, 29, 1));
        campo(r, 33, 17, true, coluna(*cheques, 6));
        campo(r, 50, 1, false, sub(cb, 17, 1));
        campo(r, 51, 8, false, data8(coluna(*cheques, 7)));
        campo(r, 59, 8, false, data8(coluna(*cheques, 8)));
        campo(r, 67, 9, true, !conhecido ? "" : sub(cgc, 0, empresa ? 8 : 9));
        campo(r, 76, 5, true, conhecido && empresa ? sub(cgc, 8, 4) : "");
        campo(r, 81, 2, true, !conhecido ? "" : sub(cgc, empresa ? 12 : 9, 2));
        campo(r, 83, 23, true, "", 0);
        // Written twice with different widths: 500000 is 0500000 here and 000000500000 from
        // position 120 on.
        campo(r, 106, 7, true, lote);
        campo(r, 113, 3, true, "", 0);
        campo(r, 116, 4, true, conhecido ? "4" : "6", 1);
        campo(r, 120, 12, true, lote);
        campo(r, 132, 13, true, coluna(*cheques, 13));
        campo(r, 181, 10, true, coluna(*cheques, 14));
        std::fwrite(r, 1, 252, f);
        // Must happen before the step at the end of the loop, since LinhaSqlite reads the
        // statement's current row and not a copy.
        if (conferencia)
            conferencia->conferir(LinhaSqlite{*cheques}, size_t(sqlite3_column_int64(*cheques, 16)));
        // Overwritten at every row, so the closing record gets the values of the last one. They
        // are copied because the next step ends the life of the row.
        linhas = coluna(*cheques, 15);
        qtde = coluna(*cheques, 16);
        total = coluna(*cheques, 17);
        linha = cheques.passo() == SQLITE_ROW;
    }
    std::memset(r, ' ', 250);
    campo(r, 1, 17, false, "920240510CUSTODIA", 17);
    campo(r, 18, 9, true, qtde);
    campo(r, 27, 17, true, total);
    campo(r, 181, 10, true, linhas);
    std::fwrite(r, 1, 252, f);
    // The order keeps the target whole: the buffer goes to the system, the system's pages to the
    // disk, the file is closed, and only then does it take the target's name. The first step that
    // fails stops the chain, and the old file stays in place.
    if (std::fflush(f) != 0 || ::fsync(fileno(f)) != 0 || std::fclose(f) != 0
        || std::rename(temporario.constData(), destino.constData()) != 0)
        falhar(QStringLiteral("não foi possível gravar a remessa do piso"));
    // Syncing the file does not cover its name: the rename is an entry of the directory, which is
    // synced for itself.
    const int pasta = ::open(QFile::encodeName(sessao.arquivo("")).constData(), O_RDONLY | O_DIRECTORY);
    ::fsync(pasta);
    ::close(pasta);
}

// Reads the whole file first, then checks every item, then inserts. A failed check ends the
// process before COMMIT, so no part of a return is stored.
void retornoPiso(Sessao& sessao)
{
    sqlite3* db = sessao.db();
    Comando anterior(db, "SELECT R.ID_CUSTODIA_CHEQUE_RETORNO, R.DATA_IMPORTACAO, R.USUARIO FROM "
                         "ZELTA_FIN.CUSTODIA_CHEQUE_RETORNO R WHERE R.HASH_ARQUIVO = ?1 ORDER BY R.ID_CUSTODIA_CHEQUE_RETORNO");
    // The LEFT JOIN still returns an item whose batch is missing, with a NULL account; read as an
    // integer that is 0, so the test against account 1 refuses it.
    Comando item(db, "SELECT /*PRG #8804*/       I.ID_CUSTODIA_CHEQUE_ITEM, CH.SEQUENCIAL_CONTA_CORRENTE  FROM "
                     "ZELTA_FIN.CUSTODIA_CHEQUE_ITEM I LEFT JOIN ZELTA_FIN.CUSTODIA_CHEQUE CH ON CH.ID_CUSTODIA_CHEQUE = "
                     "I.ID_CUSTODIA_CHEQUE WHERE I.ID_CUSTODIA_CHEQUE_ITEM = ?1");
    Comando duplicado(db, "SELECT /*PRG #8804*/       COUNT(1) QUANTIDADE  FROM ZELTA_FIN.CUSTODIA_CHEQUE_RETORNO_ITEM "
                          "WHERE ID_CUSTODIA_CHEQUE_ITEM = ?1");
    Comando sequencia(db, "SELECT nextval(?1) SEQUENCIAL FROM dual");
    Comando cabecalho(db, "INSERT INTO ZELTA_FIN.CUSTODIA_CHEQUE_RETORNO (ID_CUSTODIA_CHEQUE_RETORNO, "
                          "SEQUENCIAL_CONTA_CORRENTE, NOME_ARQUIVO, DATA_IMPORTACAO, USUARIO) VALUES (?1, 1, 'retorno.ret', "
                          "'2024-05-10 14:30:05', 'BENCH')");
    Comando insere(db, "INSERT INTO ZELTA_FIN.CUSTODIA_CHEQUE_RETORNO_ITEM (ID_CUSTODIA_RETORNO_ITEM, "
                       "ID_CUSTODIA_CHEQUE_RETORNO, ID_CUSTODIA_CHEQUE_ITEM) VALUES (?1, ?2, ?3)");
    Comando impressao(db, "UPDATE ZELTA_FIN.CUSTODIA_CHEQUE_RETORNO SET HASH_ARQUIVO = ?1 WHERE ID_CUSTODIA_CHEQUE_RETORNO = ?2");
    FILE* f = std::fopen(qPrintable(sessao.arquivo("retorno.ret")), "rb");
    // Room for 65535 characters of a line, far above the 252 of a record; fgets would give a
    // longer line in pieces.
    std::vector<char> linha(1 << 16);

    // One reading: the fingerprint of the content, the header, the items
    // with their lines, the trailer; nothing is acted on before its end.
    QCryptographicHash hash(QCryptographicHash::Sha256);
    bool final = false, primeira = true;
    std::vector<std::string> itens;
    while (std::fgets(linha.data(), int(linha.size()), f)) {
        const size_t n = std::strlen(linha.data());
        // The line breaks are included, as the file is opened in binary mode, so adding line after
        // line gives the digest of the whole content.
        hash.addData(QByteArrayView(linha.data(), qsizetype(n)));
        if (primeira) {
            primeira = false;
            if (std::strncmp(linha.data() + 77, "COMPE", 5) != 0)
                falhar(QStringLiteral("retorno sem COMPE"));
            continue;
        }
        // The loop goes on after the closing record, so that anything behind it still enters the
        // fingerprint.
        if (n >= 47 && std::strspn(linha.data(), "9") >= 47) {
            final = true;
            continue;
        }
        if (linha[0] == ' ')
            continue;
        const char* p = linha.data() + 131;
        // Drops the zeros in front: 0000001000000 leaves 1000000, with t = 7. The text is then
        // copied, because the next fgets reuses the buffer.
        int t = 13;
        while (t > 0 && *p == '0') {
            ++p;
            --t;
        }
        itens.emplace_back(p, size_t(t));
    }
    std::fclose(f);
    // Tells a return cut short from a complete one, before anything is written to the database.
    if (!final)
        falhar(QStringLiteral("retorno sem o registro final"));
    const QByteArray digital = hash.result().toHex();
    sqlite3_bind_text(*anterior, 1, digital.constData(), int(digital.size()), SQLITE_STATIC);
    // A return with the same content was imported before. medir empties the return tables after
    // each import; otherwise the second run would stop here.
    if (anterior.passo() == SQLITE_ROW)
        falhar(QStringLiteral("retorno já importado"));
    anterior.reiniciar();

    struct Novo {
        qint64 id;
        // Points into `itens`, which must not grow or change from here on. This avoids a second
        // copy of each key.
        const std::string* item;
    };
    std::vector<Novo> novos;
    novos.reserve(itens.size());
    // A fixed key, which relies on desfazerRetornos having removed the return of the run before.
    const qint64 retorno = 900000;
    executar(db, "BEGIN");
    sqlite3_bind_int64(*cabecalho, 1, retorno);
    cabecalho.passo();
    // Finds an item that comes twice in the file. The query for items already imported cannot see
    // it, as nothing is inserted until all have been checked.
    std::unordered_set<std::string> vistos;
    for (const std::string& i : itens) {
        if (!vistos.insert(i).second)
            falhar(QStringLiteral("item repetido no arquivo"));
        sqlite3_bind_text(*item, 1, i.data(), int(i.size()), SQLITE_STATIC);
        // Refuses both an item that does not exist and one whose batch belongs to an account other
        // than 1.
        if (item.passo() != SQLITE_ROW || sqlite3_column_int64(*item, 1) != 1)
            falhar(QStringLiteral("item não encontrado na conta"));
        item.reiniciar();
        sqlite3_bind_text(*duplicado, 1, i.data(), int(i.size()), SQLITE_STATIC);
        // COUNT gives exactly one row even when nothing matches, so the result of the step needs
        // no test.
        duplicado.passo();
        if (sqlite3_column_int64(*duplicado, 0) != 0)
            falhar(QStringLiteral("item já importado"));
        duplicado.reiniciar();
        sqlite3_bind_text(*sequencia, 1, "zelta_fin.sq_custodia_retorno_item", -1, SQLITE_STATIC);
        sequencia.passo();
        // The number is taken before the reset, which ends the row it is read from.
        novos.push_back({sqlite3_column_int64(*sequencia, 0), &i});
        sequencia.reiniciar();
    }
    for (const Novo& novo : novos) {
        sqlite3_bind_int64(*insere, 1, novo.id);
        sqlite3_bind_int64(*insere, 2, retorno);
        sqlite3_bind_text(*insere, 3, novo.item->data(), int(novo.item->size()), SQLITE_STATIC);
        insere.passo();
        insere.reiniciar();
    }
    // The fingerprint is stored last but in the same transaction, so a return and its fingerprint
    // become visible together.
    sqlite3_bind_text(*impressao, 1, digital.constData(), int(digital.size()), SQLITE_STATIC);
    sqlite3_bind_int64(*impressao, 2, retorno);
    impressao.passo();
    executar(db, "COMMIT");
}

// ---------------------------------------------------------------- measuring

double segundos(const std::function<void()>& f)
{
    // QElapsedTimer uses a monotonic clock where the system has one, so setting the system's time
    // does not disturb a run.
    QElapsedTimer t;
    t.start();
    f();
    return double(t.nsecsElapsed()) / 1e9;
}

// Takes a copy to sort, as the callers pair run i of one list with run i of another. An even count
// gives the mean of the middle two: 1, 2, 4, 10 gives 3. The list must not be empty; main asks for
// at least one run.
double mediana(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

QByteArray ler(const QString& caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The peak of the whole process on Linux, in kB, with the opening of the session included; the job
// `sessao` gives that share by itself.
long picoDeMemoriaKb()
{
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    return uso.ru_maxrss;
}

int medir(const QString& pasta, int repeticoes)
{
    Sessao sessao(pasta);
    std::vector<double> remessa, remessaP, remessaC, remessaPC, retorno, retornoP, conferencia, leitura;
    int problemas = 0, problemasNaRemessa = 0, problemasPiso = 0;
    // Every job runs once per turn, so a slow spell of the machine falls on a job and its floor
    // alike instead of on one of them.
    for (int i = 0; i < repeticoes; ++i) {
        conferencia.push_back(segundos([&] { problemas = sessao.conferir(); }));
        leitura.push_back(segundos([&] { sessao.lerLote(); }));
        remessa.push_back(segundos([&] { sessao.remessa(); }));
        remessaP.push_back(segundos([&] { remessaPiso(sessao); }));
        remessaC.push_back(segundos([&] { problemasNaRemessa = sessao.remessaConferida(); }));
        remessaPC.push_back(segundos([&] {
            // Inside the timed part, because the host's run also sets up its checks within its
            // time.
            ConferenciaPiso c = conferenciaPiso(sessao.db(), LOTE);
            remessaPiso(sessao, &c);
            problemasPiso = c.problemas;
        }));
        retorno.push_back(segundos([&] { sessao.retorno(); }));
        // Between the two imports, which read the same file, and outside the timing.
        sessao.desfazerRetornos();
        retornoP.push_back(segundos([&] { retornoPiso(sessao); }));
        sessao.desfazerRetornos();
    }
    const QByteArray nosso = ler(sessao.arquivo("remessa.rem"));
    const bool iguais = nosso == ler(sessao.arquivo("remessa-piso.rem"));
    // The line breaks less the header and the closing record: 5 lines are 3 cheques.
    const qint64 n = nosso.count('\n') - 2;
    auto linha = [&](const char* nome, const std::vector<double>& a, const std::vector<double>& piso) {
        // Each run is divided by its floor of the same turn, and the median taken of the ratios.
        // With 2, 3, 4 against 1, 3, 2 the ratios are 2, 1, 2 and the median 2, while the medians
        // alone would give 3 / 2 = 1.5.
        std::vector<double> razoes;
        for (size_t i = 0; i < a.size(); ++i)
            razoes.push_back(a[i] / piso[i]);
        std::printf("%-8s n=%lld  mediana %.3f s (%.2f us/registro)  piso %.3f s (%.2f us/registro)  razao mediana %.2f\n",
                    nome, n, mediana(a), mediana(a) * 1e6 / double(n), mediana(piso), mediana(piso) * 1e6 / double(n),
                    mediana(razoes));
    };
    linha("remessa", remessa, remessaP);
    linha("retorno", retorno, retornoP);
    // The cost of the checks alone, taken turn by turn: the time of conferir less that of reading
    // the same rows without checking them.
    std::vector<double> alem;
    for (size_t i = 0; i < conferencia.size(); ++i)
        alem.push_back(conferencia[i] - leitura[i]);
    std::printf("conferir n=%lld  mediana %.3f s  so a leitura %.3f s  alem da leitura %.3f s (meta <= 0.2 s)  problemas %d\n",
                n, mediana(conferencia), mediana(leitura), mediana(alem), problemas);
    // The remittance as `zelta-host remessa` runs it: the checks in the
    // writer's reading; its floor checks the rows it writes, in its pass.
    std::vector<double> razoes;
    for (size_t i = 0; i < remessaC.size(); ++i)
        razoes.push_back(remessaC[i] / remessaPC[i]);
    std::printf("remessa com a conferencia n=%lld  mediana %.3f s  piso com a conferencia %.3f s  razao mediana %.2f "
                "(meta <= 1.3)  problemas %d (so conferir %d), no piso %d\n",
                n, mediana(remessaC), mediana(remessaPC), mediana(razoes), problemasNaRemessa, problemas, problemasPiso);
    std::printf("arquivos de remessa iguais ao do piso: %s\n", iguais ? "sim" : "NAO");
    // The status tells whether the results agree, not whether they are fast: the two files byte
    // for byte and the three counts of problems, all from the last turn. The goals printed above
    // do not change it.
    return iguais && problemas == problemasPiso && problemasNaRemessa == problemasPiso ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    zelta::fixLocalTimeZone(); // as the host does
    // Has to be set before QApplication is built, which chooses its platform then; with it the
    // screens need no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments().mid(1);
    if (args.size() < 2)
        falhar(QStringLiteral("uso: bench_custodia preparar DIR N | medir DIR [R] | remessa|remessa-piso|retorno|retorno-piso DIR"));
    const QString modo = args[0], pasta = args[1];
    try {
        if (modo == QLatin1String("preparar")) {
            preparar(pasta, args.value(2).toInt());
            return 0;
        }
        // In these modes the second argument is the file to write, not an installation, so they
        // are handled before any session is opened.
        if (modo == QLatin1String("sql-remessa") || modo == QLatin1String("sql-conferencia")
            || modo == QLatin1String("sql-outros-lotes")) {
            // The host's statements, for the floor on PostgreSQL.
            QFile f(pasta);
            const QByteArray sql = (modo == QLatin1String("sql-remessa")       ? host::TF_RemessaCustodiaCheque::sqlChequesDoLote()
                                    : modo == QLatin1String("sql-conferencia") ? host::sqlConferenciaDoLote()
                                                                               : host::sqlLinhasEmOutrosLotes())
                                       .join(QLatin1Char('\n'))
                                       .toUtf8();
            return f.open(QIODevice::WriteOnly) && f.write(sql) == sql.size() ? 0 : 2;
        }
        // A count of zero, or one that is not a number, becomes 1, so the medians have a value to
        // work on.
        if (modo == QLatin1String("medir"))
            return medir(pasta, qMax(1, args.value(2, QStringLiteral("5")).toInt()));
        Sessao sessao(pasta);
        if (modo == QLatin1String("sessao"))
            ;
        else if (modo == QLatin1String("remessa"))
            sessao.remessa();
        else if (modo == QLatin1String("leitura"))
            sessao.lerLote();
        else if (modo == QLatin1String("conferir"))
            std::printf("conferir: problemas %d\n", sessao.conferir());
        else if (modo == QLatin1String("remessa-piso"))
            remessaPiso(sessao);
        else if (modo == QLatin1String("remessa-conferida"))
            std::printf("remessa-conferida: problemas %d\n", sessao.remessaConferida());
        else if (modo == QLatin1String("remessa-piso-conferida")) {
            ConferenciaPiso c = conferenciaPiso(sessao.db(), LOTE);
            remessaPiso(sessao, &c);
            std::printf("remessa-piso-conferida: problemas %d\n", c.problemas);
        }
        else if (modo == QLatin1String("retorno"))
            sessao.retorno();
        else if (modo == QLatin1String("retorno-piso"))
            retornoPiso(sessao);
        else
            falhar(QStringLiteral("modo desconhecido: ") + modo);
        // Printed before the clean-up below, so that its memory does not count.
        std::printf("%s: pico de memória %ld kB\n", qPrintable(modo), picoDeMemoriaKb());
        // Covers both retorno and retorno-piso, so that the same file can be imported again by the
        // next process.
        if (modo.startsWith(QLatin1String("retorno")))
            sessao.desfazerRetornos();
    } catch (const std::exception& e) {
        // The session was declared inside the try, so it has already been closed in order when the
        // process ends here.
        falhar(errorText(e));
    }
    return 0;
}
