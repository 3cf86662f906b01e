/*
 * Fills a new installation with demonstration data and supplies the trigger text for SQLite.
 * insertDemoData runs from the master records to the cheques, because later rows carry the keys of
 * earlier ones. Most keys are drawn with next and collected in lists parallel to the local arrays,
 * so later entries refer to a row by its position and the order of an array is part of the data.
 * Other tables get fixed keys, and several of their sequences are then advanced past them. Running
 * it twice on the same database would repeat those fixed keys.
 */
#include "server/DemoData.h"

#include "platform/dataset/Database.h"
#include "server/CheckDigits.h"
#include "server/Installation.h"
#include "server/Passwords.h"
#include "server/PostgresInstallation.h"

#include <QBuffer>
#include <QDate>
#include <QImage>
#include <QPainter>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace zelta::server {

namespace {

// Draws one number from the named sequence. A failed statement and a missing row both end in the
// thrown database error, so a caller can use the result unchecked. The number is used up even when
// the caller drops it, which the loops in insertDemoData rely on.
qint64 next(QSqlDatabase& db, const QString& sequence)
{
    QSqlQuery q(db);
    const QString sql = QStringLiteral("SELECT nextval(?) FROM dual");
    q.prepare(sql);
    q.addBindValue(sequence);
    if (!q.exec() || !q.next())
        throwDatabaseError(q.lastError(), sql);
    return q.value(0).toLongLong();
}

QByteArray demoLogo()
{
    QImage img(292, 94, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 51, 102));
    p.drawRoundedRect(6, 6, 82, 82, 12, 12);
    p.setBrush(QColor(255, 153, 0));
    p.drawEllipse(24, 24, 46, 46);
    p.setBrush(QColor(0, 51, 102));
    p.drawRect(100, 30, 180, 12);
    p.drawRect(100, 52, 120, 12);
    // Painting is finished before the image is encoded below.
    p.end();
    QByteArray png;
    // The buffer writes straight into png, which therefore holds the encoded image once save
    // returns.
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    img.save(&buffer, "PNG");
    return png;
}

// A fixed year-first text keeps the stored dates independent of the locale and makes them sort in
// date order.
QString iso(const QDate& d) { return d.toString(QStringLiteral("yyyy-MM-dd")); }

// An amount as people read it, "1.250,00", in SQLite's SQL: whole cents,
// the units with thousands marks, the cents after a comma.
QString moeda(const QString& coluna)
{
    // A null amount counts as zero. The expression is pasted into the result several times, so
    // coluna has to be one that can be evaluated repeatedly with the same value.
    const QString valor = QStringLiteral("COALESCE(") + coluna + QStringLiteral(", 0)");
    // Rounding comes before the cast because the cast cuts off: 4.35 * 100 is slightly below 435
    // in binary and would become 434. The sign is written separately, so the cents are taken from
    // the absolute value. For -1250 they are 125000; the integer division gives 1250, printed as
    // 1,250 and turned into 1.250, and the remainder gives 00, together -1.250,00.
    const QString centavos = QStringLiteral("CAST(round(abs(") + valor + QStringLiteral(") * 100) AS INTEGER)");
    return QStringLiteral("(CASE WHEN ") + valor + QStringLiteral(" < 0 THEN '-' ELSE '' END || replace(printf('%,d', ")
           + centavos + QStringLiteral(" / 100), ',', '.') || ',' || printf('%02d', ") + centavos
           + QStringLiteral(" % 100))");
}

} // namespace

QStringList sqliteServerObjects()
{
    // The trigger refuses an entry whose debit and credit differ, with null counted as zero: a
    // debit of 100 and a null credit are reported as 100,00 and 0,00. The registering call has to
    // stand before RAISE, which ends the trigger and undoes the insert. That function is not built
    // into SQLite and must be registered on the connection that inserts. The table carries no
    // schema because SQLite looks for it in the trigger's own.
    return {QStringLiteral("CREATE TRIGGER zelta_fis.TG_LANCAMENTO_CONTABIL_ONLINE BEFORE INSERT ON LANCAMENTO_CONTABIL\n"
                           "WHEN COALESCE(NEW.VALOR_DEBITO, 0) <> COALESCE(NEW.VALOR_CREDITO, 0)\n"
                           "BEGIN\n"
                           "  SELECT zelta_fis_pkg_inconsistencia_contabil_registra(NEW.CODIGO_EMPRESA, NEW.DATA, NEW.CHAVE,\n"
                           "         NEW.ESPECIE, NEW.DOCUMENTO,\n"
                           "         'Lançamento sem equilíbrio: débito ' || ")
            + moeda(QStringLiteral("NEW.VALOR_DEBITO")) + QStringLiteral(" || ' e crédito ' || ")
            + moeda(QStringLiteral("NEW.VALOR_CREDITO"))
            + QStringLiteral(" || ' no documento ' || COALESCE(NEW.DOCUMENTO, ''));\n"
                             "  SELECT RAISE(ABORT, 'CTB_ONLINE: a contabilização on-line encontrou inconsistências.');\n"
                             "END")};
}

