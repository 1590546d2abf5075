/*
 * Holds the chosen printer, paper, input slot and orientation in one State that the PrinterDevice
 * objects alive at the same time share. The first object creates the State and opens the default
 * printer; it goes away with the last one. State::Open and Close replace the QPrinter together
 * with the lists belonging to it, and the Select methods take indexes into those lists. An index
 * is therefore good only until another printer is opened or ApplyDeviceChanges runs. Sizes leave
 * the class in inches, while the page layout is read in points.
 */
#include "report/PrinterDevice.h"

#include "platform/system/CupsDestinations.h"
#include "platform/system/Lengths.h"
#include "report/CustomPaper.h"
#include "report/PrintSetupDialog.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPrintEngine>
#include <QPrinter>
#include <QPrinterInfo>
#include <utility>

namespace {

// The CUPS print engine's key for extra job options, a list of name/value pairs; Qt's own
// print dialog hands the driver's options over the same way.
const auto kCupsOptions = QPrintEngine::PrintEnginePropertyKey(0xfe00);

QStringList ListedPrinters()
{
    // Without an answering server the list is empty, and the device then stays without a printer.
    return CupsServerAnswers() ? QPrinterInfo::availablePrinterNames() : QStringList();
}

int FirstContaining(const QStringList &entries, const QString &name)
{
    // Every string contains the empty one, so without this check an empty name would pick the
    // first entry.
    if (name.isEmpty())
        return -1;
    for (int index = 0; index < entries.size(); ++index) {
        if (entries.at(index).contains(name, Qt::CaseInsensitive))
            return index;
    }
    return -1;
}

// Looks for an equal size first and only then for one with the same measurements under another
// identity. A single pass could stop at an equivalent entry standing ahead of the exact one. Gives
// -1 when neither is found.
int IndexOfSize(const QList<QPageSize> &sizes, const QPageSize &size)
{
    for (int index = 0; index < sizes.size(); ++index) {
        if (sizes.at(index) == size)
            return index;
    }
    for (int index = 0; index < sizes.size(); ++index) {
        if (sizes.at(index).isEquivalentTo(size))
            return index;
    }
    return -1;
}

QStringList NamesOf(const QList<QPageSize> &sizes)
{
    QStringList names;
    for (const QPageSize &size : sizes)
        names.append(size.name());
    return names;
}

QStringList TextsOf(const InputSlots &available)
{
    QStringList texts;
    for (const InputSlot &slot : available.choices)
        texts.append(slot.text);
    return texts;
}

}  // namespace

struct PrinterDevice::State {
    QStringList printerNames;
    int printerIndex = -1;
    std::unique_ptr<QPrinter> printer;
    QList<QPageSize> pageSizes;
    // Empty when the driver gives no range for custom sizes; CustomPaperSizeSupported then refuses
    // them all.
    std::optional<CustomPageRange> customRange;
    InputSlots inputSlots;
    int binIndex = -1;
    // The orientation last asked for, which may be poDefault; the one in force is in the printer's
    // page layout.
    TOrientation orientation = TOrientation::poDefault;

    void Start()
    {
        printerNames = ListedPrinters();
        if (printerNames.isEmpty())
            return;
        // The default destination may be missing from the list; the first printer is opened then.
        const int defaultIndex = int(printerNames.indexOf(CupsDefaultDestination()));
        Open(defaultIndex >= 0 ? defaultIndex : 0, false);
    }

