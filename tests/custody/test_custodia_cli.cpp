// The real zelta-host binary with the real plug-in: the remittance of the
// demonstration batch, the bank's return of it, and the exit statuses.
#include "TestInstallation.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace zelta::test;

namespace {

struct Saida {
    int codigo = -1;
    QString out;
    QString err;
};

Saida zeltaHost(const QStringList& args)
{
    QProcess p;
    p.start(qEnvironmentVariable("ZELTA_BUILD_DIR") + QStringLiteral("/bin/zelta-host"), args);
    if (!p.waitForFinished(120000))
        qFatal("zelta-host não terminou");
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromLocal8Bit(p.readAllStandardOutput()),
            QString::fromLocal8Bit(p.readAllStandardError())};
}

// The bank's return of a remittance: its header, the remittance's details
// (the item identifier at 132-144) and a trailer of nines.
QByteArray retornoDoBanco(const QByteArray& remessa, const QByteArray& agencia, const QByteArray& conta)
{
    QByteArray header(250, ' ');
    header.replace(47, 4, agencia);
    header.replace(55, 10, conta);
    header.replace(77, 5, "COMPE");
    QByteArray arquivo = header + "\r\n";
    for (const QByteArray& l : remessa.split('\n'))
        if (l.startsWith('1'))
            arquivo += l.trimmed() + "\r\n";
    return arquivo + QByteArray(47, '9') + "\r\n";
}

} // namespace

class TestCustodiaCli : public QObject {
    Q_OBJECT

    std::unique_ptr<TestInstallation> inst;
    QTemporaryDir pasta;
    QString lote, conta;

    QString caminho(const QString& nome) const { return QDir(pasta.path()).filePath(nome); }
    QString db() const { return inst->location(); }

private Q_SLOTS:
    void initTestCase()
    {
        inst = std::make_unique<TestInstallation>(true);
        lote = inst->scalar(QStringLiteral("SELECT MIN(ID_CUSTODIA_CHEQUE) FROM zelta_fin.CUSTODIA_CHEQUE")).toString();
        conta = inst->scalar(QStringLiteral("SELECT SEQUENCIAL_CONTA_CORRENTE FROM zelta_fin.CUSTODIA_CHEQUE WHERE "
                                            "ID_CUSTODIA_CHEQUE = ?"),
                             {lote})
                    .toString();
    }
    void cleanupTestCase() { inst.reset(); }

    void remittanceThenItsReturn()
    {
        const QString remessa = caminho(QStringLiteral("CUSTODIA.REM"));
        Saida s = zeltaHost({"remessa", "--db", db(), "--lote", lote, "--saida", remessa, "--data-envio", "2024-05-10 14:30:05"});
        QVERIFY2(s.codigo == 0, qPrintable(s.err));
        QFile f(remessa);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        QCOMPARE(bytes.count("\r\n"), 7);
        QVERIFY(bytes.startsWith("020240510CUSTODIA"));
        QCOMPARE(inst->scalar(QStringLiteral("SELECT SITUACAO FROM zelta_fin.CUSTODIA_CHEQUE WHERE ID_CUSTODIA_CHEQUE = ?"),
                              {lote})
                     .toString(),
                 QStringLiteral("E"));

        const QString retorno = caminho(QStringLiteral("CUSTODIA.RET"));
        QFile r(retorno);
        QVERIFY(r.open(QIODevice::WriteOnly));
        r.write(retornoDoBanco(bytes, bytes.mid(38, 4), bytes.mid(45, 10)));
        r.close();
        s = zeltaHost({"retorno", "--db", db(), "--conta", conta, "--arquivo", retorno});
        QVERIFY2(s.codigo == 0, qPrintable(s.err));
        const QRegularExpressionMatch importado =
            QRegularExpression(QStringLiteral("Retorno (\\d+) importado: 5 cheque\\(s\\)\\.")).match(s.out);
        QVERIFY2(importado.hasMatch(), qPrintable(s.out));
        const QString id = importado.captured(1);
        QCOMPARE(inst->scalar(QStringLiteral("SELECT COUNT(1) FROM zelta_fin.CUSTODIA_CHEQUE_RETORNO_ITEM "
                                             "WHERE ID_CUSTODIA_CHEQUE_RETORNO = ?"),
                              {id.toLongLong()})
                     .toInt(),
                 5);

        // The same return again: the plug-in refuses it, nothing is stored.
        s = zeltaHost({"retorno", "--db", db(), "--conta", conta, "--arquivo", retorno});
        QCOMPARE(s.codigo, 1);
        QVERIFY2(s.err.contains(QStringLiteral("Existem registros que já foram importados anteriormente. Linha: 2")),
                 qPrintable(s.err));
        QCOMPARE(inst->scalar(QStringLiteral("SELECT COUNT(1) FROM zelta_fin.CUSTODIA_CHEQUE_RETORNO")).toInt(), 1);
    }

    void exitStatuses_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("codigo");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("name of 22 characters") << QStringList{"remessa", "--lote", "LOTE", "--saida", "CUSTODIA_2024051.REMES", "--reenviar"}
                                               << 1 << "O nome do arquivo não pode exceder 21 caracteres";
        QTest::newRow("unknown batch") << QStringList{"remessa", "--lote", "999", "--saida", "X.REM"} << 2
                                       << "Lote de custódia 999 não encontrado";
        QTest::newRow("bad send date") << QStringList{"remessa", "--lote", "LOTE", "--saida", "X.REM", "--data-envio", "10/05/2024"}
                                       << 2 << "Data de envio inválida";
        QTest::newRow("no output") << QStringList{"remessa", "--lote", "LOTE"} << 2 << "Falta a opção --saida.";
        QTest::newRow("missing return file") << QStringList{"retorno", "--conta", "CONTA", "--arquivo", "NAO_EXISTE.RET"} << 2
                                             << "Não foi possível abrir o arquivo de retorno";
        QTest::newRow("unknown account") << QStringList{"retorno", "--conta", "999", "--arquivo", "X.RET"} << 2
                                         << "Conta corrente 999 não encontrada";
    }
    void exitStatuses()
    {
        QFETCH(QStringList, args);
        QFETCH(int, codigo);
        QFETCH(QString, mensagem);
        args.replaceInStrings(QStringLiteral("LOTE"), lote);
        args.replaceInStrings(QStringLiteral("CONTA"), conta);
        for (int i = 0; i + 1 < args.size(); ++i)
            if (args[i] == QLatin1String("--saida") || args[i] == QLatin1String("--arquivo"))
                args[i + 1] = caminho(args[i + 1]);
        args << QStringLiteral("--db") << db();
        const int retornosAntes = inst->scalar(QStringLiteral("SELECT COUNT(1) FROM zelta_fin.CUSTODIA_CHEQUE_RETORNO")).toInt();
        const Saida s = zeltaHost(args);
        QCOMPARE(s.codigo, codigo);
        QVERIFY2(s.err.contains(mensagem), qPrintable(s.err));
        QCOMPARE(inst->scalar(QStringLiteral("SELECT COUNT(1) FROM zelta_fin.CUSTODIA_CHEQUE_RETORNO")).toInt(), retornosAntes);
    }
};

QTEST_MAIN(TestCustodiaCli)
#include "test_custodia_cli.moc"
