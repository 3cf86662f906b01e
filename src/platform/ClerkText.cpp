/*
 * Turns the technical words of a failing database into advice for the person at the desk. A table
 * pairs a fragment of the database's text with a Portuguese sentence, and explanationOf searches
 * it. Both public functions rest on that one search, so a new entry changes what counts as a
 * database failure as well as what is shown.
 */
#include "platform/ClerkText.h"

#include "platform/Errors.h"

#include <QCoreApplication>

namespace zelta {

namespace {

struct Explanation {
    const char* marker; // in the database's text, in any case
    const char* sentence;
};

// What the databases say when they themselves fail, and what a clerk does.
const Explanation explanations[] = {
    {"database disk image is malformed",
     QT_TRANSLATE_NOOP("zelta::ClerkText", "Um arquivo do banco de dados está danificado: nada foi gravado. Avise o responsável pela instalação: ele confere "
     "com zelta-host verificar e a restaura de uma cópia (zelta-host init --de).")},
    {"file is not a database",
     QT_TRANSLATE_NOOP("zelta::ClerkText", "Um arquivo da instalação não é um banco de dados (foi trocado ou danificado): nada foi gravado. Avise o responsável "
     "pela instalação: ele confere com zelta-host verificar e a restaura de uma cópia (zelta-host init --de).")},
    {"attempt to write a readonly database",
     QT_TRANSLATE_NOOP("zelta::ClerkText", "O banco de dados só pode ser lido por este usuário (ou o disco está protegido contra gravação): nada foi gravado. "
     "Peça ao responsável pela instalação permissão para gravar nos arquivos dela.")},
    {"read-only transaction",
     QT_TRANSLATE_NOOP("zelta::ClerkText", "O banco de dados só pode ser lido nesta sessão: nada foi gravado. Peça ao responsável pela instalação permissão "
     "para gravar.")},
    {"database or disk is full",
     QT_TRANSLATE_NOOP("zelta::ClerkText", "O disco do banco de dados está cheio: nada foi gravado. Libere espaço no disco e tente de novo.")},
    {"no connection to the server",
     QT_TRANSLATE_NOOP("zelta::ClerkText", "A conexão com o servidor do banco de dados caiu: nada foi gravado. Quando o servidor voltar, faça a operação de "
     "novo.")},
    {"server closed the connection",
     QT_TRANSLATE_NOOP("zelta::ClerkText", "A conexão com o servidor do banco de dados caiu: nada foi gravado. Quando o servidor voltar, faça a operação de "
     "novo.")},
    {"disk I/O error",
     QT_TRANSLATE_NOOP("zelta::ClerkText", "O disco do banco de dados falhou ao ler ou gravar: nada foi gravado. Avise o responsável pela instalação.")},
};

// The first entry whose marker occurs anywhere in the text wins, so the order matters if a text
// holds two markers. Null means that no entry applies.
const Explanation* explanationOf(const QString& text)
{
    for (const Explanation& e : explanations)
        if (text.contains(QLatin1String(e.marker), Qt::CaseInsensitive))
            return &e;
    return nullptr;
}

} // namespace

bool isDatabaseFailure(const QString& text) { return explanationOf(text) != nullptr; }

QString clerkText(const std::exception& e)
{
    const QString text = errorText(e);
    const Explanation* explanation = explanationOf(text);
    if (!explanation)
        return text;
    // The table holds source strings that QT_TRANSLATE_NOOP only marks; the translation is looked
    // up here, at each call, in the same context.
    const QString sentence = QCoreApplication::translate("zelta::ClerkText", explanation->sentence);
    // A text that was already explained still contains the marker among its details, so it is
    // found again; this test keeps the sentence from being put in front twice.
    if (text.startsWith(sentence))
        return text;
    // The database's text stays, for whoever looks into it.
    return sentence + QCoreApplication::translate("zelta::ClerkText", " Detalhes: ") + text.trimmed();
}

} // namespace zelta
