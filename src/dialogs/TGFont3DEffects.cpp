/*
 * Lets the user try shadow, highlight and text colour on a sample label and copies the result to a
 * text object on OK. The constructor builds the controls and connects them to the sample; the
 * first show loads both sample and controls from the object. From then on a user's choice goes
 * straight to the sample, which holds the working state, and accept() reads that state back rather
 * than the controls. The object is held by reference from construction to accept().
 */
#include "dialogs/TGFont3DEffects.h"

#include "dialogs/DialogButtonStrip.h"
#include "platform/widgets/DialogWindow.h"
#include "dialogs/TColorDrop.h"
#include "objects/TGPLabel.h"
#include "objects/ObjectDialogs.h"
#include "platform/widgets/Messages.h"
#include "platform/widgets/WhatsThis.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr int kMaximumDepth = 10;

// Each entry's index equals its depth, so the index that activated() reports can go to the sample
// as the depth itself.
QComboBox *DepthList(QWidget *parent)
{
    auto *list = new QComboBox(parent);
    for (int depth = 0; depth <= kMaximumDepth; ++depth)
        list->addItem(QString::number(depth));
    return list;
}

// Depths beyond the list (only a file can hold them) leave it without a selection.
int DepthIndex(int depth)
{
    // A depth of 4 gives index 4; a depth of 12 gives -1, which QComboBox takes as no selection.
    return depth >= 0 && depth <= kMaximumDepth ? depth : -1;
}

}  // namespace

// Leaves the controls without the object's values, which FormActivate() fills in at the first
// show.
TGFont3DEffects::TGFont3DEffects(TGBaseLabel &object, QWidget *parent)
    : QDialog(parent, kDialogWindowFlags), object_(object)
{
    UseArialFont(*this);

    shadowDirection_ = new QComboBox(this);
    shadowDirection_->setObjectName(QStringLiteral("ShadowDirection"));
    // The entries must keep the order of TShadowDirection, because the index is cast to it and
    // back.
    shadowDirection_->addItems({tr("None"), tr("Right"), tr("Left"), tr("Lower Right"), tr("Lower Left"), tr("Down")});
    shadowColor_ = new TColorDrop(this);
    shadowColor_->setObjectName(QStringLiteral("ShadowColorCombo"));
    shadowDepth_ = DepthList(this);
    shadowDepth_->setObjectName(QStringLiteral("ShadowDepth"));
    highlightDirection_ = new QComboBox(this);
    highlightDirection_->setObjectName(QStringLiteral("HighlightDirection"));
    // These follow THighlightDirection in the same way: the index is the enum value.
    highlightDirection_->addItems(
        {tr("None"), tr("Right"), tr("Left"), tr("Upper Right"), tr("Upper Left"), tr("Up")});
    highlightColor_ = new TColorDrop(this);
    highlightColor_->setObjectName(QStringLiteral("HighLightColorCombo"));
    highlightDepth_ = DepthList(this);
    highlightDepth_->setObjectName(QStringLiteral("HighLightDepth"));
    fontColor_ = new TColorDrop(this);
    fontColor_->setObjectName(QStringLiteral("FontColorCombo"));

    AttachWhatsThis(shadowDirection_, tr("Choose the direction in which the shadow falls behind the text."),
                    kHelpTopic);
    AttachWhatsThis(shadowColor_, tr("Choose the colour of the shadow."), kHelpTopic);
    AttachWhatsThis(shadowDepth_, tr("Choose how many pixels the shadow reaches out from the text."), kHelpTopic);
    AttachWhatsThis(highlightDirection_, tr("Choose the direction in which the highlight lies behind the text."),
                    kHelpTopic);
    AttachWhatsThis(highlightColor_, tr("Choose the colour of the highlight."), kHelpTopic);
    AttachWhatsThis(highlightDepth_, tr("Choose how many pixels the highlight reaches out from the text."),
                    kHelpTopic);
    AttachWhatsThis(fontColor_, tr("Choose the colour of the text itself."), kHelpTopic);

    auto *grid = new QGridLayout;
    grid->setContentsMargins(15, 10, 15, 6);
    grid->setHorizontalSpacing(15);
    // Puts a caption above its control: logical row 2 takes grid rows 4 and 5. The buddy link
    // makes the caption's shortcut letter focus the control.
    auto column = [&](int at, const QString &caption, QWidget *control, int row) {
        auto *label = new QLabel(caption, this);
        label->setBuddy(control);
        grid->addWidget(label, row * 2, at);
        grid->addWidget(control, row * 2 + 1, at);
    };
    column(0, tr("Shadow &Direction"), shadowDirection_, 0);
    column(0, tr("Shadow &Color"), shadowColor_, 1);
    column(0, tr("Shadow D&epth"), shadowDepth_, 2);
    column(1, tr("&Highlight Direction"), highlightDirection_, 0);
    column(1, tr("Highlight C&olor"), highlightColor_, 1);
    column(1, tr("Highlight De&pth"), highlightDepth_, 2);
    column(2, tr("&Font Color"), fontColor_, 0);

    panel4_ = new QFrame(this);
    panel4_->setObjectName(QStringLiteral("Panel4"));
    panel4_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel4_->setFixedSize(437, 85);
    AttachWhatsThis(panel4_, tr("This sample shows how the text will look with the effects you choose."),
                    kHelpTopic);
    sample_ = new TGPLabel(panel4_);
    sample_->setObjectName(QStringLiteral("Sample"));
    AttachWhatsThis(sample_, tr("This sample shows how the text will look with the effects you choose."),
                    kHelpTopic);

    buttons_ = new DialogButtonStrip(this, kHelpTopic);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(grid);
    layout->addStretch();
    layout->addWidget(panel4_, 0, Qt::AlignHCenter);
    layout->addWidget(buttons_);
    setFixedSize(467, 338);

    // activated() fires only on a user's choice, not on setCurrentIndex(), so loading the lists in
    // FormActivate() never writes an index such as -1 to the sample.
    connect(shadowDirection_, &QComboBox::activated, this,
            [this](int index) { sample_->SetDirectionShadow(TShadowDirection(index)); });
    connect(shadowDepth_, &QComboBox::activated, this, [this](int index) { sample_->SetDepthShadow(index); });
    connect(highlightDirection_, &QComboBox::activated, this,
            [this](int index) { sample_->SetDirectionHighlight(THighlightDirection(index)); });
    connect(highlightDepth_, &QComboBox::activated, this, [this](int index) { sample_->SetDepthHighlight(index); });
    connect(shadowColor_, &TColorDrop::ColorChanged, this, [this](TColor color) { sample_->SetcolorShadow(color); });
    connect(highlightColor_, &TColorDrop::ColorChanged, this,
            [this](TColor color) { sample_->SetcolorHighlight(color); });
    // The text colour is part of the font, so the whole font is read, changed in that one field
    // and set again; its name, size and style stay.
    connect(fontColor_, &TColorDrop::ColorChanged, this, [this](TColor color) {
        StoredFont font = sample_->Font();
        font.color = color;
        sample_->SetFont(font);
    });

    PlaceDialogWindow(*this, tr("Text 3D Effects"));
}

