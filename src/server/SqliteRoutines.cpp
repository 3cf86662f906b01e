/*
 * Provides the server routines to an SQLite connection as SQL functions, with one Session object
 * per connection behind them. registerSqliteRoutines() creates the Session and hands it to each
 * function as user data, so what one call sets (company, role, waiting inconsistencies) later
 * calls on that connection find. The functions run their own statements on the calling connection
 * and so within its transaction. SQLite owns the Session once registration begins: at close, a
 * trace callback finalizes the kept sequence statements before the Session is freed.
 * translateDatabaseError() stands apart and turns error texts of both databases into messages for
 * the user.
 */
#include "server/SqliteRoutines.h"

#include "platform/Errors.h"
#include "server/Passwords.h"

#include <QDateTime>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <iterator>
#include <QSqlDriver>
#include <QVariant>
#include <sqlite3.h>
#include <vector>

namespace zelta::server {

namespace {

// An inconsistency waiting in memory to be written. The fields follow the order of the arguments
// of registraInconsistencia(), which fills them by position.
struct Inconsistencia {
    QVariant empresa;
    QString data, chave, especie, documento, descricao;
};

// The statements of the sequences of one schema, prepared on first use and
// kept for the connection's life.
struct SequenceStatements {
    sqlite3_stmt* increment = nullptr;
    sqlite3_stmt* read = nullptr;
};

// The position in this list is what sequenceSchema() returns, and it also selects the entry of
// Session::sequences.
const char* const sequenceSchemas[] = {"zelta", "zelta_fin", "zelta_fis"};

struct Session {
    qint64 id = 0; // tells the connection's rows from those of others
    // Kept in upper case, see registerSqliteRoutines().
    QString user;
    // Null until setEmpresa() is called, and again after a call with NULL.
    QVariant empresa;
    // Empty until setRole() has accepted a role.
    QString role;
    bool nls = false;
    // Filled by registraInconsistencia(), written by gravaInconsistencia(), dropped by
    // zeraInconsistencia(). Being in memory, the entries survive a rollback of the transaction
    // that failed.
    std::vector<Inconsistencia> pending;
    SequenceStatements sequences[std::size(sequenceSchemas)];

    // A connection with statements not finalized cannot close: they go just
    // before it does.
    void finalizeStatements()
    {
        // Runs twice in a normal close, from the trace callback and from the destructor. Setting
        // the pointers back to null makes the second run harmless, as finalizing null does
        // nothing.
        for (SequenceStatements& s : sequences) {
            sqlite3_finalize(s.increment);
            sqlite3_finalize(s.read);
            s = {};
        }
    }
    ~Session() { finalizeStatements(); }
};

// The user data is the Session given at registration, so this works only in functions registered
// with it.
Session& session(sqlite3_context* ctx) { return *static_cast<Session*>(sqlite3_user_data(ctx)); }

// NULL becomes a null string; a number is converted to its text by SQLite, so 5 arrives as "5".
QString argText(sqlite3_value* v)
{
    if (sqlite3_value_type(v) == SQLITE_NULL)
        return {};
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(v)));
}

// Integers and floats keep their type, NULL becomes an invalid QVariant, and the rest, blobs
// included, is read as text.
QVariant argValue(sqlite3_value* v)
{
    switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER: return QVariant(qint64(sqlite3_value_int64(v)));
    case SQLITE_FLOAT: return QVariant(sqlite3_value_double(v));
    case SQLITE_NULL: return {};
    default: return argText(v);
    }
}

void resultText(sqlite3_context* ctx, const QString& text)
{
    const QByteArray u = text.toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the text at once, since the buffer dies with this
    // function.
    sqlite3_result_text(ctx, u.constData(), u.size(), SQLITE_TRANSIENT);
}

// Makes the calling SQL statement fail with this text. SQLite copies the message, but the routine
// goes on running, so callers return right after it.
void resultError(sqlite3_context* ctx, const QString& text)
{
    const QByteArray u = text.toUtf8();
    sqlite3_result_error(ctx, u.constData(), u.size());
}

