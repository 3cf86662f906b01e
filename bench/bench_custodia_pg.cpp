// Speed of the cheque custody files on PostgreSQL: `zelta-host retorno` and
// `zelta-host remessa` as whole processes against floors written on libpq
// directly, on the same server. The floors do the same work set-based: the
// return read once (its fingerprint taken on the way), its items looked up
// by one array, the duplicates counted in the same statement, a block of
// sequence values in one statement, the items copied in with COPY, all in
// one transaction; the remittance checked as the host checks it before
// sending (the code lines in other batches asked once, each cheque checked
// plainly as it is written), read with one statement (the host's own) and
// written beside its target, synced and renamed, the batch marked sent in
// the same transaction.
//
//   bench_custodia_pg preparar URI DIR N [K]  K batches of N cheques (500000,
//                                             500001, ...) and the bank's
//                                             return of each (retorno-K.ret)
//   bench_custodia_pg medir URI DIR HOST [R]  R runs of each job and its floor,
//                                             alternating; medians and ratios
//   bench_custodia_pg mesas URI DIR HOST K    K imports at once against K one
//                                             after another
//   bench_custodia_pg retorno-piso URI DIR [K]
//   bench_custodia_pg remessa-piso URI DIR
//
// The installation at URI is made by `zelta-host init --db URI --demo` when
// absent. The password comes as for psql (the password file, PGPASSWORD).
#include "CodigoCheque.h"
#include "ConferenciaPiso.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QDate>
#include <QElapsedTimer>
#include <QFile>
#include <QString>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <libpq-fe.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <unordered_map>
#include <vector>

using zelta::bench::codigoDoCheque;

namespace {

constexpr long long LOTE = 500000;
// The SQL in preparar spells this base out as the literal 1000000, for cheques and custody items
// alike, and numbers batches from 500000. The identifiers written in the return files come from
// this constant, so the two must change together or the lookup in retornoPiso finds nothing.
constexpr long long PRIMEIRO_CHEQUE = 1000000;

// Exits the process with status 2 without closing the connection first. The server rolls back an
// open transaction when the connection drops, so a failure between BEGIN and COMMIT leaves no rows
// behind. The parent in rodar or mesas sees the nonzero status.
[[noreturn]] void falhar(const std::string& texto)
{
    std::fprintf(stderr, "bench_custodia_pg: %s\n", texto.c_str());
    std::exit(2);
}

std::string caminho(const std::string& pasta, const std::string& nome) { return pasta + "/" + nome; }

// The one place where a batch number becomes a file name: preparar writes it, and medir, mesas and
// retornoPiso read it back. Batch 0 is retorno-0.ret.
std::string arquivoRetorno(const std::string& pasta, int k) { return caminho(pasta, "retorno-" + std::to_string(k) + ".ret"); }

// ---------------------------------------------------------------- libpq

class Conexao {
public:
    explicit Conexao(const std::string& uri)
    {
        c_ = PQconnectdb(uri.c_str());
        if (PQstatus(c_) != CONNECTION_OK)
            falhar(PQerrorMessage(c_));
    }
    ~Conexao() { PQfinish(c_); }
    PGconn* operator*() const { return c_; }

