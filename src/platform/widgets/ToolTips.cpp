#include "platform/widgets/ToolTips.h"

#include <QApplication>
#include <QProxyStyle>
#include <QStyleFactory>

namespace {

// Qt takes the tool-tip delay from the style, so the application's style is wrapped once
// and keeps its look.
class HintPauseStyle : public QProxyStyle {
public:
    explicit HintPauseStyle(QStyle *base) : QProxyStyle(base) {}

    int pause = 0;

    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        if (hint == SH_ToolTip_WakeUpDelay)
            return pause;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

}  // namespace

void SetHintPause(int milliseconds)
{
    auto *style = dynamic_cast<HintPauseStyle *>(QApplication::style());
    if (!style) {
        style = new HintPauseStyle(QStyleFactory::create(QApplication::style()->name()));
        QApplication::setStyle(style);
    }
    style->pause = milliseconds;
}