// A prepared statement finalized on every way out.
class Stmt {
public:
    // If preparing fails, stmt_ stays null and ok() is false; the reason is then in lastError().
    Stmt(sqlite3* db, const char* sql) { rc_ = sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr); }
    ~Stmt() { sqlite3_finalize(stmt_); }
    bool ok() const { return rc_ == SQLITE_OK; }
    sqlite3_stmt* get() { return stmt_; }
    // Parameters count from 1. The encoded text is local, so SQLite has to take a copy.
    void bind(int i, const QString& text)
    {
        const QByteArray u = text.toUtf8();
        sqlite3_bind_text(stmt_, i, u.constData(), u.size(), SQLITE_TRANSIENT);
    }
    // The type is carried over so that a number is bound as a number; types not listed here go in
    // as text. Null is tested first because a null variant may still carry a type.
    void bind(int i, const QVariant& v)
    {
        if (v.isNull())
            sqlite3_bind_null(stmt_, i);
        else if (v.metaType().id() == QMetaType::LongLong || v.metaType().id() == QMetaType::Int)
            sqlite3_bind_int64(stmt_, i, v.toLongLong());
        else if (v.metaType().id() == QMetaType::Double)
            sqlite3_bind_double(stmt_, i, v.toDouble());
        else
            bind(i, v.toString());
    }
    int step() { return sqlite3_step(stmt_); }

private:
    sqlite3_stmt* stmt_ = nullptr;
    int rc_ = SQLITE_ERROR;
};

// Holds the message of the latest failed call on the connection, so it must be read before another
// statement runs there.
QString lastError(sqlite3* db) { return QString::fromUtf8(sqlite3_errmsg(db)); }

// ---------------------------------------------------------------- routines

void setNlsParameters(sqlite3_context* ctx, int, sqlite3_value**)
{
    // Only notes that the call was made, for zelta_sessao('NLS') to report; no format of SQLite
    // changes.
    session(ctx).nls = true;
    sqlite3_result_null(ctx);
}

void setEmpresa(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    session(ctx).empresa = argValue(argv[0]);
    sqlite3_result_null(ctx);
}

void getEmpresa(sqlite3_context* ctx, int, sqlite3_value**)
{
    const QVariant& e = session(ctx).empresa;
    if (e.isNull())
        sqlite3_result_null(ctx);
    else
        sqlite3_result_int64(ctx, qRound64(e.toDouble()));
}

// Shared by the three routines below. The column name is put into the SQL text because a name
// cannot be a bound parameter, so it must be a literal of the program and never a value from
// outside.
void permission(sqlite3_context* ctx, const char* column)
{
    sqlite3* db = sqlite3_context_db_handle(ctx);
    const QByteArray sql =
        QByteArray("SELECT ") + column + " FROM zelta.PERMISSAO_USUARIO WHERE UPPER(USUARIO) = UPPER(?1)";
    Stmt st(db, sql.constData());
    if (!st.ok())
        return resultError(ctx, lastError(db));
    st.bind(1, session(ctx).user);
    const int rc = st.step();
    // Three outcomes: a row gives the flag, no row gives NULL, and anything else is an error.
    // sqlite3_result_value() copies the value, so the statement may be finalized on return.
    if (rc == SQLITE_ROW)
        sqlite3_result_value(ctx, sqlite3_column_value(st.get(), 0));
    else if (rc == SQLITE_DONE)
        sqlite3_result_null(ctx);
    else
        resultError(ctx, lastError(db));
}

void getNoInsert(sqlite3_context* ctx, int, sqlite3_value**) { permission(ctx, "NO_INSERT"); }
void getNoUpdate(sqlite3_context* ctx, int, sqlite3_value**) { permission(ctx, "NO_UPDATE"); }
void getNoDelete(sqlite3_context* ctx, int, sqlite3_value**) { permission(ctx, "NO_DELETE"); }

void mensagemErro(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    // Without an error there is no message: NULL stays NULL.
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL)
        return sqlite3_result_null(ctx);
    resultText(ctx, translateDatabaseError(argText(argv[0])));
}

void registraInconsistencia(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    // Touches no table: the entry waits in the session until gravaInconsistencia() writes it.
    session(ctx).pending.push_back(Inconsistencia{argValue(argv[0]), argText(argv[1]), argText(argv[2]),
                                                  argText(argv[3]), argText(argv[4]), argText(argv[5])});
    sqlite3_result_null(ctx);
}

