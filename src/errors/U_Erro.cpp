/*
 * Shows a failure to the user in a small window of fixed size and keeps its technical text for the
 * clipboard. Translate is the way in: it reads the text of the exception, hands accounting errors
 * to ramoContabil, and for the others fills Memo1 and waits in showModal until SpeedButton1Click
 * sets the result. sMensagemTecnica and Memo1 carry the state from there to informacoesTecnicas,
 * so a copy describes the error shown last.
 */
#include "errors/U_Erro.h"

#include "data/U_Datamodule_Library.h"
#include "errors/U_ProcessarContabilizacaoInconsistencia.h"
#include "platform/ClerkText.h"
#include "platform/Errors.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExceptionGuard.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

namespace zelta::fin {

TF_Erro* F_Erro = nullptr;

namespace {
QPixmap background(QSize size)
{
    QPixmap pm(size);
    pm.fill(Qt::white);
    QPainter p(&pm);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 51, 102));
    p.drawRect(0, 0, size.width(), 6);
    p.setBrush(QColor(235, 240, 247));
    // The bottom band is as tall as the button row needs: in a window 208 high it starts at 164,
    // and SpeedButton1 covers 170 to 198 inside it.
    p.drawRect(0, size.height() - 44, size.width(), 44);
    // The window has no border of the desktop's: it draws its own.
    p.setBrush(Qt::NoBrush);
    p.setPen(QColor(0, 51, 102));
    // An outline drawn with a one-pixel pen reaches one pixel past the given width and height,
    // hence the -1: at a width of 479 the right edge falls on pixel 478, the last one. The second
    // outline starts at 1 and takes -3, so its right edge is 477, just inside the first.
    p.drawRect(0, 0, size.width() - 1, size.height() - 1);
    p.setPen(QColor(160, 174, 192));
    p.drawRect(1, 1, size.width() - 3, size.height() - 3);
    return pm;
}
} // namespace

TF_Erro::TF_Erro(QWidget* parent) : Form(parent)
{
    setObjectName(QStringLiteral("F_Erro"));
    // A title bar of its own: the message can be moved off what it covers
    // (its title is set with the other texts).
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(479, 208);
    setStyleSheet(QStringLiteral("TF_Erro { background: white; }"));

    // Created before the other controls because later siblings are stacked above earlier ones;
    // made last, the picture would cover the button and the message.
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(0, 0, 479, 208);
    Image1->setPixmap(background(QSize(479, 208)));

    // A real default button: Enter presses it, and it looks it.
    SpeedButton1 = new QPushButton(this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setAutoDefault(true);
    SpeedButton1->setDefault(true);
    SpeedButton1->setGeometry(392, 170, 75, 28);

    Image2 = new QLabel(this);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setGeometry(14, 22, 48, 48);
    Image2->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(48, 48));

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setFrameShape(QFrame::NoFrame);
    Memo1->setGeometry(76, 20, 390, 140);
    // Replaces the editor's built-in menu with PopupMenu1, opened by the connection below.
    Memo1->setContextMenuPolicy(Qt::CustomContextMenu);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Copiarinformaestcnicas1 = PopupMenu1->addAction(QString());
    Copiarinformaestcnicas1->setObjectName(QStringLiteral("Copiarinformaestcnicas1"));
    Fechar1 = PopupMenu1->addAction(QString());
    Fechar1->setObjectName(QStringLiteral("Fechar1"));
    // Key_Enter is the key of the numeric keypad; the main Enter key is Key_Return, which the
    // default button answers.
    Fechar1->setShortcut(QKeySequence(Qt::Key_Enter));
    addShortcutAction(Fechar1);

    connect(Memo1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { PopupMenu1->popup(Memo1->mapToGlobal(pos)); });
    connectGuarded(SpeedButton1, &QPushButton::clicked, this, [this] { SpeedButton1Click(); });
    connectGuarded(Fechar1, &QAction::triggered, this, [this] { SpeedButton1Click(); });
    connectGuarded(Copiarinformaestcnicas1, &QAction::triggered, this, [this] { Copiarinformaestcnicas1Click(); });

    // The default branch can be replaced or emptied after construction; Translate tests it before
    // calling.
    ramoContabil = [](const std::exception& e) { TF_ProcessarContabilizacaoInconsistencia::ProcessaInconsistencias(e); };
    TF_Erro::retranslate();
}

void TF_Erro::retranslate()
{
    setWindowTitle(tr("Mensagem"));
    SpeedButton1->setText(tr("&OK"));
    Copiarinformaestcnicas1->setText(tr("Copiar informações técnicas"));
    Fechar1->setText(tr("Fechar"));
}

void TF_Erro::Translate(QObject* sender, const std::exception& e)
{
    const QString text = errorText(e);
    if (text.contains(QLatin1String("CTB_ONLINE")) && ramoContabil) {
        ramoContabil(e);
        return;
    }
    // Stored before the query below, so the original text can be copied whatever the server
    // answers.
    sMensagemTecnica = text;
    QString shown;
    try {
        // The error text travels as a bound parameter, so quotes inside it cannot break the
        // statement.
        auto q = newQuery({QStringLiteral("select ") + dialect().routine(QStringLiteral("zelta.pkg_erro.mensagem_erro"),
                                                                         QStringLiteral(":1"))
                           + QStringLiteral(" mensagem from dual")});
        q->paramByName(QStringLiteral("1")).setAsString(text);
        q->open();
        shown = q->fieldByName(QStringLiteral("mensagem")).asString();
    } catch (const std::exception&) {
        // Without the server's translation the error's own text is shown
        // rather than lost.
        shown = text;
    }
    // True both when the query failed and when the server gave the text back unchanged.
    if (shown == text)
        shown = clerkText(e); // the database's own words: what happened and what to do first
    Memo1->setPlainText(shown);
    showModal();
}

void TF_Erro::SpeedButton1Click() { setModalResult(mrOk); }

QString TF_Erro::informacoesTecnicas() const
{
    // With "A" and "B" as two lines in the memo and "X" as technical text, the result has seven
    // lines: heading, A, B, two blank ones, heading, X.
    QStringList lines{tr("****** Mensagem Exibida ******")};
    const QString memo = Memo1->toPlainText();
    // Splitting an empty text would still give one empty line, so an empty memo is passed over.
    if (!memo.isEmpty())
        lines << memo.split(QLatin1Char('\n'));
    lines << QString() << QString() << tr("****** Mensagem Técnica ******") << sMensagemTecnica;
    QString text;
    for (const QString& line : lines)
        text += line + QStringLiteral("\r\n");
    return text;
}

void TF_Erro::Copiarinformaestcnicas1Click() { QApplication::clipboard()->setText(informacoesTecnicas()); }

} // namespace zelta::fin