void TGFont3DEffects::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Only the first time: coming back from the help must not undo the user's choices.
    if (!activated_) {
        activated_ = true;
        FormActivate();
    }
}

// Loads the sample first and then the controls, both from the object, so the two start out in
// agreement.
void TGFont3DEffects::FormActivate()
{
    sample_->SetFont(object_.Font());
    sample_->SetDepthHighlight(object_.DepthHighlight());
    sample_->SetDepthShadow(object_.DepthShadow());
    sample_->SetDirectionHighlight(object_.DirectionHighlight());
    sample_->SetDirectionShadow(object_.DirectionShadow());
    sample_->SetcolorHighlight(object_.colorHighlight());
    sample_->SetcolorShadow(object_.colorShadow());
    // Relative to the panel, the sample's parent, so the sample covers it whole.
    sample_->SetBounds(0, 0, panel4_->width(), panel4_->height());

    highlightColor_->SetColor(object_.colorHighlight());
    shadowColor_->SetColor(object_.colorShadow());
    fontColor_->SetColor(object_.Font().color);
    shadowDirection_->setCurrentIndex(int(object_.DirectionShadow()));
    shadowDepth_->setCurrentIndex(DepthIndex(object_.DepthShadow()));
    highlightDirection_->setCurrentIndex(int(object_.DirectionHighlight()));
    highlightDepth_->setCurrentIndex(DepthIndex(object_.DepthHighlight()));
}

// Takes the values from the sample, so a depth of 12, which has no list entry, is not turned into
// the list's -1. The sample is filled at the first show, so the dialog must have been shown before
// this runs. The object is written before QDialog::accept() ends the dialog.
void TGFont3DEffects::accept()
{
    object_.SetFont(sample_->Font());
    object_.SetDepthHighlight(sample_->DepthHighlight());
    object_.SetDepthShadow(sample_->DepthShadow());
    object_.SetDirectionHighlight(sample_->DirectionHighlight());
    object_.SetDirectionShadow(sample_->DirectionShadow());
    object_.SetcolorHighlight(sample_->colorHighlight());
    object_.SetcolorShadow(sample_->colorShadow());
    QDialog::accept();
}

// Blocks until the dialog closes. The dialog is a local object, so its reference to the text
// object is gone by the time the caller continues.
bool ExecFont3DEffectsDialog(TGBaseLabel &object)
{
    TGFont3DEffects dialog(object, MainForm());
    return dialog.exec() == QDialog::Accepted;
}
