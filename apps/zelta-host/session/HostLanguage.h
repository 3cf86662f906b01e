#pragma once
// The language of the host's session: 1 Portuguese, 2 Spanish, 3 English, as
// the platform numbers them. The host's texts are the Portuguese originals;
// its catalogues (:/i18n/zelta_host_es.qm, :/i18n/zelta_host_en.qm) give the
// other two, installed by the platform's language dispatcher with the
// library's whenever the language changes, whoever changed it (the host, or
// the plug-in reading the session's LANGUAGE).
#include <QString>

namespace zelta::host {

// "pt", "es", "en" (the command line's --idioma) as a language; 0 for any
// other text.
int languageFromCode(const QString& code);
QString languageCode(int language);
// The language's own name: "Português", "Español", "English".
QString languageName(int language);
// The language of the user's locale (LC_ALL, else LC_MESSAGES, else LANG):
// es* Spanish, en* English, anything else Portuguese.
int localeLanguage();

// The language the host works in before a session is bound (the command
// line's, the sign-in's): it becomes the platform's at once, so the host's
// texts, the plug-in's and Qt's own follow it.
void setHostLanguage(int language);
int hostLanguage();

// The language a user of the host chose last (0 when never), kept in the
// desk's settings of the host for each user name.
int rememberedLanguage(const QString& user);
void rememberLanguage(const QString& user, int language);

} // namespace zelta::host
