/*
 * Describes the installation's tables and sequences as data and turns that data into SQLite
 * statements. The lists are built on the first call of schemaTables() and schemaSequences() and
 * shared read-only from then on. sqliteDdl() walks them in order: the sequence table of each
 * schema, then the statements of each table, then one row per sequence. The order of the table
 * list is the order of creation, and a table stands after those it refers to. A table whose rows
 * belong to sessions is created under its storage name, and a view with three triggers takes its
 * plain name.
 */
#include "server/Schema.h"

namespace zelta::server {

namespace {

using K = ColumnKind;

// The braces follow the fields of Column: name, kind, size, notNull, defaultValue. A key refuses
// NULL unless the caller passes false.
Column key(const char* n, bool notNull = true) { return {QString::fromLatin1(n), K::Key, 0, notNull, {}}; }
// Same kind as key(), but it may stay NULL. It declares no FOREIGN KEY by itself: that takes an
// fk() entry in the table's reference list.
Column ref(const char* n) { return {QString::fromLatin1(n), K::Key, 0, false, {}}; }
Column integer(const char* n) { return {QString::fromLatin1(n), K::Integer, 0, false, {}}; }
// An insert that leaves the flag out stores the default: flag("PAGAR", 1) gives DEFAULT 1,
// flag("NO_INSERT") gives DEFAULT 0. The column is not NOT NULL, so an explicit NULL is still
// accepted.
Column flag(const char* n, int def = 0) { return {QString::fromLatin1(n), K::Flag, 0, false, QString::number(def)}; }
Column number(const char* n) { return {QString::fromLatin1(n), K::Number, 0, false, {}}; }
Column money(const char* n) { return {QString::fromLatin1(n), K::Money, 0, false, {}}; }
Column text(const char* n, int size, bool notNull = false)
{
    return {QString::fromLatin1(n), K::Text, size, notNull, {}};
}
Column longText(const char* n) { return {QString::fromLatin1(n), K::LongText, 0, false, {}}; }
Column date(const char* n) { return {QString::fromLatin1(n), K::Date, 0, false, {}}; }
Column dateTime(const char* n) { return {QString::fromLatin1(n), K::DateTime, 0, false, {}}; }
Column blob(const char* n) { return {QString::fromLatin1(n), K::Blob, 0, false, {}}; }

// A reference covers one column. Without refColumn the referenced column has the same name:
// fk("CODIGO_BANCO", "BANCO") becomes FOREIGN KEY (CODIGO_BANCO) REFERENCES BANCO (CODIGO_BANCO).
ForeignKey fk(const char* column, const char* table, const char* refColumn = nullptr)
{
    return {QString::fromLatin1(column), QString::fromLatin1(table),
            QString::fromLatin1(refColumn ? refColumn : column)};
}

// Each entry gives schema, name, columns, primary key, references, uniques and indexes, in the
// order of the fields of Table; {} leaves a group empty. The two switches at the end of Table are
// set through t.back(), which must directly follow the push of its table. A new table goes after
// those it refers to.
std::vector<Table> buildTables()
{
    std::vector<Table> t;
    const QString Z = QStringLiteral("zelta"), FIN = QStringLiteral("zelta_fin"), FIS = QStringLiteral("zelta_fis");

    // ------------------------------------------------------------ zelta
    t.push_back({Z, "ZELTA_SESSION",
                 {text("NAME", 100, true), text("C_VALUE", 4000), number("N_VALUE")}, {}, {}, {}, {{"NAME"}}});
    t.push_back({Z, "CONFIG_ZELTA",
                 {key("ID_CONFIG"), flag("UTILIZA_COOPERADO"), text("NOME_INSTALACAO", 100)},
                 {"ID_CONFIG"}});
    // Read by the routines getNoInsert, getNoUpdate and getNoDelete. A user without a row here
    // gets NULL from them, not 0.
    t.push_back({Z, "PERMISSAO_USUARIO",
                 {text("USUARIO", 30, true), flag("NO_INSERT"), flag("NO_UPDATE"), flag("NO_DELETE")},
                 {"USUARIO"}});
    t.push_back({Z, "USUARIO_BANCO",
                 {key("USER_ID"), text("NOME", 30, true), text("SENHA_HASH", 128), text("SAL", 64)},
                 {"USER_ID"}, {}, {{"NOME"}}});
    // setRole() puts the wanted role in upper case and compares it exactly, so PAPEL must be
    // stored in upper case to be found.
    t.push_back({Z, "PAPEL_BANCO", {text("PAPEL", 30, true), text("SENHA_HASH", 128), text("SAL", 64)},
                 {"PAPEL"}});
    // The key over both columns lets a role be granted to a user once at most. setRole() refuses a
    // role for which the user has no row here.
    t.push_back({Z, "PAPEL_CONCEDIDO", {key("USER_ID"), text("PAPEL", 30, true)}, {"USER_ID", "PAPEL"},
                 {fk("USER_ID", "USUARIO_BANCO"), fk("PAPEL", "PAPEL_BANCO")}});
    // Settings by name, read by serverSetting(); sysdate() takes its fixed instant and its offset
    // from here.
    t.push_back({Z, "CONFIGURACAO_SERVIDOR", {text("CHAVE", 60, true), text("VALOR", 200)}, {"CHAVE"}});

    // ------------------------------------------------------------ zelta_fis
    t.push_back({FIS, "EMPRESA",
                 {key("CODIGO_EMPRESA"), text("RAZAO_SOCIAL", 100, true), text("NOME_FANTASIA", 60),
                  text("CNPJ", 14), text("RAMO_ATIVIDADE", 10), blob("LOGOTIPO")},
                 {"CODIGO_EMPRESA"}});
    // Each desk lists and clears the inconsistencies of its own failed
    // accounting only.
    t.push_back({FIS, "INCONSISTENCIA_CONTABILIZACAO",
                 {key("ID_INCONSISTENCIA"), integer("CODIGO_EMPRESA"), date("DATA"), text("CHAVE", 60),
                  text("ESPECIE", 20), text("DOCUMENTO", 30), text("DESCRICAO_ERRO", 4000)},
                 {"ID_INCONSISTENCIA"}});
    // The rows go to INCONSISTENCIA_CONTABILIZACAO_SESSOES, and the plain name becomes a view. The
    // primary key stays ID_INCONSISTENCIA alone, so ids have to differ between sessions too;
    // gravaInconsistencia() takes them from the shared sequence.
    t.back().rowsPerSession = true;
    t.push_back({FIS, "LANCAMENTO_CONTABIL",
                 {key("ID_LANCAMENTO"), integer("CODIGO_EMPRESA"), date("DATA"), text("CHAVE", 60),
                  text("ESPECIE", 20), text("DOCUMENTO", 30), money("VALOR_DEBITO"), money("VALOR_CREDITO"),
                  text("HISTORICO", 200)},
                 {"ID_LANCAMENTO"}});

    // ------------------------------------------------------------ zelta_fin
    t.push_back({FIN, "BANCO", {key("CODIGO_BANCO"), text("NOME", 60, true)}, {"CODIGO_BANCO"}});
    // SQLite makes no index for the referring side of a foreign key. The one on CODIGO_BANCO
    // spares a scan of this table when a bank is deleted or its agencies are listed.
    t.push_back({FIN, "AGENCIA",
                 {key("SEQUENCIAL_AGENCIA"), key("CODIGO_BANCO"), integer("CODIGO_AGENCIA"), text("DIGITO", 2),
                  text("NOME", 60)},
                 {"SEQUENCIAL_AGENCIA"}, {fk("CODIGO_BANCO", "BANCO")}, {}, {{"CODIGO_BANCO"}}});
    // EMPRESA lives in zelta_fis, and a ForeignKey reaches tables of its own schema only, so
    // CODIGO_EMPRESA has an index here but no reference.
    t.push_back({FIN, "CONTA_CORRENTE",
                 {key("SEQUENCIAL_CONTA_CORRENTE"), key("CODIGO_EMPRESA"), key("SEQUENCIAL_AGENCIA"),
                  text("NUMERO_CONTA", 13, true), text("DIGITO", 2), text("NOME", 60),
                  integer("CODIGO_EMPRESA_CUSTODIA"), integer("CODIGO_FILIAL_CUSTODIA")},
                 {"SEQUENCIAL_CONTA_CORRENTE"}, {fk("SEQUENCIAL_AGENCIA", "AGENCIA")}, {},
                 {{"NUMERO_CONTA"}, {"CODIGO_EMPRESA"}}});
    t.push_back({FIN, "ESPECIE_MOVIMENTO",
                 {key("CODIGO_ESPECIE_MOVIMENTO"), text("DESCRICAO", 60), text("TIPO", 1)},
                 {"CODIGO_ESPECIE_MOVIMENTO"}});
    // The flags with a second argument of 1 are on for a row that doesn't mention them; the others
    // start at 0. CODIGO_HISTORICO_BANCARIO carries no reference: HISTORICO_BANCARIO already
    // refers to this table, and a constraint here as well would tie the two in a circle.
    t.push_back({FIN, "TIPO_BAIXA",
                 {key("CODIGO_TIPO_BAIXA"), text("DESCRICAO", 60, true), text("TIPO", 2),
                  flag("IMPRIME_CHEQUE_AVULSO"), flag("UTILIZA_PERMISSAO_USUARIO"), flag("UTILIZA_RESTRICAO_CONTA"),
                  ref("SEQUENCIAL_CONTA_CORRENTE"), ref("CODIGO_HISTORICO_BANCARIO"), flag("PERMITE_ALTERAR_CONTA", 1),
                  flag("PERMITE_ALTERAR_HISTORICO", 1), flag("PAGAR", 1), flag("RECEBER", 1),
                  flag("CALCULAR_JURO", 1), flag("GERAR_CONTA_CORRENTE_COOPERADO"), flag("ALTERA_EMPRESA_CHEQUE"),
                  flag("RECEBIMENTO_GRAOS"), flag("EXIBIR_ALERTA_ADIANTAMENTO"), flag("INFORMAR_NUMERO_RECIBO"),
                  flag("GERAR_ESTORNO_COMISSAO"), flag("DEPOSITO_CHEQUE"), flag("GERA_CONTA_CORRENTE_ENTIDADE"),
                  ref("ESPECIE_COMISSAO_DEBITO")},
                 {"CODIGO_TIPO_BAIXA"}});
    // Both codes are nullable and referenced: NULL passes the foreign key check, while a value
    // must exist in the other table.
    t.push_back({FIN, "HISTORICO_BANCARIO",
                 {key("CODIGO_HISTORICO_BANCARIO"), text("DESCRICAO", 60), ref("CODIGO_TIPO_BAIXA"),
                  ref("CODIGO_ESPECIE_MOVIMENTO")},
                 {"CODIGO_HISTORICO_BANCARIO"},
                 {fk("CODIGO_TIPO_BAIXA", "TIPO_BAIXA"), fk("CODIGO_ESPECIE_MOVIMENTO", "ESPECIE_MOVIMENTO")}, {},
                 {{"CODIGO_TIPO_BAIXA"}}});
    t.push_back({FIN, "ESPECIE_COMISSAO",
                 {key("SEQUENCIAL_ESPECIE_COMISSAO"), integer("CODIGO_ESPECIE"), text("NOME", 60),
                  text("OPERACAO", 1), flag("VISIBILIDADE_ACORDO")},
                 {"SEQUENCIAL_ESPECIE_COMISSAO"}, {}, {}, {{"CODIGO_ESPECIE"}}});
    t.push_back({FIN, "ESPECIE_COBRANCA", {key("ID_ESPECIE_COBRANCA"), text("DESCRICAO", 60)},
                 {"ID_ESPECIE_COBRANCA"}});
    t.push_back({FIN, "PARAMETROS", {key("ID_PARAMETROS"), ref("CODIGO_BAIXA_DEV_INTEGRAL")}, {"ID_PARAMETROS"}});
    t.push_back({FIN, "TIPO_BAIXA_USUARIO",
                 {key("ID_TIPO_BAIXA_USUARIO"), text("USUARIO", 30, true), key("CODIGO_TIPO_BAIXA")},
                 {"ID_TIPO_BAIXA_USUARIO"}, {fk("CODIGO_TIPO_BAIXA", "TIPO_BAIXA")}, {}, {{"CODIGO_TIPO_BAIXA"}}});
    t.push_back({FIN, "TIPO_BAIXA_CONTA_CORRENTE",
                 {key("ID_TIPO_BAIXA_CONTA_CORRENTE"), key("SEQUENCIAL_CONTA_CORRENTE"), key("CODIGO_TIPO_BAIXA")},
                 {"ID_TIPO_BAIXA_CONTA_CORRENTE"},
                 {fk("CODIGO_TIPO_BAIXA", "TIPO_BAIXA"), fk("SEQUENCIAL_CONTA_CORRENTE", "CONTA_CORRENTE")}, {},
                 {{"CODIGO_TIPO_BAIXA"}}});
    t.push_back({FIN, "TIPO_BAIXA_ESPECIE_COBRANCA",
                 {key("ID_TIPO_BAIXA_ESPECIE_COBRANCA"), key("CODIGO_TIPO_BAIXA"), key("ID_ESPECIE_COBRANCA")},
                 {"ID_TIPO_BAIXA_ESPECIE_COBRANCA"},
                 {fk("CODIGO_TIPO_BAIXA", "TIPO_BAIXA"), fk("ID_ESPECIE_COBRANCA", "ESPECIE_COBRANCA")}, {},
                 {{"CODIGO_TIPO_BAIXA"}}});
    // PERMITE_ALTERAR_CONTA and PERMITE_ALTERAR_HISTORICO default to 0 here, whereas the columns
    // of the same names in TIPO_BAIXA default to 1.
    t.push_back({FIN, "TIPO_BAIXA_CONTA_DEFAULT",
                 {key("ID_TIPO_BAIXA_CONTA_DEFAULT"), key("CODIGO_TIPO_BAIXA"), ref("CODIGO_EMPRESA"),
                  ref("SEQUENCIAL_CONTA_CORRENTE"), ref("CODIGO_HISTORICO_BANCARIO"), flag("PERMITE_ALTERAR_CONTA"),
                  flag("PERMITE_ALTERAR_HISTORICO")},
                 {"ID_TIPO_BAIXA_CONTA_DEFAULT"}, {fk("CODIGO_TIPO_BAIXA", "TIPO_BAIXA")}, {},
                 {{"CODIGO_TIPO_BAIXA"}}});
    t.push_back({FIN, "CLIENTE",
                 {key("CODIGO_CLIENTE"), text("NOME", 100), text("CGC", 14), text("TIPO_PESSOA", 1)},
                 {"CODIGO_CLIENTE"}});
    // The index on CODIGO_BARRA is for searching by bar code; it is not unique, so it does not
    // refuse a second cheque with the same code.
    t.push_back({FIN, "CHEQUE_PRE",
                 {key("SEQUENCIAL_CHEQUE_PRE"), ref("CODIGO_EMPRESA"), text("CODIGO_BARRA", 30), money("VALOR"),
                  date("DATA"), date("VENCIMENTO"), ref("CODIGO_CLIENTE_EMITENTE"), text("NUMERO_CHEQUE", 6)},
                 {"SEQUENCIAL_CHEQUE_PRE"}, {}, {}, {{"CODIGO_BARRA"}}});
    t.push_back({FIN, "CUSTODIA_CHEQUE",
                 {key("ID_CUSTODIA_CHEQUE"), key("SEQUENCIAL_CONTA_CORRENTE"), ref("CODIGO_EMPRESA"),
                  date("DATA_CRIACAO"), dateTime("DATA_ENVIO"), text("USUARIO_ENVIO", 30), text("SITUACAO", 1),
                  text("OBSERVACAO", 200)},
                 {"ID_CUSTODIA_CHEQUE"}, {fk("SEQUENCIAL_CONTA_CORRENTE", "CONTA_CORRENTE")}});
    // The batch a desk is sending at this moment: the row is its claim, taken
    // before the file is written and given up with the batch recorded as
    // sent, so that no other desk sends the batch meanwhile and whoever
    // tries is told who is sending it.
    t.push_back({FIN, "CUSTODIA_CHEQUE_ENVIO",
                 {key("ID_CUSTODIA_CHEQUE"), text("USUARIO", 30, true), text("ESTACAO", 100), integer("PROCESSO"),
                  dateTime("INICIO")},
                 {"ID_CUSTODIA_CHEQUE"}, {fk("ID_CUSTODIA_CHEQUE", "CUSTODIA_CHEQUE")}});
    // The primary key is the batch itself, so a second claim on the same batch fails on insert for
    // as long as the first row exists.
    t.back().addedByUpgrade = true;
    // The second index leads from a cheque to the items that hold it, and serves the reference
    // check when a cheque is deleted.
    t.push_back({FIN, "CUSTODIA_CHEQUE_ITEM",
                 {key("ID_CUSTODIA_CHEQUE_ITEM"), key("ID_CUSTODIA_CHEQUE"), key("SEQUENCIAL_CHEQUE_PRE")},
                 {"ID_CUSTODIA_CHEQUE_ITEM"},
                 {fk("ID_CUSTODIA_CHEQUE", "CUSTODIA_CHEQUE"), fk("SEQUENCIAL_CHEQUE_PRE", "CHEQUE_PRE")}, {},
                 // A batch's cheques in the order they were added: the first
                 // page of a batch of any size is found in that order in the
                 // index, without passing the items of other batches.
                 {{"ID_CUSTODIA_CHEQUE", "ID_CUSTODIA_CHEQUE_ITEM"}, {"SEQUENCIAL_CHEQUE_PRE"}}});
    // HASH_ARQUIVO: the fingerprint of the imported file's content (SHA-256,
    // hexadecimal), so that the same file is never imported twice.
    t.push_back({FIN, "CUSTODIA_CHEQUE_RETORNO",
                 {key("ID_CUSTODIA_CHEQUE_RETORNO"), key("SEQUENCIAL_CONTA_CORRENTE"), text("NOME_ARQUIVO", 255),
                  dateTime("DATA_IMPORTACAO"), text("USUARIO", 30), text("HASH_ARQUIVO", 64)},
                 {"ID_CUSTODIA_CHEQUE_RETORNO"}, {fk("SEQUENCIAL_CONTA_CORRENTE", "CONTA_CORRENTE")},
                 {{"HASH_ARQUIVO"}}});
    // The unique ID_CUSTODIA_CHEQUE_ITEM holds across all returns: an item of a batch can be
    // recorded as returned once, whichever file brings it.
    t.push_back({FIN, "CUSTODIA_CHEQUE_RETORNO_ITEM",
                 {key("ID_CUSTODIA_RETORNO_ITEM"), key("ID_CUSTODIA_CHEQUE_RETORNO"), key("ID_CUSTODIA_CHEQUE_ITEM")},
                 {"ID_CUSTODIA_RETORNO_ITEM"},
                 {fk("ID_CUSTODIA_CHEQUE_RETORNO", "CUSTODIA_CHEQUE_RETORNO"),
                  fk("ID_CUSTODIA_CHEQUE_ITEM", "CUSTODIA_CHEQUE_ITEM")},
                 {{"ID_CUSTODIA_CHEQUE_ITEM"}}, {{"ID_CUSTODIA_CHEQUE_RETORNO"}}});
    return t;
}

// A name added here must be made of letters, digits, _, $ or #, as sequenceSchema() rejects other
// characters. Its row is stored in lower case, the form in which nextval() looks it up.
std::vector<Sequence> buildSequences()
{
    std::vector<Sequence> s;
    const QString FIN = QStringLiteral("zelta_fin"), FIS = QStringLiteral("zelta_fis"), Z = QStringLiteral("zelta");
    for (const char* n : {"sq_tipo_baixa", "sq_tipo_baixa_conta_default", "sq_tipo_baixa_usuario",
                          "sq_tipo_baixa_conta_corrente", "sq_tipo_baixa_especie_cobranca", "sq_custodia_retorno_item",
                          "sq_custodia_cheque", "sq_custodia_cheque_item", "sq_custodia_cheque_retorno",
                          "sq_cheque_pre", "sq_cliente", "sq_conta_corrente", "sq_agencia", "sq_historico_bancario",
                          "sq_especie_comissao", "sq_especie_cobranca", "sq_especie_movimento"})
        s.push_back({FIN, QString::fromLatin1(n)});
    for (const char* n : {"sq_inconsistencia_contabilizacao", "sq_lancamento_contabil", "sq_empresa"})
        s.push_back({FIS, QString::fromLatin1(n)});
    s.push_back({Z, QStringLiteral("sq_usuario_banco")});
    return s;
}

// SQLite takes from these names a column's affinity, not a strict type. VARCHAR and CLOB prefer
// text, while NUMERIC, DATE and TIMESTAMP prefer numbers but keep text that is no number.
QString sqliteType(const Column& c)
{
    switch (c.kind) {
    case K::Key:
    // The exact word INTEGER matters: a single-column primary key of this type is the table's
    // rowid itself and needs no index of its own.
    case K::Integer: return QStringLiteral("INTEGER");
    case K::Flag: return QStringLiteral("NUMERIC(1)");
    case K::Number: return QStringLiteral("NUMERIC");
    case K::Money: return QStringLiteral("NUMERIC(15,2)");
    // SQLite does not enforce the length: text longer than size is stored whole, so a limit has to
    // be checked before the insert.
    case K::Text: return QStringLiteral("VARCHAR(%1)").arg(c.size);
    case K::LongText: return QStringLiteral("CLOB");
    // A date written as '2024-01-31' is not a number, so it is kept as that text and sorts by
    // calendar order.
    case K::Date: return QStringLiteral("DATE");
    case K::DateTime: return QStringLiteral("TIMESTAMP");
    case K::Blob: return QStringLiteral("BLOB");
    }
    // Reached only by a value outside the enumeration, since each kind returns in the switch.
    return QStringLiteral("TEXT");
}

// The session's own rows of a table whose rows belong to sessions, and the
// triggers that make the view read, write and delete like the table.
QStringList sqliteSessionView(const Table& t)
{
    // Evaluated on the connection that uses the view, so each one sees its own id. The function
    // must be registered there first, by registerSqliteRoutines().
    const QString self = QStringLiteral("zelta_sessao('ID')");
    const QString storage = t.storageName();
    // key becomes the WHERE of the update and delete triggers, set the assignments of the update.
    // For the inconsistencies the WHERE is ID_INCONSISTENCIA = OLD.ID_INCONSISTENCIA AND SESSAO =
    // zelta_sessao('ID').
    QStringList key, set;
    for (const QString& k : t.primaryKey)
        key << QStringLiteral("%1 = OLD.%1").arg(k);
    key << QStringLiteral("SESSAO = ") + self;
    // All columns are assigned, whichever the UPDATE named: for the columns it left out, NEW holds
    // the old value, so they keep it.
    for (const Column& c : t.columns)
        set << QStringLiteral("%1 = NEW.%1").arg(c.name);
    // The view comes first because the triggers hang on it. Table names inside a trigger body are
    // unqualified, as SQLite requires, and resolve in the trigger's own schema. A column left out
    // of an insert through the view reaches the trigger as NULL and is stored so: a DEFAULT of the
    // storage table would have no effect.
    return {QStringLiteral("CREATE VIEW %1 AS SELECT %2 FROM %3 WHERE SESSAO = %4")
                .arg(t.qualifiedName(), columnList(t), storage, self),
            QStringLiteral("CREATE TRIGGER %1.TG_%2_INSERE INSTEAD OF INSERT ON %2 BEGIN "
                           "INSERT INTO %3 (%4, SESSAO) VALUES (%5, %6); END")
                .arg(t.schema, t.name, storage, columnList(t), columnList(t, QStringLiteral("NEW.")), self),
            QStringLiteral("CREATE TRIGGER %1.TG_%2_ALTERA INSTEAD OF UPDATE ON %2 BEGIN "
                           "UPDATE %3 SET %4 WHERE %5; END")
                .arg(t.schema, t.name, storage, set.join(QStringLiteral(", ")), key.join(QStringLiteral(" AND "))),
            QStringLiteral("CREATE TRIGGER %1.TG_%2_EXCLUI INSTEAD OF DELETE ON %2 BEGIN "
                           "DELETE FROM %3 WHERE %4; END")
                .arg(t.schema, t.name, storage, key.join(QStringLiteral(" AND ")))};
}

} // namespace

// The items' first index would be
// IX_CUSTODIA_CHEQUE_ITEM_ID_CUSTODIA_CHEQUE_ID_CUSTODIA_CHEQUE_ITEM, 66 characters; the cut to 63
// ends it in CHEQUE_I. Two indexes of a schema that differ only beyond the 63rd character would
// clash.
QString indexName(const Table& t, const QStringList& columns)
{
    const QString name = QStringLiteral("IX_") + t.storageName() + QLatin1Char('_') + columns.join(QLatin1Char('_'));
    return name.left(63);
}

// For BANCO with the prefix "NEW." this gives NEW.CODIGO_BANCO, NEW.NOME. The order is that of
// t.columns on each call, so in the insert trigger the names and the values match by position.
// SESSAO is not in t.columns and has to be added by the caller.
QString columnList(const Table& t, const QString& prefix)
{
    QStringList names;
    for (const Column& c : t.columns)
        names << prefix + c.name;
    return names.join(QStringLiteral(", "));
}

// Built on the first call and kept until the program ends, so references to a table may be held.
const std::vector<Table>& schemaTables()
{
    static const std::vector<Table> tables = buildTables();
    return tables;
}

const std::vector<Sequence>& schemaSequences()
{
    static const std::vector<Sequence> sequences = buildSequences();
    return sequences;
}

// The statements write schema.table, so on SQLite a database must be attached under each of these
// names before they run.
const QStringList& schemaNames()
{
    static const QStringList names{QStringLiteral("zelta"), QStringLiteral("zelta_fin"), QStringLiteral("zelta_fis")};
    return names;
}

// The statements depend on each other and must be run in the order of the list.
QStringList sqliteDdl()
{
    QStringList ddl;
    for (const QString& schema : schemaNames())
        ddl << QStringLiteral("CREATE TABLE %1.ZZ_SEQUENCIA (NOME VARCHAR(100) NOT NULL PRIMARY KEY, "
                              "VALOR INTEGER NOT NULL DEFAULT 0, INCREMENTO INTEGER NOT NULL DEFAULT 1)")
                   .arg(schema);
    for (const Table& t : schemaTables())
        ddl << sqliteTableDdl(t);
    // NOME holds the full lower-case name, such as zelta_fin.sq_cliente. VALOR is the last value
    // given out: starting at 0 with an increment of 1, the first nextval() returns 1.
    for (const Sequence& s : schemaSequences())
        ddl << QStringLiteral("INSERT INTO %1.ZZ_SEQUENCIA (NOME, VALOR) VALUES ('%2', 0)")
                   .arg(s.schema, s.qualifiedName().toLower());
    return ddl;
}

// The statements have no IF NOT EXISTS, so they fail where the table is already there; the caller
// has to know that it is missing.
QStringList sqliteTableDdl(const Table& t)
{
    QStringList ddl;
    {
        QStringList parts;
        for (const Column& c : t.columns) {
            QString def = c.name + QLatin1Char(' ') + sqliteType(c);
            if (c.notNull)
                def += QStringLiteral(" NOT NULL");
            // The default goes into the statement as it stands, so a text default would need its
            // own quotes. PAGAR comes out as PAGAR NUMERIC(1) DEFAULT 1.
            if (!c.defaultValue.isEmpty())
                def += QStringLiteral(" DEFAULT ") + c.defaultValue;
            parts << def;
        }
        // Table, constraints and indexes carry the storage name, which leaves the plain name free
        // for the view of a table with rows per session.
        const QString name = t.storageName();
        // A copy, because SESSAO may be added below and the shared description must not change.
        std::vector<QStringList> indexes = t.indexes;
        // SESSAO is not among the described columns, so the view does not show it. It is indexed
        // since each read through the view filters by it.
        if (t.rowsPerSession) {
            parts << QStringLiteral("SESSAO INTEGER NOT NULL");
            indexes.push_back({QStringLiteral("SESSAO")});
        }
        // ZELTA_SESSION, for one, has no primary key and gets no such clause.
        if (!t.primaryKey.isEmpty())
            parts << QStringLiteral("CONSTRAINT PK_%1 PRIMARY KEY (%2)").arg(name, t.primaryKey.join(QLatin1Char(',')));
        // NULLs do not collide in a UNIQUE constraint: several returns without HASH_ARQUIVO can
        // stand side by side.
        for (const QStringList& u : t.uniques)
            parts << QStringLiteral("CONSTRAINT UK_%1_%2 UNIQUE (%3)")
                         .arg(name, u.join(QLatin1Char('_')), u.join(QLatin1Char(',')));
        // The referenced table is written without its schema, since SQLite looks for it in the
        // schema of the referring one. The references are checked only on connections that have
        // foreign keys switched on.
        for (const ForeignKey& f : t.foreignKeys)
            parts << QStringLiteral("CONSTRAINT FK_%1_%2 FOREIGN KEY (%2) REFERENCES %3 (%4)")
                         .arg(name, f.column, f.table, f.refColumn);
        ddl << QStringLiteral("CREATE TABLE %1.%2 (\n  %3\n)").arg(t.schema, name, parts.join(QStringLiteral(",\n  ")));
        // In SQLite the schema stands before the index name and the table name stays bare.
        for (const QStringList& ix : indexes)
            ddl << QStringLiteral("CREATE INDEX %1.%2 ON %3 (%4)")
                       .arg(t.schema, indexName(t, ix), name, ix.join(QLatin1Char(',')));
        // Comes last because the view and its triggers stand on the storage table made above.
        if (t.rowsPerSession)
            ddl << sqliteSessionView(t);
    }
    return ddl;
}

} // namespace zelta::server