    // A statement with text parameters; its result, checked.
    PGresult* executar(const char* sql, std::vector<const char*> params = {}, std::vector<int> tamanhos = {})
    {
        // Parameter types are left to the server, which is why several statements cast with
        // $1::int or $1::text[]. The values are C strings, and the pointers must stay valid until
        // this call returns.
        PGresult* r = PQexecParams(c_, sql, int(params.size()), nullptr, params.data(), tamanhos.empty() ? nullptr : tamanhos.data(),
                                   nullptr, 0);
        const ExecStatusType s = PQresultStatus(r);
        // COPY_IN is accepted as well, because retornoPiso opens its COPY through this method.
        // Every other status ends the process with the server's message and the statement.
        if (s != PGRES_COMMAND_OK && s != PGRES_TUPLES_OK && s != PGRES_COPY_IN)
            falhar(std::string(PQerrorMessage(c_)) + " em: " + sql);
        // The caller owns the result and must PQclear it. Strings obtained with PQgetvalue point
        // into it, so they have to be copied before that.
        return r;
    }
    void comando(const char* sql, std::vector<const char*> params = {}) { PQclear(executar(sql, std::move(params))); }

private:
    PGconn* c_ = nullptr;
};

// ---------------------------------------------------------------- the data

void preparar(const std::string& uri, const std::string& pasta, int n, int k)
{
    Conexao c(uri);
    c.comando("BEGIN");
    // These two deletes have no WHERE: every imported return in the database goes, not only those
    // of the benchmark. The rows that refer to others are deleted first, returns before items,
    // items before batches and cheques.
    c.comando("DELETE FROM zelta_fin.CUSTODIA_CHEQUE_RETORNO_ITEM");
    c.comando("DELETE FROM zelta_fin.CUSTODIA_CHEQUE_RETORNO");
    c.comando("DELETE FROM zelta_fin.CUSTODIA_CHEQUE_ITEM WHERE ID_CUSTODIA_CHEQUE >= 500000");
    c.comando("DELETE FROM zelta_fin.CUSTODIA_CHEQUE WHERE ID_CUSTODIA_CHEQUE >= 500000");
    c.comando("DELETE FROM zelta_fin.CHEQUE_PRE WHERE SEQUENCIAL_CHEQUE_PRE >= 1000000");
    const std::string total = std::to_string(n * k), porLote = std::to_string(n);
    // Batches get consecutive identifiers: k = 3 makes 500000, 500001 and 500002, all on account
    // 1, the account that retornoPiso checks for.
    c.comando("INSERT INTO zelta_fin.CUSTODIA_CHEQUE (ID_CUSTODIA_CHEQUE, SEQUENCIAL_CONTA_CORRENTE, CODIGO_EMPRESA, "
              "DATA_CRIACAO, SITUACAO) SELECT 500000 + g, 1, 1, DATE '2024-05-09', 'A' FROM generate_series(0, $1::int - 1) g",
              {std::to_string(k).c_str()});
    // As the SQLite benchmark makes them: issue dates over two months, due
    // dates over a year, every fourth issuer unknown.
    std::string codigos = "{";
    // The position in this array is the cheque number i. The insert below recovers it from the
    // ordinality, so the order here decides which code line belongs to which cheque.
    for (long long i = 0; i < (long long)n * k; ++i)
        codigos += (i ? "," : "") + codigoDoCheque(i);
    codigos += '}';
    // Everything is computed from i, so repeated preparations give the same data. For i = 3 the
    // value is 103 / 100 + 0.35 = 1.38, the issue date 21 days after 1 March (22 March), the due
    // date 61 + 39 = 100 days after it (9 June), and the issuer NULL because 3 % 4 = 3.
    c.comando("INSERT INTO zelta_fin.CHEQUE_PRE (SEQUENCIAL_CHEQUE_PRE, CODIGO_EMPRESA, CODIGO_BARRA, VALOR, DATA, VENCIMENTO, "
              "CODIGO_CLIENTE_EMITENTE) SELECT 1000000 + i, 1, c, (100 + i % 900000) / 100.0 + 0.35, DATE '2024-03-01' + (i * 7 % 61), "
              "DATE '2024-03-01' + 61 + (i * 13 % 365), CASE WHEN i % 4 = 3 THEN NULL ELSE 1 + i % 4 END "
              "FROM unnest($1::text[]) WITH ORDINALITY AS t(c, o), LATERAL (SELECT CAST(o - 1 AS INTEGER) AS i) x",
              {codigos.c_str()});
    // Integer division spreads the items over the batches: with 1000 cheques per batch, i = 999
    // falls in 500000 and i = 1000 in 500001. An item has the same number as its cheque, so the
    // return file can name it from i alone.
    c.comando("INSERT INTO zelta_fin.CUSTODIA_CHEQUE_ITEM (ID_CUSTODIA_CHEQUE_ITEM, ID_CUSTODIA_CHEQUE, SEQUENCIAL_CHEQUE_PRE) "
              "SELECT 1000000 + i, 500000 + i / $2::int, 1000000 + i FROM generate_series(0, $1::int - 1) i",
              {total.c_str(), porLote.c_str()});
    c.comando("COMMIT");
    // Refreshes the planner's statistics after the bulk load, so that the measured statements are
    // not planned on the row counts from before it.
    c.comando("ANALYZE");
    for (int lote = 0; lote < k; ++lote) {
        QByteArray retorno = QByteArray(250, ' ');
        // Each replacement is as long as the text it replaces, which keeps the record at 250 bytes
        // and the later offsets in place. retornoPiso tests these same three fields at offsets 47,
        // 55 and 77.
        retorno.replace(47, 4, "1234").replace(55, 10, "0000012345").replace(77, 5, "COMPE");
        retorno += "\r\n";
        for (long long i = lote * n; i < (lote + 1) * n; ++i) {
            QByteArray linha = QByteArray(250, ' ');
            // The code line must be exactly 30 characters, or the identifier would shift away from
            // offset 131. The identifier is padded to 13 digits: i = 5 gives 0000001000005.
            linha.replace(0, 1, "1")
                .replace(1, 30, codigoDoCheque(i).c_str())
                .replace(131, 13, QByteArray::number(PRIMEIRO_CHEQUE + i).rightJustified(13, '0'));
            retorno += linha + "\r\n";
        }
        // A run of 47 nines is what retornoPiso recognises as the final record; without it the
        // file is refused.
        retorno += QByteArray(47, '9').leftJustified(250, ' ') + "\r\n";
        QFile f(QString::fromStdString(arquivoRetorno(pasta, lote)));
        if (!f.open(QIODevice::WriteOnly) || f.write(retorno) != retorno.size())
            falhar("não foi possível gravar o retorno");
    }
    std::printf("preparado: %d lote(s) de %d cheques em %s\n", k, n, pasta.c_str());
}

// Leaves the database as preparar made it.
void desfazer(const std::string& uri)
{
    // Needed between two imports of one file, since the second would meet the stored fingerprint
    // and items already returned. Only the returns are removed: the sent mark that remessaPiso
    // puts on batch 500000 stays until preparar creates the batch again.
    Conexao c(uri);
    c.comando("DELETE FROM zelta_fin.CUSTODIA_CHEQUE_RETORNO_ITEM");
    c.comando("DELETE FROM zelta_fin.CUSTODIA_CHEQUE_RETORNO");
}

// ---------------------------------------------------------------- the floors

void retornoPiso(const std::string& uri, const std::string& pasta, int k)
{
    const std::string nome = arquivoRetorno(pasta, k);
    QFile f(QString::fromStdString(nome));
    if (!f.open(QIODevice::ReadOnly))
        falhar("não foi possível ler " + nome);
    // One reading: the fingerprint, the header, the items with their lines,
    // the trailer.
    QCryptographicHash hash(QCryptographicHash::Sha256);
    std::string ids = "{";
    // itens and numeros run in parallel: the identifier and the file line it came from, kept for
    // the error messages. ids holds the same identifiers as a PostgreSQL array literal.
    std::vector<long long> itens;
    std::vector<int> numeros;
    bool final = false;
    int numero = 0;
    char linha[8192];
    qint64 n;
    while ((n = f.readLine(linha, sizeof linha)) > 0) {
        // Hashed before any record is skipped and with the line ends still in place, so the result
        // is the SHA-256 of the whole file as stored.
        hash.addData(QByteArrayView(linha, n));
        ++numero;
        if (numero == 1) {
            // 82 is the end of the last field tested (77 + 5), so the length check must come first
            // to keep the comparisons inside the line just read.
            if (n < 82 || std::strncmp(linha + 77, "COMPE", 5) != 0 || std::strncmp(linha + 47, "1234", 4) != 0
                || std::strncmp(linha + 55, "0000012345", 10) != 0)
                falhar("cabeçalho errado");
            continue;
        }
        // Tested before the item rules, because a line of nines would otherwise be taken for an
        // item. Reading goes on after it, so the fingerprint still covers whatever follows.
        if (n >= 47 && std::strspn(linha, "9") >= 47) {
            final = true;
            continue;
        }
        // An item needs 144 bytes, the end of its identifier (131 + 13). Shorter lines and those
        // starting with a space are passed over without an error, though they still count in the
        // line number.
        if (linha[0] == ' ' || n < 144)
            continue;
        const char* p = linha + 131;
        int t = 13;
        // Drops the zeros in front: 0000001000005 leaves t = 7 and p at 1000005, which goes into
        // ids as text and into id as a number. Thirteen digits fit a long long with room to spare.
        while (t > 0 && *p == '0') {
            ++p;
            --t;
        }
        long long id = 0;
        for (int i = 0; i < t; ++i) {
            if (p[i] < '0' || p[i] > '9')
                falhar("identificador inválido na linha " + std::to_string(numero));
            id = id * 10 + (p[i] - '0');
        }
        if (itens.size())
            ids += ',';
        ids.append(p, size_t(t));
        itens.push_back(id);
        numeros.push_back(numero);
    }
    ids += '}';
    if (!final)
        falhar("retorno sem o registro final");
    const QByteArray digital = hash.result().toHex();

    Conexao c(uri);
    c.comando("BEGIN");
    // Asked before any item is looked up, so a file imported earlier is refused at the cost of one
    // small query.
    PGresult* r = c.executar("SELECT ID_CUSTODIA_CHEQUE_RETORNO FROM zelta_fin.CUSTODIA_CHEQUE_RETORNO WHERE HASH_ARQUIVO = $1",
                             {digital.constData()});
    if (PQntuples(r))
        falhar("retorno já importado");
    PQclear(r);
    // Every item with its account and its earlier returns, in one statement.
    r = c.executar("SELECT I.ID_CUSTODIA_CHEQUE_ITEM, CH.SEQUENCIAL_CONTA_CORRENTE, "
                   "(SELECT COUNT(1) FROM zelta_fin.CUSTODIA_CHEQUE_RETORNO_ITEM RI "
                   "  WHERE RI.ID_CUSTODIA_CHEQUE_ITEM = I.ID_CUSTODIA_CHEQUE_ITEM) "
                   "FROM zelta_fin.CUSTODIA_CHEQUE_ITEM I LEFT JOIN zelta_fin.CUSTODIA_CHEQUE CH "
                   "ON CH.ID_CUSTODIA_CHEQUE = I.ID_CUSTODIA_CHEQUE WHERE I.ID_CUSTODIA_CHEQUE_ITEM = ANY($1::bigint[])",
                   {ids.c_str()});
    struct Item {
        long long id, conta, retornos;
    };
    std::vector<Item> achados;
    achados.reserve(size_t(PQntuples(r)));
    // A NULL account becomes -1, which fails the comparison with account 1 below.
    for (int i = 0; i < PQntuples(r); ++i)
        achados.push_back({std::atoll(PQgetvalue(r, i, 0)), PQgetisnull(r, i, 1) ? -1 : std::atoll(PQgetvalue(r, i, 1)),
                           std::atoll(PQgetvalue(r, i, 2))});
    PQclear(r);
    // Sorted by identifier for the binary search of each file line that follows.
    std::sort(achados.begin(), achados.end(), [](const Item& a, const Item& b) { return a.id < b.id; });
    // The lines in their order: found, of the account, never returned,
    // not repeated in the file.
    std::vector<bool> visto(achados.size());
    // Walks the file's order rather than the query's, so the line reported is the first one at
    // fault. Everything is checked before the first insert.
    for (size_t i = 0; i < itens.size(); ++i) {
        const auto a = std::lower_bound(achados.begin(), achados.end(), itens[i],
                                        [](const Item& x, long long id) { return x.id < id; });
        if (a == achados.end() || a->id != itens[i])
            falhar("item não encontrado, linha " + std::to_string(numeros[i]));
        if (a->conta != 1)
            falhar("outra conta, linha " + std::to_string(numeros[i]));
        if (a->retornos != 0 || visto[size_t(a - achados.begin())])
            falhar("já importado, linha " + std::to_string(numeros[i]));
        visto[size_t(a - achados.begin())] = true;
    }
    // The return's number and the server's time are copied into strings, because PQclear frees the
    // memory they are read from.
    r = c.executar("SELECT nextval('zelta_fin.sq_custodia_cheque_retorno'), zelta.sysdate()");
    const std::string retorno = PQgetvalue(r, 0, 0), agora = PQgetvalue(r, 0, 1);
    PQclear(r);
    // HASH_ARQUIVO is left out here and filled in after the items are copied. Both happen in the
    // same transaction, so other sessions do not see the row without it.
    c.comando("INSERT INTO zelta_fin.CUSTODIA_CHEQUE_RETORNO (ID_CUSTODIA_CHEQUE_RETORNO, SEQUENCIAL_CONTA_CORRENTE, "
              "NOME_ARQUIVO, DATA_IMPORTACAO, USUARIO) VALUES ($1, 1, $2, $3, 'ZELTA')",
              {retorno.c_str(), nome.c_str(), agora.c_str()});
    const std::string quantidade = std::to_string(itens.size());
    // One row, and so one sequence value, for each item. Other sessions may draw from the same
    // sequence meanwhile, so the values can have gaps: they are all collected instead of being
    // counted up from the first.
    r = c.executar("SELECT nextval('zelta_fin.sq_custodia_retorno_item') FROM generate_series(1, $1::int)", {quantidade.c_str()});
    std::vector<long long> sequencia;
    for (int i = 0; i < PQntuples(r); ++i)
        sequencia.push_back(std::atoll(PQgetvalue(r, i, 0)));
    PQclear(r);
    // Puts the values in ascending order, so that item numbers rise with the lines of the file.
    std::sort(sequencia.begin(), sequencia.end());
    // From here until PQputCopyEnd the connection is in copy mode and accepts data only, no other
    // statement.
    PQclear(c.executar("COPY zelta_fin.CUSTODIA_CHEQUE_RETORNO_ITEM (ID_CUSTODIA_RETORNO_ITEM, ID_CUSTODIA_CHEQUE_RETORNO, "
                       "ID_CUSTODIA_CHEQUE_ITEM) FROM STDIN"));
    std::string bloco;
    for (size_t i = 0; i < itens.size(); ++i) {
        // One line of COPY's text format, tab-separated in the column order named above, such as
        // 7, 3, 1000005 for item row 7 of return 3. All three are plain numbers, so nothing needs
        // escaping.
        bloco += std::to_string(sequencia[i]) + '\t' + retorno + '\t' + std::to_string(itens[i]) + '\n';
        // Sends the data in pieces of about 60 kB rather than one call per row; the second
        // condition sends what remains after the last item.
        if (bloco.size() > 60000 || i + 1 == itens.size()) {
            if (PQputCopyData(*c, bloco.data(), int(bloco.size())) != 1)
                falhar(PQerrorMessage(*c));
            bloco.clear();
        }
    }
    if (PQputCopyEnd(*c, nullptr) != 1)
        falhar(PQerrorMessage(*c));
    // PQputCopyEnd only hands over the end of the data. Whether the server accepted the rows,
    // constraints included, is known from this result.
    r = PQgetResult(*c);
    if (PQresultStatus(r) != PGRES_COMMAND_OK)
        falhar(PQerrorMessage(*c));
    PQclear(r);
    c.comando("UPDATE zelta_fin.CUSTODIA_CHEQUE_RETORNO SET HASH_ARQUIVO = $1 WHERE ID_CUSTODIA_CHEQUE_RETORNO = $2",
              {digital.constData(), retorno.c_str()});
    c.comando("COMMIT");
}

// A field of a record: text cut or filled with spaces (kind A), digits with
// zeros in front (kind N).
void campo(char* registro, int inicio, int largura, bool numerico, const char* texto, int tamanho)
{
    // Positions count from 1, as in a record layout. The digits 12 in a numeric field of 5 become
    // 00012, and an empty text gives all zeros or all spaces. A text that is too long keeps its
    // first characters in both kinds.
    char* p = registro + inicio - 1;
    const int n = std::min(tamanho, largura);
    if (numerico) {
        std::memset(p, '0', size_t(largura - n));
        std::memcpy(p + largura - n, texto, size_t(n));
    } else {
        std::memcpy(p, texto, size_t(n));
        std::memset(p + n, ' ', size_t(largura - n));
    }
}

void campo(char* registro, int inicio, int largura, bool numerico, const std::string& texto)
{
    campo(registro, inicio, largura, numerico, texto.data(), int(texto.size()));
}

// Turns 2024-05-10, with or without a time after it, into 20240510. A shorter text, such as the
// empty string libpq gives for NULL, yields nothing, and campo then leaves the field blank.
std::string data8(const std::string& iso) { return iso.size() >= 10 ? iso.substr(0, 4) + iso.substr(5, 2) + iso.substr(8, 2) : ""; }

// substr throws when the start is past the end; here a short or empty code line or document gives
// an empty piece, which campo fills up.
std::string sub(const std::string& s, size_t p, size_t n) { return p < s.size() ? s.substr(p, n) : std::string(); }

// A statement of the host's written by bench_custodia (sql-remessa,
// sql-outros-lotes), its parameter :ID_CUSTODIA_CHEQUE as $1.
QByteArray sqlDoHost(const std::string& pasta, const char* nome)
{
    QFile arquivo(QString::fromStdString(caminho(pasta, nome)));
    if (!arquivo.open(QIODevice::ReadOnly))
        falhar(std::string("falta ") + nome + ": rode bench_custodia sql-remessa e sql-outros-lotes antes");
    QByteArray sql = arquivo.readAll();
    // Replaces the bare text wherever it occurs, so a longer parameter name beginning the same way
    // would be altered too.
    sql.replace(":ID_CUSTODIA_CHEQUE", "$1");
    return sql;
}

// A row of a libpq result, as the plain checks read it.
struct LinhaPg {
    // Borrowed, not owned: a LinhaPg is usable only until the result is cleared, so remessaPiso
    // clears it after the last row has been checked.
    PGresult* r;
    int i;
    const char* texto(int j) const { return PQgetvalue(r, i, j); }
    int bytes(int j) const { return PQgetlength(r, i, j); }
    // Tells NULL from an empty text; the other readers cannot, since libpq returns an empty string
    // for NULL, which inteiro turns into 0.
    bool nulo(int j) const { return PQgetisnull(r, i, j) != 0; }
    long long inteiro(int j) const { return std::atoll(PQgetvalue(r, i, j)); }
};

// The remittance of the batch with the host's own statement (remessa.sql),
// checked as the host checks it before sending (the code lines in other
// batches asked once with the host's statement, outros-lotes.sql; each row
// checked plainly as it is written) and written as the host writes it.
int remessaPiso(const std::string& uri, const std::string& pasta)
{
    const QByteArray sql = sqlDoHost(pasta, "remessa.sql"), sqlOutros = sqlDoHost(pasta, "outros-lotes.sql");
    Conexao c(uri);
    // Counts how many rows the statement returned for each value of its first column. The map is
    // then moved into the checker and is not used here again.
    std::unordered_map<long long, int> emOutroLote;
    {
        PGresult* outros = c.executar(sqlOutros.constData(), {"500000"});
        for (int i = 0; i < PQntuples(outros); ++i)
            ++emOutroLote[std::atoll(PQgetvalue(outros, i, 0))];
        PQclear(outros);
    }
    zelta::bench::ConferenciaPiso conferencia(std::move(emOutroLote));
    c.comando("BEGIN");
    // Comes before the read, which runs in the same transaction and therefore sees the batch as
    // sent. The fixed time agrees with the header written below and with the --data-envio that
    // medir gives the host; the byte comparison of the two files depends on that.
    c.comando("UPDATE zelta_fin.CUSTODIA_CHEQUE SET DATA_ENVIO = '2024-05-10 14:30:05', USUARIO_ENVIO = 'ZELTA', "
              "SITUACAO = 'E' WHERE ID_CUSTODIA_CHEQUE = 500000");
    PGresult* r = c.executar(sql.constData(), {"500000"});
    const int linhas = PQntuples(r);
    auto col = [&](int i, int j) { return std::string(PQgetvalue(r, i, j), size_t(PQgetlength(r, i, j))); };
    // The temporary file lies in the same directory as its target, so the rename stays within one
    // file system and replaces the target in one step.
    const std::string destino = caminho(pasta, "remessa-piso.rem"), temporario = caminho(pasta, ".remessa-piso.rem.gravando");
    FILE* f = std::fopen(temporario.c_str(), "wb");
    char reg[252];
    // The line end is set once. Each memset clears only the first 250 bytes, so it survives for
    // every record written from this buffer.
    reg[250] = '\r';
    reg[251] = '\n';
    std::memset(reg, ' ', 250);
    campo(reg, 1, 17, false, "020240510CUSTODIA", 17);
    campo(reg, 18, 5, true, "", 0);
    // With no rows the batch columns cannot be read, so each falls back to an empty text and the
    // header gets zeros or spaces there.
    campo(reg, 23, 6, true, linhas ? col(0, 0) : "");
    campo(reg, 29, 9, false, "143005237", 9);
    campo(reg, 38, 5, true, linhas ? col(0, 4) : "");
    campo(reg, 43, 13, true, linhas ? col(0, 1) : "");
    campo(reg, 56, 1, false, linhas ? col(0, 2) : "");
    campo(reg, 58, 5, true, linhas ? col(0, 3) : "");
    campo(reg, 181, 10, true, "1", 1);
    std::fwrite(reg, 1, 252, f);
    // Overwritten on every row, so the trailer uses what the last row carried in columns 15 to 17.
    // With no rows they stay empty and their fields become zeros.
    std::string qtde, total, ultima;
    for (int i = 0; i < linhas; ++i) {
        const std::string cb = col(i, 5);
        const bool conhecido = !PQgetisnull(r, i, 9);
        const std::string cgc = col(i, 10);
        const bool empresa = col(i, 11) == "J";
        const std::string lote = col(i, 12);
        std::memset(reg, ' ', 250);
        reg[0] = '1';
        // The next fields rearrange the 30 characters of the code line, each used exactly once.
        // The ten digits from offset 19 go into a numeric field of 12 and so gain two zeros in
        // front.
        campo(reg, 2, 3, false, sub(cb, 8, 3));
        campo(reg, 5, 3, false, sub(cb, 0, 3));
        campo(reg, 8, 4, false, sub(cb, 3, 4));
        campo(reg, 12, 1, false, sub(cb, 18, 1));
        campo(reg, 13, 12, true, sub(cb, 19, 10));
        campo(reg, 25, 1, false, sub(cb, 7, 1));
        campo(reg, 26, 6, false, sub(cb, 11, 6));
        campo(reg, 32, 1, false, sub(cb, 29, 1));
        campo(reg, 33, 17, true, col(i, 6));
        campo(reg, 50, 1, false, sub(cb, 17, 1));
        campo(reg, 51, 8, false, data8(col(i, 7)));
        campo(reg, 59, 8, false, data8(col(i, 8)));
        // The document is split by kind. For J, 11222333000144 gives 11222333, 0001 and 44;
        // otherwise 11122233344 gives 111222333, a middle field of zeros and 44. An unknown issuer
        // gets zeros in all three.
        campo(reg, 67, 9, true, !conhecido ? "" : sub(cgc, 0, empresa ? 8 : 9));
        campo(reg, 76, 5, true, conhecido && empresa ? sub(cgc, 8, 4) : "");
        campo(reg, 81, 2, true, !conhecido ? "" : sub(cgc, empresa ? 12 : 9, 2));
        campo(reg, 83, 23, true, "", 0);
        campo(reg, 106, 7, true, lote);
        campo(reg, 113, 3, true, "", 0);
        campo(reg, 116, 4, true, conhecido ? "4" : "6", 1);
        campo(reg, 120, 12, true, lote);
        campo(reg, 132, 13, true, col(i, 13));
        campo(reg, 181, 10, true, col(i, 14));
        std::fwrite(reg, 1, 252, f);
        // Problems are only counted. The count does not hold back the file or the COMMIT; it is
        // returned at the end for main to print.
        conferencia.conferir(LinhaPg{r, i}, size_t(linhas));
        ultima = col(i, 15);
        qtde = col(i, 16);
        total = col(i, 17);
    }
    PQclear(r);
    std::memset(reg, ' ', 250);
    campo(reg, 1, 17, false, "920240510CUSTODIA", 17);
    campo(reg, 18, 9, true, qtde);
    campo(reg, 27, 17, true, total);
    campo(reg, 181, 10, true, ultima);
    std::fwrite(reg, 1, 252, f);
    // The order matters: fflush hands the buffered bytes to the system, fsync puts them on disk,
    // and only then does the rename expose the file under its final name. The first failure stops
    // the chain and ends the process, leaving the batch unmarked because COMMIT has not run.
    if (std::fflush(f) != 0 || ::fsync(fileno(f)) != 0 || std::fclose(f) != 0
        || std::rename(temporario.c_str(), destino.c_str()) != 0)
        falhar("não foi possível gravar a remessa do piso");
    // The rename is an entry in the directory, so the directory is synced too, before the database
    // records the batch as sent.
    const int dir = ::open(pasta.c_str(), O_RDONLY | O_DIRECTORY);
    ::fsync(dir);
    ::close(dir);
    c.comando("COMMIT");
    return conferencia.problemas;
}

// ---------------------------------------------------------------- measuring

struct Medida {
    double segundos = 0;
    long picoKb = 0;
};

// Runs a command to its end: its wall time and peak memory.
Medida rodar(const std::vector<std::string>& argv, bool calado = true)
{
    QElapsedTimer t;
    t.start();
    // The clock is already running, so process start, connection and exit are part of the time,
    // for the host and the floor alike.
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (calado) {
            // Only standard output is discarded; error messages of the child still reach the
            // terminal.
            const int nada = ::open("/dev/null", O_WRONLY);
            ::dup2(nada, 1);
        }
        std::vector<char*> a;
        for (const std::string& s : argv)
            a.push_back(const_cast<char*>(s.c_str()));
        a.push_back(nullptr);
        ::execv(a[0], a.data());
        // Reached only when execv fails. _Exit skips the exit handlers and stream buffers copied
        // from the parent, and 127 makes the parent report the command.
        std::_Exit(127);
    }
    int status = 0;
    rusage uso{};
    ::wait4(pid, &status, 0, &uso);
    // wait4 reports the usage of this child alone, not the largest of all children so far; on
    // Linux ru_maxrss is in kilobytes.
    Medida m{double(t.nsecsElapsed()) / 1e9, uso.ru_maxrss};
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::string linha;
        for (const std::string& s : argv)
            linha += s + ' ';
        falhar("falhou: " + linha);
    }
    return m;
}

