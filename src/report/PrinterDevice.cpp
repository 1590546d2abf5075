/*
 * Keeps the chosen printer with its paper, input slot and orientation in one State, shared by the
 * PrinterDevice objects alive at the same time. Selections go through State, which records them
 * and sets them on the QPrinter at once. Open is the step that changes printers: it reads papers
 * and slots from the CUPS driver, with Qt's papers as the fallback, and carries over what the new
 * printer also has. Sizes and margins are held in points for the portrait sheet, and are turned
 * and converted to inches only when read.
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

// CUPS is asked first, and without an answer the list is empty and Qt is not queried at all.
QStringList ListedPrinters()
{
    return CupsServerAnswers() ? QPrinterInfo::availablePrinterNames() : QStringList();
}

// A part of the name is enough, in upper or lower case, and the first hit wins: "laser" finds
// "Office Laser" at 0 even if "Laser" follows at 1. An empty name is refused because every string
// contains it.
int FirstContaining(const QStringList &entries, const QString &name)
{
    if (name.isEmpty())
        return -1;
    for (int index = 0; index < entries.size(); ++index) {
        if (entries.at(index).contains(name, Qt::CaseInsensitive))
            return index;
    }
    return -1;
}

// The paper of the same keyword, else one of the same sheet.
int IndexOfPaper(const QList<DriverPaper> &papers, const DriverPaper &paper)
{
    // The keyword is tried on the whole list first, so a paper of the same name wins over an
    // earlier one that merely has the same size.
    for (int index = 0; index < papers.size(); ++index) {
        if (papers.at(index).name == paper.name)
            return index;
    }
    // toSize rounds to whole points, so 595.28 x 841.89 and 595 x 842 count as the same sheet.
    for (int index = 0; index < papers.size(); ++index) {
        if (papers.at(index).points.toSize() == paper.points.toSize())
            return index;
    }
    return -1;
}

// Keeps the order of choices, so a position in the names is also a valid index for SelectPaper.
QStringList NamesOf(const DriverPapers &papers)
{
    QStringList names;
    for (const DriverPaper &paper : papers.choices)
        names.append(paper.text);
    return names;
}

// A queue without a driver description: the papers Qt's print support reports for it.
DriverPapers QtPapersOf(const QPrinterInfo &info)
{
    DriverPapers papers;
    // A scratch printer, used only to learn the margins of each size; the device's own printer is
    // left alone.
    QPrinter printer(info, QPrinter::HighResolution);
    const QPageSize defaultSize = info.defaultPageSize();
    for (const QPageSize &size : info.supportedPageSizes()) {
        // Size and orientation are set before the layout is read, since the minimum margins depend
        // on the page. Portrait matches the way State keeps its strips.
        printer.setPageOrientation(QPageLayout::Portrait);
        printer.setPageSize(size);
        QPageLayout layout = printer.pageLayout();
        layout.setUnits(QPageLayout::Point);
        // sizePoints gives whole points, so sizes defined in millimetres are converted here to
        // keep the fraction: a 210 mm side becomes 210 / 25.4 * 72 = 595.28 points instead of 595.
        const QSizeF points = size.definitionUnits() == QPageSize::Millimeter
                                  ? size.definitionSize() / kMillimetresPerInch * kPointsPerInch
                                  : QSizeF(size.sizePoints());
        // Qt gives sizes Windows has no code for the code of a paper of the user's own (256).
        const int code = size.windowsId() < 256 ? size.windowsId() : 0;
        // Taken before the append, when the list's size is the index this paper is about to get.
        if (size.key() == defaultSize.key())
            papers.defaultIndex = int(papers.choices.size());
        papers.choices.append({size.key(), size.name(), points, layout.minimumMargins(), code});
    }
    // If the default is not among the supported sizes, the first paper stands in; with no papers
    // the index stays negative and UsePaper refuses it.
    if (papers.defaultIndex < 0 && !papers.choices.isEmpty())
        papers.defaultIndex = 0;
    return papers;
}

// Codes of 0 or less never match. QtPapersOf stores 0 for a paper without a code, so a search for
// 0 would otherwise hit the first of those.
int PaperOfCode(const DriverPapers &papers, int paperSizeCode)
{
    if (paperSizeCode <= 0)
        return -1;
    for (int index = 0; index < papers.choices.size(); ++index) {
        if (papers.choices.at(index).windowsCode == paperSizeCode)
            return index;
    }
    return -1;
}

// Same order as the slots, so a position here is a valid index for SelectBin.
QStringList TextsOf(const InputSlots &available)
{
    QStringList texts;
    for (const InputSlot &slot : available.choices)
        texts.append(slot.text);
    return texts;
}

}  // namespace

// Each index refers to the list held beside it, or is -1 for no choice. When printer is null after
// Close, papers, slots and their indexes are empty too, so a range check on a slot also proves
// that there is a printer.
struct PrinterDevice::State {
    QStringList printerNames;
    int printerIndex = -1;
    std::unique_ptr<QPrinter> printer;
    DriverPapers papers;
    // The sheet as the driver describes it: a listed paper (paperIndex) or a custom size.
    DriverPaper paper;
    // Also -1 for a custom size, so paper and not this index tells what the sheet is.
    int paperIndex = -1;
    std::optional<CustomPageRange> customRange;
    InputSlots inputSlots;
    int binIndex = -1;
    // What the caller last asked for. The orientation in force is the one in the printer's page
    // layout, which Landscape reads, and the two can differ while this is poDefault.
    TOrientation orientation = TOrientation::poDefault;

    void Start()
    {
        printerNames = ListedPrinters();
        if (printerNames.isEmpty())
            return;
        // An exact match on the name; if CUPS names no default, or one that is not listed, the
        // first printer is opened.
        const int defaultIndex = int(printerNames.indexOf(CupsDefaultDestination()));
        Open(defaultIndex >= 0 ? defaultIndex : 0, false);
    }

    // Makes the printer at index the device, keeping the paper when it lists it and, when
    // asked, the slot of the same name.
    void Open(int index, bool keepSlot)
    {
        // Checked again here, because the server or the printer may have gone since the names were
        // listed.
        const QPrinterInfo info =
            CupsServerAnswers() ? QPrinterInfo::printerInfo(printerNames.at(index)) : QPrinterInfo();
        if (info.isNull()) {
            Close();
            return;
        }
        // Copied before the members are overwritten, because the old index means nothing in the
        // new list. A custom size has no index, so it is not carried over and the new printer
        // starts on its default paper.
        const std::optional<DriverPaper> previousPaper = paperIndex >= 0 ? std::optional(paper) : std::nullopt;
        const QPageLayout::Orientation previousOrientation =
            printer ? printer->pageLayout().orientation() : QPageLayout::Portrait;
        // Remembered by name, since the same slot can stand at another position for the new
        // driver.
        const QString previousSlot = binIndex >= 0 ? inputSlots.choices.at(binIndex).name : QString();

        printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
        // Puts the origin at the sheet's corner instead of the corner of the printable area.
        printer->setFullPage(true);
        printerIndex = index;
        CupsDriverChoices driver = CupsDriverChoicesOf(info.printerName());
        papers = driver.papers.choices.isEmpty() ? QtPapersOf(info) : std::move(driver.papers);
        customRange = driver.customSizes;
        const int keptPaper = previousPaper ? IndexOfPaper(papers.choices, *previousPaper) : -1;
        // Cleared first, so that no old sheet is left behind if the new list is empty and UsePaper
        // refuses.
        paperIndex = -1;
        paper = {};
        // A new QPrinter starts on A4 whatever the printer's own default is.
        UsePaper(keptPaper >= 0 ? keptPaper : papers.defaultIndex);
        printer->setPageOrientation(previousOrientation);

        inputSlots = std::move(driver.inputSlots);
        binIndex = inputSlots.defaultIndex;
        if (keepSlot) {
            for (int slot = 0; slot < inputSlots.choices.size(); ++slot) {
                if (inputSlots.choices.at(slot).name == previousSlot)
                    binIndex = slot;
            }
        }
        ApplySlot();
    }

    // Leaves printerNames and orientation alone. With printerIndex at -1, a later SelectPrinter
    // opens any listed printer again, including the one just closed.
    void Close()
    {
        printer.reset();
        printerIndex = -1;
        papers = {};
        paper = {};
        paperIndex = -1;
        customRange.reset();
        inputSlots = {};
        binIndex = -1;
    }

    // Needs a printer: Open calls it after making one, and SelectBin only after its range check.
    // The option list is set as a whole, so without a slot it is set empty.
    void ApplySlot()
    {
        QStringList options;
        if (binIndex >= 0)
            options << QLatin1String(kInputSlotOption) << inputSlots.choices.at(binIndex).name;
        printer->printEngine()->setProperty(kCupsOptions, options);
    }

    // Makes a listed paper the sheet; nothing for an index outside the list.
    bool UsePaper(int index)
    {
        if (!printer || index < 0 || index >= papers.choices.size())
            return false;
        paperIndex = index;
        paper = papers.choices.at(index);
        FitPrinterPage();
        return true;
    }

    // A custom size in points, short side across the portrait sheet.
    void UseCustomPaper(QSizeF points)
    {
        paperIndex = -1;
        // The key takes inches, so points are converted back: 414 x 630 points is 5.75 x 8.75
        // inches and gives "Custom.5.75x8.75in". The code is 0 because no listed paper stands
        // behind it. The caller must have checked that there is a printer.
        paper = {CustomPaperKey(points / kPointsPerInch), QString(), points,
                 customRange ? customRange->unprintablePoints : QMarginsF(), 0};
        FitPrinterPage();
    }

    // Qt's print device would put its own sheet of a paper's name in place of the driver's
    // (its Folio is 210 x 330 mm, Lexmark's 8.5 x 13 inches), so its page gets the sides.
    void FitPrinterPage()
    {
        // ExactMatch keeps Qt from replacing the sides with those of a standard size that is
        // merely close.
        printer->setPageSize(QPageSize(paper.points, QPageSize::Point, paper.text, QPageSize::ExactMatch));
    }

    bool Landscape() const { return printer && printer->pageLayout().orientation() == QPageLayout::Landscape; }

    // The sheet in points as it lies in the current orientation.
    QSizeF SheetPoints() const
    {
        // Without a printer or a paper the sheet is 0 x 0, so the width and height in inches read
        // as 0. Otherwise a 612 x 792 sheet is 792 x 612 in landscape, 11 inches wide.
        if (!printer || !paper.points.isValid())
            return {0, 0};
        return Landscape() ? paper.points.transposed() : paper.points;
    }

    // The printer's unprintable strips in points, left/top/right/bottom of the sheet as it
    // lies in the current orientation.
    QMarginsF UnprintablePoints() const
    {
        if (!printer)
            return {};
        // The driver's strips are the portrait sheet's. Qt lays a landscape page on the
        // portrait sheet turned a quarter counter-clockwise: its left edge is the sheet's
        // bottom, its top the sheet's left.
        const QMarginsF portrait = paper.unprintablePoints;
        // Portrait strips of left 10, top 20, right 30 and bottom 40 become left 40, top 10, right
        // 20 and bottom 30.
        if (Landscape())
            return {portrait.bottom(), portrait.left(), portrait.top(), portrait.right()};
        return portrait;
    }
};

// Held weakly, so this static does not keep the printer open once the last PrinterDevice is gone.
std::weak_ptr<PrinterDevice::State> &PrinterDevice::SharedState()
{
    static std::weak_ptr<State> state;
    return state;
}

// lock gives the State of the devices still alive, or null if there are none; only then is a new
// one made and the default printer opened. A choice made through one object is therefore seen by
// the others.
PrinterDevice::PrinterDevice() : state_(SharedState().lock())
{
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
    return NamesOf(state_->papers);
}

int PrinterDevice::CurrentPaperIndex() const
{
    return state_->printer ? state_->paperIndex : -1;
}

// With no match the index is -1, which SelectPrinter refuses, so the current printer stays. The
// slot and paper versions below work the same way.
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
    // The printer already open is left as it is, with its paper and slot. Any other starts on its
    // own default slot. If it cannot be opened the device ends up closed, not back on the previous
    // printer.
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
    return state_->UsePaper(index);
}

bool PrinterDevice::PaperSizeSupported(int paperSizeCode) const
{
    return PaperOfCode(state_->papers, paperSizeCode) >= 0;
}

bool PrinterDevice::SelectPaperSize(int paperSizeCode)
{
    // A code that no paper has becomes -1 and is refused, leaving the sheet unchanged.
    return SelectPaper(PaperOfCode(state_->papers, paperSizeCode));
}

bool PrinterDevice::CustomPaperSizeSupported(QSizeF inches) const
{
    if (!state_->customRange)
        return false;
    // Sorting the sides first makes 8.75 x 5.75 and 5.75 x 8.75 inches the same 414 x 630 points,
    // so the short side is held against the range's widths and the long one against its heights.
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
    // UseCustomPaper uses the printer without checking it, so both conditions have to hold here.
    if (!state_->printer || !CustomPaperSizeSupported(inches))
        return false;
    state_->UseCustomPaper(ShortSideFirst(inches) * kPointsPerInch);
    return true;
}

TOrientation PrinterDevice::Orientation() const
{
    return state_->orientation;
}

void PrinterDevice::SetOrientation(TOrientation orientation)
{
    // Stored even without a printer. poDefault is only remembered and leaves the page as it lies.
    state_->orientation = orientation;
    if (orientation == TOrientation::poDefault || !state_->printer)
        return;
    state_->printer->setPageOrientation(orientation == TOrientation::poLandScape ? QPageLayout::Landscape
                                                                                  : QPageLayout::Portrait);
}

int PrinterDevice::DeviceOrientation() const
{
    return state_->Landscape() ? 1 : 0;
}

double PrinterDevice::PaperWidthInches() const
{
    return state_->SheetPoints().width() / kPointsPerInch;
}

double PrinterDevice::PaperHeightInches() const
{
    return state_->SheetPoints().height() / kPointsPerInch;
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
    // Refreshes the printers first, so the dialog opens on lists that are current. The dialog's
    // accept applies the choices to this device before exec returns.
    ApplyDeviceChanges();
    if (state_->printerNames.isEmpty())
        return false;
    PrintSetupDialog dialog(*this, parent);
    return dialog.exec() == QDialog::Accepted;
}

void PrinterDevice::ApplyDeviceChanges()
{
    // The name is taken before the list is replaced, because printerIndex refers to the old one.
    // The search then goes from the same printer to the CUPS default to the first listed.
    const QString current = PrinterDeviceName();
    state_->printerNames = ListedPrinters();
    int index = int(state_->printerNames.indexOf(current));
    if (index < 0 && !state_->printerNames.isEmpty())
        index = int(state_->printerNames.indexOf(CupsDefaultDestination()));
    if (index < 0 && !state_->printerNames.isEmpty())
        index = 0;
    if (index < 0)
        state_->Close();
    else
        state_->Open(index, true);
}

// Describes the current choices as CUPS job options, and is empty without a printer. A landscape
// job with a custom sheet gives, for example, "media" as "Custom.5.75x8.75in", the slot if one is
// chosen, and "landscape" with an empty value; portrait adds nothing.
QList<std::pair<QByteArray, QByteArray>> PrinterDevice::JobOptions() const
{
    QList<std::pair<QByteArray, QByteArray>> options;
    if (!state_->printer)
        return options;
    if (!state_->paper.name.isEmpty())
        options.append({"media", state_->paper.name.toUtf8()});
    if (state_->binIndex >= 0)
        options.append({kInputSlotOption, state_->inputSlots.choices.at(state_->binIndex).name.toUtf8()});
    if (DeviceOrientation() == 1)
        options.append({"landscape", QByteArray()});
    return options;
}

// State owns the printer. The pointer is null when none is open and must not be kept across a call
// that opens another or refreshes the device, as that destroys it.
QPrinter *PrinterDevice::Printer() const
{
    return state_->printer.get();
}

DriverPapers PrinterDevice::PapersOf(const QString &printer)
{
    const QPrinterInfo info = CupsServerAnswers() ? QPrinterInfo::printerInfo(printer) : QPrinterInfo();
    if (info.isNull())
        return {};
    DriverPapers papers = CupsDriverChoicesOf(printer).papers;
    return papers.choices.isEmpty() ? QtPapersOf(info) : papers;
}

// Builds its lists as Open does, from the driver with Qt's papers as the fallback, so an index
// picked from an offer fits once that printer is selected. An unknown printer gives a default
// Offer. Slots have no fallback and stay empty without a driver's list.
PrinterDevice::Offer PrinterDevice::OfferOf(const QString &printer)
{
    Offer offer;
    const QPrinterInfo info = CupsServerAnswers() ? QPrinterInfo::printerInfo(printer) : QPrinterInfo();
    if (info.isNull())
        return offer;
    const CupsDriverChoices driver = CupsDriverChoicesOf(printer);
    const DriverPapers papers = driver.papers.choices.isEmpty() ? QtPapersOf(info) : driver.papers;
    offer.paperNames = NamesOf(papers);
    offer.defaultPaperIndex = papers.defaultIndex;
    offer.binNames = TextsOf(driver.inputSlots);
    offer.defaultBinIndex = driver.inputSlots.defaultIndex;
    return offer;
}
