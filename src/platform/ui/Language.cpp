#include "platform/ui/Language.h"

#include "platform/Errors.h"

#include <QAbstractButton>
#include <QAction>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QTabWidget>
#include <QTextStream>
#include <QWidget>

namespace zelta {

LanguageDispatcher& LanguageDispatcher::instance()
{
    static LanguageDispatcher dispatcher;
    return dispatcher;
}

void LanguageDispatcher::setLanguage(int language)
{
    if (language < Portuguese || language > English)
        language = Portuguese;
    if (language == language_)
        return;
    language_ = language;
    Q_EMIT languageChanged(language_);
}

LanguageComponent::LanguageComponent(QObject* owner) : QObject(owner), owner_(owner)
{
    connect(&LanguageDispatcher::instance(), &LanguageDispatcher::languageChanged, this, [this] { apply(); });
}

void LanguageComponent::add(const QString& objectName, const QString& portuguese, const QString& spanish,
                            const QString& english)
{
    texts_.insert(objectName, {portuguese, spanish, english});
}

QString LanguageComponent::text(const QString& objectName, const QString& fallback) const
{
    const auto it = texts_.constFind(objectName);
    if (it == texts_.constEnd())
        return fallback;
    const int lang = LanguageDispatcher::instance().language();
    const QString t = it->value(lang - 1);
    return t.isEmpty() ? it->value(0) : t;
}

static void setTextOf(QObject* o, const QString& text)
{
    if (auto* a = qobject_cast<QAction*>(o))
        a->setText(text);
    else if (auto* b = qobject_cast<QAbstractButton*>(o))
        b->setText(text);
    else if (auto* l = qobject_cast<QLabel*>(o))
        l->setText(text);
    else if (auto* g = qobject_cast<QGroupBox*>(o))
        g->setTitle(text);
    else if (auto* m = qobject_cast<QMenu*>(o))
        m->setTitle(text);
    else if (auto* w = qobject_cast<QWidget*>(o)) {
        if (auto* tabs = qobject_cast<QTabWidget*>(w->parentWidget() ? w->parentWidget()->parentWidget() : nullptr)) {
            const int i = tabs->indexOf(w);
            if (i >= 0) {
                tabs->setTabText(i, text);
                return;
            }
        }
        w->setWindowTitle(text);
    }
}

void LanguageComponent::apply()
{
    if (!owner_)
        return;
    for (auto it = texts_.constBegin(); it != texts_.constEnd(); ++it) {
        QObject* target = owner_->objectName() == it.key() ? owner_.data() : owner_->findChild<QObject*>(it.key());
        if (target)
            setTextOf(target, text(it.key()));
    }
}

// ---------------------------------------------------------------- built-in texts

namespace {
QHash<QString, QString>& builtinTranslations()
{
    static QHash<QString, QString> map;
    return map;
}
} // namespace

QString builtinText(const QString& key, const QString& fallback)
{
    return builtinTranslations().value(key, fallback);
}

void clearBuiltinTranslations() { builtinTranslations().clear(); }

void loadBuiltinTranslations(const QString& iniPath, int languageIndex)
{
    QFile file(iniPath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        throw Error(QStringLiteral("Não foi possível ler o arquivo de tradução %1: %2").arg(iniPath, file.errorString()));
    QTextStream in(&file);
    QList<QHash<QString, QString>> sections;
    int lineNo = 0;
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        ++lineNo;
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')) || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            sections.append(QHash<QString, QString>());
            continue;
        }
        const int eq = line.indexOf(QLatin1Char('='));
        if (eq <= 0 || sections.isEmpty())
            throw Error(QStringLiteral("Arquivo de tradução %1 inválido na linha %2.").arg(iniPath).arg(lineNo));
        sections.last().insert(line.left(eq).trimmed(), line.mid(eq + 1));
    }
    builtinTranslations().clear();
    if (sections.isEmpty())
        return;
    builtinTranslations() = sections.at(qBound(0, languageIndex, int(sections.size()) - 1));
}

} // namespace zelta
