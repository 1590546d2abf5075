/*
 * Lets the user type an envelope's two sides in inches or millimetres, or pick a recent size, and
 * hands the result back in inches. The text in the two boxes is the working state: a picked size
 * is written into them, and accepting reads them back through SideInches. The lengths in memory_
 * and sizeInches_ are inches, which SideText turns into the unit selected in unit_ for display.
 * The constructor loads memory_ before building the controls that show it; OKButtonClick checks
 * the sides, then updates and saves the memory before closing.
 */
#include "envelope/CustomEnvelopeSizeDialog.h"

#include "envelope/EnvelopeSizes.h"
#include "platform/system/IniFile.h"
#include "platform/system/Lengths.h"
#include "platform/system/ShownNumber.h"
#include "platform/widgets/DialogWindow.h"
#include "platform/widgets/HelpWindow.h"
#include "platform/widgets/Messages.h"
#include "platform/widgets/WhatsThis.h"
#include "report/CustomPaper.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <algorithm>
#include <cmath>

namespace {

// A control with the label that names it, to the eye and to a screen reader.
void Label(QWidget *dialog, QWidget *control, const QString &caption, QPoint at)
{
    auto *label = new QLabel(caption, dialog);
    label->move(at);
    label->adjustSize();
    // The buddy link makes the caption's mnemonic work: Alt+W moves the focus to the width box.
    label->setBuddy(control);
    // Without the mark a screen reader gets "Width" rather than "&Width"; remove edits in place,
    // hence the copy of the const caption.
    control->setAccessibleName(QString(caption).remove(QLatin1Char('&')));
}

QLineEdit *AddSideEdit(QWidget *dialog, const char *name, const QRect &bounds, const QString &whatsThis)
{
    auto *edit = new QLineEdit(dialog);
    edit->setObjectName(QLatin1String(name));
    edit->setGeometry(bounds);
    AttachWhatsThis(edit, whatsThis, CustomEnvelopeSizeDialog::kHelpTopic);
    return edit;
}

// The number in the box, a decimal comma taken as a point; nothing for text that is none.
std::optional<double> TypedNumber(const QLineEdit *edit)
{
    // "1,5" becomes "1.5" and is accepted, while "1,234.5" becomes "1.234.5" and is refused, as is
    // an empty box.
    QString text = edit->text().trimmed();
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    bool isNumber = false;
    const double value = text.toDouble(&isNumber);
    if (!isNumber || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// Millimetres to a hundredth, without trailing zeros.
QString MillimetreText(double inches)
{
    // Rounding hides conversion noise and the g format drops trailing zeros: 9.5 inches is shown
    // as 241.3, not 241.30.
    return QString::number(std::round(inches * kMillimetresPerInch * 100) / 100, 'g', 10);
}

}  // namespace

CustomEnvelopeSizeDialog::CustomEnvelopeSizeDialog(const QString &settingsFileName, std::optional<QSizeF> initial,
                                                   QWidget *parent)
    : QDialog(parent, kDialogWindowFlags),
      settingsFileName_(settingsFileName)
{
    setObjectName(QStringLiteral("CustomEnvelopeSize"));
    UseArialFont(*this);
    setFixedSize(300, 236);
    // Read before the controls are built, because the unit box and the recent list take their
    // first contents from memory_. With no file name, memory_ keeps its defaults: inches and no
    // recent sizes.
    if (!settingsFileName_.isEmpty())
        memory_ = ReadCustomSizeMemory(IniFile(settingsFileName_));

    width_ = AddSideEdit(this, "Width", QRect(70, 12, 80, 22), tr("The envelope's width, its side across"));
    Label(this, width_, tr("&Width"), QPoint(12, 16));
    height_ = AddSideEdit(this, "Height", QRect(70, 42, 80, 22), tr("The envelope's height, its side down"));
    Label(this, height_, tr("&Height"), QPoint(12, 46));
    unit_ = new QComboBox(this);
    unit_->setObjectName(QStringLiteral("Unit"));
    unit_->addItem(tr("inches"), int(LengthUnit::Inches));
    unit_->addItem(tr("millimetres"), int(LengthUnit::Millimetres));
    unit_->setGeometry(162, 27, 120, 22);
    // The indexes follow the order of the two addItem calls above: 0 is inches, 1 is millimetres.
    unit_->setCurrentIndex(memory_.Unit == LengthUnit::Millimetres ? 1 : 0);
    unit_->setAccessibleName(tr("Unit"));
    AttachWhatsThis(unit_, tr("The unit the width and height are in\n\n(note: this will be saved between sessions)"),
                    kHelpTopic);

    recent_ = new QListWidget(this);
    recent_->setObjectName(QStringLiteral("RecentSizes"));
    recent_->setGeometry(12, 96, 270, 82);
    Label(this, recent_, tr("&Recent custom sizes"), QPoint(12, 78));
    AttachWhatsThis(recent_, tr("Click a size entered before to use it again; double-click to accept it"), kHelpTopic);
    // Comes after the unit is selected, since the rows are written in the unit that unit_ shows.
    ShowRecentSizes();

    QPushButton *ok = AddDialogButton(*this, "OKButton", tr("Ok"), QRect(17, 190, 76, 35),
                                      tr("Click to accept this size"), kHelpTopic);
    ok->setDefault(true);
    QPushButton *cancel = AddDialogButton(*this, "Cancelbutton", tr("Cancel"), QRect(96, 190, 72, 35),
                                          tr("Click to cancel and return to the envelope sizes"), kHelpTopic);
    QPushButton *help = AddDialogButton(*this, "Helpbutton", tr("Help"), QRect(171, 190, 72, 35),
                                        tr("Click to bring up help on custom envelope sizes"), kHelpTopic);
    QPushButton *pointer = AddDialogButton(*this, "MouseHelpButton", QString(), QRect(246, 190, 37, 35),
                                           tr("Click here, then click any part of this window to find out what it does."),
                                           kHelpTopic);
    pointer->setIcon(style()->standardIcon(QStyle::SP_TitleBarContextHelpButton));
    pointer->setAccessibleName(tr("Context help"));

    // The caller's size wins over the latest recent one; with neither, both boxes start empty.
    if (initial)
        ShowSize(*initial);
    else if (!memory_.Recent.isEmpty())
        ShowSize(memory_.Recent.first());

    // By the time this signal arrives, Unit() already gives the new unit, so the previous one is
    // worked out as the other of the two. A third unit would need the old value stored instead.
    // Connecting after the constructor has chosen the unit keeps that first choice from converting
    // anything.
    connect(unit_, &QComboBox::currentIndexChanged, this, [this]() {
        UnitChanged(Unit() == LengthUnit::Inches ? LengthUnit::Millimetres : LengthUnit::Inches);
    });
    // A list row serves directly as an index into memory_.Recent, so ShowRecentSizes must keep
    // both in the same order.
    connect(recent_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *item) { ShowSize(memory_.Recent.at(recent_->row(item))); });
    connect(recent_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem *item) {
        // OKButtonClick reads the boxes and not the list, so the size has to be in them first.
        ShowSize(memory_.Recent.at(recent_->row(item)));
        OKButtonClick();
    });
    connect(ok, &QPushButton::clicked, this, &CustomEnvelopeSizeDialog::OKButtonClick);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(help, &QPushButton::clicked, this, []() { ShowHelpContext(kHelpTopic); });
    connect(pointer, &QPushButton::clicked, this, []() { EnterHelpPointerMode(); });
    width_->setFocus();
    PlaceDialogWindow(*this, tr("Custom Envelope Size"));
}

