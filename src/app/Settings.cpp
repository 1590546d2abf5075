#include "app/Settings.h"

#include "platform/system/IniFile.h"
#include "platform/widgets/Messages.h"
#include "platform/system/ProgramPaths.h"
#include "platform/system/ScreenMetrics.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QUrl>
#include <QWindow>
#include <QWidget>
#include <algorithm>
#include <initializer_list>
#include <optional>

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

// X11 carries window positions and sizes in 16 bits.
constexpr qint64 kLargestWindowCoordinate = 32767;

// Values beyond these come from no desktop, only from a damaged or hand-made file.
bool WithinWindowCoordinates(std::initializer_list<qint64> coordinates)
{
    return std::all_of(coordinates.begin(), coordinates.end(), [](qint64 coordinate) {
        return coordinate >= -kLargestWindowCoordinate && coordinate <= kLargestWindowCoordinate;
    });
}

// The stored rectangle, once moved onto the desktop, when the window can be shown in it:
// not inverted or below the window's minimum size, within the coordinates window systems
// carry, and on some screen. Anything else would give a window nobody sees.
std::optional<QRect> ShowableRectangle(const QWidget *window, qint64 left, qint64 top, qint64 right, qint64 bottom)
{
    const QSize minimum = window->minimumSizeHint().expandedTo(window->minimumSize()).expandedTo(QSize(1, 1));
    if (right - left < minimum.width() || bottom - top < minimum.height()
        || !WithinWindowCoordinates({left, top, right, bottom}))
        return std::nullopt;
    const QRect rectangle(int(left), int(top), int(right - left), int(bottom - top));
    for (const QScreen *screen : QGuiApplication::screens())
        if (screen->geometry().intersects(rectangle))
            return rectangle;
    return std::nullopt;
}

// The screen holding most of the rectangle, else the window's own.
const QScreen *ScreenOf(const QWidget *window, const QRect &rectangle)
{
    const QScreen *best = nullptr;
    qint64 bestArea = 0;
    for (const QScreen *screen : QGuiApplication::screens()) {
        const QRect common = screen->geometry().intersected(rectangle);
        const qint64 area = qint64(common.width()) * common.height();
        if (area > bestArea) {
            best = screen;
            bestArea = area;
        }
    }
    if (best)
        return best;
    return window->screen() ? window->screen() : QGuiApplication::primaryScreen();
}

// How far the window manager's frame reaches beyond the window on each side; none before
// the window is framed. Asked of the window system: the widget's own idea of it lags.
QMargins FrameMargins(const QWidget *window)
{
    return window->windowHandle() ? window->windowHandle()->frameMargins() : QMargins();
}

// The window's rectangle no larger than the work area of its screen and moved whole onto
// it, frame and all, so that the title bar and the menu bar can be reached. Some window
// managers take a position for the frame's, others for the window's: the frame is kept on
// the work area either way. A window whose minimum size does not fit keeps its top left
// corner there.
QRect OnWorkArea(const QWidget *window, const QRect &client, const QMargins &margins)
{
    const QScreen *screen = ScreenOf(window, client.marginsAdded(margins));
    if (!screen)
        return client;
    const QRect area = screen->availableGeometry().adjusted(margins.left(), margins.top(),
                                                            -margins.left() - margins.right(),
                                                            -margins.top() - margins.bottom());
    const QSize minimum = window->minimumSizeHint().expandedTo(window->minimumSize());
    const QSize size = client.size().boundedTo(area.size()).expandedTo(minimum);
    const int left = std::max(area.left(), std::min(client.left(), area.left() + area.width() - size.width()));
    const int top = std::max(area.top(), std::min(client.top(), area.top() + area.height() - size.height()));
    return {QPoint(left, top), size};
}