// Writes the waiting entries in the order they were registered. The list is emptied only after the
// last one is stored, so after an error it is still whole and the caller can roll back and try
// again.
void gravaInconsistencia(sqlite3_context* ctx, int, sqlite3_value**)
{
    sqlite3* db = sqlite3_context_db_handle(ctx);
    Session& s = session(ctx);
    for (const Inconsistencia& i : s.pending) {
        // The target is the view of the session's own rows: its insert trigger adds SESSAO.
        // nextval() runs nested on this same connection and gives each entry its id.
        Stmt st(db, "INSERT INTO zelta_fis.INCONSISTENCIA_CONTABILIZACAO "
                    "(ID_INCONSISTENCIA, CODIGO_EMPRESA, DATA, CHAVE, ESPECIE, DOCUMENTO, DESCRICAO_ERRO) "
                    "VALUES (nextval('zelta_fis.sq_inconsistencia_contabilizacao'), ?1, ?2, ?3, ?4, ?5, ?6)");
        if (!st.ok())
            return resultError(ctx, lastError(db));
        st.bind(1, i.empresa);
        // An empty date is stored as NULL instead of an empty text.
        st.bind(2, i.data.isEmpty() ? QVariant() : QVariant(i.data));
        st.bind(3, i.chave);
        st.bind(4, i.especie);
        st.bind(5, i.documento);
        st.bind(6, i.descricao);
        if (st.step() != SQLITE_DONE)
            return resultError(ctx, lastError(db));
    }
    s.pending.clear();
    sqlite3_result_null(ctx);
}

// Drops the entries still waiting; rows already written to the table stay.
void zeraInconsistencia(sqlite3_context* ctx, int, sqlite3_value**)
{
    session(ctx).pending.clear();
    sqlite3_result_null(ctx);
}

// The schema of a sequence name "schema.name" (already trimmed and in lower
// case), or -1 when the name is not one of a sequence of the installation.
int sequenceSchema(const QByteArray& name)
{
    // A dot at -1 (none) or 0 (no schema) is refused, and so is a name that ends with the dot. In
    // zelta_fin.sq_cliente the dot is at 9 and the result is 1.
    const qsizetype dot = name.indexOf('.');
    if (dot <= 0 || dot + 1 == name.size())
        return -1;
    // Quotes, spaces and a second dot are refused here, so zelta.a.b is no sequence name.
    for (qsizetype i = dot + 1; i < name.size(); ++i) {
        const char c = name[i];
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '$' || c == '#'))
            return -1;
    }
    // The SQL text is later built from the list's entry, not from the caller's text.
    const QByteArrayView schema(name.constData(), dot);
    for (size_t i = 0; i < std::size(sequenceSchemas); ++i)
        if (schema == QByteArrayView(sequenceSchemas[i]))
            return int(i);
    return -1;
}

// Prepares a statement of a sequence once per connection.
sqlite3_stmt* sequenceStatement(sqlite3* db, sqlite3_stmt*& kept, const char* format, const char* schema)
{
    // kept refers to the slot in the Session. After a failed prepare it is null again, so the next
    // call tries anew instead of using a broken statement.
    if (!kept) {
        // A schema name cannot be bound as a parameter, so it replaces %s in the text.
        const QByteArray sql = QByteArray(format).replace("%s", schema);
        // SQLITE_PREPARE_PERSISTENT tells SQLite that the statement will be kept for long and used
        // often.
        if (sqlite3_prepare_v3(db, sql.constData(), -1, SQLITE_PREPARE_PERSISTENT, &kept, nullptr) != SQLITE_OK)
            kept = nullptr;
    }
    return kept;
}

