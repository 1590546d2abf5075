/*
 * Shows what a print job is about to use (printer, paper, source, orientation, feed method and
 * calibration) and lets the user change the printer setup and the feed method before going on. The
 * labels are never edited directly: each change goes to PrintEngine or FeedMethod first, and
 * ShowPrintSetup and ShowFeedMethod then read everything back. The same refresh runs when the
 * window is shown or becomes active. PrintEngine, Envelope, FeedMethod and SettingsFileName
 * therefore have to be set before the dialog is shown. An extra row for the envelope check is
 * added only when ShowEnvelopeCheck is called.
 */
#include "envelope/TEnvelopePrePrint.h"

#include "envelope/EnvelopeSizes.h"
#include "envelope/FeedDiagram.h"
#include "envelope/PrinterCalibration.h"
#include "envelope/PrinterSupport.h"
#include "envelope/TEnvelopeFeed.h"
#include "platform/system/IniFile.h"
#include "platform/system/ShownNumber.h"
#include "platform/widgets/DialogWindow.h"
#include "platform/widgets/HelpWindow.h"
#include "platform/widgets/Messages.h"
#include "platform/widgets/WhatsThis.h"
#include "report/PrinterDevice.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QStyle>
#include <cmath>
#include <cstdlib>

namespace {

constexpr int kHelpTopic = 1018;

// An index outside the list, such as -1 for no current entry, gives an empty text, where
// QStringList::at must not be called.
QString EntryAt(const QStringList &entries, int index)
{
    return index >= 0 && index < entries.size() ? entries.at(index) : QString();
}

// Cuts towards zero instead of rounding: 4.125 inches gives 412. ShowPrintSetup compares sizes in
// these whole units.
int Hundredths(double inches)
{
    return int(std::trunc(inches * 100));
}

// The file's texts, under one name for the translations.
struct Translate {
    // Gives the free functions in this namespace a static tr() that looks texts up in the same
    // context as the dialog's own.
    Q_DECLARE_TR_FUNCTIONS(TEnvelopePrePrint)
};

// Inches to the hundredth, without trailing zeros: 4.13, 8.5, 11.
QString Inches(double inches)
{
    // Rounding comes first, so that 'g' has only hundredths left to print: 4.125 becomes 413 / 100
    // and shows as 4.13, and 8.504 shows as 8.5.
    return ShownNumber(QString::number(std::round(inches * 100) / 100, 'g', 6));
}

// What the printer will get: the paper as the job lays it and the envelope on it, which is
// never turned, so a sheet narrower or shorter than the design cuts it off.
QString SheetDescription(const QString &paperName, QSizeF sheetInches, bool landscape, const EnvelopeSize &envelope)
{
    // The form of arg that takes several texts fills all places in one pass, so a paper name that
    // itself contains something like %1 is not filled in again.
    const QString size = Translate::tr("%1 × %2 in").arg(Inches(sheetInches.width()), Inches(sheetInches.height()));
    const QString page = paperName.isEmpty() ? Translate::tr("a page of %1").arg(size)
                                             : Translate::tr("%1, %2").arg(paperName, size);
    const QString orientation = landscape ? Translate::tr("landscape") : Translate::tr("portrait");
    // The long side is always measured across the sheet and the short side down it. The landscape
    // flag only picks a word, so sheetInches must already be the size as the job lays it.
    const double across = envelope.LongSideInches;
    const double down = envelope.ShortSideInches;
    // An envelope without both sides above zero is named in words, so no "0 × 0 in" appears.
    const QString design = across > 0 && down > 0 ? Translate::tr("the %1 × %2 in envelope").arg(Inches(across), Inches(down))
                                                  : Translate::tr("this envelope");
    // Differences of up to half a hundredth do not count as a cut: a 9.504 inch envelope fits a
    // 9.5 inch sheet, while 9.51 is cut off at the right.
    constexpr double kSlackInches = 0.005;
    const bool cutAcross = across > sheetInches.width() + kSlackInches;
    const bool cutDown = down > sheetInches.height() + kSlackInches;
    if (!cutAcross && !cutDown)
        return Translate::tr("The printer will get %1, %2; %3 is placed on it as the feed method says.")
            .arg(page, orientation, design);
    // At least one side is cut here, so a side that is not cut leaves the other as the only place
    // to name.
    const QString where = !cutDown   ? Translate::tr("at the right")
                          : !cutAcross ? Translate::tr("at the bottom")
                                       : Translate::tr("at the right and at the bottom");
    return Translate::tr("WARNING: The printer will get %1, %2, too small for %3: the design is cut off %4.\n"
                     "Use Printer Setup to correct this.")
        .arg(page, orientation, design, where);
}

// Serves both the panel titles, white on black, and the row captions, which the caller then aligns
// again. The returned label still needs its geometry.
QLabel *Heading(const QString &text, QWidget *parent, bool inverted)
{
    auto *heading = new QLabel(text, parent);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    heading->setAlignment(Qt::AlignCenter);
    if (inverted) {
        // Without this a label lets its parent show through, and the black Window colour set below
        // would not be painted.
        heading->setAutoFillBackground(true);
        QPalette palette = heading->palette();
        palette.setColor(QPalette::Window, Qt::black);
        palette.setColor(QPalette::WindowText, Qt::white);
        heading->setPalette(palette);
    }
    return heading;
}

}  // namespace

