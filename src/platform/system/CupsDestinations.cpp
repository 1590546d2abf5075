#include "platform/system/CupsDestinations.h"

#include "platform/system/CupsConnection.h"

#include <QFile>
#include <cups/cups.h>
#include <cups/ppd.h>

namespace {

constexpr int kListenMilliseconds = 1000;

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

// The queue's driver description with the user's and the queue's choices marked, or null
// for a queue without one; the caller closes it.
ppd_file_t *OpenMarkedPpd(const QString &printer)
{
    CupsConnection connection;
    if (!connection)
        return nullptr;
    const QByteArray queue = printer.section(QLatin1Char('/'), 0, 0).toUtf8();
    const QByteArray instance = printer.section(QLatin1Char('/'), 1).toUtf8();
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
    connection.AskAgain();
    if (cups_dest_t *dest = cupsGetNamedDest(connection.Http(), queue.constData(),
                                             instance.isEmpty() ? nullptr : instance.constData())) {
        cupsMarkOptions(ppd, dest->num_options, dest->options);
        cupsFreeDests(1, dest);
    }
    return ppd;
}

}  // namespace

CupsDriverChoices CupsDriverChoicesOf(const QString &printer)
{
    CupsDriverChoices result;
    ppd_file_t *ppd = OpenMarkedPpd(printer);
    if (!ppd)
        return result;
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
        result.customSizes = CustomPageRange{QSizeF(ppd->custom_min[0], ppd->custom_min[1]),
                                             QSizeF(ppd->custom_max[0], ppd->custom_max[1])};
    ppdClose(ppd);
    return result;
}

#pragma GCC diagnostic pop