// Sequences live in the table ZZ_SEQUENCIA of their schema; the update takes
// the write lock, so no value is ever handed out twice. The update and the
// read are prepared once per connection: a job that takes a value per line
// of a file does not prepare them on every line.
void nextval(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    sqlite3* db = sqlite3_context_db_handle(ctx);
    // Trimmed and in lower case to match the stored NOME: ' Zelta_Fin.SQ_Cliente ' finds
    // zelta_fin.sq_cliente. A NULL argument becomes an empty name and ends in the error below.
    const QByteArray name = QByteArray(reinterpret_cast<const char*>(sqlite3_value_text(argv[0])),
                                       sqlite3_value_bytes(argv[0]))
                                .trimmed()
                                .toLower();
    const int schema = sequenceSchema(name);
    if (schema < 0)
        return resultError(ctx, QStringLiteral("sequence does not exist: ") + QString::fromUtf8(name));
    SequenceStatements& kept = session(ctx).sequences[schema];
    sqlite3_stmt* up = sequenceStatement(db, kept.increment, "UPDATE %s.ZZ_SEQUENCIA SET VALOR = VALOR + INCREMENTO WHERE NOME = ?1",
                                         sequenceSchemas[schema]);
    sqlite3_stmt* sel = sequenceStatement(db, kept.read, "SELECT VALOR FROM %s.ZZ_SEQUENCIA WHERE NOME = ?1",
                                          sequenceSchemas[schema]);
    if (!up || !sel)
        return resultError(ctx, lastError(db));
    // SQLITE_STATIC spares a copy: name outlives the step, and the binding is cleared before the
    // function returns.
    sqlite3_bind_text(up, 1, name.constData(), int(name.size()), SQLITE_STATIC);
    const int updated = sqlite3_step(up);
    // Done before the result is looked at, so that it happens on failure too. A kept statement
    // left without a reset would stay active and could hold its lock.
    sqlite3_reset(up);
    sqlite3_clear_bindings(up);
    if (updated != SQLITE_DONE)
        return resultError(ctx, lastError(db));
    // The schema is known but has no row of this name. NOME is the primary key, so a hit changes
    // exactly one row.
    if (sqlite3_changes(db) != 1)
        return resultError(ctx, QStringLiteral("sequence does not exist: ") + QString::fromUtf8(name));
    sqlite3_bind_text(sel, 1, name.constData(), int(name.size()), SQLITE_STATIC);
    // Reads the row just changed on the same connection: with VALOR 41 and INCREMENTO 1 the update
    // stores 42 and 42 is returned.
    if (sqlite3_step(sel) != SQLITE_ROW) {
        resultError(ctx, lastError(db));
    } else {
        sqlite3_result_int64(ctx, sqlite3_column_int64(sel, 0));
    }
    // Comes after the value has been passed on, since a reset invalidates the columns of the row.
    sqlite3_reset(sel);
    sqlite3_clear_bindings(sel);
}

// A query that cannot be prepared, a missing row and a NULL value all give an empty string, so the
// caller falls back to its default instead of failing.
QString serverSetting(sqlite3* db, const char* key)
{
    Stmt st(db, "SELECT VALOR FROM zelta.CONFIGURACAO_SERVIDOR WHERE CHAVE = ?1");
    if (!st.ok())
        return {};
    st.bind(1, QString::fromLatin1(key));
    if (st.step() != SQLITE_ROW || sqlite3_column_type(st.get(), 0) == SQLITE_NULL)
        return {};
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st.get(), 0)));
}

// The server's clock: the machine's local time moved by the offset setting
// (RELOGIO_DESLOCAMENTO_SEGUNDOS), or a fixed instant (RELOGIO_FIXO).
void sysdate(sqlite3_context* ctx, int, sqlite3_value**)
{
    sqlite3* db = sqlite3_context_db_handle(ctx);
    QDateTime now;
    const QString fixed = serverSetting(db, "RELOGIO_FIXO");
    // The fixed instant wins over the offset. A text that does not fit the format gives an invalid
    // time and falls through to the machine's clock.
    if (!fixed.isEmpty())
        now = QDateTime::fromString(fixed, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    // Without a setting the empty text converts to 0 and the clock is not moved; 3600 puts it one
    // hour ahead, -3600 one hour back.
    if (!now.isValid())
        now = QDateTime::currentDateTime().addSecs(serverSetting(db, "RELOGIO_DESLOCAMENTO_SEGUNDOS").toLongLong());
    // With the largest unit first and fixed widths, comparing these texts compares the times.
    resultText(ctx, now.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
}

// Checks in turn that the role exists, that the password fits and that the user was granted the
// role. A failure at any step leaves the session's previous role as it was.
void setRole(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    sqlite3* db = sqlite3_context_db_handle(ctx);
    const QString role = argText(argv[0]).trimmed().toUpper();
    const QString password = argText(argv[1]);
    Stmt st(db, "SELECT SAL, SENHA_HASH FROM zelta.PAPEL_BANCO WHERE PAPEL = ?1");
    if (!st.ok())
        return resultError(ctx, lastError(db));
    st.bind(1, role);
    if (st.step() != SQLITE_ROW)
        return resultError(ctx, QStringLiteral("papel inexistente: ") + role);
    const QString salt = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st.get(), 0)));
    const QString hash = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st.get(), 1)));
    if (!passwordMatches(password, salt, hash))
        return resultError(ctx, QStringLiteral("senha inválida para o papel ") + role);
    // The user's name is compared without regard to case, the role exactly, as it is already in
    // upper case.
    Stmt granted(db, "SELECT 1 FROM zelta.PAPEL_CONCEDIDO p JOIN zelta.USUARIO_BANCO u ON u.USER_ID = p.USER_ID "
                     "WHERE UPPER(u.NOME) = UPPER(?1) AND p.PAPEL = ?2");
    granted.bind(1, session(ctx).user);
    granted.bind(2, role);
    if (granted.step() != SQLITE_ROW)
        return resultError(ctx, QStringLiteral("o usuário %1 não possui o papel %2").arg(session(ctx).user, role));
    // Recorded after the three checks; from here on zelta_sessao('PAPEL') reports the role.
    session(ctx).role = role;
    sqlite3_result_null(ctx);
}

