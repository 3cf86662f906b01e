/*
 * Holds the session's language and carries a change of it to the texts on screen. setLanguage()
 * stores the number, switches the notation, swaps the translators and only then emits
 * languageChanged, so listeners already translate with the new catalogues. LanguageComponent and
 * CatalogueTexts are such listeners: the first finds objects by name and sets texts it holds
 * itself, the second remembers its targets and asks the installed catalogues. The translators,
 * Qt's folder and the built-in texts sit in function-local statics shared by the whole process.
 */
#include "platform/ui/Language.h"

#include "platform/Errors.h"
#include "platform/ui/Format.h"
#include "platform/widgets/DBRadioGroup.h"
#include "platform/widgets/GridColumn.h"
#include "platform/widgets/SpeedButton.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QLocale>
#include <QMenu>
#include <QPointer>
#include <QTabWidget>
#include <QTextStream>
#include <QTranslator>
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
    // Compared before the member is overwritten; it decides below whether windows and listeners
    // are told.
    const bool changed = language != language_;
    language_ = language;
    // Comes before the windows hear of the change, so a screen that formats a date or an amount
    // while it sets its texts already gets the new notation.
    setNotationLanguage(language_);
    // Without an application the language and notation are still stored; the translators then wait
    // for a later installQtTranslations().
    if (QCoreApplication::instance()) {
        installQtTranslations();
        // Installing a catalogue posts a language change to every window; it
        // is delivered now, so that every open screen speaks the new language
        // when this returns.
        if (changed)
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    }
    if (changed)
        Q_EMIT languageChanged(language_);
}

// ---------------------------------------------------------------- Qt's own texts

namespace {
// Qt's catalogs still file the file dialog's type names ("Folder", "%1
// File") under the dialog, where Qt no longer looks them up (it asks under
// the icon provider): they are looked up under the dialog too.
class QtCatalog : public QTranslator {
public:
    using QTranslator::QTranslator;
    QString translate(const char* context, const char* source, const char* disambiguation, int n) const override
    {
        QString text = QTranslator::translate(context, source, disambiguation, n);
        // An empty result means the catalogue has no entry under the context Qt asked for. The
        // dialog's context is then tried with the same disambiguation and, failing that, with
        // none.
        if (text.isEmpty() && qstrcmp(context, "QAbstractFileIconProvider") == 0) {
            text = QTranslator::translate("QFileDialog", source, disambiguation, n);
            if (text.isEmpty())
                text = QTranslator::translate("QFileDialog", source, nullptr, n);
        }
        return text;
    }
};

struct QtTranslation {
    // The application owns the translator and may delete it before this static goes; the guarded
    // pointer then reads as null.
    QPointer<QTranslator> translator;
    int language = 0; // the language it was loaded for
    QString folder;   // the folder it was loaded from
};

QtTranslation& qtTranslation()
{
    static QtTranslation installed;
    return installed;
}

QString& qtTranslationsFolder()
{
    static QString folder;
    return folder;
}

// The product's own catalogues installed for a language.
struct ProductCatalogues {
    QList<QPointer<QTranslator>> translators;
    // Starting at Portuguese makes a first call for Portuguese return at once, with nothing to
    // remove or load.
    int language = LanguageDispatcher::Portuguese; // the texts in the code
};

ProductCatalogues& productCatalogues()
{
    static ProductCatalogues installed;
    return installed;
}

// The ending that picks the files, "es" for names such as "<name>_es.qm"; null means that the
// language needs no catalogue.
const char* catalogueSuffix(int language)
{
    switch (language) {
    case LanguageDispatcher::Spanish: return "es";
    case LanguageDispatcher::English: return "en";
    default: return nullptr;
    }
}

// Replaces the product's catalogues of the previous language by those of
// this one; Portuguese needs none.
void installProductCatalogues(QCoreApplication* app, int language)
{
    ProductCatalogues& installed = productCatalogues();
    if (installed.language == language)
        return;
    for (const QPointer<QTranslator>& t : std::as_const(installed.translators)) {
        // Translators the application has already deleted read as null and are passed over.
        if (t) {
            QCoreApplication::removeTranslator(t);
            delete t;
        }
    }
    installed.translators.clear();
    // Recorded before loading, so a file that fails to load is skipped and not tried again until
    // the language changes.
    installed.language = language;
    const char* suffix = catalogueSuffix(language);
    if (!suffix)
        return;
    for (const QString& file : productCatalogueFiles(language)) {
        auto* translator = new QTranslator(app);
        if (!translator->load(file)) {
            delete translator;
            continue;
        }
        // Qt searches the translator installed last first, so where two catalogues translate the
        // same text, the later file name wins.
        QCoreApplication::installTranslator(translator);
        installed.translators.append(translator);
    }
}
} // namespace

