#include "platform/system/CupsDestinations.h"

#include "platform/system/CupsConnection.h"
#include "platform/system/Lengths.h"

#include <QCoreApplication>
#include <QFile>
#include <QPageSize>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cups/cups.h>
#include <cups/ppd.h>

namespace {

constexpr int kListenMilliseconds = 1000;
// DMPAPER_USER, and the first of the drivers' own codes.
constexpr int kUserPaperCode = 256;

// The destinations as the server in use lists them, with the user's own from lpoptions.
struct Destinations {
    Destinations()
    {
        const CupsConnection connection;
        if (!connection)
            return;
        count = cupsGetDests2(connection.Http(), &dests);
        answered = !connection.GaveUp();
        if (!answered) {
            cupsFreeDests(count, dests);
            dests = nullptr;
            count = 0;
        }
    }
    ~Destinations() { cupsFreeDests(count, dests); }
    Destinations(const Destinations &) = delete;
    Destinations &operator=(const Destinations &) = delete;
    cups_dest_t *dests = nullptr;
    int count = 0;
    bool answered = false;
};

// Gives "office/draft" for instance "draft" of queue "office"; OpenMarkedPpd splits the name at
// that slash again.
QString DestinationName(const cups_dest_t &dest)
{
    QString name = QString::fromUtf8(dest.name);
    if (dest.instance)
        name += QLatin1Char('/') + QString::fromUtf8(dest.instance);
    return name;
}

}  // namespace

bool CupsServerAnswers()
{
    const CupsConnection connection;
    if (!connection)
        return false;
    // Any reply will do, "no default" included.
    ipp_t *response = cupsDoRequest(connection.Http(), ippNewRequest(IPP_OP_CUPS_GET_DEFAULT), "/");
    const bool answered = response != nullptr && !connection.GaveUp();
    ippDelete(response);
    // What asks next is Qt, on the shared connection: should the server stop answering
    // just now, Qt's wait ends too.
    if (answered)
        CupsConnection::BoundSharedConnection();
    return answered;
}

bool CupsServerListens()
{
    int cancel = 0;
    http_t *http = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                                kListenMilliseconds, &cancel);
    httpClose(http);
    return http != nullptr;
}

CupsDestinationList CupsListDestinations()
{
    const Destinations destinations;
    CupsDestinationList list;
    list.answered = destinations.answered;
    list.count = destinations.count;
    if (const cups_dest_t *dest = cupsGetDest(nullptr, nullptr, destinations.count, destinations.dests))
        list.defaultName = DestinationName(*dest);
    return list;
}

int CupsDestinationCount()
{
    return CupsListDestinations().count;
}

QString CupsDefaultDestination()
{
    return CupsListDestinations().defaultName;
}

// libcups marks its PPD calls deprecated, yet only the PPD names a driver queue's slots the
// way its driver shows them; Qt's own print dialog reads the same file.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

