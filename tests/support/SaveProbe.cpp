// Saves one file the way the program does, for tests that run a save in a child process
// (with the write-failure shim preloaded):
//   stampwell_save_probe settings FILE             one settings write, as the preferences make
//   stampwell_save_probe clipboard DOCUMENT FILE   every object of DOCUMENT copied to FILE
//   stampwell_save_probe busy OBJECTS FILE          a busy document (BusyDocument.h) saved as FILE
// Exit status 0 when saved, 1 with the user's message on stderr when not.

#include "BusyDocument.h"
#include "platform/system/IniFile.h"
#include "surface/TGLabelObjectFiler.h"
#include "surface/TSEnvelopePanel.h"
#include "surface/stream/StreamError.h"

#include <QApplication>
#include <QTextStream>
#include <QWidget>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    QTextStream err(stderr);
    try {
        if (arguments.size() == 3 && arguments[1] == QLatin1String("settings")) {
            IniFile(arguments[2]).WriteString(QStringLiteral("Probe"), QStringLiteral("Saved"), QStringLiteral("yes"));
            return 0;
        }
        if (arguments.size() == 4 && arguments[1] == QLatin1String("clipboard")) {
            QWidget window;
            auto *panel = new TSEnvelopePanel(&window);
            panel->LoadFromFile(arguments[2]);
            TGLabelObjectFiler(&window).SaveSelection(panel->Objects(), arguments[3]);
            return 0;
        }
        if (arguments.size() == 4 && arguments[1] == QLatin1String("busy")) {
            WriteBusyDocument(arguments[3], arguments[2].toInt());
            return 0;
        }
    } catch (const IniWriteError &error) {
        err << error.Message() << '\n';
        return 1;
    } catch (const StreamError &error) {
        err << error.Message() << '\n';
        return 1;
    }
    err << "usage: stampwell_save_probe settings FILE | clipboard DOCUMENT FILE | busy OBJECTS FILE\n";
    return 2;
}
