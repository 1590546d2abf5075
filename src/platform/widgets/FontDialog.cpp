/*
 * Puts Qt's font dialog inside a larger one that adds a list of text colours and its own OK and
 * Cancel. ExecFontDialog builds it from a StoredFont, runs it and writes the font back only after
 * confirmation. The constructor remembers the font the lists ended up showing, and Chosen compares
 * the final pick with it, so confirming without a change loses neither the stored name nor the
 * stored height. A colour goes from the list to the sample line at once and is read from the list
 * at the end.
 */
#include "platform/widgets/FontDialog.h"

#include "platform/widgets/ColorCombo.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

// The colours the platform's font dialog has always offered for text.
QList<ColorCombo::Entry> TextColors()
{
    // Blue sits in the high byte and red in the low one, so Red is 0x0000FF and Navy 0x800000. The
    // macro only marks the names for translation; the loop below looks them up on each call, in
    // the language then in use.
    const std::pair<const char *, TColor> colors[] = {
        {QT_TRANSLATE_NOOP("FontDialog", "Black"), 0x000000},   {QT_TRANSLATE_NOOP("FontDialog", "Maroon"), 0x000080},
        {QT_TRANSLATE_NOOP("FontDialog", "Green"), 0x008000},   {QT_TRANSLATE_NOOP("FontDialog", "Olive"), 0x008080},
        {QT_TRANSLATE_NOOP("FontDialog", "Navy"), 0x800000},    {QT_TRANSLATE_NOOP("FontDialog", "Purple"), 0x800080},
        {QT_TRANSLATE_NOOP("FontDialog", "Teal"), 0x808000},    {QT_TRANSLATE_NOOP("FontDialog", "Gray"), 0x808080},
        {QT_TRANSLATE_NOOP("FontDialog", "Silver"), 0xC0C0C0},  {QT_TRANSLATE_NOOP("FontDialog", "Red"), 0x0000FF},
        {QT_TRANSLATE_NOOP("FontDialog", "Lime"), 0x00FF00},    {QT_TRANSLATE_NOOP("FontDialog", "Yellow"), 0x00FFFF},
        {QT_TRANSLATE_NOOP("FontDialog", "Blue"), 0xFF0000},    {QT_TRANSLATE_NOOP("FontDialog", "Fuchsia"), 0xFF00FF},
        {QT_TRANSLATE_NOOP("FontDialog", "Aqua"), 0xFFFF00},    {QT_TRANSLATE_NOOP("FontDialog", "White"), 0xFFFFFF},
    };
    QList<ColorCombo::Entry> entries;
    for (const auto &[name, color] : colors)
        entries.append({QCoreApplication::translate("FontDialog", name), color});
    return entries;
}

class FontWithColorDialog : public QDialog {
public:
    FontWithColorDialog(const StoredFont &font, QWidget *parent) : QDialog(parent), font_(font)
    {
        setWindowTitle(QCoreApplication::translate("FontDialog", "Font"));
        auto *layout = new QVBoxLayout(this);

        faces_ = new QFontDialog(this);
        faces_->setObjectName(QStringLiteral("Faces"));
        // This has to be Qt's widget version: a native dialog could not sit in this layout or give
        // access to its sample line. Its buttons are left out because this dialog brings its own
        // pair.
        faces_->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
        // A QDialog is a window of its own even with a parent; plain widget flags make it a child
        // that the layout can hold.
        faces_->setWindowFlags(Qt::Widget);
        faces_->setSizeGripEnabled(false);
        QFont start = font.ToQFont();
        // A name the system lacks ("Arial") is shown as the face it resolves to.
        if (!QFontDatabase::families().contains(start.family(), Qt::CaseInsensitive))
            start.setFamily(QFontInfo(start).family());
        start.setPointSize(std::max(1, font.PointSize()));
        faces_->setCurrentFont(start);
        // Read back rather than copied from start, since the dialog may settle on another face or
        // size than it was given.
        shown_ = faces_->currentFont();
        layout->addWidget(faces_);
        faces_->setVisible(true);
        // The embedded dialog reacts to Esc and Enter itself; let them close this one.
        connect(faces_, &QDialog::rejected, this, &QDialog::reject);
        connect(faces_, &QDialog::accepted, this, &QDialog::accept);

        auto *colorRow = new QHBoxLayout;
        auto *colorLabel = new QLabel(QCoreApplication::translate("FontDialog", "&Color:"), this);
        colors_ = new ColorCombo(this);
        colors_->setObjectName(QStringLiteral("FontColor"));
        colors_->SetEntries(TextColors());
        // A colour outside the sixteen gets an entry of its own; the second SetColor then finds
        // it.
        if (!colors_->SetColor(font.color)) {
            colors_->AddEntry({QCoreApplication::translate("FontDialog", "Custom"), font.color});
            colors_->SetColor(font.color);
        }
        colorLabel->setBuddy(colors_);
        // The sample shows the text as it will look, colour and all.
        sample_ = faces_->findChild<QLineEdit *>(QStringLiteral("qt_fontDialog_sampleEdit"));
        ShowColorInSample(font.color);
        connect(colors_, &ColorCombo::ColorChanged, this, &FontWithColorDialog::ShowColorInSample);
        colorRow->addWidget(colorLabel);
        colorRow->addWidget(colors_);
        colorRow->addStretch();
        layout->addLayout(colorRow);

        auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
        connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
        layout->addWidget(buttons);
    }

    StoredFont Chosen() const
    {
        const QFont picked = faces_->currentFont();
        StoredFont chosen = font_;
        chosen.TakeFrom(picked);
        // The lists show a name they lack as a substitute and sizes in whole points: keep
        // the stored name and height unless the user picked others.
        if (picked.family() == shown_.family())
            chosen.name = font_.name;
        // Name and height are judged apart: a new face with the size left alone changes the name
        // and keeps the exact height.
        if (picked.pointSize() == shown_.pointSize())
            chosen.height = font_.height;
        chosen.color = colors_->Color();
        return chosen;
    }

private:
    void ShowColorInSample(TColor color)
    {
        // Without the sample line, found by Qt's internal object name, a colour can still be
        // chosen, just not previewed.
        if (!sample_)
            return;
        QPalette palette = sample_->palette();
        // Of the listed colours only White passes the limit of 220: Yellow comes to 215 and Silver
        // to 192. The other branch restores the normal ground after White.
        const QColor shown = ToQColor(color);
        palette.setColor(QPalette::Text, shown);
        // White text needs a ground it shows on.
        if (qGray(shown.rgb()) > 220)
            palette.setColor(QPalette::Base, QColor(96, 96, 96));
        else
            palette.setColor(QPalette::Base, faces_->palette().color(QPalette::Base));
        sample_->setPalette(palette);
    }

    StoredFont font_;
    QFont shown_;
    QFontDialog *faces_;
    ColorCombo *colors_;
    QLineEdit *sample_ = nullptr;
};

}  // namespace

bool ExecFontDialog(StoredFont &font, QWidget *parent)
{
    FontWithColorDialog dialog(font, parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    font = dialog.Chosen();
    return true;
}
