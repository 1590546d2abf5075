#include "app/Settings.h"

#include "platform/system/IniFile.h"
#include "platform/widgets/Messages.h"
#include "platform/system/ProgramPaths.h"
#include "platform/system/ScreenMetrics.h"

#include <QGuiApplication>
#include <QScreen>
#include <QUrl>
#include <QWidget>

namespace {

QString PlacementSection(const QWidget *window)
{
    QString section = QLatin1String(window->metaObject()->className()) + QStringLiteral("_Placement");
    const int pixelsPerInch = ScreenPixelsPerInch();
    if (pixelsPerInch > 96)
        section += QString::number(pixelsPerInch);
    return section;
}

// The desktop's right and bottom edges: a window may live on any of the screens.
QRect Desktop(const QWidget *window)
{
    const QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->virtualGeometry() : QRect();
}

const QString kLeft = QStringLiteral("Left");
const QString kTop = QStringLiteral("Top");
const QString kRight = QStringLiteral("Right");
const QString kBottom = QStringLiteral("Bottom");
const QString kMaximized = QStringLiteral("Maximized");

}  // namespace

QString GetSettingsFileName()
{
    return DataFolder() + QStringLiteral("SW.ini");
}

QString StripPrinterPort(const QString &name)
{
    const qsizetype on = name.indexOf(QStringLiteral(" on "), 0, Qt::CaseInsensitive);
    return on < 0 ? name : name.left(on);
}

QString WebsiteAddress()
{
    const QString fallback = QStringLiteral("https://stampwell.org/");
    const QString stored = IniFile(GetSettingsFileName()).ReadString(QStringLiteral("Online"), QStringLiteral("Website"), fallback);
    // The file may come from anywhere; only a web page is opened from it.
    const QString scheme = QUrl(stored).scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https") ? stored : fallback;
}

bool WriteSettings(const std::function<void()> &writes)
{
    try {
        writes();
        return true;
    } catch (const IniWriteError &error) {
        ShowError(error.Message());
        return false;
    }
}

void RestoreFormPlacement(QWidget *window)
{
    const IniFile ini(GetSettingsFileName());
    const QString section = PlacementSection(window);
    int left = ini.ReadInteger(section, kLeft, 0);
    int top = ini.ReadInteger(section, kTop, 0);
    int right = ini.ReadInteger(section, kRight, 0);
    int bottom = ini.ReadInteger(section, kBottom, 0);
    const bool maximized = ini.ReadBool(section, kMaximized, window->isMaximized());

    if (bottom != 0) {
        // A rectangle from a larger desktop moves back onto this one, keeping its size.
        const QRect desktop = Desktop(window);
        const int desktopRight = desktop.x() + desktop.width();
        const int desktopBottom = desktop.y() + desktop.height();
        if (desktopRight < right) {
            left += desktopRight - right;
            right = desktopRight;
        }
        if (desktopBottom < bottom) {
            top += desktopBottom - bottom;
            bottom = desktopBottom;
        }
        window->setGeometry(left, top, right - left, bottom - top);
    } else {
        CentreOnMainForm(window);
    }
    if (maximized)
        window->setWindowState(window->windowState() | Qt::WindowMaximized);
    SaveFormPlacement(window);
}

void SaveFormPlacement(QWidget *window)
{
    const QRect normal = window->isMaximized() || window->isMinimized() ? window->normalGeometry()
                                                                         : window->geometry();
    const QString section = PlacementSection(window);
    WriteSettings([&]() {
        IniFile ini(GetSettingsFileName());
        ini.WriteInteger(section, kLeft, normal.left());
        ini.WriteInteger(section, kTop, normal.top());
        ini.WriteInteger(section, kRight, normal.left() + normal.width());
        ini.WriteInteger(section, kBottom, normal.top() + normal.height());
        ini.WriteBool(section, kMaximized, window->isMaximized());
    });
}