    // Makes the printer at index the device, keeping the paper when it lists it and, when
    // asked, the slot of the same name.
    void Open(int index, bool keepSlot)
    {
        const QPrinterInfo info =
            CupsServerAnswers() ? QPrinterInfo::printerInfo(printerNames.at(index)) : QPrinterInfo();
        // The name may be listed while the printer itself can't be found. Closing drops the former
        // printer too, so callers check printer afterwards.
        if (info.isNull()) {
            Close();
            return;
        }
        // Size, orientation and slot name are taken from the old printer now, because the lines
        // below replace the objects they are read from.
        const std::optional<QPageSize> previousSize =
            printer ? std::optional(printer->pageLayout().pageSize()) : std::nullopt;
        const QPageLayout::Orientation previousOrientation =
            printer ? printer->pageLayout().orientation() : QPageLayout::Portrait;
        const QString previousSlot = binIndex >= 0 ? inputSlots.choices.at(binIndex).name : QString();

        printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
        // Puts the page's origin at the corner of the sheet rather than of its printable area.
        printer->setFullPage(true);
        printerIndex = index;
        pageSizes = info.supportedPageSizes();
        CupsDriverChoices driver = CupsDriverChoicesOf(info.printerName());
        customRange = driver.customSizes;
        // The size is looked up in the new printer's list, so a custom size that list has no match
        // for gives way to the default paper.
        const int keptSize = previousSize ? IndexOfSize(pageSizes, *previousSize) : -1;
        // A new QPrinter starts on A4 whatever the printer's own default is.
        printer->setPageSize(keptSize >= 0 ? pageSizes.at(keptSize) : info.defaultPageSize());
        printer->setPageOrientation(previousOrientation);

        inputSlots = std::move(driver.inputSlots);
        // Starts from the driver's default slot. With keepSlot, a slot of the former name replaces
        // it wherever it now stands: one that moved from index 1 to 3 gives 3. Slots are matched
        // by name because indexes differ between printers.
        binIndex = inputSlots.defaultIndex;
        if (keepSlot) {
            for (int slot = 0; slot < inputSlots.choices.size(); ++slot) {
                if (inputSlots.choices.at(slot).name == previousSlot)
                    binIndex = slot;
            }
        }
        ApplySlot();
    }

    // Clears the lists along with the printer, so the range checks in SelectBin and SelectPaper
    // refuse every index while none is open. The printer names and the requested orientation stay.
    void Close()
    {
        printer.reset();
        printerIndex = -1;
        pageSizes.clear();
        customRange.reset();
        inputSlots = {};
        binIndex = -1;
    }

    // Needs an open printer. The property is set even when no slot is chosen, and the empty list
    // then replaces options set earlier.
    void ApplySlot()
    {
        QStringList options;
        if (binIndex >= 0)
            options << QLatin1String(kInputSlotOption) << inputSlots.choices.at(binIndex).name;
        printer->printEngine()->setProperty(kCupsOptions, options);
    }

    QPageLayout Layout() const { return printer ? printer->pageLayout() : QPageLayout(); }

    // The printer's unprintable strips in points, left/top/right/bottom of the sheet as it
    // lies in the current orientation.
    QMarginsF UnprintablePoints() const
    {
        if (!printer)
            return {};
        // Works on a copy, so the change of units doesn't reach the printer's own layout.
        QPageLayout layout = printer->pageLayout();
        layout.setUnits(QPageLayout::Point);
        // The minimum margins are the portrait sheet's. Qt lays a landscape page on the
        // portrait sheet turned a quarter counter-clockwise: its left edge is the sheet's
        // bottom, its top the sheet's left.
        const QMarginsF portrait = layout.minimumMargins();
        // QMarginsF takes left, top, right, bottom. Portrait margins of 12, 18, 12 and 36 points
        // become 36, 12, 18 and 12 in landscape.
        if (layout.orientation() == QPageLayout::Landscape)
            return {portrait.bottom(), portrait.left(), portrait.top(), portrait.right()};
        return portrait;
    }
};

// A weak pointer doesn't keep the State alive by itself, so the printer is released when the last
// PrinterDevice goes.
std::weak_ptr<PrinterDevice::State> &PrinterDevice::SharedState()
{
    static std::weak_ptr<State> state;
    return state;
}

PrinterDevice::PrinterDevice() : state_(SharedState().lock())
{
    // Joining an existing State keeps its choices and doesn't ask for the printers again.
    if (state_)
        return;
    state_ = std::make_shared<State>();
    SharedState() = state_;
    state_->Start();
}

PrinterDevice::~PrinterDevice() = default;

QStringList PrinterDevice::PrinterNames() const
{
    return state_->printerNames;
}

int PrinterDevice::PrinterIndex() const
{
    return state_->printerIndex;
}

QString PrinterDevice::PrinterDeviceName() const
{
    return state_->printerIndex >= 0 ? state_->printerNames.at(state_->printerIndex) : QString();
}

QStringList PrinterDevice::BinNames() const
{
    return TextsOf(state_->inputSlots);
}

int PrinterDevice::CurrentBinIndex() const
{
    return state_->binIndex;
}

QStringList PrinterDevice::PaperNames() const
{
    return NamesOf(state_->pageSizes);
}