// Takes a copy because it sorts. An even count averages the middle pair: 1, 2, 3, 10 gives 2.5.
// The list must not be empty, which main ensures by raising the number of runs to at least 1.
double mediana(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

// Set first thing in main. medir starts the floors through it as separate processes, so they bear
// the same start-up cost as the host.
std::string esteProgram;

int medir(const std::string& uri, const std::string& pasta, const std::string& host, int repeticoes)
{
    const std::vector<std::string> retorno{host, "retorno", "--db", uri, "--conta", "1", "--arquivo", arquivoRetorno(pasta, 0)};
    const std::vector<std::string> retornoP{esteProgram, "retorno-piso", uri, pasta, "0"};
    const std::vector<std::string> remessa{host, "remessa", "--db", uri, "--lote", "500000", "--saida", caminho(pasta, "remessa.rem"),
                                           "--data-envio", "2024-05-10 14:30:05", "--reenviar"};
    const std::vector<std::string> remessaP{esteProgram, "remessa-piso", uri, pasta};
    struct Serie {
        const char* nome;
        std::vector<double> nosso, piso;
        std::vector<long> picoNosso, picoPiso;
    } series[2] = {{"retorno"}, {"remessa"}};
    // Returns left by an earlier run would make the first import fail. The same cleaning follows
    // each import in the loop, outside the timed part.
    desfazer(uri);
    for (int i = 0; i < repeticoes; ++i) {
        Medida a = rodar(retorno);
        desfazer(uri);
        Medida b = rodar(retornoP);
        desfazer(uri);
        series[0].nosso.push_back(a.segundos);
        series[0].piso.push_back(b.segundos);
        series[0].picoNosso.push_back(a.picoKb);
        series[0].picoPiso.push_back(b.picoKb);
        a = rodar(remessa);
        b = rodar(remessaP);
        series[1].nosso.push_back(a.segundos);
        series[1].piso.push_back(b.segundos);
        series[1].picoNosso.push_back(a.picoKb);
        series[1].picoPiso.push_back(b.picoKb);
    }
    for (const Serie& s : series) {
        std::vector<double> razoes;
        // The ratio is taken within each round and the median afterwards, so a slow spell of the
        // server weighs on both sides. Times 2, 4, 9 against 1, 4, 3 give ratios 2, 1, 3 and a
        // median of 2, whereas dividing the medians would give 1.33.
        for (size_t i = 0; i < s.nosso.size(); ++i)
            razoes.push_back(s.nosso[i] / s.piso[i]);
        std::vector<double> pn(s.picoNosso.begin(), s.picoNosso.end()), pp(s.picoPiso.begin(), s.picoPiso.end());
        std::printf("postgresql %-8s mediana %.3f s  piso %.3f s  razao %.2f (meta <= 2)  pico %.0f kB / %.0f kB\n", s.nome,
                    mediana(s.nosso), mediana(s.piso), mediana(razoes), mediana(pn), mediana(pp));
    }
    // Compares the files of the last round byte by byte. A file that cannot be opened counts as
    // different, and a difference makes the exit status 1.
    const bool iguais = [&] {
        QFile a(QString::fromStdString(caminho(pasta, "remessa.rem"))), b(QString::fromStdString(caminho(pasta, "remessa-piso.rem")));
        return a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly) && a.readAll() == b.readAll();
    }();
    std::printf("arquivos de remessa iguais ao do piso: %s\n", iguais ? "sim" : "NAO");
    return iguais ? 0 : 1;
}

