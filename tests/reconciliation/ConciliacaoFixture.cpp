#include "ConciliacaoFixture.h"

namespace zelta::test {

ConciliacaoFixture::ConciliacaoFixture(TestInstallation& inst) : installation(inst)
{
    conta = inst.scalar(QStringLiteral("SELECT MIN(SEQUENCIAL_CONTA_CORRENTE) FROM zelta_fin.CONTA_CORRENTE "
                                       "WHERE CODIGO_EMPRESA = 1 AND CODIGO_EMPRESA_CUSTODIA IS NOT NULL"))
                .toLongLong();
    loteAberto = inst.scalar(QStringLiteral("SELECT MIN(ID_CUSTODIA_CHEQUE) FROM zelta_fin.CUSTODIA_CHEQUE "
                                            "WHERE CODIGO_EMPRESA = 1"))
                     .toLongLong();
    fixarRelogio(AGORA);
    itensConfirmado = novoLote(LOTE_CONFIRMADO, QStringLiteral("2024-06-10 15:00:00"),
                               {QStringLiteral("1000.00"), QStringLiteral("250.50")});
    itensParcial = novoLote(LOTE_PARCIAL, QStringLiteral("2024-06-17 10:00:00"),
                            {QStringLiteral("300.00"), QStringLiteral("450.25"), QStringLiteral("1200.00"),
                             QStringLiteral("75.10")});
    itensAntigo = novoLote(LOTE_ANTIGO, QStringLiteral("2024-05-02 16:45:00"),
                           {QStringLiteral("2000.00"), QStringLiteral("99.99"), QStringLiteral("10000.01")});
    novoRetorno(RETORNO_1, QStringLiteral("2024-06-18 08:30:00"), QStringLiteral("/tmp/banco/CONF1.RET"),
                {itensConfirmado[0], itensConfirmado[1], itensParcial[0]});
    novoRetorno(RETORNO_2, QStringLiteral("2024-06-19 11:00:00"), QStringLiteral("/tmp/banco/CONF2.RET"),
                {itensParcial[1]});
}

void ConciliacaoFixture::fixarRelogio(const QString& momento)
{
    installation.exec(QStringLiteral("DELETE FROM zelta.CONFIGURACAO_SERVIDOR WHERE CHAVE = 'RELOGIO_FIXO'"));
    installation.exec(QStringLiteral("INSERT INTO zelta.CONFIGURACAO_SERVIDOR (CHAVE, VALOR) VALUES ('RELOGIO_FIXO', ?)"),
                      {momento});
}

void ConciliacaoFixture::definirDiasAlerta(const QVariant& valor)
{
    installation.exec(QStringLiteral("DELETE FROM zelta.CONFIGURACAO_SERVIDOR WHERE CHAVE = 'DIAS_ALERTA_CUSTODIA'"));
    if (!valor.isNull())
        installation.exec(
            QStringLiteral("INSERT INTO zelta.CONFIGURACAO_SERVIDOR (CHAVE, VALOR) VALUES ('DIAS_ALERTA_CUSTODIA', ?)"),
            {valor.toString()});
}

QList<qint64> ConciliacaoFixture::novoLote(qint64 id, const QVariant& enviadoEm, const QStringList& valores)
{
    const bool enviado = !enviadoEm.isNull();
    installation.exec(QStringLiteral("INSERT INTO zelta_fin.CUSTODIA_CHEQUE (ID_CUSTODIA_CHEQUE, SEQUENCIAL_CONTA_CORRENTE, "
                                     "CODIGO_EMPRESA, DATA_CRIACAO, SITUACAO, DATA_ENVIO, USUARIO_ENVIO) "
                                     "VALUES (?, ?, 1, '2024-04-30', ?, ?, ?)"),
                      {id, conta, enviado ? QStringLiteral("E") : QStringLiteral("A"),
                       enviado ? enviadoEm : QVariant(QMetaType(QMetaType::QString)),
                       enviado ? QVariant(QStringLiteral("FINANCEIRO1")) : QVariant(QMetaType(QMetaType::QString))});
    QList<qint64> itens;
    for (const QString& valor : valores) {
        const qint64 cheque = ++proximo_;
        // A code line of its own for every cheque: bank 237, branch 0001,
        // the key as its number and its account.
        const QString linha = QStringLiteral("23700015018") + QString::number(cheque).rightJustified(6, QLatin1Char('0'))
                              + QStringLiteral("50") + QString::number(cheque).rightJustified(10, QLatin1Char('0'))
                              + QStringLiteral("0");
        installation.exec(QStringLiteral("INSERT INTO zelta_fin.CHEQUE_PRE (SEQUENCIAL_CHEQUE_PRE, CODIGO_EMPRESA, "
                                         "CODIGO_BARRA, VALOR, DATA, VENCIMENTO, NUMERO_CHEQUE) "
                                         "VALUES (?, 1, ?, ?, '2024-04-29', '2024-07-15', ?)"),
                          {cheque, linha, valor, QString::number(cheque)});
        const qint64 item = ++proximo_;
        installation.exec(QStringLiteral("INSERT INTO zelta_fin.CUSTODIA_CHEQUE_ITEM (ID_CUSTODIA_CHEQUE_ITEM, "
                                         "ID_CUSTODIA_CHEQUE, SEQUENCIAL_CHEQUE_PRE) VALUES (?, ?, ?)"),
                          {item, id, cheque});
        itens << item;
    }
    return itens;
}

void ConciliacaoFixture::novoRetorno(qint64 id, const QString& importadoEm, const QString& arquivo,
                                     const QList<qint64>& itens)
{
    installation.exec(QStringLiteral("INSERT INTO zelta_fin.CUSTODIA_CHEQUE_RETORNO (ID_CUSTODIA_CHEQUE_RETORNO, "
                                     "SEQUENCIAL_CONTA_CORRENTE, NOME_ARQUIVO, DATA_IMPORTACAO, USUARIO) "
                                     "VALUES (?, ?, ?, ?, 'FINANCEIRO2')"),
                      {id, conta, arquivo, importadoEm});
    for (const qint64 item : itens)
        installation.exec(QStringLiteral("INSERT INTO zelta_fin.CUSTODIA_CHEQUE_RETORNO_ITEM (ID_CUSTODIA_RETORNO_ITEM, "
                                         "ID_CUSTODIA_CHEQUE_RETORNO, ID_CUSTODIA_CHEQUE_ITEM) VALUES (?, ?, ?)"),
                          {++proximo_, id, item});
}

} // namespace zelta::test