// Creates the fixed layout with empty value labels; FormActivate fills them, because the printer
// and envelope are not known yet.
TEnvelopePrePrint::TEnvelopePrePrint(QWidget *parent)
    : QDialog(parent, kDialogWindowFlags)
{
    setObjectName(QStringLiteral("EnvelopePrePrint"));
    setWindowTitle(tr("Print Envelope"));
    QFont arial(QStringLiteral("Arial"));
    arial.setPixelSize(11);
    setFont(arial);
    setFixedSize(556, 354);

    auto *left = new QFrame(this);
    left->setObjectName(QStringLiteral("PrinterPanel"));
    left->setFrameStyle(QFrame::Box | QFrame::Sunken);
    left->setGeometry(8, 8, 284, 236);
    Heading(tr("Printer Setup"), left, true)->setGeometry(1, 1, 282, 20);
    const char *const rowNames[] = {"Label2", "Label3", "Label4", "Label5"};
    const QString rowTexts[] = {tr("Printer:"), tr("Paper:"), tr("Source:"), tr("Orientation:")};
    QLabel **values[] = {&PrinterLabel, &PaperLabel, &BinLabel, &OrientationLabel};
    const char *const valueNames[] = {"PrinterLabel", "PaperLabel", "BinLabel", "OrientationLabel"};
    // The four arrays run in parallel, so a new row needs an entry in each at the same index, and
    // the loop bound raised. Rows are 26 pixels apart: row 2, the source, sits at 32 + 52 = 84.
    for (int row = 0; row < 4; ++row) {
        QLabel *name = Heading(rowTexts[row], left, false);
        name->setObjectName(QLatin1String(rowNames[row]));
        name->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        name->setGeometry(6, 32 + row * 26, 84, 20);
        *values[row] = new QLabel(left);
        (*values[row])->setObjectName(QLatin1String(valueNames[row]));
        (*values[row])->setGeometry(96, 32 + row * 26, 182, 20);
    }
    PageSizeWarning = new QLabel(left);
    PageSizeWarning->setObjectName(QStringLiteral("PageSizeWarning"));
    PageSizeWarning->setWordWrap(true);
    PageSizeWarning->setAutoFillBackground(true);
    PageSizeWarning->setBackgroundRole(QPalette::Highlight);
    PageSizeWarning->setForegroundRole(QPalette::HighlightedText);
    // The text sits in a coloured box of its own and must not touch its edges.
    PageSizeWarning->setMargin(6);
    PageSizeWarning->setGeometry(6, 136, 272, 96);
    // Stays hidden until ShowPrintSetup has a paper to compare with the envelope.
    PageSizeWarning->hide();

    auto *right = new QFrame(this);
    right->setObjectName(QStringLiteral("FeedPanel"));
    right->setFrameStyle(QFrame::Box | QFrame::Sunken);
    right->setGeometry(300, 8, 248, 236);
    Heading(tr("Paper Feed"), right, true)->setGeometry(1, 1, 246, 20);
    Page = new QLabel(right);
    Page->setObjectName(QStringLiteral("Page"));
    Page->setGeometry(8, 32, 100, 127);
    PaperFeedDesc = new QLabel(right);
    PaperFeedDesc->setObjectName(QStringLiteral("PaperFeedDesc"));
    PaperFeedDesc->setWordWrap(true);
    PaperFeedDesc->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    PaperFeedDesc->setGeometry(116, 32, 126, 127);

    CalibrationLabel = new QLabel(this);
    CalibrationLabel->setObjectName(QStringLiteral("CalibrationLabel"));
    CalibrationLabel->setGeometry(12, 250, 532, 20);

    DoNotShowSetupWhenPrinting = new QCheckBox(tr("Do not show this screen before printing or previewing"), this);
    DoNotShowSetupWhenPrinting->setObjectName(QStringLiteral("DoNotShowSetupWhenPrinting"));
    DoNotShowSetupWhenPrinting->setGeometry(12, 274, 532, 22);
    AttachWhatsThis(DoNotShowSetupWhenPrinting,
                    tr("Check here if you do NOT want to show this dialog before printing or previewing an envelope. "),
                    kHelpTopic);

    auto *rule = new QFrame(this);
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);
    rule->setGeometry(0, 304, 556, 2);

    OkButton = AddDialogButton(*this, "OkButton", tr("Ok"), QRect(8, 316, 76, 30),
                         tr("Click to continue with print or preview, or to save setup changes."), kHelpTopic);
    // Enter goes on with the print or preview unless another auto-default button has the focus.
    OkButton->setDefault(true);
    QPushButton *cancel = AddDialogButton(*this, "Cancelbutton", tr("Cancel"), QRect(90, 316, 76, 30),
                                    tr("Click to cancel changes and exit"), kHelpTopic);
    QPushButton *setup = AddDialogButton(*this, "PrinterSetup", tr("Printer Setup"), QRect(172, 316, 104, 30),
                                   tr("Click here to change the printer setup"), kHelpTopic);
    QPushButton *feed = AddDialogButton(*this, "ChangeFeedMethodButton", tr("Paper Feed Method"), QRect(282, 316, 124, 30),
                                  tr("Click here to change the paper feed method description"), kHelpTopic);
    QPushButton *help = AddDialogButton(*this, "Helpbutton", tr("Help"), QRect(412, 316, 76, 30),
                                  tr("Click to bring up the help for the program"), kHelpTopic);
    auto *pointer = new QPushButton(this);
    pointer->setObjectName(QStringLiteral("MouseHelpButton"));
    pointer->setGeometry(512, 316, 36, 30);
    pointer->setIcon(style()->standardIcon(QStyle::SP_TitleBarContextHelpButton));
    pointer->setAutoDefault(false);

    connect(OkButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(setup, &QPushButton::clicked, this, &TEnvelopePrePrint::PrinterSetupClick);
    connect(feed, &QPushButton::clicked, this, &TEnvelopePrePrint::ChangeFeedMethodButtonClick);
    connect(help, &QPushButton::clicked, this, []() { ShowHelpContext(kHelpTopic); });
    connect(pointer, &QPushButton::clicked, this, []() { EnterHelpPointerMode(); });
}

