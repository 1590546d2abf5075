#pragma once

#include <QList>
#include <QMarginsF>
#include <QSizeF>
#include <QString>
#include <optional>

// What libcups tells about the print destinations of the CUPS server in use (CUPS_SERVER,
// client.conf or the local scheduler), where Qt has no public call.

// Every call below waits on the server no longer than its deadline (CupsConnection.h).

// Whether the server answers a request within the question deadline. Qt's printer support
// waits without limit on a server that accepts a connection and never answers, so
// everything that asks Qt about printers must ask this first.
bool CupsServerAnswers();
// Whether a server takes connections at all, answering or not; false when there is none.
bool CupsServerListens();

// The destinations in one question: whether the server answered, how many it has, and the
// one jobs go to when none is named: the user's own default from lpoptions, else the
// server's, empty when there is none. No destinations when it did not answer.
struct CupsDestinationList {
    bool answered = false;
    int count = 0;
    QString defaultName;
};
CupsDestinationList CupsListDestinations();
int CupsDestinationCount();
QString CupsDefaultDestination();

// One input slot of a printer: the driver's keyword, sent with a job, and its display name.
struct InputSlot {
    QString name;
    QString text;
    bool operator==(const InputSlot &) const = default;
};

struct InputSlots {
    QList<InputSlot> choices;
    int defaultIndex = -1;  // the user's or the driver's default, -1 when there are no slots
};

// One paper a printer's driver lists, as its driver describes it, whatever a paper of the
// same name is elsewhere: the driver's keyword (the media name a job asks for), its display
// name, the sheet in points, width by height as the sheet is fed, and the strips of that
// sheet the printer cannot print on. windowsCode is the Windows paper code of a paper of
// that size, 0 when there is none.
struct DriverPaper {
    QString name;
    QString text;
    QSizeF points;
    QMarginsF unprintablePoints;  // left, top, right, bottom
    int windowsCode = 0;
    bool operator==(const DriverPaper &) const = default;
};

struct DriverPapers {
    QList<DriverPaper> choices;
    int defaultIndex = -1;  // the user's or the driver's default, -1 when there are none
};

// A queue without a driver description: its papers from the sizes of its server's media
// database (libcups's cups_size_t), each named by its PWG name, the default the one named
// defaultMedia, else the first.
struct cups_size_s;
DriverPapers MediaDatabasePapers(const QList<cups_size_s> &sizes, const char *defaultMedia);

// The page sizes a printer's driver takes besides those it lists, in points, width (the
// portrait sheet's short side) by height, and the strips it cannot print on such a page.
struct CustomPageRange {
    QSizeF smallest;
    QSizeF largest;
    QMarginsF unprintablePoints;  // left, top, right, bottom
};

// What the printer's driver description offers, read from it at once: the papers, the
// input slots, and the custom page sizes, nothing when the driver takes none. A queue without
// a driver description has no slots, and the papers and custom page sizes of its server's
// media database.
struct CupsDriverChoices {
    DriverPapers papers;
    InputSlots inputSlots;
    std::optional<CustomPageRange> customSizes;
};
CupsDriverChoices CupsDriverChoicesOf(const QString &printer);

// The job option that selects a slot, as the CUPS print engine takes it.
inline const char *const kInputSlotOption = "InputSlot";
