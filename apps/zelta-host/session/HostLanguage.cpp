#include "HostLanguage.h"

#include "platform/ui/Language.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSettings>
#include <QTranslator>

namespace zelta::host {

namespace {

const char* const codes[] = {"pt", "es", "en"};
const char* const names[] = {"Português", "Español", "English"};

int valid(int language) { return language >= 1 && language <= 3 ? language : LanguageDispatcher::Portuguese; }

int& chosenLanguage()
{
    static int language = 0;
    return language;
}

// The catalogue installed now, and the language it is for.
struct HostCatalogue {
    QPointer<QTranslator> translator;
    int language = LanguageDispatcher::Portuguese;
    bool following = false;
};

HostCatalogue& catalogue()
{
    static HostCatalogue installed;
    return installed;
}

void installCatalogueFor(int language)
{
    auto* app = QCoreApplication::instance();
    HostCatalogue& installed = catalogue();
    if (!app || (installed.language == language && (installed.translator || language == LanguageDispatcher::Portuguese)))
        return;
    if (installed.translator) {
        QCoreApplication::removeTranslator(installed.translator);
        delete installed.translator;
    }
    installed.language = language;
    if (language == LanguageDispatcher::Portuguese)
        return; // the texts in the code
    auto* translator = new QTranslator(app);
    if (!translator->load(QStringLiteral(":/i18n/zelta_host_%1.qm").arg(languageCode(language)))) {
        delete translator;
        return;
    }
    installed.translator = translator;
    QCoreApplication::installTranslator(translator);
}

// $XDG_CONFIG_HOME/zelta/zelta-host.ini (by default in ~/.config).
struct HostSettings : QSettings {
    HostSettings() : QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("zelta"), QStringLiteral("zelta-host")) {}
};

} // namespace

int languageFromCode(const QString& code)
{
    for (int i = 0; i < 3; ++i)
        if (code.trimmed().compare(QLatin1String(codes[i]), Qt::CaseInsensitive) == 0)
            return i + 1;
    return 0;
}

QString languageCode(int language) { return QLatin1String(codes[valid(language) - 1]); }

QString languageName(int language) { return QString::fromUtf8(names[valid(language) - 1]); }

int localeLanguage()
{
    QString locale;
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = qEnvironmentVariable(variable);
        if (!locale.isEmpty())
            break;
    }
    if (locale.startsWith(QLatin1String("es")))
        return LanguageDispatcher::Spanish;
    if (locale.startsWith(QLatin1String("en")))
        return LanguageDispatcher::English;
    return LanguageDispatcher::Portuguese;
}

void installHostTranslations()
{
    if (!QCoreApplication::instance())
        return;
    HostCatalogue& installed = catalogue();
    if (!installed.following) {
        installed.following = true;
        QObject::connect(&LanguageDispatcher::instance(), &LanguageDispatcher::languageChanged,
                         QCoreApplication::instance(), [](int language) { installCatalogueFor(language); });
    }
    installCatalogueFor(LanguageDispatcher::instance().language());
}

void setHostLanguage(int language)
{
    chosenLanguage() = valid(language);
    installHostTranslations();
    LanguageDispatcher::instance().setLanguage(chosenLanguage());
}

int hostLanguage() { return chosenLanguage() ? chosenLanguage() : LanguageDispatcher::instance().language(); }

int rememberedLanguage(const QString& user)
{
    if (user.trimmed().isEmpty())
        return 0;
    const int language = HostSettings().value(QStringLiteral("idioma/") + user.trimmed().toUpper()).toInt();
    return language >= 1 && language <= 3 ? language : 0;
}

void rememberLanguage(const QString& user, int language)
{
    if (user.trimmed().isEmpty())
        return;
    HostSettings s;
    s.setValue(QStringLiteral("idioma/") + user.trimmed().toUpper(), valid(language));
    s.sync();
}

} // namespace zelta::host
