/*
 * Builds the View menu with its postal guides item and keeps that item in step with the open
 * envelope. The tick is stored in the settings file and read again when the panel paints, through
 * a callback installed here. UpdateViewItems runs when the menu opens and when the envelope
 * changes, so the item is usable only for an envelope the guides apply to.
 */
#include "app/TMainForm.h"

#include "app/Settings.h"
#include "platform/system/IniFile.h"
#include "postal/PostalZones.h"
#include "surface/TSEnvelopePanel.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace {

const QString kViewSection = QStringLiteral("View");
const QString kPostalGuidesKey = QStringLiteral("PostalGuides");
const char *const kGuidesAction = "mnuShowPostalGuides";

}  // namespace

void TMainForm::CreateViewMenu()
{
    QMenu *view = menuBar()->addMenu(tr("&View"));
    view->setObjectName(QStringLiteral("ViewMenu"));
    // A disabled item says why in its tool tip.
    view->setToolTipsVisible(true);
    auto *guides = new QAction(tr("Show &Postal Guides"), this);
    guides->setObjectName(QLatin1String(kGuidesAction));
    guides->setCheckable(true);
    // Restored before toggled is connected, so loading the tick does not write it straight back.
    guides->setChecked(IniFile(GetSettingsFileName()).ReadBool(kViewSection, kPostalGuidesKey, false));
    // Registered under its name because UpdateViewItems finds it through Action, and it is called
    // at the end of this method.
    actions_.insert(QLatin1String(kGuidesAction), guides);
    view->addAction(guides);
    connect(guides, &QAction::toggled, this, [this](bool on) {
        WriteSettings([on]() { IniFile(GetSettingsFileName()).WriteBool(kViewSection, kPostalGuidesKey, on); });
        envelopePanel_->update();
    });
    connect(view, &QMenu::aboutToShow, this, &TMainForm::UpdateViewItems);
    connect(&envelopePanel_->Document(), &EnvelopeDocument::EnvelopeChanged, this, &TMainForm::UpdateViewItems);

    TSEnvelopePanel *panel = envelopePanel_;
    // The tick and the open document are tested at each painting, so a change needs only an update
    // of the panel.
    envelopePanel_->PaintGuides = [this, panel, guides](QPainter &painter) {
        if (guides->isChecked() && DocumentOpen())
            DrawPostalGuides(painter, panel->Envelope(), panel->ZoomFactor());
    };
    UpdateViewItems();
}

void TMainForm::UpdateViewItems()
{
    QAction *guides = Action(QLatin1String(kGuidesAction));
    if (!guides)
        return;
    // An empty reason means that the guides apply. Disabling the item leaves its tick alone, so
    // the choice returns with a suitable envelope.
    const QString reason = !DocumentOpen() ? tr("No envelope is open.") : NotLetterSizeReason(Envelope());
    guides->setEnabled(reason.isEmpty());
    // As rich text a long tip wraps.
    const QString tip = reason.isEmpty() ? tr("Shows where the post reads the address (the dashed blue frame) and the "
                                              "barcode clear zone (hatched); they are never printed.")
                                         : reason;
    // Escaped so that a character such as & or < in the text shows as itself instead of being read
    // as markup.
    guides->setToolTip(QStringLiteral("<p>%1</p>").arg(tip.toHtmlEscaped()));
    envelopePanel_->update();
}