// Answers one item of the session by name, in any case of letters; an unknown name gives NULL. The
// views of session rows filter by 'ID', so that answer must not change while the connection lives.
void sessao(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    const Session& s = session(ctx);
    const QString item = argText(argv[0]).toUpper();
    if (item == QLatin1String("ID"))
        return sqlite3_result_int64(ctx, s.id);
    if (item == QLatin1String("USUARIO"))
        return resultText(ctx, s.user);
    // Before a role is taken the answer is NULL, not an empty text.
    if (item == QLatin1String("PAPEL"))
        return s.role.isEmpty() ? sqlite3_result_null(ctx) : resultText(ctx, s.role);
    if (item == QLatin1String("NLS"))
        return sqlite3_result_int(ctx, s.nls ? 1 : 0);
    if (item == QLatin1String("EMPRESA"))
        return getEmpresa(ctx, 0, nullptr);
    sqlite3_result_null(ctx);
}

// Called by SQLite when it drops the function the Session was registered with.
void deleteSession(void* p) { delete static_cast<Session*>(p); }

// Called as the connection starts to close, before SQLite checks that no
// statement of it is left.
int onClose(unsigned event, void* session, void*, void*)
{
    if (event == SQLITE_TRACE_CLOSE)
        static_cast<Session*>(session)->finalizeStatements();
    return 0;
}

} // namespace

// Tries the known texts of SQLite and PostgreSQL one after the other; an unknown text comes back
// unchanged, so nothing of the original message is lost.
QString translateDatabaseError(const QString& error)
{
    // Captures table and column: "UNIQUE constraint failed: BANCO.CODIGO_BANCO" gives
    // BANCO.CODIGO_BANCO.
    static const QRegularExpression unique(QStringLiteral("UNIQUE constraint failed: ([^\\s]+)"));
    // Skips the table and captures the column: "NOT NULL constraint failed: BANCO.NOME" gives
    // NOME.
    static const QRegularExpression notNull(QStringLiteral("NOT NULL constraint failed: [^.\\s]+\\.([^\\s]+)"));
    static const QRegularExpression pgUnique(QStringLiteral("duplicate key value violates unique constraint"));
    static const QRegularExpression pgNotNull(
        QStringLiteral("null value in column \"([^\"]+)\".*violates not-null constraint"));
    static const QRegularExpression fk(QStringLiteral("FOREIGN KEY constraint failed|violates foreign key constraint"));
    QRegularExpressionMatch m;
    if ((m = unique.match(error)).hasMatch())
        return QStringLiteral("Já existe um registro com este valor (%1). O registro não pode ser gravado em duplicidade.")
            .arg(m.captured(1).toUpper());
    if (pgUnique.match(error).hasMatch())
        return QStringLiteral("Já existe um registro com este valor. O registro não pode ser gravado em duplicidade.");
    // The second match is tried only if the first fails, so m holds the one that hit and
    // captured(1) is the column in both cases.
    if ((m = notNull.match(error)).hasMatch() || (m = pgNotNull.match(error)).hasMatch())
        return QStringLiteral("O campo %1 é de preenchimento obrigatório.").arg(m.captured(1).toUpper());
    if (fk.match(error).hasMatch())
        return QStringLiteral("O registro está relacionado a outros registros: não pode ser excluído, "
                              "ou faz referência a um registro que não existe.");
    return error;
}