// K desks importing K files at once, against the same K imports one after
// another.
int mesas(const std::string& uri, const std::string& pasta, const std::string& host, int k)
{
    // Each desk gets its own file, whose items no other file contains, so simultaneous imports do
    // not refuse each other's items. preparar must have made at least k batches.
    auto comando = [&](int i) {
        return std::vector<std::string>{host, "retorno", "--db", uri, "--conta", "1", "--arquivo", arquivoRetorno(pasta, i)};
    };
    desfazer(uri);
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < k; ++i)
        rodar(comando(i));
    const double seguidas = double(t.nsecsElapsed()) / 1e9;
    // The same files are imported again below, so their returns are removed first; the clock
    // restarts only after that.
    desfazer(uri);
    t.restart();
    std::vector<pid_t> filhos;
    for (int i = 0; i < k; ++i) {
        const pid_t pid = ::fork();
        if (pid == 0) {
            // Each desk is a child that runs the host through rodar and waits for it. A failed
            // import ends the child in falhar with status 2; a good one leaves through _Exit,
            // without running the parent's cleanup a second time.
            rodar(comando(i));
            std::_Exit(0);
        }
        filhos.push_back(pid);
    }
    bool ok = true;
    // Waits for every child even after one has failed, so the time covers all imports and desfazer
    // does not run while one is still working.
    for (pid_t p : filhos) {
        int status = 0;
        ::waitpid(p, &status, 0);
        ok = ok && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
    const double juntas = double(t.nsecsElapsed()) / 1e9;
    desfazer(uri);
    std::printf("postgresql %d mesas: juntas %.3f s, uma depois da outra %.3f s, razao %.2f (meta < 1)%s\n", k, juntas, seguidas,
                juntas / seguidas, ok ? "" : "  FALHOU");
    return ok ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    esteProgram = argv[0];
    // Every mode needs at least a mode, URI and DIR. A known mode with too few further arguments
    // falls through to the last branch and is reported as unknown.
    if (argc < 4)
        falhar("uso: bench_custodia_pg preparar URI DIR N [K] | medir URI DIR HOST [R] | mesas URI DIR HOST K | "
               "retorno-piso URI DIR [K] | remessa-piso URI DIR");
    const std::string modo = argv[1], uri = argv[2], pasta = argv[3];
    if (modo == "preparar" && argc >= 5)
        preparar(uri, pasta, std::atoi(argv[4]), argc >= 6 ? std::max(1, std::atoi(argv[5])) : 1);
    else if (modo == "medir" && argc >= 5)
        return medir(uri, pasta, argv[4], argc >= 6 ? std::max(1, std::atoi(argv[5])) : 3);
    else if (modo == "mesas" && argc >= 6)
        return mesas(uri, pasta, argv[4], std::max(1, std::atoi(argv[5])));
    else if (modo == "retorno-piso")
        retornoPiso(uri, pasta, argc >= 5 ? std::atoi(argv[4]) : 0);
    else if (modo == "remessa-piso")
        std::printf("remessa-piso: problemas %d\n", remessaPiso(uri, pasta));
    else
        falhar("modo desconhecido: " + modo);
    // Reached by the modes that finished their work; medir and mesas return their own 0 or 1, and
    // falhar exits with 2.
    return 0;
}