void TEnvelopePrePrint::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    FormActivate();
}

// Brings the labels up to date when the user comes back from another window, where the printer or
// its paper may have been changed. The event arrives on losing activation too, so isActiveWindow
// picks out the gain.
void TEnvelopePrePrint::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate();
}

// Only reads the current state and writes it to the labels, so it may run any number of times, as
// it does when showing and activating follow each other.
void TEnvelopePrePrint::FormActivate()
{
    ShowPrintSetup();
    ShowFeedMethod();
}

// Reads everything from PrintEngine again on each call. Whatever changes the printer, its paper or
// its orientation has to call this afterwards, or the labels and the warning go stale.
void TEnvelopePrePrint::ShowPrintSetup()
{
    // Without a printer the labels keep what they had and the warning stays as it was.
    if (!PrintEngine)
        return;
    PrinterLabel->setText(EntryAt(PrintEngine->PrinterNames(), PrintEngine->PrinterIndex()));
    BinLabel->setText(EntryAt(PrintEngine->BinNames(), PrintEngine->CurrentBinIndex()));
    // A paper the printer does not list is the custom size this envelope selected.
    const int paperIndex = PrintEngine->CurrentPaperIndex();
    // An unlisted paper with a catalogue envelope gives an empty name, and SheetDescription then
    // speaks of "a page of" the size instead.
    PaperLabel->setText(paperIndex < 0 && IsCustomEnvelope(Envelope) ? EnvelopeSizeName(Envelope)
                                                                     : EntryAt(PrintEngine->PaperNames(), paperIndex));
    // Any value other than 1 is shown as portrait, the same test that picks the word in the sheet
    // description.
    OrientationLabel->setText(PrintEngine->DeviceOrientation() == 1 ? tr("Landscape") : tr("Portrait"));

    // The sheet's width is held against the envelope's long side whatever the orientation.
    const int a = Hundredths(Envelope.LongSideInches);
    const int b = Hundredths(Envelope.ShortSideInches);
    const int c = Hundredths(PrintEngine->PaperWidthInches());
    const int d = Hundredths(PrintEngine->PaperHeightInches());
    PageSizeWarning->setText(SheetDescription(PaperLabel->text(),
                                              QSizeF(PrintEngine->PaperWidthInches(), PrintEngine->PaperHeightInches()),
                                              PrintEngine->DeviceOrientation() == 1, Envelope));
    // Shown when either side differs by more than an inch, larger or smaller. A 9.5 × 4.125
    // envelope on 8.5 × 11 paper differs by 950 - 850 = 100 across, which is not enough, but by
    // 1100 - 412 = 688 down, so the box appears.
    PageSizeWarning->setVisible(std::abs(a - c) > 100 || std::abs(b - d) > 100);

    // The key is made from both the printer and the envelope, so the calibration is looked up
    // again with every refresh. Without a settings file a default one is described.
    const PrinterCalibration calibration = SettingsFileName.isEmpty()
                                               ? PrinterCalibration{}
                                               : ReadCalibration(IniFile(SettingsFileName),
                                                                 CalibrationKeyOf(*PrintEngine, Envelope));
    CalibrationLabel->setText(CalibrationDescription(calibration));
}