LengthUnit CustomEnvelopeSizeDialog::Unit() const
{
    // Casts back the enum value stored as the item's data, so neither the caption nor its
    // translation matters.
    return LengthUnit(unit_->currentData().toInt());
}

QString CustomEnvelopeSizeDialog::SideText(double inches) const
{
    return ShownNumber(Unit() == LengthUnit::Millimetres ? MillimetreText(inches) : ShortestInches(inches));
}

// The unit is a parameter because, during a unit change, the text is still in the old unit while
// Unit() gives the new one. For example, 241.3 in millimetres gives 9.5 inches.
std::optional<double> CustomEnvelopeSizeDialog::SideInches(const QLineEdit *edit, LengthUnit unit)
{
    const std::optional<double> value = TypedNumber(edit);
    if (!value)
        return std::nullopt;
    return unit == LengthUnit::Millimetres ? *value / kMillimetresPerInch : *value;
}

// Setting the texts replaces whatever was typed; they are written in the unit selected at that
// moment.
void CustomEnvelopeSizeDialog::ShowSize(QSizeF inches)
{
    width_->setText(SideText(inches.width()));
    height_->setText(SideText(inches.height()));
}

void CustomEnvelopeSizeDialog::ShowRecentSizes()
{
    const QString unit = Unit() == LengthUnit::Millimetres ? tr("mm") : tr("in");
    recent_->clear();
    // Clearing and refilling from memory_.Recent keeps the rows in its order, which the click
    // handlers index by.
    for (const QSizeF &inches : memory_.Recent)
        recent_->addItem(tr("%1 × %2 %3").arg(SideText(inches.width()), SideText(inches.height()), unit));
}

// The sides typed stay the same lengths in the new unit; a side that is no number stays as typed.
void CustomEnvelopeSizeDialog::UnitChanged(LengthUnit previous)
{
    // Each box is read in the old unit and rewritten in the new: 9.5 typed as inches becomes
    // 241.3. The boxes are handled separately, so one without a number does not stop the other
    // from being converted.
    for (QLineEdit *edit : {width_, height_})
        if (const std::optional<double> inches = SideInches(edit, previous))
            edit->setText(SideText(*inches));
    ShowRecentSizes();
}

void CustomEnvelopeSizeDialog::OKButtonClick()
{
    const std::optional<double> width = SideInches(width_, Unit());
    const std::optional<double> height = SideInches(height_, Unit());
    // The checks for missing numbers come first, because dereferencing an empty optional is
    // undefined.
    if (!width || !height || !CustomSizeInRange(QSizeF(*width, *height))) {
        ShowInformation(tr("The width and the height must each be a number from %1 to %2 inches (%3 to %4 mm).")
                            .arg(kSmallestCustomSideInches)
                            .arg(kLargestCustomSideInches)
                            .arg(kSmallestCustomSideInches * kMillimetresPerInch)
                            .arg(kLargestCustomSideInches * kMillimetresPerInch));
        // The dialog stays open with the typed text untouched, so the user can correct it.
        return;
    }
    // Sides at a limit typed in millimetres come a hair beyond it; the limit is what was meant.
    const auto clamped = [](double side) {
        return std::clamp(side, kSmallestCustomSideInches, kLargestCustomSideInches);
    };
    // The detour through float gives the sides the precision SizeInches() promises, and the
    // remembered size is this same value.
    sizeInches_ = QSizeF(float(clamped(*width)), float(clamped(*height)));
    if (!settingsFileName_.isEmpty()) {
        memory_.Unit = Unit();
        RememberCustomSize(memory_, sizeInches_);
        // A failed write is reported but does not block acceptance: sizeInches_ is already set, so
        // the chosen size still reaches the caller and just the remembering is lost.
        try {
            IniFile settings(settingsFileName_);
            WriteCustomSizeMemory(settings, memory_);
        } catch (const IniWriteError &error) {
            ShowError(error.Message());
        }
    }
    accept();
}
