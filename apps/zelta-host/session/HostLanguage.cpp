/*
 * Handles the interface language as a number from 1 to 3 and converts it to and from codes, names,
 * the locale and a setting stored for each user. setHostLanguage() records the choice and passes
 * it to the dispatcher; until then hostLanguage() answers with the dispatcher's own language. A
 * number out of range becomes Portuguese when set, stored or named, but counts as no choice (0)
 * when read back from the settings.
 */
#include "HostLanguage.h"

#include "platform/ui/Language.h"

#include <QSettings>

namespace zelta::host {

namespace {

// Both arrays are indexed by language - 1, so their order must follow the language numbers.
const char* const codes[] = {"pt", "es", "en"};
const char* const names[] = {"Português", "Español", "English"};

int valid(int language) { return language >= 1 && language <= 3 ? language : LanguageDispatcher::Portuguese; }

int& chosenLanguage()
{
    // 0 means that nothing was chosen yet.
    static int language = 0;
    return language;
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
    // The first variable that is not empty decides alone: LC_ALL=C with LANG=es_ES gives
    // Portuguese, not Spanish.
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

void setHostLanguage(int language)
{
    chosenLanguage() = valid(language);
    LanguageDispatcher::instance().setLanguage(chosenLanguage());
}

int hostLanguage() { return chosenLanguage() ? chosenLanguage() : LanguageDispatcher::instance().language(); }

int rememberedLanguage(const QString& user)
{
    if (user.trimmed().isEmpty())
        return 0;
    // Trimmed and in upper case as in rememberLanguage(), so that "ana" and " ANA" share one
    // entry.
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
