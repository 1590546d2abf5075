/*
 * Lets a merge read and replace the design's texts without knowing the object classes. TextObjects
 * lists each text object with its kind, and the other methods take such an object back as a plain
 * QObject and cast it again. An object of the wrong kind reads as empty and ignores writes.
 */
#include "surface/TSEnvelopePanel.h"

#include "objects/TELabel.h"
#include "objects/TEMultiLineLabel.h"

QList<DesignTexts::TextObject> TSEnvelopePanel::TextObjects() const
{
    QList<TextObject> texts;
    for (TGGraphicControl *object : Objects()) {
        // The kind tells the caller which pair of methods fits the object. Shapes, lines and
        // images are passed over.
        if (qobject_cast<TELabel *>(object))
            texts.append({object, TextKind::Caption});
        else if (qobject_cast<TEMultiLineLabel *>(object))
            texts.append({object, TextKind::Lines});
    }
    return texts;
}

QString TSEnvelopePanel::CaptionOf(const QObject &object) const
{
    const auto *label = qobject_cast<const TELabel *>(&object);
    return label ? label->Caption() : QString();
}

void TSEnvelopePanel::SetCaptionOf(QObject &object, const QString &caption)
{
    if (auto *label = qobject_cast<TELabel *>(&object))
        label->SetCaption(caption);
}

QStringList TSEnvelopePanel::LinesOf(const QObject &object) const
{
    const auto *lines = qobject_cast<const TEMultiLineLabel *>(&object);
    return lines ? lines->Items() : QStringList();
}

void TSEnvelopePanel::SetLinesOf(QObject &object, const QStringList &lines)
{
    if (auto *multiLine = qobject_cast<TEMultiLineLabel *>(&object))
        multiLine->SetItems(lines);
}

void TSEnvelopePanel::FitToText(QObject &object)
{
    if (auto *label = qobject_cast<TELabel *>(&object))
        label->FitToText();
    else if (auto *lines = qobject_cast<TEMultiLineLabel *>(&object))
        lines->FitToLines();
}

QRect TSEnvelopePanel::StoredBoundsOf(const QObject &object) const
{
    const auto *control = qobject_cast<const TGGraphicControl *>(&object);
    return control ? control->StoredBounds() : QRect();
}

void TSEnvelopePanel::SetStoredBoundsOf(QObject &object, const QRect &bounds)
{
    // Takes any graphic control, not only text, so bounds can be put back after a fit.
    if (auto *control = qobject_cast<TGGraphicControl *>(&object))
        control->SetStoredBounds(bounds);
}

void TSEnvelopePanel::ChangeQuietly(const std::function<void()> &change)
{
    // The scope lasts until the change returns, and ends also when it throws.
    const PrintingScope quiet(*this);
    change();
}
