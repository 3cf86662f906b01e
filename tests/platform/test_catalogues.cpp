// Every text of the product has its Spanish and English: lupdate is run on
// the sources of each catalogue in translations/, against a copy of the
// catalogue, and the copy must come out with every message translated (no
// new text left unfinished, no translation emptied). The sources of each
// catalogue are listed by the build (build/translations/NAME.sources).
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

// Both directories come from the environment, so the test has to be started with these variables
// set, as a test run by the build can do.
QString sourceDir() { return qEnvironmentVariable("ZELTA_SOURCE_DIR"); }
QString buildDir() { return qEnvironmentVariable("ZELTA_BUILD_DIR"); }

// The messages of a catalogue that lack a translation, as "context: source".
QStringList untranslated(const QString& tsFile, int* messages)
{
    // When the file cannot be opened, *messages is left untouched, so the caller must have set it
    // to zero.
    QFile file(tsFile);
    if (!file.open(QIODevice::ReadOnly))
        return {QStringLiteral("cannot read ") + tsFile};
    QStringList missing;
    QXmlStreamReader xml(&file);
    // Kept from one element to the next: in a catalogue the context's name comes before its
    // messages, and the source of a message before its translation, so both are known when the
    // translation is reached.
    QString context, source;
    *messages = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name"))
            context = xml.readElementText();
        else if (xml.name() == QLatin1String("source"))
            source = xml.readElementText();
        else if (xml.name() == QLatin1String("translation")) {
            const QString type = xml.attributes().value(QLatin1String("type")).toString();
            // Messages whose text has left the sources need no translation. They are passed over
            // before the count, so a catalogue holding nothing else counts as empty.
            if (type == QLatin1String("vanished") || type == QLatin1String("obsolete")) {
                xml.skipCurrentElement();
                continue;
            }
            ++*messages;
            // A message with plural forms keeps them in child elements, on which readElementText()
            // would otherwise stop with an error. The forms are read as one text, so such a
            // message counts as empty only when all its forms are.
            const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            if (type == QLatin1String("unfinished") || text.trimmed().isEmpty())
                missing << context + QStringLiteral(": ") + source;
        }
    }
    // A malformed file ends the loop early with fewer messages read. Adding the parser's error to
    // the list keeps that from looking like a full translation.
    if (xml.hasError())
        missing << tsFile + QStringLiteral(": ") + xml.errorString();
    return missing;
}

} // namespace

// The data function makes one row per .ts file, so each catalogue passes or fails under its own
// name and a new one is tested as soon as it is in the directory.
class TestCatalogues : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everyTextIsTranslated_data()
    {
        QTest::addColumn<QString>("catalogue");
        const QDir translations(sourceDir() + QStringLiteral("/translations"));
        const QStringList files = translations.entryList({QStringLiteral("*.ts")}, QDir::Files, QDir::Name);
        // A wrong source directory would give no rows and thus nothing to check, so an empty list
        // is made a failure here.
        QVERIFY2(!files.isEmpty(), qPrintable(translations.path()));
        for (const QString& f : files)
            QTest::newRow(qPrintable(f)) << translations.filePath(f);
    }

    void everyTextIsTranslated()
    {
        QFETCH(QString, catalogue);
        // Drops the language after the last underscore: abc_def_en.ts gives abc_def, so all the
        // languages of a catalogue share one list of sources.
        const QString name = QFileInfo(catalogue).completeBaseName().section(QLatin1Char('_'), 0, -2);
        const QString sources = buildDir() + QStringLiteral("/translations/") + name + QStringLiteral(".sources");
        QVERIFY2(QFile::exists(sources), qPrintable(QStringLiteral("no sources known for ") + catalogue
                                                    + QStringLiteral(" (zelta_add_catalogue NAME ") + name + ')'));
        QStringList arguments;
        QFile includes(buildDir() + QStringLiteral("/translations/") + name + QStringLiteral(".includes"));
        QVERIFY2(includes.open(QIODevice::ReadOnly | QIODevice::Text), qPrintable(includes.fileName()));
        // One include directory per line. Blank lines are skipped because the line end closing the
        // file leaves an empty piece after split(), which would become an -I without a directory.
        for (const QByteArray& line : includes.readAll().split('\n'))
            if (!line.trimmed().isEmpty())
                arguments << QStringLiteral("-I") << QString::fromUtf8(line.trimmed());
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString copy = dir.filePath(QFileInfo(catalogue).fileName());
        // lupdate writes into the file it is given, so it works on a copy and the source tree
        // stays as it was.
        QVERIFY(QFile::copy(catalogue, copy));
        QProcess lupdate;
        // Errors and normal output are read together, so the failure message below shows all that
        // lupdate said.
        lupdate.setProcessChannelMode(QProcess::MergedChannels);
        // The @ makes lupdate read the file names from the list. Texts new in the sources enter
        // the copy as unfinished, which is how untranslated finds them; -no-obsolete drops those
        // no longer used.
        lupdate.start(QStringLiteral(ZELTA_LUPDATE),
                      arguments + QStringList{QStringLiteral("-source-language"), QStringLiteral("pt_BR"), QStringLiteral("-locations"),
                       QStringLiteral("none"), QStringLiteral("-no-obsolete"), QStringLiteral("-no-ui-lines"),
                       QLatin1Char('@') + sources, QStringLiteral("-ts"), copy});
        QVERIFY(lupdate.waitForFinished(300000));
        const QByteArray output = lupdate.readAll();
        // Both are checked because the exit code means nothing when the process crashed.
        QVERIFY2(lupdate.exitStatus() == QProcess::NormalExit && lupdate.exitCode() == 0, output.constData());
        int messages = 0;
        const QStringList missing = untranslated(copy, &messages);
        // Without this, a catalogue for which no text was found would pass, having nothing
        // untranslated.
        QVERIFY2(messages > 0, qPrintable(catalogue + QStringLiteral(" holds no text")));
        QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("%1 text(s) without translation in %2 "
                                                              "(cmake --build build --target update_translations, "
                                                              "then translate them):\n")
                                                   .arg(missing.size())
                                                   .arg(catalogue)
                                               + missing.join(QLatin1Char('\n'))));
    }
};

QTEST_GUILESS_MAIN(TestCatalogues)
#include "test_catalogues.moc"