namespace {

// The queue with the user's and the queue's own options; the caller frees it.
cups_dest_t *NamedDestination(CupsConnection &connection, const QString &printer)
{
    const QByteArray queue = printer.section(QLatin1Char('/'), 0, 0).toUtf8();
    const QByteArray instance = printer.section(QLatin1Char('/'), 1).toUtf8();
    connection.AskAgain();
    return cupsGetNamedDest(connection.Http(), queue.constData(), instance.isEmpty() ? nullptr : instance.constData());
}

// The queue's driver description with the user's and the queue's choices marked, or null
// for a queue without one; the caller closes it.
ppd_file_t *OpenMarkedPpd(CupsConnection &connection, const QString &printer)
{
    const QByteArray queue = printer.section(QLatin1Char('/'), 0, 0).toUtf8();
    char ppdPath[1024] = "";
    time_t modified = 0;
    if (cupsGetPPD3(connection.Http(), queue.constData(), &modified, ppdPath, sizeof ppdPath) != HTTP_STATUS_OK) {
        if (ppdPath[0])
            QFile::remove(QString::fromLocal8Bit(ppdPath));
        return nullptr;
    }
    ppd_file_t *ppd = ppdOpenFile(ppdPath);
    QFile::remove(QString::fromLocal8Bit(ppdPath));
    if (!ppd)
        return nullptr;
    ppdMarkDefaults(ppd);
    if (cups_dest_t *dest = NamedDestination(connection, printer)) {
        cupsMarkOptions(ppd, dest->num_options, dest->options);
        cupsFreeDests(1, dest);
    }
    return ppd;
}

// Drivers round a metric sheet to whole points, some a point further.
constexpr double kSameSheetPoints = 2.0;

bool SameSides(QSizeF driver, QSizeF standard)
{
    return std::abs(driver.width() - standard.width()) <= kSameSheetPoints
           && std::abs(driver.height() - standard.height()) <= kSameSheetPoints;
}

// Either way round: Windows names the B6 envelope 176 x 125 mm, drivers feed it 125 wide.
bool SameSheet(QSizeF driver, QPageSize::PageSizeId id)
{
    // From the size's own units: Qt's table holds the others rounded, B6 as 6.9 x 4.9 inches.
    const QSizeF defined = QPageSize::definitionSize(id);
    QSizeF standard = QPageSize::size(id, QPageSize::Point);
    if (QPageSize::definitionUnits(id) == QPageSize::Millimeter)
        standard = defined / kMillimetresPerInch * kPointsPerInch;
    else if (QPageSize::definitionUnits(id) == QPageSize::Inch)
        standard = defined * kPointsPerInch;
    return SameSides(driver, standard) || SameSides(driver, standard.transposed());
}

int WindowsCodeOf(QPageSize::PageSizeId id)
{
    const int code = QPageSize::windowsId(id);
    // Sizes Windows has no code for come back as its code for a paper of the user's own.
    return code > 0 && code < kUserPaperCode ? code : 0;
}

// A driver's keyword names the paper only when its sheet is that paper's: Lexmark's Folio is
// 8.5 x 13 inches, not the 210 x 330 mm sheet of that name, and Epson's B6 is no JIS B6.
int WindowsPaperCode(const QString &keyword, QSizeF points)
{
    for (int id = 0; id <= QPageSize::LastPageSize; ++id) {
        const auto pageSize = QPageSize::PageSizeId(id);
        if (QPageSize::key(pageSize) == keyword && SameSheet(points, pageSize))
            return WindowsCodeOf(pageSize);
    }
    for (int id = 0; id <= QPageSize::LastPageSize; ++id) {
        const auto pageSize = QPageSize::PageSizeId(id);
        if (SameSheet(points, pageSize) && WindowsCodeOf(pageSize) > 0)
            return WindowsCodeOf(pageSize);
    }
    return 0;
}

// libcups keeps a PPD's lengths in single precision; the driver wrote them in decimals, so
// 595.28 is taken as 595.28, not as the float nearest to it.
double Decimal(float points)
{
    char text[32];
    const std::to_chars_result written = std::to_chars(text, text + sizeof text, points);
    double value = 0;
    std::from_chars(text, written.ptr, value);
    return value;
}

// The sheet's strips from the printable area's corners, the origin at the sheet's bottom left.
QMarginsF StripsOf(const ppd_size_t &size)
{
    if (size.right <= size.left || size.top <= size.bottom)
        return {};
    return {Decimal(size.left), Decimal(size.length) - Decimal(size.top), Decimal(size.width) - Decimal(size.right),
            Decimal(size.bottom)};
}

// The PageSize choices in the driver's order, each with its PaperDimension and ImageableArea.
DriverPapers PapersOf(ppd_file_t *ppd)
{
    DriverPapers papers;
    const ppd_option_t *option = ppdFindOption(ppd, "PageSize");
    if (!option)
        return papers;
    for (int index = 0; index < option->num_choices; ++index) {
        const ppd_choice_t &choice = option->choices[index];
        if (qstrcmp(choice.choice, "Custom") == 0)
            continue;
        const ppd_size_t *size = ppdPageSize(ppd, choice.choice);
        if (!size || !(size->width > 0) || !(size->length > 0))
            continue;
        DriverPaper paper;
        paper.name = QString::fromUtf8(choice.choice);
        paper.text = QString::fromUtf8(choice.text);
        if (paper.text.isEmpty())
            paper.text = paper.name;
        paper.points = QSizeF(Decimal(size->width), Decimal(size->length));
        paper.unprintablePoints = StripsOf(*size);
        paper.windowsCode = WindowsPaperCode(paper.name, paper.points);
        if (choice.marked)
            papers.defaultIndex = int(papers.choices.size());
        papers.choices.append(paper);
    }
    if (papers.defaultIndex < 0 && !papers.choices.isEmpty())
        papers.defaultIndex = 0;
    return papers;
}

// hundredths of a millimetre, as the media database gives its lengths
double PointsOfHundredths(int hundredths)
{
    return hundredths / 100.0 / kMillimetresPerInch * kPointsPerInch;
}

// "8.5 x 13 in" from the sides part of a PWG self-describing name ("na_foolscap_8.5x13in").
QString SidesText(const QString &pwgName)
{
    const QString sides = pwgName.section(QLatin1Char('_'), -1);
    const QStringList lengths = sides.chopped(std::min<qsizetype>(2, sides.size())).split(QLatin1Char('x'));
    if (lengths.size() != 2)
        return pwgName;
    if (sides.endsWith(QLatin1String("in")))
        return QCoreApplication::translate("CupsDestinations", "%1 x %2 in").arg(lengths.at(0), lengths.at(1));
    if (sides.endsWith(QLatin1String("mm")))
        return QCoreApplication::translate("CupsDestinations", "%1 x %2 mm").arg(lengths.at(0), lengths.at(1));
    return pwgName;
}

// The media database names a paper by its PWG name, which a job asks for as it stands, and
// shows it by that name's paper and sides, "Foolscap (8.5 x 13 in)": Qt's names would call
// that sheet a fanfold, and would make one paper's name a part of another's.
DriverPaper PaperOfMedia(const cups_size_t &size)
{
    DriverPaper paper;
    paper.name = QString::fromUtf8(size.media);
    paper.points = QSizeF(PointsOfHundredths(size.width), PointsOfHundredths(size.length));
    paper.unprintablePoints = QMarginsF(PointsOfHundredths(size.left), PointsOfHundredths(size.top),
                                        PointsOfHundredths(size.right), PointsOfHundredths(size.bottom));
    const pwg_media_t *known = pwgMediaForPWG(size.media);
    paper.windowsCode = WindowsPaperCode(known && known->ppd ? QString::fromUtf8(known->ppd) : QString(), paper.points);
    const QString sides = SidesText(paper.name);
    QString kind = paper.name.section(QLatin1Char('_'), 1, -2);
    if (kind.isEmpty() || sides == paper.name || kind == paper.name.section(QLatin1Char('_'), -1)) {
        paper.text = sides;
        return paper;
    }
    // Series names (A4, DL, C5) in capitals, words with a capital.
    constexpr int kSeriesNameLength = 3;
    kind = kind.size() <= kSeriesNameLength ? kind.toUpper() : kind.left(1).toUpper() + kind.mid(1);
    paper.text = QCoreApplication::translate("CupsDestinations", "%1 (%2)", "a paper and its sides").arg(kind, sides);
    return paper;
}

}  // namespace