int PrinterDevice::CurrentPaperIndex() const
{
    return state_->printer ? IndexOfSize(state_->pageSizes, state_->Layout().pageSize()) : -1;
}

// Takes the first printer whose name contains the text in any case. No match gives -1, which
// SelectPrinter refuses without changing the device; the bin and paper versions work alike.
bool PrinterDevice::SelectPrinterByName(const QString &name)
{
    return SelectPrinter(FirstContaining(PrinterNames(), name));
}

bool PrinterDevice::SelectBinByName(const QString &name)
{
    return SelectBin(FirstContaining(BinNames(), name));
}

bool PrinterDevice::SelectPaperByName(const QString &name)
{
    return SelectPaper(FirstContaining(PaperNames(), name));
}

bool PrinterDevice::SelectPrinter(int index)
{
    if (index < 0 || index >= state_->printerNames.size())
        return false;
    // Selecting the printer already open changes nothing, so its paper and slot survive. Another
    // printer starts on its driver's default slot.
    if (index != state_->printerIndex || !state_->printer)
        state_->Open(index, false);
    return state_->printer != nullptr;
}

bool PrinterDevice::SelectBin(int index)
{
    if (index < 0 || index >= state_->inputSlots.choices.size())
        return false;
    state_->binIndex = index;
    state_->ApplySlot();
    return true;
}

bool PrinterDevice::SelectPaper(int index)
{
    if (index < 0 || index >= state_->pageSizes.size())
        return false;
    // The printer needs no check of its own: the size list is empty while none is open, so the
    // range check has already returned.
    return state_->printer->setPageSize(state_->pageSizes.at(index));
}

bool PrinterDevice::PaperSizeSupported(int paperSizeCode) const
{
    // QPageSize gives 0 as the Windows code of a size that has none, so looking for 0 would match
    // such papers.
    if (paperSizeCode <= 0)
        return false;
    for (const QPageSize &size : state_->pageSizes) {
        if (size.windowsId() == paperSizeCode)
            return true;
    }
    return false;
}

bool PrinterDevice::SelectPaperSize(int paperSizeCode)
{
    if (paperSizeCode <= 0)
        return false;
    for (int index = 0; index < state_->pageSizes.size(); ++index) {
        if (state_->pageSizes.at(index).windowsId() == paperSizeCode)
            return SelectPaper(index);
    }
    return false;
}

bool PrinterDevice::CustomPaperSizeSupported(QSizeF inches) const
{
    if (!state_->customRange)
        return false;
    // Compared as portrait whichever way the sides come: 8.75 by 5.75 inches is checked as 414 by
    // 630 points, the shorter side against the range's widths and the longer against its heights.
    const QSizeF points = ShortSideFirst(inches) * kPointsPerInch;
    // A driver's limits are whole points at best; a side a rounding beyond one still fits.
    constexpr double kSlackPoints = 0.01;
    const CustomPageRange &range = *state_->customRange;
    return points.width() >= range.smallest.width() - kSlackPoints
           && points.width() <= range.largest.width() + kSlackPoints
           && points.height() >= range.smallest.height() - kSlackPoints
           && points.height() <= range.largest.height() + kSlackPoints;
}

bool PrinterDevice::SelectCustomPaperSize(QSizeF inches)
{
    if (!state_->printer || !CustomPaperSizeSupported(inches))
        return false;
    // ExactMatch keeps Qt from swapping the sides for a standard size that is merely close. The
    // size is always given as portrait; landscape is a matter of the page layout.
    return state_->printer->setPageSize(
        QPageSize(ShortSideFirst(inches), QPageSize::Inch, QString(), QPageSize::ExactMatch));
}

TOrientation PrinterDevice::Orientation() const
{
    return state_->orientation;
}

void PrinterDevice::SetOrientation(TOrientation orientation)
{
    // The request is kept even when nothing is applied. poDefault leaves the layout as it is, so
    // DeviceOrientation() can still report 1 while Orientation() gives poDefault.
    state_->orientation = orientation;
    if (orientation == TOrientation::poDefault || !state_->printer)
        return;
    state_->printer->setPageOrientation(orientation == TOrientation::poLandScape ? QPageLayout::Landscape
                                                                                  : QPageLayout::Portrait);
}

int PrinterDevice::DeviceOrientation() const
{
    return state_->printer && state_->Layout().orientation() == QPageLayout::Landscape ? 1 : 0;
}