// Serves the separators of the notation, Qt's default locale and the choice of the qtbase file.
// Portuguese and any unknown number share the default branch.
QLocale localeOf(int language)
{
    switch (language) {
    case LanguageDispatcher::Spanish: return QLocale(QLocale::Spanish, QLocale::LatinAmerica);
    case LanguageDispatcher::English: return QLocale(QLocale::English, QLocale::UnitedStates);
    default: return QLocale(QLocale::Portuguese, QLocale::Brazil);
    }
}

QStringList productCatalogueFiles(int language)
{
    const char* suffix = catalogueSuffix(language);
    if (!suffix)
        return {};
    const QString folder = QStringLiteral(":/i18n");
    QStringList files;
    // For Spanish the filter is "*_es.qm". Sorting by name keeps the order of installation, and so
    // which catalogue wins, the same on every run.
    const QStringList names = QDir(folder).entryList({QStringLiteral("*_") + QLatin1String(suffix) + QStringLiteral(".qm")},
                                                     QDir::Files, QDir::Name);
    for (const QString& name : names)
        files.append(folder + QLatin1Char('/') + name);
    return files;
}

// Only stores the folder; the next installQtTranslations() sees that it differs and loads again.
void setQtTranslationsPath(const QString& folder) { qtTranslationsFolder() = folder; }

bool installQtTranslations()
{
    auto* app = QCoreApplication::instance();
    if (!app)
        return false;
    // The language comes from the dispatcher and not from a parameter, so it must be stored there
    // before this runs, as setLanguage() does.
    const int language = LanguageDispatcher::instance().language();
    // Done first and whatever becomes of Qt's own file; the result of this function speaks of that
    // file alone.
    installProductCatalogues(app, language);
    const QString folder = qtTranslationsFolder().isEmpty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath)
                                                            : qtTranslationsFolder();
    QtTranslation& installed = qtTranslation();
    // A missing translator fails this test even when language and folder match, so a load that
    // failed is tried again at the next call.
    if (installed.translator && installed.language == language && installed.folder == folder)
        return true;
    if (installed.translator) {
        QCoreApplication::removeTranslator(installed.translator);
        delete installed.translator;
    }
    installed.language = language;
    installed.folder = folder;
    // Qt's own widgets that follow the default locale (date edits,
    // calendars, the print dialog's numbers) write as the language does. The
    // file dialog's dates follow the desktop's locale (LANG) instead, and the
    // product's own texts never depend on either.
    QLocale::setDefault(localeOf(language));
    // Owned by the application: it goes when the application does.
    auto* translator = new QtCatalog(app);
    // The previous translator is already gone here, so a failure leaves Qt's texts untranslated,
    // while the new default locale and the product's catalogues stay in force.
    if (!translator->load(localeOf(language), QStringLiteral("qtbase"), QStringLiteral("_"), folder)) {
        delete translator;
        return false;
    }
    installed.translator = translator;
    return QCoreApplication::installTranslator(translator);
}

// Being a child of its owner, the component goes with it, and the connection ends then too.
// Neither the constructor nor add() sets a text: that takes a call of apply() or a change of
// language.
LanguageComponent::LanguageComponent(QObject* owner) : QObject(owner), owner_(owner)
{
    connect(&LanguageDispatcher::instance(), &LanguageDispatcher::languageChanged, this, [this] { apply(); });
}

void LanguageComponent::add(const QString& objectName, const QString& portuguese, const QString& spanish,
                            const QString& english)
{
    // The order of the list matters: text() reads it at the language number minus one. Adding the
    // same name again replaces its texts.
    texts_.insert(objectName, {portuguese, spanish, english});
}

QString LanguageComponent::text(const QString& objectName, const QString& fallback) const
{
    const auto it = texts_.constFind(objectName);
    if (it == texts_.constEnd())
        return fallback;
    const int lang = LanguageDispatcher::instance().language();
    // English, 3, reads position 2. An empty translation gives way to the Portuguese at position
    // 0; the fallback serves only names that were never added.
    const QString t = it->value(lang - 1);
    return t.isEmpty() ? it->value(0) : t;
}

// The order of the tests matters: buttons, labels, group boxes and menus are widgets too and would
// otherwise end in the last branch, which sets a tab's caption or a window title.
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
        // QTabWidget keeps its pages in an inner stacked widget, so the tab widget is the page's
        // grandparent. A widget that is not one of its pages falls through to the window title.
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
        // findChild() searches descendants only, so the owner's own name is compared first. Names
        // that match no object are passed over.
        QObject* target = owner_->objectName() == it.key() ? owner_.data() : owner_->findChild<QObject*>(it.key());
        if (target)
            setTextOf(target, text(it.key()));
    }
}