DriverPapers MediaDatabasePapers(const QList<cups_size_t> &sizes, const char *defaultMedia)
{
    DriverPapers papers;
    for (const cups_size_t &size : sizes) {
        if (size.width <= 0 || size.length <= 0 || !size.media[0])
            continue;
        const DriverPaper paper = PaperOfMedia(size);
        // A sheet listed once per source, type or borderless variant is one paper; its
        // widest strips are those every variant keeps clear.
        auto same = std::find_if(papers.choices.begin(), papers.choices.end(),
                                 [&](const DriverPaper &listed) { return listed.name == paper.name; });
        if (same == papers.choices.end()) {
            papers.choices.append(paper);
            continue;
        }
        const QMarginsF &kept = same->unprintablePoints;
        const QMarginsF &other = paper.unprintablePoints;
        same->unprintablePoints = QMarginsF(std::max(kept.left(), other.left()), std::max(kept.top(), other.top()),
                                            std::max(kept.right(), other.right()),
                                            std::max(kept.bottom(), other.bottom()));
    }
    for (int index = 0; defaultMedia && index < papers.choices.size(); ++index) {
        if (papers.choices.at(index).name == QString::fromUtf8(defaultMedia))
            papers.defaultIndex = index;
    }
    if (papers.defaultIndex < 0 && !papers.choices.isEmpty())
        papers.defaultIndex = 0;
    return papers;
}