// Creates a user in the way the driver calls for. On PostgreSQL the password argument is not used
// and a role is granted in either case; on SQLite the user gets a row with salt and hash, and
// holdsRole only decides whether a row in PAPEL_CONCEDIDO follows.
void addDatabaseUser(QSqlDatabase& db, const QString& name, const QString& password, bool holdsRole)
{
    if (db.driverName() == QLatin1String("QPSQL"))
        // The server keeps its users and their passwords; one that does not
        // hold the clerks' role is an auditor there.
        return addPostgresUser(db, name, QString::fromLatin1(holdsRole ? applicationRole : auditorRole));
    const qint64 id = next(db, QStringLiteral("zelta.sq_usuario_banco"));
    const QByteArray salt = newSalt();
    // The name is stored in capitals, the form in which the other demonstration tables refer to
    // it. The salt goes in as hexadecimal text, while the hash is computed from its raw bytes.
    execSql(db, QStringLiteral("INSERT INTO zelta.USUARIO_BANCO (USER_ID, NOME, SENHA_HASH, SAL) VALUES (?, ?, ?, ?)"),
         {id, name.toUpper(), storedPasswordHash(password, salt, generatedSecretRounds), QString::fromLatin1(salt.toHex())});
    if (holdsRole)
        execSql(db, QStringLiteral("INSERT INTO zelta.PAPEL_CONCEDIDO (USER_ID, PAPEL) VALUES (?, ?)"),
             {id, QString::fromLatin1(applicationRole)});
}