// The full sheet as turned by the orientation: paper of 5.75 by 8.75 inches is 8.75 wide in
// landscape. Zero when no printer is open.
double PrinterDevice::PaperWidthInches() const
{
    return state_->printer ? state_->Layout().fullRect(QPageLayout::Point).width() / kPointsPerInch : 0.0;
}

double PrinterDevice::PaperHeightInches() const
{
    return state_->printer ? state_->Layout().fullRect(QPageLayout::Point).height() / kPointsPerInch : 0.0;
}

double PrinterDevice::UnprintableLeft() const
{
    return state_->UnprintablePoints().left() / kPointsPerInch;
}

double PrinterDevice::UnprintableTop() const
{
    return state_->UnprintablePoints().top() / kPointsPerInch;
}

double PrinterDevice::UnprintableRight() const
{
    return state_->UnprintablePoints().right() / kPointsPerInch;
}

double PrinterDevice::UnprintableBottom() const
{
    return state_->UnprintablePoints().bottom() / kPointsPerInch;
}

bool PrinterDevice::ShowPrinterSetupDialog(QWidget *parent)
{
    // Refreshes first, so the dialog shows the printers there are now. This refresh stays in
    // effect even when the dialog is cancelled.
    ApplyDeviceChanges();
    if (state_->printerNames.isEmpty())
        return false;
    PrintSetupDialog dialog(*this, parent);
    return dialog.exec() == QDialog::Accepted;
}

void PrinterDevice::ApplyDeviceChanges()
{
    // Must be read before the list is replaced, since the name is found through an index into the
    // old list.
    const QString current = PrinterDeviceName();
    state_->printerNames = ListedPrinters();
    int index = int(state_->printerNames.indexOf(current));
    // A printer that has gone is followed by the default destination and, if that isn't listed
    // either, by the first printer.
    if (index < 0 && !state_->printerNames.isEmpty())
        index = int(state_->printerNames.indexOf(CupsDefaultDestination()));
    if (index < 0 && !state_->printerNames.isEmpty())
        index = 0;
    // Negative only when no printer is listed. Otherwise the printer is opened anew even if it is
    // the same one, which rereads its papers and slots while keeping the chosen slot by name.
    if (index < 0)
        state_->Close();
    else
        state_->Open(index, true);
}

QList<std::pair<QByteArray, QByteArray>> PrinterDevice::JobOptions() const
{
    QList<std::pair<QByteArray, QByteArray>> options;
    if (!state_->printer)
        return options;
    const QPageSize paper = state_->Layout().pageSize();
    // A listed paper goes by its own key, any other by its sides: 6 by 9 inches gives
    // "Custom.6x9in".
    const QString media =
        IndexOfSize(state_->pageSizes, paper) >= 0 ? paper.key() : CustomPaperKey(paper.size(QPageSize::Inch));
    options.append({"media", media.toUtf8()});
    if (state_->binIndex >= 0)
        options.append({kInputSlotOption, state_->inputSlots.choices.at(state_->binIndex).name.toUtf8()});
    // The option counts by being present and carries an empty value; portrait adds nothing.
    if (DeviceOrientation() == 1)
        options.append({"landscape", QByteArray()});
    return options;
}

// Owned by the shared State and null when no printer is open. Opening another printer or
// ApplyDeviceChanges destroys the object, so the pointer shouldn't be kept across those calls.
QPrinter *PrinterDevice::Printer() const
{
    return state_->printer.get();
}

// Describes a printer without opening it. The lists come from the same queries Open uses, so an
// index chosen from an offer fits the device once that printer is selected. An unknown printer
// gives a default Offer.
PrinterDevice::Offer PrinterDevice::OfferOf(const QString &printer)
{
    Offer offer;
    const QPrinterInfo info = CupsServerAnswers() ? QPrinterInfo::printerInfo(printer) : QPrinterInfo();
    if (info.isNull())
        return offer;
    const QList<QPageSize> sizes = info.supportedPageSizes();
    offer.paperNames = NamesOf(sizes);
    offer.defaultPaperIndex = IndexOfSize(sizes, info.defaultPageSize());
    const InputSlots available = CupsDriverChoicesOf(printer).inputSlots;
    offer.binNames = TextsOf(available);
    offer.defaultBinIndex = available.defaultIndex;
    return offer;
}
