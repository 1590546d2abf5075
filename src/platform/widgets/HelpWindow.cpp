#include "platform/widgets/HelpWindow.h"

#include <QFile>
#include <QPointer>

namespace {

const QString kContentsPage = QStringLiteral("qrc:/help/index.html");

}  // namespace

HelpWindow::HelpWindow(QWidget *parent) : QTextBrowser(parent)
{
    setWindowTitle(tr("Stampwell Help"));
    setAttribute(Qt::WA_DeleteOnClose);
    setOpenExternalLinks(true);
    resize(560, 480);
}

HelpWindow *HelpWindow::Instance()
{
    static QPointer<HelpWindow> window;
    if (!window)
        window = new HelpWindow;
    return window;
}

void HelpWindow::ShowTopic(int topic)
{
    const QString page = QStringLiteral(":/help/topic%1.html").arg(topic);
    setSource(QFile::exists(page) ? QUrl(QStringLiteral("qrc") + page) : QUrl(kContentsPage));
    show();
    raise();
    activateWindow();
}

void HelpWindow::ShowContents()
{
    setSource(QUrl(kContentsPage));
    show();
    raise();
    activateWindow();
}

void ShowHelpContext(int topic)
{
    HelpWindow::Instance()->ShowTopic(topic);
}

void ShowHelpContents()
{
    HelpWindow::Instance()->ShowContents();
}
