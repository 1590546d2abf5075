#include "merge/DesignMerge.h"

#include "merge/MergeError.h"
#include "merge/Placeholders.h"
#include "objects/TELabel.h"
#include "objects/TEMultiLineLabel.h"
#include "surface/TSEnvelopePanel.h"

#include <QCoreApplication>

namespace {

QStringList TextsOf(const TGGraphicControl *object)
{
    if (const auto *label = qobject_cast<const TELabel *>(object))
        return {label->Caption()};
    if (const auto *lines = qobject_cast<const TEMultiLineLabel *>(object))
        return lines->Items();
    return {};
}

// The stored bounds, so that a record shown at a zoom leaves the design as it was to the pixel
// of the document.
void RestoreBounds(TGGraphicControl &object, const QRect &bounds)
{
    object.SetStoredBounds(bounds);
}

QStringList FieldsMissingFrom(const TSEnvelopePanel &design, const QStringList &fieldNames)
{
    QStringList missing;
    for (const TGGraphicControl *object : design.Objects())
        for (const QString &text : TextsOf(object))
            for (const QString &name : PlaceholderNames(text))
                if (!fieldNames.contains(name, Qt::CaseInsensitive) && !missing.contains(name))
                    missing.append(name);
    return missing;
}

}  // namespace

QStringList MissingFields(const TSEnvelopePanel &design, const MergeSource &source)
{
    return FieldsMissingFrom(design, source.FieldNames);
}

QStringList MissingFields(const TSEnvelopePanel &design, const MergeList &list)
{
    return FieldsMissingFrom(design, list.FieldNames());
}

QString MissingFieldsMessage(const QStringList &missing)
{
    return QCoreApplication::translate("DesignMerge", "The address list has no field named %1")
        .arg(QLatin1Char('{') + missing.join(QLatin1String("}, {")) + QLatin1Char('}'));
}

void RequireFields(const TSEnvelopePanel &design, const MergeSource &source)
{
    if (const QStringList missing = MissingFields(design, source); !missing.isEmpty())
        throw MergeError(MissingFieldsMessage(missing));
}

void RequireFields(const TSEnvelopePanel &design, const MergeList &list)
{
    if (const QStringList missing = MissingFields(design, list); !missing.isEmpty())
        throw MergeError(MissingFieldsMessage(missing));
}

DesignMerger::DesignMerger(TSEnvelopePanel &copy)
{
    for (TGGraphicControl *object : copy.Objects()) {
        if (auto *label = qobject_cast<TELabel *>(object))
            captions_.append({label, label->Caption(), label->StoredBounds()});
        else if (auto *lines = qobject_cast<TEMultiLineLabel *>(object))
            lines_.append({lines, lines->Items(), lines->StoredBounds()});
    }
}

void DesignMerger::Apply(const MergeRecord &record)
{
    for (const Caption &caption : captions_) {
        if (!caption.object)
            continue;
        RestoreBounds(*caption.object, caption.bounds);
        caption.object->SetCaption(FillCaption(caption.text, record));
        caption.object->FitToText();
    }
    for (const Lines &lines : lines_) {
        if (!lines.object)
            continue;
        RestoreBounds(*lines.object, lines.bounds);
        lines.object->SetItems(FillLines(lines.text, record));
        // With every line dropped the object is 0 pixels high, and so prints nothing.
        lines.object->FitToLines();
    }
}

void DesignMerger::Restore()
{
    for (const Caption &caption : captions_) {
        if (!caption.object)
            continue;
        caption.object->SetCaption(caption.text);
        RestoreBounds(*caption.object, caption.bounds);
    }
    for (const Lines &lines : lines_) {
        if (!lines.object)
            continue;
        lines.object->SetItems(lines.text);
        RestoreBounds(*lines.object, lines.bounds);
    }
}

void ApplyRecord(TSEnvelopePanel &copy, const MergeRecord &record)
{
    DesignMerger(copy).Apply(record);
}
