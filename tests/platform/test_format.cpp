// Money, moments and documents as a person reads them.
#include "platform/ui/Format.h"
#include "platform/ui/Language.h"
#include "platform/widgets/DataSource.h"

#include <QTest>

using namespace zelta;

// Checks that amounts, dates and document numbers turn into the expected text, and that typed text
// turns back into the same values. Data functions feed rows to the slot of the same name, while
// the other slots compare fixed values directly. The notation language is shared state that
// outlives a slot, so the expectations without a language column rely on Portuguese being in
// force.
class TestFormat : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs after each data row too, so a row that sets Spanish or English cannot leak its
    // separators into the next one.
    void cleanup() { setNotationLanguage(LanguageDispatcher::Portuguese); }

    // Screens and printed pages write dates and money as the session's
    // language does, and read what the user types the same way; the amounts
    // stay in reais.
    void notationFollowsTheLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("money");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("typedAmount");
        QTest::addColumn<QString>("typedDate");
        QTest::newRow("Portuguese") << int(LanguageDispatcher::Portuguese) << "1.234.567,89" << "04/03/2026"
                                    << "1.250,50" << "04/03/2026";
        QTest::newRow("Spanish") << int(LanguageDispatcher::Spanish) << "1,234,567.89" << "04/03/2026" << "1,250.50"
                                 << "4/3/2026";
        QTest::newRow("English") << int(LanguageDispatcher::English) << "1,234,567.89" << "03/04/2026" << "1,250.50"
                                 << "3/4/2026";
    }
    void notationFollowsTheLanguage()
    {
        QFETCH(int, language);
        QFETCH(QString, money);
        QFETCH(QString, date);
        QFETCH(QString, typedAmount);
        QFETCH(QString, typedDate);
        setNotationLanguage(language);
        // Day and month are both below 13, so a swapped order still gives a valid date, 3 April,
        // and only the comparison exposes it.
        const QDate day(2026, 3, 4);
        QCOMPARE(formatMoney(QVariant(1234567.891)), money);
        QCOMPARE(formatDate(day), date);
        QCOMPARE(formatTimestamp(QDateTime(day, QTime(9, 5, 7))), date + QStringLiteral(" 09:05:07"));
        QCOMPARE(parseShortDate(date), day);
        QCOMPARE(parseShortDate(typedDate), day);
        QCOMPARE(valueFromInput(typedAmount, FieldType::Float).toDouble(), 1250.5);
    }

    void money_data()
    {
        QTest::addColumn<QVariant>("amount");
        QTest::addColumn<QString>("shown");
        QTest::newRow("thousands") << QVariant(1250.0) << "1.250,00";
        QTest::newRow("millions") << QVariant(1234567.891) << "1.234.567,89";
        QTest::newRow("binary fraction") << QVariant(434.99999999) << "435,00";
        // The double nearest 0.285 lies just below it, so times 100 it gives about 28.4999 and
        // plain rounding would yield 0,28.
        QTest::newRow("half cent up") << QVariant(0.285) << "0,29";
        QTest::newRow("negative") << QVariant(-3.5) << "-3,50";
        QTest::newRow("negative thousands") << QVariant(-1000.0) << "-1.000,00";
        QTest::newRow("zero") << QVariant(0.0) << "0,00";
        QTest::newRow("integer") << QVariant(qint64(18730)) << "18.730,00";
        QTest::newRow("decimal text") << QVariant(QStringLiteral("18730.9")) << "18.730,90";
        QTest::newRow("null") << QVariant() << "";
        QTest::newRow("not a number") << QVariant(QStringLiteral("abc")) << "";
    }
    void money()
    {
        QFETCH(QVariant, amount);
        QFETCH(QString, shown);
        QCOMPARE(formatMoney(amount), shown);
    }

    void cents()
    {
        QCOMPARE(formatCents(125000), QStringLiteral("1.250,00"));
        // The whole part is 0 and carries no sign, so the minus must come from the full amount.
        QCOMPARE(formatCents(-5), QStringLiteral("-0,05"));
        // The lowest qint64 has no positive counterpart, so simply negating it to get the digits
        // would overflow.
        QCOMPARE(formatCents(std::numeric_limits<qint64>::min()), QStringLiteral("-92.233.720.368.547.758,08"));
        bool ok = true;
        // Decimal text takes a point whatever the notation; ok starts true so that the refusal
        // must clear it.
        centsOf(QStringLiteral("1,5"), &ok);
        QVERIFY(!ok);
        // Half a cent rounds away from zero: -0.5 becomes -1.
        QCOMPARE(centsOf(QStringLiteral("-0.005"), &ok), qint64(-1));
        QVERIFY(ok);
    }

    void momentsAndDocuments()
    {
        QCOMPARE(formatTimestamp(QDateTime(QDate(2024, 1, 1), QTime(0, 0))), QStringLiteral("01/01/2024 00:00:00"));
        QCOMPARE(formatTimestamp(QDateTime()), QString());
        QCOMPARE(formatDocument(QStringLiteral("11222333000181")), QStringLiteral("11.222.333/0001-81"));
        // Letters are kept in the 14-character form, grouped 2-3-3-4-2 just like digits.
        QCOMPARE(formatDocument(QStringLiteral("12ABC34501DE35")), QStringLiteral("12.ABC.345/01DE-35"));
        QCOMPARE(formatDocument(QStringLiteral("52998224725")), QStringLiteral("529.982.247-25"));
        // A length that fits neither form comes back unchanged.
        QCOMPARE(formatDocument(QStringLiteral("123")), QStringLiteral("123"));
    }
};

QTEST_APPLESS_MAIN(TestFormat)
#include "test_format.moc"