namespace {

// The page sizes of the server's media-size-supported ranges, as wide as they all reach, and
// the widest strip each side has among the margins it supports; none without a range.
std::optional<CustomPageRange> MediaDatabaseCustomSizes(http_t *http, cups_dest_t *dest, cups_dinfo_t *info)
{
    ipp_attribute_t *sizes = cupsFindDestSupported(http, dest, info, "media-size");
    std::optional<CustomPageRange> range;
    for (int index = 0; sizes && index < ippGetCount(sizes); ++index) {
        ipp_t *size = ippGetCollection(sizes, index);
        ipp_attribute_t *across = ippFindAttribute(size, "x-dimension", IPP_TAG_RANGE);
        ipp_attribute_t *down = ippFindAttribute(size, "y-dimension", IPP_TAG_RANGE);
        if (!across || !down)
            continue;
        int widest = 0;
        int longest = 0;
        const QSizeF smallest(PointsOfHundredths(ippGetRange(across, 0, &widest)),
                              PointsOfHundredths(ippGetRange(down, 0, &longest)));
        const QSizeF largest(PointsOfHundredths(widest), PointsOfHundredths(longest));
        if (!range) {
            range = CustomPageRange{smallest, largest, {}};
            continue;
        }
        range->smallest = range->smallest.boundedTo(smallest);
        range->largest = range->largest.expandedTo(largest);
    }
    if (!range)
        return range;
    double strips[4] = {};
    const char *const sides[4] = {"media-left-margin", "media-top-margin", "media-right-margin", "media-bottom-margin"};
    for (int side = 0; side < 4; ++side) {
        ipp_attribute_t *margins = cupsFindDestSupported(http, dest, info, sides[side]);
        for (int index = 0; margins && index < ippGetCount(margins); ++index)
            strips[side] = std::max(strips[side], PointsOfHundredths(ippGetInteger(margins, index)));
    }
    range->unprintablePoints = QMarginsF(strips[0], strips[1], strips[2], strips[3]);
    return range;
}

// What a queue without a driver description takes, as its server's media database
// describes it: its papers and custom page sizes; none when it has none or did not answer
// in time.
void ReadMediaDatabase(CupsConnection &connection, const QString &printer, CupsDriverChoices &choices)
{
    cups_dest_t *dest = NamedDestination(connection, printer);
    if (!dest)
        return;
    connection.AskAgain();
    cups_dinfo_t *info = cupsCopyDestInfo(connection.Http(), dest);
    if (info && !connection.GaveUp()) {
        // Without the ready flag these read only the answer already in hand.
        QList<cups_size_t> sizes;
        const int count = cupsGetDestMediaCount(connection.Http(), dest, info, CUPS_MEDIA_FLAGS_DEFAULT);
        for (int index = 0; index < count; ++index) {
            cups_size_t size{};
            if (cupsGetDestMediaByIndex(connection.Http(), dest, info, index, CUPS_MEDIA_FLAGS_DEFAULT, &size))
                sizes.append(size);
        }
        cups_size_t defaultSize{};
        const bool hasDefault =
            cupsGetDestMediaDefault(connection.Http(), dest, info, CUPS_MEDIA_FLAGS_DEFAULT, &defaultSize) != 0;
        choices.papers = MediaDatabasePapers(sizes, hasDefault ? defaultSize.media : nullptr);
        choices.customSizes = MediaDatabaseCustomSizes(connection.Http(), dest, info);
    }
    cupsFreeDestInfo(info);
    cupsFreeDests(1, dest);
}

}  // namespace

CupsDriverChoices CupsDriverChoicesOf(const QString &printer)
{
    CupsDriverChoices result;
    CupsConnection connection;
    if (!connection)
        return result;
    ppd_file_t *ppd = OpenMarkedPpd(connection, printer);
    if (!ppd) {
        // A server that went silent on the driver description is asked nothing more.
        if (!connection.GaveUp())
            ReadMediaDatabase(connection, printer, result);
        return result;
    }
    result.papers = PapersOf(ppd);
    if (const ppd_option_t *option = ppdFindOption(ppd, kInputSlotOption)) {
        InputSlots &slots = result.inputSlots;
        for (int index = 0; index < option->num_choices; ++index) {
            const ppd_choice_t &choice = option->choices[index];
            const QString name = QString::fromUtf8(choice.choice);
            const QString text = QString::fromUtf8(choice.text);
            slots.choices.append({name, text.isEmpty() ? name : text});
            if (choice.marked)
                slots.defaultIndex = index;
        }
        if (slots.defaultIndex < 0 && !slots.choices.isEmpty())
            slots.defaultIndex = 0;
    }
    if (ppd->variable_sizes)
        // HWMargins: left, bottom, right, top.
        result.customSizes = CustomPageRange{QSizeF(ppd->custom_min[0], ppd->custom_min[1]),
                                             QSizeF(ppd->custom_max[0], ppd->custom_max[1]),
                                             QMarginsF(Decimal(ppd->custom_margins[0]), Decimal(ppd->custom_margins[3]),
                                                       Decimal(ppd->custom_margins[2]), Decimal(ppd->custom_margins[1]))};
    ppdClose(ppd);
    return result;
}

#pragma GCC diagnostic pop