// Paints the picture and the text from FeedMethod alone, so it also works without a printer.
// Landscape, facing down and centred without rotation reads "Position: Center", "Orientation :
// Landscape", "Facing Down" on three lines.
void TEnvelopePrePrint::ShowFeedMethod()
{
    Page->setPixmap(QPixmap::fromImage(
        DrawFeedDiagram(FeedMethod.Orientation, FeedMethod.Facing, FeedMethod.Position, FeedMethod.ClockWiseRotation)));
    QString description;
    switch (FeedMethod.Position) {
    case 0: description += tr("Position: Left") + QLatin1Char('\n'); break;
    case 1: description += tr("Position: Right") + QLatin1Char('\n'); break;
    case 2: description += tr("Position: Center") + QLatin1Char('\n'); break;
    // An unknown position adds no line, and neither does an unknown orientation below.
    default: break;
    }
    if (FeedMethod.Orientation == 0)
        description += tr("Orientation : Portrait") + QLatin1Char('\n');
    else if (FeedMethod.Orientation == 1)
        description += tr("Orientation : Landscape") + QLatin1Char('\n');
    if (FeedMethod.ClockWiseRotation)
        description += tr("Clockwise Rotation") + QLatin1Char('\n');
    // Facing comes last and ends without a line break. Every value other than 0 reads as down.
    description += FeedMethod.Facing == 0 ? tr("Facing Up") : tr("Facing Down");
    PaperFeedDesc->setText(description);
}

// The result of the setup dialog is not looked at, so the same steps run however it was closed.
// The labels come last because they must read the printer after its changes were applied.
void TEnvelopePrePrint::PrinterSetupClick()
{
    if (!PrintEngine)
        return;
    PrintEngine->ShowPrinterSetupDialog(this);
    PrintEngine->ApplyDeviceChanges();
    ProcessMessages();
    ShowPrintSetup();
}

