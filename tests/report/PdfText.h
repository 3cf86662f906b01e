#pragma once
// A PDF file read back: its text as pdftotext reads it (pages separated by
// form feeds), its words with their boxes, its title and its fonts
// (poppler-utils).
#include <QList>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace zelta::test {

inline QString runPoppler(const QString& program, const QStringList& arguments)
{
    QProcess p;
    p.start(program, arguments);
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return QStringLiteral("<%1 falhou: %2>").arg(program, QString::fromLocal8Bit(p.readAllStandardError()));
    return QString::fromUtf8(p.readAllStandardOutput());
}

inline QString pdfText(const QString& path)
{
    return runPoppler(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
}

// A word on a page, its box in points from the page's top-left corner.
struct PdfWord {
    int page = 0; // from 1
    QString text;
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
};

inline QList<PdfWord> pdfWords(const QString& path)
{
    const QString html = runPoppler(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")});
    static const QRegularExpression item(QStringLiteral(
        "<page |<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    QList<PdfWord> words;
    int page = 0;
    for (auto it = item.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        if (m.captured(0).startsWith(QLatin1String("<page"))) {
            ++page;
            continue;
        }
        QString text = m.captured(5);
        text.replace(QLatin1String("&amp;"), QLatin1String("&"))
            .replace(QLatin1String("&lt;"), QLatin1String("<"))
            .replace(QLatin1String("&gt;"), QLatin1String(">"))
            .replace(QLatin1String("&quot;"), QLatin1String("\""));
        words << PdfWord{page, text, m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(),
                         m.captured(4).toDouble()};
    }
    return words;
}

// The document's title as its information dictionary holds it.
inline QString pdfTitle(const QString& path)
{
    const QString info = runPoppler(QStringLiteral("pdfinfo"), {path});
    static const QRegularExpression title(QStringLiteral("^Title:\\s*(.*)$"), QRegularExpression::MultilineOption);
    const auto m = title.match(info);
    return m.hasMatch() ? m.captured(1).trimmed() : QString();
}

// Families of the fonts the document uses ("NimbusSans" for
// "ABCDEF+NimbusSans-Bold"), without repeats.
inline QStringList pdfFontFamilies(const QString& path)
{
    const QStringList lines = runPoppler(QStringLiteral("pdffonts"), {path}).split(QLatin1Char('\n'));
    QStringList families;
    for (int i = 2; i < lines.size(); ++i) { // after the heading and its rule
        QString name = lines.at(i).section(QLatin1Char(' '), 0, 0);
        if (name.isEmpty())
            continue;
        name = name.section(QLatin1Char('+'), -1); // subset prefix
        name = name.section(QLatin1Char('-'), 0, 0).section(QLatin1Char(','), 0, 0);
        if (!families.contains(name))
            families << name;
    }
    return families;
}

} // namespace zelta::test