// ---------------------------------------------------------------- catalogue texts

CatalogueTexts::CatalogueTexts(QObject* owner, const char* context) : QObject(owner), context_(context)
{
    // The context, like the sources given to set(), is held as a bare pointer and must outlive
    // this object, as string literals do.
    connect(&LanguageDispatcher::instance(), &LanguageDispatcher::languageChanged, this, [this] { apply(); });
}

// When no catalogue has the text, Qt hands the source back, which is how Portuguese works with
// none installed.
QString CatalogueTexts::text(const char* source) const { return QCoreApplication::translate(context_, source); }

// Each call adds an entry and replaces none. For a target and role set twice, both entries are
// applied in order at every change, so the later one stays visible.
QString CatalogueTexts::set(QObject* target, const char* source, Role role, int index)
{
    entries_.append(Entry{target, source, role, index});
    applyOne(entries_.constLast());
    return text(source);
}

void CatalogueTexts::apply()
{
    for (const Entry& e : std::as_const(entries_))
        applyOne(e);
}

void CatalogueTexts::applyOne(const Entry& e) const
{
    QObject* o = e.target;
    // A control may be destroyed before the screen; its entry stays in the list and does nothing.
    if (!o)
        return;
    const QString t = text(e.source);
    switch (e.role) {
    case Role::Text:
        setTextOf(o, t);
        break;
    case Role::Hint:
        // Asked before the general widget case, so that the text reaches setHint() and not the
        // plain tool tip.
        if (auto* b = qobject_cast<SpeedButton*>(o))
            b->setHint(t);
        else if (auto* a = qobject_cast<QAction*>(o))
            a->setToolTip(t);
        else if (auto* w = qobject_cast<QWidget*>(o))
            w->setToolTip(t);
        break;
    case Role::WindowTitle:
        if (auto* w = qobject_cast<QWidget*>(o))
            w->setWindowTitle(t);
        break;
    case Role::TabText:
        if (auto* w = qobject_cast<QWidget*>(o)) {
            // Climbs from the page to the nearest tab widget and stops there. A control nested
            // deeper inside a page is not found by indexOf(), and no tab changes.
            for (QWidget* p = w->parentWidget(); p; p = p->parentWidget()) {
                if (auto* tabs = qobject_cast<QTabWidget*>(p)) {
                    const int i = tabs->indexOf(w);
                    if (i >= 0)
                        tabs->setTabText(i, t);
                    break;
                }
            }
        }
        break;
    case Role::ColumnTitle:
        if (auto* c = qobject_cast<GridColumn*>(o))
            c->setTitle(t);
        break;
    case Role::Item:
        // The one role that uses the entry's index.
        if (auto* g = qobject_cast<DBRadioGroup*>(o))
            g->setItemCaption(e.index, t);
        break;
    }
}

// ---------------------------------------------------------------- built-in texts

namespace {
// Empty until a file is loaded, so builtinText() returns the caller's fallback until then.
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

// The whole file is read into a local list before the shared texts are touched, so an exception on
// the way leaves the earlier ones in force.
void loadBuiltinTranslations(const QString& iniPath, int languageIndex)
{
    QFile file(iniPath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        throw Error(QCoreApplication::translate("zelta::Language", "Não foi possível ler o arquivo de tradução %1: %2").arg(iniPath, file.errorString()));
    QTextStream in(&file);
    QList<QHash<QString, QString>> sections;
    int lineNo = 0;
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        // Blank and comment lines are counted as well, so that the number in the error message
        // matches the file.
        ++lineNo;
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')) || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            // The name in the brackets is not kept: only the order of the sections counts, and a
            // repeated name starts another one.
            sections.append(QHash<QString, QString>());
            continue;
        }
        const int eq = line.indexOf(QLatin1Char('='));
        // Refuses a line without "=", one with nothing before it, and an entry ahead of the first
        // section.
        if (eq <= 0 || sections.isEmpty())
            throw Error(QCoreApplication::translate("zelta::Language", "Arquivo de tradução %1 inválido na linha %2.").arg(iniPath).arg(lineNo));
        // Only the first "=" splits, so "k=a=b" gives "a=b". The key is trimmed, but spaces right
        // after the sign stay in the text. A repeated key keeps its last text.
        sections.last().insert(line.left(eq).trimmed(), line.mid(eq + 1));
    }
    builtinTranslations().clear();
    if (sections.isEmpty())
        return;
    // With three sections, index 5 takes the last one and a negative index the first. The return
    // above keeps the upper bound from falling below zero.
    builtinTranslations() = sections.at(qBound(0, languageIndex, int(sections.size()) - 1));
}

} // namespace zelta