// A window manager frames a window after it is shown and may meanwhile size and place it
// as it pleases: once the frame is known, the window gets the rectangle it was given, kept
// on the work area with that frame.
class FrameWatch : public QObject {
public:
    FrameWatch(QWidget *window, const QRect &given) : QObject(window), window_(window), given_(given)
    {
        window->installEventFilter(this);
        // Where no frame ever comes (no window manager), the watch ends by itself.
        QTimer::singleShot(kWatchMilliseconds, this, &QObject::deleteLater);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Expose:
        case QEvent::WindowActivate:
        case QEvent::UpdateRequest: break;
        default: return false;
        }
        if (watched != window_)
            return false;
        const QMargins margins = FrameMargins(window_);
        if (margins.isNull())
            return false;
        window_->removeEventFilter(this);
        deleteLater();
        if (window_->isMaximized() || window_->isMinimized())
            return false;
        const QRect kept = OnWorkArea(window_, given_, margins);
        if (kept != window_->geometry())
            window_->setGeometry(kept);
        return false;
    }

private:
    static constexpr int kWatchMilliseconds = 5000;
    QWidget *window_;
    QRect given_;
};

const QString kLeft = QStringLiteral("Left");
const QString kTop = QStringLiteral("Top");
const QString kRight = QStringLiteral("Right");
const QString kBottom = QStringLiteral("Bottom");
const QString kMaximized = QStringLiteral("Maximized");
const QString kMergeSource = QStringLiteral("Source");
const QString kMergeRecords = QStringLiteral("Records");

// A section header ends at its first ']' and at the line's end, so those (and '%', which
// escapes them) are written as %5D, %0A, %0D and %25; any other path reads as itself.
QString MergeSection(const QString &documentPath)
{
    QString escaped;
    for (const QChar character : documentPath) {
        switch (character.unicode()) {
        case '%': escaped += QStringLiteral("%25"); break;
        case ']': escaped += QStringLiteral("%5D"); break;
        case '\n': escaped += QStringLiteral("%0A"); break;
        case '\r': escaped += QStringLiteral("%0D"); break;
        default: escaped += character;
        }
    }
    return QStringLiteral("Merge ") + escaped;
}

}  // namespace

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
    // Wide enough that no stored value overflows on the way.
    qint64 left = ini.ReadInteger(section, kLeft, 0);
    qint64 top = ini.ReadInteger(section, kTop, 0);
    qint64 right = ini.ReadInteger(section, kRight, 0);
    qint64 bottom = ini.ReadInteger(section, kBottom, 0);
    const bool maximized = ini.ReadBool(section, kMaximized, window->isMaximized());
    // Known once a shown window is framed; the rectangle given below has not been yet.
    const QMargins margins = FrameMargins(window);

    std::optional<QRect> stored;
    if (bottom != 0 && WithinWindowCoordinates({left, top, right, bottom})) {
        // A rectangle from a larger desktop moves back onto this one, keeping its size.
        const QRect desktop = Desktop(window);
        const qint64 desktopRight = desktop.x() + desktop.width();
        const qint64 desktopBottom = desktop.y() + desktop.height();
        if (desktopRight < right) {
            left += desktopRight - right;
            right = desktopRight;
        }
        if (desktopBottom < bottom) {
            top += desktopBottom - bottom;
            bottom = desktopBottom;
        }
        stored = ShowableRectangle(window, left, top, right, bottom);
    }
    QRect given;
    if (stored) {
        given = OnWorkArea(window, *stored, margins);
        window->setGeometry(given);
    } else {
        CentreOnMainForm(window);
        given = OnWorkArea(window, window->geometry(), margins);
        if (given != window->geometry())
            window->setGeometry(given);
    }
    // A window not framed yet is kept on the work area again once it is.
    if (margins.isNull())
        new FrameWatch(window, given);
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

MergeChoice ReadMergeChoice(const QString &documentPath)
{
    const IniFile ini(GetSettingsFileName());
    const QString section = MergeSection(documentPath);
    return {ini.ReadString(section, kMergeSource, QString()), ini.ReadString(section, kMergeRecords, QString())};
}

bool WriteMergeChoice(const QString &documentPath, const MergeChoice &choice)
{
    // A choice too long to keep is kept as all records rather than cut into another one.
    const QString records = choice.Records.size() > IniFile::kMaximumStringLength ? QString() : choice.Records;
    return WriteSettings([&]() {
        IniFile(GetSettingsFileName())
            .WriteSection(MergeSection(documentPath), {{kMergeSource, choice.SourcePath}, {kMergeRecords, records}});
    });
}