void insertDemoData(QSqlDatabase& db)
{
    // Read once, so that the dates of all cheques and batches count from the same day even if
    // midnight passes during the run.
    const QDate today = QDate::currentDate();

    // Users of the finance department; the auditor may only read.
    addDatabaseUser(db, QStringLiteral("FINANCEIRO1"), randomPassword(20), true);
    // The random passwords are not kept or returned here; to log in as one of these users on
    // SQLite, a password has to be set first, as setUserPassword does.
    addDatabaseUser(db, QStringLiteral("FINANCEIRO2"), randomPassword(20), true);
    addDatabaseUser(db, QStringLiteral("TESOURARIA"), randomPassword(20), true);
    addDatabaseUser(db, QStringLiteral("AUDITOR"), randomPassword(20), false);
    // The user is tied to the restriction by name only, so this literal has to match the AUDITOR
    // created above.
    execSql(db, QStringLiteral("INSERT INTO zelta.PERMISSAO_USUARIO (USUARIO, NO_INSERT, NO_UPDATE, NO_DELETE) "
                            "VALUES ('AUDITOR', 1, 1, 1)"));
    execSql(db, QStringLiteral("UPDATE zelta.CONFIG_ZELTA SET UTILIZA_COOPERADO = 1"));

    // Companies: a trading company and an agricultural cooperative.
    execSql(db, QStringLiteral("INSERT INTO zelta_fis.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, NOME_FANTASIA, CNPJ, "
                            "RAMO_ATIVIDADE, LOGOTIPO) VALUES (1, ?, ?, ?, 'COM', ?)"),
         {QStringLiteral("Zelta Comércio de Alimentos Ltda"), QStringLiteral("Zelta Alimentos"),
          cnpjWithCheckDigits(QStringLiteral("123456780001")), demoLogo()});
    // The second company has no logo, which leaves LOGOTIPO to its default and gives the
    // demonstration both cases.
    execSql(db, QStringLiteral("INSERT INTO zelta_fis.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, NOME_FANTASIA, CNPJ, "
                            "RAMO_ATIVIDADE) VALUES (2, ?, ?, ?, 'AGRI')"),
         {QStringLiteral("Cooperativa Agroindustrial Vale Verde"), QStringLiteral("Coop Vale Verde"),
          cnpjWithCheckDigits(QStringLiteral("876543210001"))});

    // Banks, agencies, accounts (with the custody codes at Bradesco).
    execSql(db, QStringLiteral("INSERT INTO zelta_fin.BANCO (CODIGO_BANCO, NOME) VALUES (237, 'Banco Bradesco S.A.'), "
                            "(1, 'Banco do Brasil S.A.'), (341, 'Itaú Unibanco S.A.')"));
    struct Agencia {
        int banco;
        int codigo;
        const char* digito;
        const char* nome;
    };
    // The digit is text because it can be a letter, as in the third entry. The accounts below
    // point to these entries by position, so a new agency belongs at the end.
    const Agencia agencias[] = {{237, 1234, "5", "Centro"}, {237, 123, "0", "Avenida Brasil"},
                                {1, 3210, "X", "Praça da Matriz"}, {341, 789, "1", "Distrito Industrial"}};
    QList<qint64> agencia;
    for (const Agencia& a : agencias) {
        agencia << next(db, QStringLiteral("zelta_fin.sq_agencia"));
        execSql(db, QStringLiteral("INSERT INTO zelta_fin.AGENCIA (SEQUENCIAL_AGENCIA, CODIGO_BANCO, CODIGO_AGENCIA, "
                                "DIGITO, NOME) VALUES (?, ?, ?, ?, ?)"),
             {agencia.last(), a.banco, a.codigo, QString::fromLatin1(a.digito), QString::fromUtf8(a.nome)});
    }
    struct Conta {
        int empresa;
        int agencia;
        const char* numero;
        const char* digito;
        const char* nome;
        // An empty QVariant is bound as NULL; only the two accounts at agencies of bank 237 carry
        // custody codes.
        QVariant custodia;
        QVariant filial;
    };
    // The second number is a position in agencias, not an agency code: in the fourth entry, 1
    // leads to agency 123 of bank 237. Account numbers are text so that their leading zeros
    // survive. Positions 0 and 3 are used again below for the custody batches.
    const Conta contas[] = {
        {1, 0, "0012345", "6", "Bradesco Movimento", 4567, 1},
        {1, 2, "0054321", "8", "Banco do Brasil Cobrança", QVariant(), QVariant()},
        {1, 3, "0077001", "2", "Itaú Aplicações", QVariant(), QVariant()},
        {2, 1, "0098765", "4", "Bradesco Cooperativa", 8912, 3},
        {2, 2, "0054321", "7", "Banco do Brasil Custeio", QVariant(), QVariant()},
    };
    QList<qint64> conta;
    for (const Conta& c : contas) {
        conta << next(db, QStringLiteral("zelta_fin.sq_conta_corrente"));
        execSql(db, QStringLiteral("INSERT INTO zelta_fin.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, CODIGO_EMPRESA, "
                                "SEQUENCIAL_AGENCIA, NUMERO_CONTA, DIGITO, NOME, CODIGO_EMPRESA_CUSTODIA, "
                                "CODIGO_FILIAL_CUSTODIA) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
             {conta.last(), c.empresa, agencia[c.agencia], QString::fromLatin1(c.numero),
              QString::fromLatin1(c.digito), QString::fromUtf8(c.nome), c.custodia, c.filial});
    }

    // Movement species, banking histories, commission and collection species.
    execSql(db, QStringLiteral("INSERT INTO zelta_fin.ESPECIE_MOVIMENTO (CODIGO_ESPECIE_MOVIMENTO, DESCRICAO, TIPO) VALUES "
                            "(1, 'Demonstrativo', 'M'), (2, 'Financeiro', 'F'), (3, 'Transferência', 'T')"));
    execSql(db, QStringLiteral("INSERT INTO zelta_fin.ESPECIE_COMISSAO (SEQUENCIAL_ESPECIE_COMISSAO, CODIGO_ESPECIE, "
                            "NOME, OPERACAO, VISIBILIDADE_ACORDO) VALUES "
                            "(1, 10, 'DÉBITO DE COMISSÃO', 'D', 1), (2, 11, 'CRÉDITO DE COMISSÃO', 'C', 1), "
                            "(3, 12, 'DÉBITO DE TARIFA INTERNA', 'D', 0), (4, 20, 'DÉBITO DE ACORDO', 'D', 1)"));
    execSql(db, QStringLiteral("INSERT INTO zelta_fin.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO) VALUES "
                            "(1, 'BOLETO BANCÁRIO'), (2, 'DUPLICATA MERCANTIL'), (3, 'CARTEIRA'), "
                            "(4, 'CHEQUE'), (5, 'DEPÓSITO IDENTIFICADO')"));
    // The rows above were written with fixed keys, so each sequence is advanced once per row. With
    // sequences that start at 1, the next collection species gets 6, the next commission species 5
    // and the next movement species 4. A row added above needs one more turn in its loop, or a
    // later insert would meet a used key.
    for (int i = 0; i < 5; ++i)
        next(db, QStringLiteral("zelta_fin.sq_especie_cobranca"));
    for (int i = 0; i < 4; ++i)
        next(db, QStringLiteral("zelta_fin.sq_especie_comissao"));
    for (int i = 0; i < 3; ++i)
        next(db, QStringLiteral("zelta_fin.sq_especie_movimento"));

    // Write-off types, one of every kind, and the full-return type.
    struct Tipo {
        const char* descricao;
        const char* tipo;
        int pagar;
        int receber;
    };
    // Positions matter here too: 0 and 1 are used by the default account and the banking
    // histories, and the last entry becomes the full-return type. It shares its code N with the
    // cancellation type, so the code alone does not tell the two apart.
    const Tipo tipos[] = {
        {"CHEQUE PRÉ-DATADO", "C", 1, 1},       {"DEPÓSITO BANCÁRIO", "B", 1, 1},
        {"CANCELAMENTO DE TÍTULO", "N", 1, 1},  {"PAGAMENTO À VISTA", "D", 1, 1},
        {"DESCONTO EM FOLHA", "F", 0, 1},       {"CONVERSÃO DE TÍTULO", "V", 1, 1},
        {"NOTA PROMISSÓRIA", "P", 0, 1},        {"COMPENSAÇÃO DE ADIANTAMENTOS", "A", 1, 0},
        {"COMPENSAÇÃO COM RETENÇÃO", "R", 0, 1}, {"CHEQUE DE TERCEIRO", "T", 1, 0},
        {"ENCONTRO DE CONTAS", "CD", 1, 0},     {"DEVOLUÇÃO INTEGRAL", "N", 1, 1},
    };
    QList<qint64> tipo;
    for (const Tipo& t : tipos) {
        tipo << next(db, QStringLiteral("zelta_fin.sq_tipo_baixa"));
        execSql(db, QStringLiteral("INSERT INTO zelta_fin.TIPO_BAIXA (CODIGO_TIPO_BAIXA, DESCRICAO, TIPO, PAGAR, RECEBER) "
                                "VALUES (?, ?, ?, ?, ?)"),
             {tipo.last(), QString::fromUtf8(t.descricao), QString::fromLatin1(t.tipo), t.pagar, t.receber});
    }
    // This can only follow the accounts and the types, since it joins a key of each: the bank
    // deposit type gets the first account.
    execSql(db, QStringLiteral("UPDATE zelta_fin.TIPO_BAIXA SET SEQUENCIAL_CONTA_CORRENTE = ? WHERE CODIGO_TIPO_BAIXA = ?"),
         {conta[0], tipo[1]});
    // last() picks the full-return type, so a type appended after it in the array would silently
    // take its place in the parameters.
    execSql(db, QStringLiteral("INSERT INTO zelta_fin.PARAMETROS (ID_PARAMETROS, CODIGO_BAIXA_DEV_INTEGRAL) VALUES (1, ?)"),
         {tipo.last()});

    struct Historico {
        const char* descricao;
        int especie;
        int tipo; // index into tipos, -1 for none
    };
    // especie holds the fixed movement species codes inserted above, while tipo is a position.
    // Only the fifth entry has one: 1 becomes the key of the bank deposit type. For -1 the list is
    // not indexed and NULL is stored.
    const Historico historicos[] = {
        {"DEPÓSITO DE CHEQUES", 2, -1},          {"TARIFA BANCÁRIA", 2, -1},
        {"COMPENSAÇÃO DE ADIANTAMENTO", 1, -1},  {"DEMONSTRATIVO DE CUSTÓDIA", 1, -1},
        {"BAIXA POR DEPÓSITO", 2, 1},            {"TRANSFERÊNCIA ENTRE CONTAS", 3, -1},
    };
    QList<qint64> historico;
    for (const Historico& h : historicos) {
        historico << next(db, QStringLiteral("zelta_fin.sq_historico_bancario"));
        execSql(db, QStringLiteral("INSERT INTO zelta_fin.HISTORICO_BANCARIO (CODIGO_HISTORICO_BANCARIO, DESCRICAO, "
                                "CODIGO_TIPO_BAIXA, CODIGO_ESPECIE_MOVIMENTO) VALUES (?, ?, ?, ?)"),
             {historico.last(), QString::fromUtf8(h.descricao), h.tipo < 0 ? QVariant() : QVariant(tipo[h.tipo]),
              h.especie});
    }
    // For company 1, post-dated cheques default to the first account and to the cheque deposit
    // history; the two flags let the user change the account but not the history.
    const qint64 contaDefault = next(db, QStringLiteral("zelta_fin.sq_tipo_baixa_conta_default"));
    execSql(db, QStringLiteral("INSERT INTO zelta_fin.TIPO_BAIXA_CONTA_DEFAULT (ID_TIPO_BAIXA_CONTA_DEFAULT, "
                            "CODIGO_TIPO_BAIXA, CODIGO_EMPRESA, SEQUENCIAL_CONTA_CORRENTE, CODIGO_HISTORICO_BANCARIO, "
                            "PERMITE_ALTERAR_CONTA, PERMITE_ALTERAR_HISTORICO) VALUES (?, ?, 1, ?, ?, 1, 0)"),
         {contaDefault, tipo[0], conta[0], historico[0]});
    // The row names its user by text, so FINANCEIRO1 has to be spelled as in the user created at
    // the top.
    const qint64 usuario = next(db, QStringLiteral("zelta_fin.sq_tipo_baixa_usuario"));
    execSql(db, QStringLiteral("INSERT INTO zelta_fin.TIPO_BAIXA_USUARIO (ID_TIPO_BAIXA_USUARIO, USUARIO, "
                            "CODIGO_TIPO_BAIXA) VALUES (?, 'FINANCEIRO1', ?)"),
         {usuario, tipo[0]});

    // Customers: companies and private persons with valid taxpayer numbers.
    struct Cliente {
        const char* nome;
        QString cgc;
        const char* pessoa;
    };
    // Only the stems are written down and the check digits are computed, so an edited stem still
    // gives a consistent number: 123456789 becomes 12345678909. An entry marked J needs the
    // 12-character CNPJ stem and one marked F the 9-digit CPF stem, because a stem of another
    // length gets no digits appended.
    const Cliente clientes[] = {
        {"Mercado Bom Preço Ltda", cnpjWithCheckDigits(QStringLiteral("045678900001")), "J"},
        {"Agropecuária Santa Luzia S.A.", cnpjWithCheckDigits(QStringLiteral("112223330001")), "J"},
        {"João Batista de Oliveira", cpfWithCheckDigits(QStringLiteral("123456789")), "F"},
        {"Maria Aparecida dos Santos", cpfWithCheckDigits(QStringLiteral("987654321")), "F"},
    };
    QList<qint64> cliente;
    for (const Cliente& c : clientes) {
        cliente << next(db, QStringLiteral("zelta_fin.sq_cliente"));
        execSql(db, QStringLiteral("INSERT INTO zelta_fin.CLIENTE (CODIGO_CLIENTE, NOME, CGC, TIPO_PESSOA) "
                                "VALUES (?, ?, ?, ?)"),
             {cliente.last(), QString::fromUtf8(c.nome), c.cgc, QString::fromLatin1(c.pessoa)});
    }

    // Post-dated cheques with valid code lines; the first five go into a
    // custody batch of the Bradesco account, ready to send.
    struct Cheque {
        const char* banco;
        const char* agencia;
        const char* compe;
        const char* numero;
        const char* conta;
        const char* valor;
        int cliente; // index, -1 for an unknown issuer
        int dias;
    };
    // Bank, agency and the other code line fields are text padded with zeros to their fixed
    // widths, as cmc7CodeLine joins them without padding. cliente is a position in clientes and
    // dias the number of days from today to the due date.
    const Cheque cheques[] = {
        {"237", "1234", "018", "000101", "0000123456", "1250.00", 0, 30},
        {"001", "3210", "018", "004512", "0000987654", "4.35", 2, 45},
        {"341", "0789", "018", "120033", "0000555123", "18730.90", 1, 60},
        {"104", "0456", "018", "000777", "0000222333", "980.10", 3, 75},
        {"237", "0123", "018", "300001", "0000876543", "3500.00", -1, 90},
        {"033", "2001", "018", "010203", "0000111222", "640.00", 2, 120},
    };
    auto insereCheque = [&](int empresa, const Cheque& c) {
        const qint64 id = next(db, QStringLiteral("zelta_fin.sq_cheque_pre"));
        // The first cheque shows the composition: bank and branch 2371234 give C1 = 2, 0180001015
        // gives C2 = 7 and the account 0000123456 gives C3 = 6. The line is 2371234, 7,
        // 0180001015, 2, 0000123456, 6, together 30 characters.
        const QString linha =
            cmc7CodeLine(QString::fromLatin1(c.banco), QString::fromLatin1(c.agencia), QString::fromLatin1(c.compe),
                         QString::fromLatin1(c.numero), QStringLiteral("5"), QString::fromLatin1(c.conta));
        execSql(db, QStringLiteral("INSERT INTO zelta_fin.CHEQUE_PRE (SEQUENCIAL_CHEQUE_PRE, CODIGO_EMPRESA, CODIGO_BARRA, "
                                "VALOR, DATA, VENCIMENTO, CODIGO_CLIENTE_EMITENTE, NUMERO_CHEQUE) "
                                "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
             {id, empresa, linha, QString::fromLatin1(c.valor).toDouble(), iso(today.addDays(-5)),
              iso(today.addDays(c.dias)), c.cliente < 0 ? QVariant() : QVariant(cliente[c.cliente]),
              QString::fromLatin1(c.numero)});
        return id;
    };
    // Writes a batch header and then one item per cheque key, in this order because the items
    // carry the header's key. The caller has to pass an account and cheques of the same company;
    // nothing here compares them.
    auto insereLote = [&](int empresa, qint64 contaCorrente, const QList<qint64>& itens, const QString& observacao) {
        const qint64 lote = next(db, QStringLiteral("zelta_fin.sq_custodia_cheque"));
        execSql(db, QStringLiteral("INSERT INTO zelta_fin.CUSTODIA_CHEQUE (ID_CUSTODIA_CHEQUE, SEQUENCIAL_CONTA_CORRENTE, "
                                "CODIGO_EMPRESA, DATA_CRIACAO, SITUACAO, OBSERVACAO) VALUES (?, ?, ?, ?, 'A', ?)"),
             {lote, contaCorrente, empresa, iso(today), observacao});
        for (qint64 item : itens)
            execSql(db, QStringLiteral("INSERT INTO zelta_fin.CUSTODIA_CHEQUE_ITEM (ID_CUSTODIA_CHEQUE_ITEM, "
                                    "ID_CUSTODIA_CHEQUE, SEQUENCIAL_CHEQUE_PRE) VALUES (?, ?, ?)"),
                 {next(db, QStringLiteral("zelta_fin.sq_custodia_cheque_item")), lote, item});
    };
    QList<qint64> cheque;
    for (const Cheque& c : cheques)
        cheque << insereCheque(1, c);
    // mid(0, 5) leaves the sixth cheque out, so one cheque of company 1 remains without a batch.
    insereLote(1, conta[0], cheque.mid(0, 5), QStringLiteral("Lote de demonstração"));

    // The cooperative's own cheques, in a batch of its Bradesco account.
    const Cheque chequesCooperativa[] = {
        {"237", "0456", "018", "200301", "0000334455", "2340.00", 1, 40},
        {"001", "1122", "018", "000913", "0000778899", "15600.00", 1, 65},
        {"756", "3001", "018", "045678", "0000990011", "789.47", 3, 95},
    };
    // Kept apart from the first list, whose positions decide what goes into the batch of company
    // 1. Here the whole list goes into one batch, on the account at position 3, which belongs to
    // company 2.
    QList<qint64> chequeCooperativa;
    for (const Cheque& c : chequesCooperativa)
        chequeCooperativa << insereCheque(2, c);
    insereLote(2, conta[3], chequeCooperativa, QStringLiteral("Lote de demonstração da cooperativa"));
    // Moves the company sequence past the fixed codes 1 and 2, so that with a start at 1 the next
    // company gets 3.
    for (int i = 0; i < 2; ++i)
        next(db, QStringLiteral("zelta_fis.sq_empresa"));
}

} // namespace zelta::server