// Runs the feed dialog on a copy of FeedMethod and takes the copy back only on Ok.
void TEnvelopePrePrint::ChangeFeedMethodButtonClick()
{
    {
        // The inner block ends the feed dialog's life before the labels are refreshed.
        TEnvelopeFeed feed(this);
        CentreOnMainForm(&feed);
        feed.Orientation = FeedMethod.Orientation;
        feed.Facing = FeedMethod.Facing;
        feed.Position = FeedMethod.Position;
        feed.ClockWiseRotation = FeedMethod.ClockWiseRotation;
        if (feed.exec() == QDialog::Accepted) {
            // The values go in by position, in the order orientation, facing, position, rotation.
            // The first three are all ints, so swapping two of them would still compile.
            FeedMethod = {feed.Orientation, feed.Facing, feed.Position, feed.ClockWiseRotation};
            // The sheet does not simply take the feed method's orientation: EnvelopeOrientation
            // may choose another for a paper of the envelope's own size. This has to come before
            // ShowPrintSetup, which shows the result.
            if (PrintEngine)
                PrintEngine->SetOrientation(EnvelopeOrientation(*PrintEngine, Envelope, FeedMethod));
        }
    }
    ShowFeedMethod();
    ShowPrintSetup();
}

// The first call builds the row and later calls only replace its text, so the window grows once.
// The first call belongs before the dialog is shown, because a label added to a visible window
// stays hidden until it is shown itself.
void TEnvelopePrePrint::ShowEnvelopeCheck(const QString &line, const QString &details)
{
    checkDetails_ = details;
    if (!EnvelopeCheckLabel) {
        // One more row where the check box was: what lies below moves down for it.
        constexpr int kRowHeight = 28;
        // Read before the loop, since the check box moves as well. From the constructor's layout
        // the box goes from 274 to 302, the line from 304 to 332 and the buttons from 316 to 344,
        // while the calibration text at 250 stays.
        const int rowTop = DoNotShowSetupWhenPrinting->y();
        // Only direct children are moved. Widgets inside the panels count y from their own panel,
        // so it cannot be compared with rowTop, and they move with the panel anyway.
        for (QWidget *child : findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (child->y() >= rowTop)
                child->move(child->x(), child->y() + kRowHeight);
        }
        // The height must grow by the same amount: the moved buttons end at 344 + 30 = 374, below
        // the old height of 354.
        setFixedSize(width(), height() + kRowHeight);
        // Created after the loop, so that the new row is not pushed down with the others.
        EnvelopeCheckLabel = new QLabel(this);
        EnvelopeCheckLabel->setObjectName(QStringLiteral("EnvelopeCheckLabel"));
        EnvelopeCheckLabel->setGeometry(12, rowTop + 1, 436, 22);
        CheckDetailsButton = AddDialogButton(*this, "CheckDetailsButton", tr("Details"), QRect(468, rowTop - 1, 80, 26),
                                             tr("Click to list what the envelope check found: what the post's reading "
                                                "machines may stumble on. Printing goes ahead either way."),
                                             kHelpTopic);
        // Keeps Enter from opening the details when this button has the focus.
        CheckDetailsButton->setAutoDefault(false);
        connect(CheckDetailsButton, &QPushButton::clicked, this, &TEnvelopePrePrint::CheckDetailsButtonClick);
    }
    EnvelopeCheckLabel->setText(line);
    // With nothing to list the button is greyed out, so an empty details window cannot be opened
    // from it.
    CheckDetailsButton->setEnabled(!details.isEmpty());
}

// Shows the text kept by the latest ShowEnvelopeCheck call. The window lives on the stack and owns
// its controls, so all of it is gone once exec returns.
void TEnvelopePrePrint::CheckDetailsButtonClick()
{
    QDialog list(this, kDialogWindowFlags);
    list.setObjectName(QStringLiteral("EnvelopeCheckDetails"));
    list.setWindowTitle(tr("Envelope Check"));
    auto *layout = new QVBoxLayout(&list);
    auto *text = new QPlainTextEdit(checkDetails_, &list);
    text->setObjectName(QStringLiteral("Findings"));
    // The findings cannot be edited but can still be selected and copied.
    text->setReadOnly(true);
    text->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    layout->addWidget(text);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, &list);
    layout->addWidget(buttons);
    // Close has the reject role in a QDialogButtonBox, so it raises rejected and not accepted.
    connect(buttons, &QDialogButtonBox::rejected, &list, &QDialog::reject);
    list.resize(520, 320);
    list.exec();
}
