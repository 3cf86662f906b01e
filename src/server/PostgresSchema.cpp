/*
 * Builds the SQL text that sets up a PostgreSQL installation and returns it as ordered lists with
 * one statement per entry; nothing here talks to a server. Tables, indexes, views and sequences
 * are generated from the shared schema description, while the routines, the trigger and the role
 * function are mostly fixed SQL. The structure has to run first: SQL-language routines are checked
 * against their tables when created, the trigger needs its table, and a grant on all tables
 * reaches just those that exist at that moment. At run time the routines share session state held
 * in settings named zelta.* and in prepared statements.
 */
#include "server/PostgresSchema.h"

#include "platform/dataset/SqlDialect.h"
#include "server/Schema.h"

namespace zelta::server {

namespace {

// Only Text uses the column's size: a size of 40 gives VARCHAR(40). A Flag is a one-digit number,
// not a BOOLEAN, so SQL has to compare it with 0 or 1. The return after the switch covers a value
// outside the enumeration.
QString postgresType(const Column& c)
{
    switch (c.kind) {
    case ColumnKind::Key: return QStringLiteral("BIGINT");
    case ColumnKind::Integer: return QStringLiteral("INTEGER");
    case ColumnKind::Flag: return QStringLiteral("NUMERIC(1)");
    case ColumnKind::Number: return QStringLiteral("NUMERIC");
    case ColumnKind::Money: return QStringLiteral("NUMERIC(15,2)");
    case ColumnKind::Text: return QStringLiteral("VARCHAR(%1)").arg(c.size);
    case ColumnKind::LongText: return QStringLiteral("TEXT");
    case ColumnKind::Date: return QStringLiteral("DATE");
    // Precision 0 makes the server round fractions of a second to whole seconds when it stores a
    // value.
    case ColumnKind::DateTime: return QStringLiteral("TIMESTAMP(0)");
    case ColumnKind::Blob: return QStringLiteral("BYTEA");
    }
    return QStringLiteral("TEXT");
}

// Columns and constraints are collected in one list and joined with commas, so an optional part
// can be left out without leaving a stray comma. Foreign keys are written inside the CREATE TABLE,
// so a referenced table must already exist unless the table refers to itself.
QString tableDdl(const Table& t)
{
    QStringList parts;
    for (const Column& c : t.columns) {
        QString def = c.name + QLatin1Char(' ') + postgresType(c);
        // The default is pasted in as SQL, so a text default must bring its own quotes. An empty
        // string means no DEFAULT clause.
        if (!c.defaultValue.isEmpty())
            def += QStringLiteral(" DEFAULT ") + c.defaultValue;
        if (c.notNull)
            def += QStringLiteral(" NOT NULL");
        parts << def;
    }
    // For a table with rows per session this is the name of the real table, while the qualified
    // name goes to the view over it. The two must differ, because tables and views of a schema
    // share one set of names.
    const QString name = t.storageName();
    // A server session is its server process.
    if (t.rowsPerSession)
        parts << QStringLiteral("SESSAO INTEGER DEFAULT pg_backend_pid() NOT NULL");
    if (!t.primaryKey.isEmpty())
        parts << QStringLiteral("CONSTRAINT PK_%1 PRIMARY KEY (%2)").arg(name, t.primaryKey.join(QLatin1Char(',')));
    // The column names are part of the constraint's name, which keeps several unique keys of one
    // table apart: columns A and B of table T give UK_T_A_B UNIQUE (A,B).
    for (const QStringList& u : t.uniques)
        parts << QStringLiteral("CONSTRAINT UK_%1_%2 UNIQUE (%3)")
                     .arg(name, u.join(QLatin1Char('_')), u.join(QLatin1Char(',')));
    // The referenced table is looked up in this table's own schema; the description has no way
    // here to point to another one.
    for (const ForeignKey& f : t.foreignKeys)
        parts << QStringLiteral("CONSTRAINT FK_%1_%2 FOREIGN KEY (%2) REFERENCES %3.%4 (%5)")
                     .arg(name, f.column, t.schema, f.table, f.refColumn);
    return QStringLiteral("CREATE TABLE %1.%2 (\n  %3\n)").arg(t.schema, name, parts.join(QStringLiteral(",\n  ")));
}

// The session's own rows of a table whose rows belong to sessions. The
// server writes and deletes through such a view by itself; a row written
// through it takes the session of its default.
QStringList sessionView(const Table& t)
{
    // The index serves the filter that the view puts on every read. Rows stay in the table when a
    // session ends and process numbers are used again, so code that fills such a view must first
    // delete what it finds there.
    return {QStringLiteral("CREATE INDEX IX_%1_SESSAO ON %2.%1 (SESSAO)").arg(t.storageName(), t.schema),
            QStringLiteral("CREATE VIEW %1 AS SELECT %2 FROM %3.%4 WHERE SESSAO = pg_backend_pid()")
                .arg(t.qualifiedName(), columnList(t), t.schema, t.storageName())};
}

// The sequences of a schema with the last value each handed out (0 before
// the first), as the sequence table of the embedded backend shows them.
QString sequenceView(const QString& schema)
{
    QStringList rows;
    for (const Sequence& s : schemaSequences()) {
        if (s.schema != schema)
            continue;
        // A new sequence has last_value 1 with is_called false, which gives 0. The first nextval
        // leaves last_value at 1 and sets is_called, which gives 1; the second gives 2. The name
        // is shown in lower case, as the server itself stores unquoted names.
        rows << QStringLiteral("SELECT CAST(%1 AS VARCHAR(100)) AS NOME, "
                               "CASE WHEN is_called THEN last_value ELSE last_value - 1 END AS VALOR, "
                               "CAST(1 AS BIGINT) AS INCREMENTO FROM %2")
                    .arg(SqlDialect::quoteLiteral(s.qualifiedName().toLower()), s.qualifiedName());
    }
    // The rows are appended after arg() has run, so a percent sign in them cannot be taken for a
    // placeholder. The schema needs at least one sequence, since a view must have a SELECT.
    return QStringLiteral("CREATE VIEW %1.ZZ_SEQUENCIA AS\n").arg(schema) + rows.join(QStringLiteral("\nUNION ALL\n"));
}

} // namespace

// The table comes first because the indexes and the session view refer to it. Indexes are made on
// the storage name, since a plain view cannot carry one.
QStringList postgresTableDdl(const Table& t)
{
    QStringList ddl{tableDdl(t)};
    for (const QStringList& ix : t.indexes)
        ddl << QStringLiteral("CREATE INDEX %1 ON %2.%3 (%4)")
                   .arg(indexName(t, ix), t.schema, t.storageName(), ix.join(QLatin1Char(',')));
    if (t.rowsPerSession)
        ddl << sessionView(t);
    return ddl;
}

// Order matters: schemas before their contents, tables in the order of the description so that
// foreign keys find their targets, and sequences before the views that read them. As sequences
// follow the tables, a column default cannot call nextval on one. The schema, table and sequence
// statements have no IF NOT EXISTS, so the list fails where the installation already exists.
QStringList postgresDdl()
{
    QStringList ddl;
    for (const QString& schema : schemaNames())
        ddl << QStringLiteral("CREATE SCHEMA ") + schema;
    for (const Table& t : schemaTables())
        ddl << postgresTableDdl(t);
    for (const Sequence& s : schemaSequences())
        ddl << QStringLiteral("CREATE SEQUENCE ") + s.qualifiedName();
    for (const QString& schema : schemaNames())
        ddl << sequenceView(schema);
    // The server's one-row table, reachable without a schema as everywhere.
    ddl << QStringLiteral("CREATE TABLE IF NOT EXISTS public.dual (DUMMY VARCHAR(1))");
    // Inserts only into an empty table, so a dual that was already there keeps its single row.
    ddl << QStringLiteral("INSERT INTO public.dual (DUMMY) SELECT 'X' WHERE NOT EXISTS (SELECT 1 FROM public.dual)");
    return ddl;
}

namespace {

// Whether the session's user may not insert, update or delete on the screen
// being opened: 1 forbids, anything else (null included) allows.
QStringList permissionRoutines()
{
    // Makes one function per flag, for example pkg_zelta_get_no_insert, which reads the column
    // NO_INSERT. It looks up session_user, which remains the login after set_role has changed
    // current_user. A user without a row gets null, which counts as allowed.
    QStringList routines;
    for (const char* flag : {"NO_INSERT", "NO_UPDATE", "NO_DELETE"})
        routines << QStringLiteral("CREATE FUNCTION zelta.pkg_zelta_get_%1() RETURNS NUMERIC LANGUAGE sql STABLE AS $$\n"
                                   "  SELECT %2 FROM zelta.PERMISSAO_USUARIO WHERE UPPER(USUARIO) = UPPER(session_user)\n$$")
                        .arg(QString::fromLatin1(flag).toLower(), QString::fromLatin1(flag));
    return routines;
}

} // namespace

// Each entry is one whole statement and its body contains semicolons, so the list must be run
// entry by entry and never split at them. pkg_zelta_get_empresa precedes sessao, whose SQL body is
// checked on creation; plpgsql bodies are resolved when run, so grava_inconsistencia may call
// zera_inconsistencia before it exists. The error translator matches the server's English wording
// and returns other text unchanged; for a duplicate key it finds the index by name and reports its
// table and first column. sysdate prefers the fixed instant, without the offset; an unreadable
// instant or offset falls back to the running clock or to 0.
QStringList postgresServerObjects()
{
    // An unbalanced entry makes the trigger register a record and then raise, which undoes the
    // insert but not the prepared statement. Once the failed transaction is rolled back,
    // grava_inconsistencia turns the pending records into rows and drops them. The prefix
    // zelta_ctb_ has 10 characters, so the number starts at 11; padding to 12 digits makes sorting
    // by name put 10 after 9. Hexadecimal contains no quotes, so the pattern can cut the record
    // out of the statement's text. Settings are written with false to last beyond the transaction;
    // a null company is stored as '' and read back as null.
    return permissionRoutines() + QStringList{
        // ---------------------------------------------------------- session
        QStringLiteral(R"SQL(
CREATE FUNCTION zelta.set_nls_parameters() RETURNS void LANGUAGE plpgsql AS $$
BEGIN
  PERFORM set_config('datestyle', 'ISO, DMY', false);
  PERFORM set_config('zelta.nls', '1', false);
END $$)SQL"),
        QStringLiteral(R"SQL(
CREATE FUNCTION zelta.pkg_zelta_set_empresa(p_empresa NUMERIC) RETURNS void LANGUAGE plpgsql AS $$
BEGIN
  PERFORM set_config('zelta.empresa', COALESCE(CAST(p_empresa AS TEXT), ''), false);
END $$)SQL"),
        QStringLiteral(R"SQL(
CREATE FUNCTION zelta.pkg_zelta_get_empresa() RETURNS BIGINT LANGUAGE sql STABLE AS $$
  SELECT CAST(ROUND(CAST(NULLIF(current_setting('zelta.empresa', true), '') AS NUMERIC)) AS BIGINT)
$$)SQL"),
        // ---------------------------------------------------------- messages
        QStringLiteral(R"SQL(
CREATE FUNCTION zelta.pkg_erro_mensagem_erro(p_erro TEXT) RETURNS TEXT LANGUAGE plpgsql STABLE AS $$
DECLARE
  m TEXT[];
  alvo TEXT;
BEGIN
  IF p_erro IS NULL THEN
    RETURN NULL;
  END IF;
  m := regexp_match(p_erro, 'UNIQUE constraint failed: (\S+)');
  IF m IS NOT NULL THEN
    RETURN 'Já existe um registro com este valor (' || UPPER(m[1]) || '). O registro não pode ser gravado em duplicidade.';
  END IF;
  m := regexp_match(p_erro, 'duplicate key value violates unique constraint "([^"]+)"');
  IF m IS NOT NULL THEN
    SELECT UPPER(t.relname || '.' || a.attname) INTO alvo
      FROM pg_catalog.pg_class i
      JOIN pg_catalog.pg_index x ON x.indexrelid = i.oid
      JOIN pg_catalog.pg_class t ON t.oid = x.indrelid
      JOIN pg_catalog.pg_attribute a ON a.attrelid = t.oid AND a.attnum = x.indkey[0]
     WHERE i.relname = m[1]
     LIMIT 1;
    IF alvo IS NULL THEN
      RETURN 'Já existe um registro com este valor. O registro não pode ser gravado em duplicidade.';
    END IF;
    RETURN 'Já existe um registro com este valor (' || alvo || '). O registro não pode ser gravado em duplicidade.';
  END IF;
  m := regexp_match(p_erro, 'NOT NULL constraint failed: [^.\s]+\.(\S+)');
  IF m IS NULL THEN
    m := regexp_match(p_erro, 'null value in column "([^"]+)".*violates not-null constraint');
  END IF;
  IF m IS NOT NULL THEN
    RETURN 'O campo ' || UPPER(m[1]) || ' é de preenchimento obrigatório.';
  END IF;
  IF p_erro ~ '(FOREIGN KEY constraint failed|violates foreign key constraint)' THEN
    RETURN 'O registro está relacionado a outros registros: não pode ser excluído, '
           'ou faz referência a um registro que não existe.';
  END IF;
  RETURN p_erro;
END $$)SQL"),
        // ---------------------------------------------------------- accounting inconsistencies
        // The pending inconsistencies of the session must outlive the failure
        // that reports them, and the server takes back the settings and rows
        // of a failed statement with it. Prepared statements of the session
        // stay: each pending inconsistency is kept as one, named
        // zelta_ctb_<order>, whose text carries the record as hexadecimal JSON.
        QStringLiteral(R"SQL(
CREATE FUNCTION zelta_fis.pkg_inconsistencia_contabil_registra(p_empresa NUMERIC, p_data TEXT, p_chave TEXT,
    p_especie TEXT, p_documento TEXT, p_descricao TEXT) RETURNS void LANGUAGE plpgsql AS $$
DECLARE
  registro TEXT := CAST(jsonb_build_object('empresa', p_empresa, 'data', p_data, 'chave', p_chave,
      'especie', p_especie, 'documento', p_documento, 'descricao', p_descricao) AS TEXT);
  ordem BIGINT;
BEGIN
  SELECT COALESCE(MAX(CAST(SUBSTR(name, 11) AS BIGINT)), 0) + 1 INTO ordem
    FROM pg_catalog.pg_prepared_statements WHERE name ~ '^zelta_ctb_[0-9]+$';
  EXECUTE format('PREPARE %I AS SELECT %L', 'zelta_ctb_' || lpad(CAST(ordem AS TEXT), 12, '0'),
                 encode(convert_to(registro, 'UTF8'), 'hex'));
END $$)SQL"),
        QStringLiteral(R"SQL(
CREATE FUNCTION zelta_fis.pkg_inconsistencia_contabil_grava_inconsistencia() RETURNS void LANGUAGE plpgsql AS $$
DECLARE
  pendente RECORD;
  registro JSONB;
BEGIN
  -- Rows of this session found now were left by an earlier session that had
  -- the same server process number and ended before clearing them.
  DELETE FROM zelta_fis.INCONSISTENCIA_CONTABILIZACAO;
  FOR pendente IN SELECT name, statement FROM pg_catalog.pg_prepared_statements
                   WHERE name ~ '^zelta_ctb_[0-9]+$' ORDER BY name LOOP
    registro := CAST(convert_from(decode(substring(pendente.statement FROM '''([0-9a-f]*)'''), 'hex'), 'UTF8') AS JSONB);
    INSERT INTO zelta_fis.INCONSISTENCIA_CONTABILIZACAO
           (ID_INCONSISTENCIA, CODIGO_EMPRESA, DATA, CHAVE, ESPECIE, DOCUMENTO, DESCRICAO_ERRO)
    VALUES (nextval('zelta_fis.sq_inconsistencia_contabilizacao'), CAST(registro->>'empresa' AS NUMERIC),
            CAST(NULLIF(registro->>'data', '') AS DATE), registro->>'chave', registro->>'especie',
            registro->>'documento', registro->>'descricao');
  END LOOP;
  PERFORM zelta_fis.pkg_inconsistencia_contabil_zera_inconsistencia();
END $$)SQL"),
        QStringLiteral(R"SQL(
CREATE FUNCTION zelta_fis.pkg_inconsistencia_contabil_zera_inconsistencia() RETURNS void LANGUAGE plpgsql AS $$
DECLARE
  pendente RECORD;
BEGIN
  FOR pendente IN SELECT name FROM pg_catalog.pg_prepared_statements WHERE name ~ '^zelta_ctb_[0-9]+$' LOOP
    EXECUTE format('DEALLOCATE %I', pendente.name);
  END LOOP;
END $$)SQL"),
        // The online accounting of the demonstration: an entry whose debit and
        // credit differ is an inconsistency.
        QStringLiteral(R"SQL(
CREATE FUNCTION zelta_fis.tg_lancamento_contabil_online() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
  IF COALESCE(NEW.VALOR_DEBITO, 0) <> COALESCE(NEW.VALOR_CREDITO, 0) THEN
    PERFORM zelta_fis.pkg_inconsistencia_contabil_registra(NEW.CODIGO_EMPRESA, CAST(NEW.DATA AS TEXT), NEW.CHAVE,
        NEW.ESPECIE, NEW.DOCUMENTO,
        'Lançamento sem equilíbrio: débito ' ||
        translate(to_char(COALESCE(NEW.VALOR_DEBITO, 0), 'FM999,999,999,999,990.00'), ',.', '.,') ||
        ' e crédito ' || translate(to_char(COALESCE(NEW.VALOR_CREDITO, 0), 'FM999,999,999,999,990.00'), ',.', '.,') ||
        ' no documento ' || COALESCE(NEW.DOCUMENTO, ''));
    RAISE EXCEPTION 'CTB_ONLINE: a contabilização on-line encontrou inconsistências.';
  END IF;
  RETURN NEW;
END $$)SQL"),
        QStringLiteral("CREATE TRIGGER TG_LANCAMENTO_CONTABIL_ONLINE BEFORE INSERT ON zelta_fis.LANCAMENTO_CONTABIL "
                       "FOR EACH ROW EXECUTE FUNCTION zelta_fis.tg_lancamento_contabil_online()"),
        // ---------------------------------------------------------- clock
        // The server's clock: its local time moved by the offset setting
        // (RELOGIO_DESLOCAMENTO_SEGUNDOS), or a fixed instant (RELOGIO_FIXO).
        QStringLiteral(R"SQL(
CREATE FUNCTION zelta.sysdate() RETURNS TIMESTAMP(0) LANGUAGE plpgsql VOLATILE AS $$
DECLARE
  fixo TEXT;
  deslocamento BIGINT := 0;
BEGIN
  SELECT VALOR INTO fixo FROM zelta.CONFIGURACAO_SERVIDOR WHERE CHAVE = 'RELOGIO_FIXO';
  IF COALESCE(fixo, '') <> '' THEN
    BEGIN
      RETURN CAST(fixo AS TIMESTAMP(0));
    EXCEPTION WHEN others THEN
      NULL; -- not a date and time: the running clock
    END;
  END IF;
  BEGIN
    SELECT CAST(NULLIF(TRIM(VALOR), '') AS BIGINT) INTO deslocamento
      FROM zelta.CONFIGURACAO_SERVIDOR WHERE CHAVE = 'RELOGIO_DESLOCAMENTO_SEGUNDOS';
  EXCEPTION WHEN others THEN
    deslocamento := 0;
  END;
  RETURN CAST(date_trunc('second', CAST(clock_timestamp() AS TIMESTAMP)) AS TIMESTAMP(0))
         + make_interval(secs => COALESCE(deslocamento, 0));
END $$)SQL"),
        QStringLiteral(R"SQL(
CREATE FUNCTION zelta.sessao(p_item TEXT) RETURNS TEXT LANGUAGE sql STABLE AS $$
  SELECT CASE UPPER(p_item)
           WHEN 'USUARIO' THEN UPPER(session_user)
           WHEN 'PAPEL' THEN CASE WHEN current_user <> session_user THEN UPPER(current_user) END
           WHEN 'NLS' THEN COALESCE(NULLIF(current_setting('zelta.nls', true), ''), '0')
           WHEN 'EMPRESA' THEN CAST(zelta.pkg_zelta_get_empresa() AS TEXT)
         END
$$)SQL"),
    };
}

// The function uses OR REPLACE, so the list can be run again on an existing installation.
// Membership is tested for session_user, so a session that has already taken one role can still
// change to another. to_regrole yields null for an unknown name, which gets the same refusal as a
// role not held. The function must keep running with its caller's rights: the server does not let
// a SECURITY DEFINER function set the role.
QStringList postgresRoleObjects()
{
    // A session takes a role the login holds; the login has its rights
    // anyway, so no password guards it. The second argument is the role's
    // password where a database keeps one, and is not used here.
    return {QStringLiteral(R"SQL(
CREATE OR REPLACE FUNCTION zelta.set_role(p_papel TEXT, p_senha TEXT) RETURNS void LANGUAGE plpgsql AS $$
BEGIN
  IF pg_catalog.to_regrole(LOWER(p_papel)) IS NULL OR NOT pg_has_role(session_user, LOWER(p_papel), 'MEMBER') THEN
    RAISE EXCEPTION 'o usuário % não possui o papel %', UPPER(session_user), UPPER(p_papel) USING ERRCODE = '42501';
  END IF;
  PERFORM set_config('role', LOWER(p_papel), false);
END $$)SQL")};
}

// Gives read access, plus the few writes named below. ALL TABLES includes views but covers only
// what exists now, so it must be run again after tables are added. Sequences get no grant, so
// nextval is refused, yet the sequence views still work because a view reads with its owner's
// rights. The role name goes in unquoted and must be a plain identifier.
QStringList postgresAuditorGrants(const QString& role)
{
    QStringList grants;
    const QString schemas = schemaNames().join(QStringLiteral(", "));
    grants << QStringLiteral("GRANT USAGE ON SCHEMA %1 TO %2").arg(schemas, role);
    grants << QStringLiteral("GRANT SELECT ON ALL TABLES IN SCHEMA %1 TO %2").arg(schemas, role);
    // Has to follow the grant on all tables, which would otherwise give the right back.
    grants << QStringLiteral("REVOKE ALL ON zelta.PAPEL_BANCO FROM %1").arg(role);
    // What a session of the product keeps for itself while it starts.
    grants << QStringLiteral("GRANT INSERT, DELETE ON zelta.ZELTA_SESSION TO %1").arg(role);
    grants << QStringLiteral("GRANT SELECT ON public.dual TO %1").arg(role);
    return grants;
}

// Grants broadly first and then takes back the exceptions, so the revokes must stay after the
// grants. Repeating the list does no harm, and like the auditors' grants it reaches only objects
// that already exist.
QStringList postgresGrants(const QString& role)
{
    QStringList grants;
    const QString schemas = schemaNames().join(QStringLiteral(", "));
    grants << QStringLiteral("GRANT USAGE ON SCHEMA %1 TO %2").arg(schemas, role);
    grants << QStringLiteral("GRANT SELECT, INSERT, UPDATE, DELETE ON ALL TABLES IN SCHEMA %1 TO %2").arg(schemas, role);
    // nextval needs USAGE or UPDATE on a sequence; UPDATE also permits setval.
    grants << QStringLiteral("GRANT USAGE, SELECT, UPDATE ON ALL SEQUENCES IN SCHEMA %1 TO %2").arg(schemas, role);
    // The role's key and the challenges are for the role check alone; the
    // sequence views only show.
    grants << QStringLiteral("REVOKE ALL ON zelta.PAPEL_BANCO FROM %1").arg(role);
    // The grant on all tables took in these views too, so the write rights are removed schema by
    // schema and SELECT remains.
    for (const QString& schema : schemaNames())
        grants << QStringLiteral("REVOKE INSERT, UPDATE, DELETE ON %1.ZZ_SEQUENCIA FROM %2").arg(schema, role);
    // A revoke from the role alone does not remove what it would receive through PUBLIC, to which
    // every role belongs.
    grants << QStringLiteral("REVOKE ALL ON zelta.PAPEL_BANCO FROM PUBLIC");
    grants << QStringLiteral("GRANT SELECT, UPDATE ON public.dual TO %1").arg(role);
    // Lets a login read dual before its session has taken a role.
    grants << QStringLiteral("GRANT SELECT ON public.dual TO PUBLIC");
    return grants;
}

} // namespace zelta::server
