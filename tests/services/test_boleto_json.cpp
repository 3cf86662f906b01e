// The field mapping of the boleto API (the five lists, in order, and the JSON
// constants) and the messages built from a row of data with it.
#include "TestInstallation.h"

#include "platform/Errors.h"
#include "platform/dataset/Database.h"
#include "platform/dataset/Dataset.h"
#include "services/U_MensagemBoleto.h"
#include "services/UDeDadosParaJSON.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QtTest>

using namespace zelta;
using namespace zelta::fin;

// Checks the lists and constants behind the boleto messages by comparing them, entry by entry,
// with tables written out in the test, and then the messages themselves. The lists are global
// pointers that are built before and released after each test function and each data row, so a
// test may release them without disturbing the next one. The order of entries counts as much as
// their content, because the lookups here go by index.
class TestBoletoJson : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this before every data row as well as before every plain test. The _data
    // functions run earlier, while the lists may not exist, so they hold literals and never read
    // the globals.
    void init() { CriarListasDeDadosParaJSON(); }
    // Runs after a failed test too. After releaseClearsTheGlobals the lists are already gone, so
    // this call relies on a repeated release doing nothing.
    void cleanup() { LiberarListasDeDadosParaJSON(); }

    // One row per entry of ListaDadosBoleto, named after its position counted from 1. An empty
    // column means that no dataset column feeds the field, so its value can come only from the
    // values given to the message. Adding or moving an entry means renumbering the rows after it
    // and changing the count in boletoEntries.
    void boletoEntries_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("api");
        QTest::addColumn<QString>("type");
        QTest::newRow("1") << 1 << "LOCAL_PAGAMENTO" << "TituloLocalPagamento" << "tpString";
        QTest::newRow("2") << 2 << "CONTA_CORRENTE_DEFAULT" << "CedenteContaNumero" << "tpString";
        QTest::newRow("3") << 3 << "DIGITO_CONTA_CORRENTE_DEFAULT" << "CedenteContaNumeroDV" << "tpString";
        QTest::newRow("4") << 4 << "ID_ESPECIE_COBRANCA" << "CedenteConvenioNumero" << "tpString";
        QTest::newRow("5") << 5 << "CODIGO_BANCO" << "CedenteContaCodigoBanco" << "tpString";
        QTest::newRow("6") << 6 << "CNPJ_CLIENTE" << "SacadoCPFCNPJ" << "tpString";
        QTest::newRow("7") << 7 << "EMAIL_FINANCEIRO" << "SacadoEmail" << "tpString";
        QTest::newRow("8") << 8 << "ENDERECO_NUMERO_PLUGBOLETO" << "SacadoEnderecoNumero" << "tpString";
        QTest::newRow("9") << 9 << "BAIRRO" << "SacadoEnderecoBairro" << "tpString";
        QTest::newRow("10") << 10 << "CEP" << "SacadoEnderecoCep" << "tpString";
        QTest::newRow("11") << 11 << "CIDADE" << "SacadoEnderecoCidade" << "tpString";
        QTest::newRow("12") << 12 << "COMPLEMENTO_CEDENTE" << "SacadoEnderecoComplemento" << "tpString";
        QTest::newRow("13") << 13 << "ENDERECO" << "SacadoEnderecoLogradouro" << "tpString";
        // The column has the same name as the API field here. A database that stores it as
        // SACADOENDERECOPAIS still matches, as messageFromDatasetRow shows.
        QTest::newRow("14") << 14 << "SacadoEnderecoPais" << "SacadoEnderecoPais" << "tpString";
        QTest::newRow("15") << 15 << "UF" << "SacadoEnderecoUf" << "tpString";
        QTest::newRow("16") << 16 << "NOME_CLIENTE" << "SacadoNome" << "tpString";
        QTest::newRow("17") << 17 << "SacadoTelefone" << "SacadoTelefone" << "tpString";
        QTest::newRow("18") << 18 << "SacadoCelular" << "SacadoCelular" << "tpString";
        QTest::newRow("19") << 19 << "DATA_EMISSAO" << "TituloDataEmissao" << "tpString";
        QTest::newRow("20") << 20 << "DATA_VENCIMENTO" << "TituloDataVencimento" << "tpString";
        QTest::newRow("21") << 21 << "NUMERO_TITULO_BANCO" << "TituloNossoNumero" << "tpString";
        QTest::newRow("22") << 22 << "NUMERO_TITULO" << "TituloNumeroDocumento" << "tpString";
        // The one entry that is sent as a JSON number. Other amounts, such as DESCONTO and MULTA,
        // are tpString and go out as quoted text.
        QTest::newRow("23") << 23 << "VALOR" << "TituloValor" << "tpMoney";
        QTest::newRow("24") << 24 << "ACEITE_COBRANCA" << "TituloAceite" << "tpString";
        QTest::newRow("25") << 25 << "TituloDocEspecie" << "TituloDocEspecie" << "tpString";
        // The first entry with an empty column. Position 26 is index 25, the number
        // printTypeAndConstants expects when it looks up the empty key. More empty keys follow, so
        // the list must accept duplicate keys and keep them in order.
        QTest::newRow("26") << 26 << "" << "TituloCodDesconto" << "tpString";
        QTest::newRow("27") << 27 << "DATA_DESCONTO" << "TituloDataDesconto" << "tpString";
        QTest::newRow("28") << 28 << "DESCONTO" << "TituloValorDescontoTaxa" << "tpString";
        QTest::newRow("29") << 29 << "" << "TituloCodDesconto2" << "tpString";
        QTest::newRow("30") << 30 << "" << "TituloDataDesconto2" << "tpString";
        QTest::newRow("31") << 31 << "" << "TituloValorDescontoTaxa2" << "tpString";
        QTest::newRow("32") << 32 << "" << "TituloCodigoJuros" << "tpString";
        QTest::newRow("33") << 33 << "" << "TituloDataJuros" << "tpString";
        QTest::newRow("34") << 34 << "" << "TituloValorJuros" << "tpString";
        QTest::newRow("35") << 35 << "TituloCodigoMulta" << "TituloCodigoMulta" << "tpString";
        QTest::newRow("36") << 36 << "TituloDataMulta" << "TituloDataMulta" << "tpString";
        QTest::newRow("37") << 37 << "MULTA" << "TituloValorMultaTaxa" << "tpString";
        QTest::newRow("38") << 38 << "TituloCodProtesto" << "TituloCodProtesto" << "tpString";
        QTest::newRow("39") << 39 << "DIAS_PROTESTO" << "TituloPrazoProtesto" << "tpString";
        QTest::newRow("40") << 40 << "" << "TituloCodBaixaDevolucao" << "tpString";
        QTest::newRow("41") << 41 << "" << "TituloPrazoBaixa" << "tpString";
        QTest::newRow("42") << 42 << "" << "TituloSacadorAvalista" << "tpString";
        QTest::newRow("43") << 43 << "" << "TituloSacadorAvalistaEndereco" << "tpString";
        QTest::newRow("44") << 44 << "" << "TituloSacadorAvalistaCidade" << "tpString";
        QTest::newRow("45") << 45 << "" << "TituloSacadorAvalistaCEP" << "tpString";
        QTest::newRow("46") << 46 << "" << "TituloSacadorAvalistaUF" << "tpString";
        QTest::newRow("47") << 47 << "" << "TituloInscricaoSacadorAvalista" << "tpString";
        QTest::newRow("48") << 48 << "" << "TituloEmissaoBoleto" << "tpString";
        QTest::newRow("49") << 49 << "" << "TituloCategoria" << "tpString";
        QTest::newRow("50") << 50 << "" << "TituloPostagemBoleto" << "tpString";
        QTest::newRow("51") << 51 << "" << "TituloCodEmissaoBloqueto" << "tpString";
        QTest::newRow("52") << 52 << "" << "TituloOutrosAcrescimos" << "tpString";
        QTest::newRow("53") << 53 << "" << "TituloInformacoesAdicionais" << "tpString";
        QTest::newRow("54") << 54 << "" << "TituloInstrucoes" << "tpString";
        QTest::newRow("55") << 55 << "" << "TituloParcela" << "tpString";
        QTest::newRow("56") << 56 << "" << "TituloVariacaoCarteira" << "tpString";
        QTest::newRow("57") << 57 << "" << "TituloCodigoReferencia" << "tpString";
        QTest::newRow("58") << 58 << "" << "TituloTipoCobranca" << "tpString";
    }
    void boletoEntries()
    {
        QFETCH(int, position);
        QFETCH(QString, column);
        QFETCH(QString, api);
        QFETCH(QString, type);
        // Checked before any indexing: a failed QCOMPARE leaves the function, so a list that is
        // too short never reaches entry(57), the index of position 58.
        QCOMPARE(ListaDadosBoleto->count(), 58);
        // The rows count from 1 and the list from 0, so position 23 reads index 22.
        const int i = position - 1;
        // The key of this list is the dataset column. Entries are read by index since a lookup by
        // key would find just the first of those that share the empty key.
        QCOMPARE(ListaDadosBoleto->key(i), column);
        QCOMPARE(ListaDadosBoleto->entry(i).NomeColunaDataSet(), column);
        QCOMPARE(ListaDadosBoleto->entry(i).NomeColunaAPI(), api);
        // Compares the names of the types rather than the enum values, so a failure prints
        // something like tpMoney instead of a bare number.
        QCOMPARE(nomeTipoCampo(ListaDadosBoleto->entry(i).TipoDoCampoJSON()), type);
        // With an API name present, nomeJSON returns it. The keyed lists below leave that name
        // empty and get their key back instead.
        QCOMPARE(ListaDadosBoleto->nomeJSON(i), api);
    }

    // The lists keyed by JSON name: keys in order, no column, no API name,
    // tpString unless listed otherwise.
    void keyedLists_data()
    {
        // A selector that keyedLists turns into one of the global pointers: 3 is ListaCedente, 4
        // is ListaConta and 5 is ListaConvenio. The pointer itself can't be stored in the table,
        // because the lists are rebuilt for each row.
        QTest::addColumn<int>("list");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QStringList>("otherTypes"); // "key=type"
        // The empty second list states that every payee field is tpString.
        QTest::newRow("payee") << 3
                               << QStringList{"CedenteRazaoSocial", "CedenteNomeFantasia", "CedenteCPFCNPJ",
                                              "CedenteEnderecoLogradouro", "CedenteEnderecoNumero",
                                              "CedenteEnderecoComplemento", "CedenteEnderecoBairro", "CedenteEnderecoCEP",
                                              "CedenteEnderecoCidadeIBGE", "CedenteTelefone", "CedenteEmail"}
                               << QStringList();
        // The exceptions must stand in the order of the keys, because the test collects them while
        // walking the list.
        QTest::newRow("account") << 4
                                 << QStringList{"ContaCodigoBanco", "ContaAgencia", "ContaAgenciaDV", "ContaNumero",
                                                "ContaNumeroDV", "ContaTipo", "ContaCodigoBeneficiario",
                                                "ContaCodigoEmpresa", "ContaValidacaoAtiva", "ContaImpressaoAtualizada"}
                                 << QStringList{"ContaValidacaoAtiva=tpBoolean", "ContaImpressaoAtualizada=tpBoolean"};
        // Conta is an integer here, although the keys around it are mostly text. The API spells
        // ConvenioDensidaDeRemessa this way in the list, and the comparison is exact, so a changed
        // letter fails the row.
        QTest::newRow("agreement")
            << 5
            << QStringList{"ConvenioNumero", "ConvenioDescricao", "ConvenioCarteira", "ConvenioEspecie",
                           "ConvenioPadraoCNAB", "ConvenioReiniciarDiariamente", "ConvenioNumeroRemessa",
                           "ConvenioUtilizaVan", "Conta", "ConvenioDensidaDeRemessa", "ConvenioApiId", "ConvenioApiKey",
                           "ConvenioApiSecret", "ConvenioEstacao", "ConvenioNossoNumeroBanco"}
            << QStringList{"ConvenioReiniciarDiariamente=tpBoolean", "ConvenioUtilizaVan=tpBoolean", "Conta=tpInteger",
                           "ConvenioDensidaDeRemessa=tpInteger", "ConvenioNossoNumeroBanco=tpBoolean"};
    }
    void keyedLists()
    {
        QFETCH(int, list);
        QFETCH(QStringList, keys);
        QFETCH(QStringList, otherTypes);
        // Any number other than 3 or 4 selects ListaConvenio, so a row for a further list needs
        // its own branch here.
        const TListaDeDadosParaJSON* l = list == 3 ? ListaCedente : list == 4 ? ListaConta : ListaConvenio;
        // The keys and the exceptions are gathered first and compared whole after the loop. One
        // comparison then catches a missing, an extra and a misplaced key.
        QStringList got, types;
        for (int i = 0; i < l->count(); ++i) {
            got << l->key(i);
            QVERIFY(l->entry(i).NomeColunaDataSet().isEmpty());
            QVERIFY(l->entry(i).NomeColunaAPI().isEmpty());
            // Without an API name the key serves as the JSON name, which is what lets these lists
            // work with no column and no API name at all.
            QCOMPARE(l->nomeJSON(i), l->key(i));
            // Produces entries such as ContaValidacaoAtiva=tpBoolean. A field that silently
            // changes from tpString to another type shows up here as an unexpected extra entry.
            if (l->entry(i).TipoDoCampoJSON() != tpString)
                types << l->key(i) + QLatin1Char('=') + nomeTipoCampo(l->entry(i).TipoDoCampoJSON());
        }
        QCOMPARE(got, keys);
        QCOMPARE(types, otherTypes);
    }

    // The print type is a list of one entry that has both a column and an API name, and it is
    // found by its column. The constants are checked through their text and, for null, through the
    // value they hold.
    void printTypeAndConstants()
    {
        QCOMPARE(ListaTipoImpressao->count(), 1);
        QCOMPARE(ListaTipoImpressao->key(0), QStringLiteral("TIPO_IMPRESSAO_PLUGBOLETO"));
        const TDeDadosParaJSON* e = ListaTipoImpressao->find(QStringLiteral("TIPO_IMPRESSAO_PLUGBOLETO"));
        // Stops the test when the key is missing, before the pointer is used below.
        QVERIFY(e);
        QCOMPARE(e->NomeColunaDataSet(), QStringLiteral("TIPO_IMPRESSAO_PLUGBOLETO"));
        QCOMPARE(e->NomeColunaAPI(), QStringLiteral("TipoImpressao"));
        QCOMPARE(e->TipoDoCampoJSON(), tpInteger);
        QCOMPARE(JSONTrue->ToString(), QStringLiteral("true"));
        QCOMPARE(JSONFalse->ToString(), QStringLiteral("false"));
        QCOMPARE(JSONNull->ToString(), QStringLiteral("null"));
        // The text "null" alone would not tell a real null value from a string with those letters,
        // so the value is tested as well.
        QVERIFY(JSONNull->valor().isNull());
        // an empty key is a key like any other: the first entry without a column
        QCOMPARE(ListaDadosBoleto->indexOf(QString()), 25);
    }

    // Covers the life of the globals: building twice, releasing, releasing again. It starts with
    // the lists already built by init().
    void releaseClearsTheGlobals()
    {
        CriarListasDeDadosParaJSON(); // a second build while built changes nothing
        // Had the second build appended its entries, the count would be 116.
        QCOMPARE(ListaDadosBoleto->count(), 58);
        LiberarListasDeDadosParaJSON();
        // The pointers must be reset to null, not merely freed, since code and tests decide by
        // them whether the lists exist.
        QVERIFY(!ListaDadosBoleto && !ListaTipoImpressao && !ListaCedente && !ListaConta && !ListaConvenio);
        QVERIFY(!JSONTrue && !JSONFalse && !JSONNull);
        LiberarListasDeDadosParaJSON(); // releasing twice is harmless
    }

    // Each row feeds one value to ValorJSON and expects either JSON text or an error message. When
    // both are empty, the value must be left out without an error.
    void values_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("json"); // the value inside an array; empty: left out
        QTest::addColumn<QString>("error");
        const QDate day(2024, 5, 10);
        // 1.005 has no exact binary form and is stored slightly below the half cent, so plain
        // binary rounding would give 1.00. The expected 1.01 requires rounding the decimal digits.
        QTest::newRow("money half cent up") << int(tpMoney) << QVariant(1.005) << "[1.01]" << "";
        QTest::newRow("money binary below half") << int(tpMoney) << QVariant(2.675) << "[2.68]" << "";
        // Halves round away from zero, so -2.345 becomes -2.35 and not -2.34. A number given as
        // text is accepted for money.
        QTest::newRow("money negative text") << int(tpMoney) << QVariant("-2.345") << "[-2.35]" << "";
        QTest::newRow("money integer") << int(tpMoney) << QVariant(10) << "[10]" << "";
        QTest::newRow("money not a number") << int(tpMoney) << QVariant("dez") << ""
                                            << "O valor \"dez\" do campo Campo não é um valor monetário.";
        QTest::newRow("boolean 1") << int(tpBoolean) << QVariant(1) << "[true]" << "";
        QTest::newRow("boolean 0") << int(tpBoolean) << QVariant(0) << "[false]" << "";
        QTest::newRow("boolean text 1") << int(tpBoolean) << QVariant("1") << "[true]" << "";
        QTest::newRow("boolean logical") << int(tpBoolean) << QVariant(false) << "[false]" << "";
        // Numbers other than 1 and 0 are refused rather than read as true.
        QTest::newRow("boolean 2") << int(tpBoolean) << QVariant(2) << ""
                                   << "O valor \"2\" do campo Campo não é um valor lógico (1 ou 0).";
        QTest::newRow("integer text") << int(tpInteger) << QVariant("12") << "[12]" << "";
        // A float is accepted when it has no fraction: 3.0 becomes 3, while 3.5 in the next row is
        // an error and is not cut to 3.
        QTest::newRow("integer whole float") << int(tpInteger) << QVariant(3.0) << "[3]" << "";
        QTest::newRow("integer fraction") << int(tpInteger) << QVariant(3.5) << ""
                                          << "O valor \"3.5\" do campo Campo não é um número inteiro.";
        QTest::newRow("numeric text") << int(tpNumeric) << QVariant("1.25") << "[1.25]" << "";
        QTest::newRow("numeric not a number") << int(tpNumeric) << QVariant("x") << ""
                                              << "O valor \"x\" do campo Campo não é um número.";
        QTest::newRow("date") << int(tpDate) << QVariant(day) << "[\"10/05/2024\"]" << "";
        // Text in ISO form is parsed and written again as day/month/year, so both forms of the
        // same day give the same JSON.
        QTest::newRow("date from ISO text") << int(tpDate) << QVariant("2024-05-10") << "[\"10/05/2024\"]" << "";
        QTest::newRow("date invalid") << int(tpDate) << QVariant("31/02/2024") << ""
                                      << "O valor \"31/02/2024\" do campo Campo não é uma data.";
        QTest::newRow("date-time") << int(tpDateTime) << QVariant(QDateTime(day, QTime(14, 30))) << "[\"10/05/2024 14:30:00\"]"
                                   << "";
        // A date-time at midnight in a text field loses its time part. This matters for the
        // boleto's dates, which are mapped as tpString.
        QTest::newRow("string of a date") << int(tpString) << QVariant(QDateTime(day, QTime(0, 0))) << "[\"10/05/2024\"]"
                                          << "";
        QTest::newRow("string of a number") << int(tpString) << QVariant(12.5) << "[\"12.5\"]" << "";
        // A null gives neither an error nor a JSON null, even for a type that would reject bad
        // text.
        QTest::newRow("null left out") << int(tpMoney) << QVariant() << "" << "";
    }
    void values()
    {
        QFETCH(int, type);
        QFETCH(QVariant, value);
        QFETCH(QString, json);
        QFETCH(QString, error);
        try {
            // The type travels through the table as an int and is cast back here. The last
            // argument is the field name that the error messages quote.
            const QJsonValue v = ValorJSON(value, TJSONTipoCampo(type), QStringLiteral("Campo"));
            // Reached when nothing was thrown, so a row that expects an error fails here. The
            // opposite case, an error where none was expected, fails in the catch block because
            // the expected text is empty.
            QVERIFY2(error.isEmpty(), "no error was raised");
            // An undefined value means the field is absent, which differs from a JSON null.
            if (json.isEmpty())
                QVERIFY(v.isUndefined());
            else
                QCOMPARE(QString::fromUtf8(QJsonDocument(QJsonArray{v}).toJson(QJsonDocument::Compact)), json);
        } catch (const Error& e) {
            QCOMPARE(e.text(), error);
        }
    }

    // A message from a dataset row: mapped columns in their JSON types (the
    // money from the database rounded to cents, dates as text, column names
    // matched without regard to case), a given value filling a field no
    // column feeds, null and unfed fields left out, unmapped columns ignored.
    void messageFromDatasetRow()
    {
        // Declared first so that it is destroyed last, after the dataset, the database and the
        // connection that depend on it.
        test::TestInstallation installation(false);
        QSqlDatabase connection = installation.connect();
        // The dataset below is given the same name, which ties it to this database and its adopted
        // connection.
        Database db(QStringLiteral("boleto_base"));
        db.adopt(connection);
        Dataset q;
        q.setDatabaseName(QStringLiteral("boleto_base"));
        // Holds just some of the mapped columns, so the message must cope with missing ones.
        // OBSERVACAO and TIPO_IMPRESSAO_PLUGBOLETO are not in ListaDadosBoleto and must not appear
        // in the boleto message.
        q.setSqlText(QStringLiteral(
            "CREATE TABLE zelta_fin.T_BOLETO_TESTE (LOCAL_PAGAMENTO VARCHAR(60), CODIGO_BANCO VARCHAR(3), "
            "CNPJ_CLIENTE VARCHAR(14), NOME_CLIENTE VARCHAR(60), DATA_EMISSAO DATE, DATA_VENCIMENTO DATE, "
            "NUMERO_TITULO VARCHAR(20), VALOR NUMERIC(15,2), DESCONTO NUMERIC(15,2), SACADOENDERECOPAIS VARCHAR(20), "
            "DIAS_PROTESTO INTEGER, OBSERVACAO VARCHAR(20), TIPO_IMPRESSAO_PLUGBOLETO INTEGER)"));
        q.execSql();
        // The values follow the column order of the CREATE TABLE statement. The amount has three
        // decimals and must reach the message as 1234.51; the NULL discount must drop
        // TituloValorDescontoTaxa. The quotes in the name check the JSON escaping.
        q.setSqlText(QStringLiteral(
            "INSERT INTO zelta_fin.T_BOLETO_TESTE VALUES ('Pagável em qualquer banco', '237', '12345678000199', "
            "'Comércio \"Alfa\" Ltda', '2024-05-02', '2024-06-01', 'NF-1234/1', 1234.505, NULL, 'Brasil', 5, 'ignorada', 1)"));
        q.execSql();
        q.setSqlText(QStringLiteral("SELECT * FROM zelta_fin.T_BOLETO_TESTE"));
        q.open();

        // Three different cases: TituloCodDesconto has no column in the mapping, TituloDocEspecie
        // has one that this table lacks, and TituloNumeroDocumento is fed by NUMERO_TITULO. The
        // first two are filled from here; in the third the row wins, so OUTRO must not appear.
        const QVariantMap given{{QStringLiteral("TituloCodDesconto"), QStringLiteral("0")},
                                {QStringLiteral("TituloDocEspecie"), QStringLiteral("DM")},
                                {QStringLiteral("TituloNumeroDocumento"), QStringLiteral("OUTRO")}};
        // The fields come out in alphabetical order, as QJsonObject keeps its keys, and not in
        // list order. DIAS_PROTESTO is an integer column but gives "5" in quotes, because the
        // mapping says tpString.
        QCOMPARE(QString::fromUtf8(MensagemBoleto(q, given)),
                 QStringLiteral("{\"CedenteContaCodigoBanco\":\"237\",\"SacadoCPFCNPJ\":\"12345678000199\","
                                "\"SacadoEnderecoPais\":\"Brasil\",\"SacadoNome\":\"Comércio \\\"Alfa\\\" Ltda\","
                                "\"TituloCodDesconto\":\"0\",\"TituloDataEmissao\":\"02/05/2024\","
                                "\"TituloDataVencimento\":\"01/06/2024\",\"TituloDocEspecie\":\"DM\","
                                "\"TituloLocalPagamento\":\"Pagável em qualquer banco\","
                                "\"TituloNumeroDocumento\":\"NF-1234/1\",\"TituloPrazoProtesto\":\"5\","
                                "\"TituloValor\":1234.51}"));
        // The same row read through another list gives another object. The dataset must still be
        // open here.
        QCOMPARE(MontarObjetoJSON(*ListaTipoImpressao, LinhaAtual(q)),
                 (QJsonObject{{QStringLiteral("TipoImpressao"), 1}}));

        try {
            // TituloDesconto is close to real field names but is not one of them. A misspelt name
            // must raise an error instead of being dropped quietly.
            MensagemBoleto(q, {{QStringLiteral("TituloDesconto"), 1}});
            QFAIL("an unknown field was accepted");
        } catch (const Error& e) {
            QCOMPARE(e.text(), QStringLiteral("O campo \"TituloDesconto\" não faz parte da mensagem."));
        }
        // Closing takes away the current record, so the same call that worked above must now fail.
        q.close();
        try {
            MensagemBoleto(q);
            QFAIL("a closed dataset gave a message");
        } catch (const Error& e) {
            QCOMPARE(e.text(), QStringLiteral("O conjunto de dados não tem um registro atual."));
        }
    }

    // The bank account's message is built from given values only, booleans from 1/0.
    void messageFromGivenValues()
    {
        // An empty row is passed since the entries of ListaConta name no column. The given names
        // are matched against the keys.
        const QJsonObject conta = MontarObjetoJSON(
            *ListaConta, {},
            {{QStringLiteral("ContaCodigoBanco"), QStringLiteral("341")}, {QStringLiteral("ContaValidacaoAtiva"), 1},
             {QStringLiteral("ContaImpressaoAtualizada"), 0}});
        // The bank code stays text while 1 and 0 become true and false, each by its type in the
        // list. The other seven account fields had no value and are absent.
        QCOMPARE(conta, (QJsonObject{{QStringLiteral("ContaCodigoBanco"), QStringLiteral("341")},
                                     {QStringLiteral("ContaValidacaoAtiva"), true},
                                     {QStringLiteral("ContaImpressaoAtualizada"), false}}));
    }
};

// Runs the tests with a core application, so no display is needed. The moc include after it is
// required because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestBoletoJson)
#include "test_boleto_json.moc"