// The text with its letters folded: small, without accents (a null stays null).
void dobra(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    // Form D splits an accented letter into the base letter and a combining mark, é into e and an
    // acute. The loop then drops the marks, so "São João" becomes "sao joao".
    const QString decomposto = argText(argv[0]).normalized(QString::NormalizationForm_D);
    QString dobrado;
    dobrado.reserve(decomposto.size());
    for (const QChar c : decomposto)
        if (c.category() != QChar::Mark_NonSpacing)
            dobrado += c.toLower();
    const QByteArray utf8 = dobrado.toUtf8();
    sqlite3_result_text(ctx, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
}

// Needs an open connection, as the driver's handle is the sqlite3 pointer itself. Each connection
// has to be registered on its own.
void registerSqliteRoutines(QSqlDatabase& db, const QString& sessionUser)
{
    const QVariant handle = db.driver()->handle();
    // The type name is checked before the cast below: another driver's handle would be read as a
    // wrong pointer.
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        throw Error(QStringLiteral("Conexão SQLite sem acesso ao banco."));
    sqlite3* h = *static_cast<sqlite3* const*>(handle.constData());
    auto* s = new Session;
    // The shift drops one bit, so that the largest value is 2^63 - 1 and the id is never negative
    // as a qint64.
    s->id = qint64(QRandomGenerator::system()->generate64() >> 1);
    s->user = sessionUser.toUpper();

    struct Routine {
        const char* name;
        int args;
        void (*fn)(sqlite3_context*, int, sqlite3_value**);
    };
    // SQLite refuses a call with another number of arguments than given here, which is why the
    // functions read argv without checking the count. The underscore after the schema stands in
    // for the dot, as SQLite functions belong to no schema.
    static const Routine routines[] = {
        {"zelta_set_nls_parameters", 0, setNlsParameters},
        {"zelta_pkg_zelta_set_empresa", 1, setEmpresa},
        {"zelta_pkg_zelta_get_empresa", 0, getEmpresa},
        {"zelta_pkg_zelta_get_no_insert", 0, getNoInsert},
        {"zelta_pkg_zelta_get_no_update", 0, getNoUpdate},
        {"zelta_pkg_zelta_get_no_delete", 0, getNoDelete},
        {"zelta_pkg_erro_mensagem_erro", 1, mensagemErro},
        {"zelta_fis_pkg_inconsistencia_contabil_grava_inconsistencia", 0, gravaInconsistencia},
        {"zelta_fis_pkg_inconsistencia_contabil_zera_inconsistencia", 0, zeraInconsistencia},
        {"zelta_fis_pkg_inconsistencia_contabil_registra", 6, registraInconsistencia},
        {"nextval", 1, nextval},
        {"zelta_sysdate", 0, sysdate},
        {"zelta_set_role", 2, setRole},
        {"zelta_sessao", 1, sessao},
        {"zelta_dobra", 1, dobra},
    };
    // Only one registration may carry deleteSession: the functions share the Session, and a second
    // one would free it twice.
    bool first = true;
    for (const Routine& r : routines) {
        // The session state belongs to the connection: the first function
        // registered frees it when the connection closes.
        const int rc = sqlite3_create_function_v2(h, r.name, r.args, SQLITE_UTF8, s, r.fn, nullptr, nullptr,
                                                  first ? deleteSession : nullptr);
        if (rc != SQLITE_OK) {
            // A failed first registration has already freed the session state.
            throw Error(QStringLiteral("Não foi possível registrar a rotina %1: %2")
                            .arg(QString::fromLatin1(r.name), QString::fromUtf8(sqlite3_errmsg(h))));
        }
        first = false;
    }
    // A connection has one trace callback, so a later sqlite3_trace_v2() on it would replace this
    // one, and the kept statements would no longer be finalized in time for the close.
    sqlite3_trace_v2(h, SQLITE_TRACE_CLOSE, onClose, s);
}

} // namespace zelta::server
