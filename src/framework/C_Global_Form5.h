#pragma once
// TF_Global_Form5: the visual frame of the plain screens, a white tool strip
// across the top (Panel_ToolBar with Panel_TopToolBar, Bevel_Panel and
// ToolBar1, whose first item is Panel_Separator_1) over the screen's own
// content.
#include "platform/ui/Form.h"
#include "platform/widgets/ToolBar.h"

class QFrame;
class QVBoxLayout;

namespace zelta::fin {

class TF_Global_Form5 : public Form, public ToolStrip {
    Q_OBJECT
public:
    explicit TF_Global_Form5(QWidget* parent = nullptr);

    QFrame* Panel_Separator_1;

    // Where a screen puts its content, under the tool strip.
    QVBoxLayout* contentLayout() const { return content_; }

private:
    QVBoxLayout* content_;
};

} // namespace zelta::fin
