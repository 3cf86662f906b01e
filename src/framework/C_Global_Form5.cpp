/*
 * Builds the empty frame of a screen: default title, font and size, then the tool strip and the
 * layout under it. The strip comes first because the later steps use its members.
 */
#include "framework/C_Global_Form5.h"

#include <QFrame>
#include <QVBoxLayout>

namespace zelta::fin {

TF_Global_Form5::TF_Global_Form5(QWidget* parent) : Form(parent)
{
    setObjectName(QStringLiteral("F_Global_Form5"));
    setWindowTitle(QStringLiteral("<Inserir um Título>"));
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPixelSize(11);
    setFont(f);
    resize(398, 210);

    // The cast selects the ToolStrip base, so the assignment fills the inherited strip members,
    // ToolBar1 among them, and leaves the Form part alone.
    static_cast<ToolStrip&>(*this) = makeToolStrip(this);
    ToolBar1->setButtonSize(70, 26);
    content_ = placeUnderToolStrip(this, *this);
    Panel_Separator_1 = new QFrame(ToolBar1);
    Panel_Separator_1->setObjectName(QStringLiteral("Panel_Separator_1"));
    Panel_Separator_1->setFixedSize(1, 26);
    ToolBar1->addWidget(Panel_Separator_1);
}

} // namespace zelta::fin
