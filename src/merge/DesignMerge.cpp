#include "merge/DesignMerge.h"

#include "merge/MergeError.h"
#include "merge/Placeholders.h"

#include <QCoreApplication>

namespace {

QStringList TextsOf(const DesignTexts &design, const DesignTexts::TextObject &text)
{
    if (text.kind == DesignTexts::TextKind::Caption)
        return {design.CaptionOf(*text.object)};
    return design.LinesOf(*text.object);
}

QStringList FieldsMissingFrom(const DesignTexts &design, const QStringList &fieldNames)
{
    QStringList missing;
    for (const DesignTexts::TextObject &object : design.TextObjects())
        for (const QString &text : TextsOf(design, object))
            for (const QString &name : PlaceholderNames(text))
                if (!fieldNames.contains(name, Qt::CaseInsensitive) && !IsRecordNumber(name) &&
                    !missing.contains(name))
                    missing.append(name);
    return missing;
}

}  // namespace

QStringList MissingFields(const DesignTexts &design, const MergeSource &source)
{
    return FieldsMissingFrom(design, source.FieldNames);
}

QStringList MissingFields(const DesignTexts &design, const MergeList &list)
{
    return FieldsMissingFrom(design, list.FieldNames());
}

QString MissingFieldsMessage(const QStringList &missing)
{
    return QCoreApplication::translate("DesignMerge", "The address list has no field named %1")
        .arg(QLatin1Char('{') + missing.join(QLatin1String("}, {")) + QLatin1Char('}'));
}

void RequireFields(const DesignTexts &design, const MergeSource &source)
{
    if (const QStringList missing = MissingFields(design, source); !missing.isEmpty())
        throw MergeError(MissingFieldsMessage(missing));
}

void RequireFields(const DesignTexts &design, const MergeList &list)
{
    if (const QStringList missing = MissingFields(design, list); !missing.isEmpty())
        throw MergeError(MissingFieldsMessage(missing));
}

DesignMerger::DesignMerger(DesignTexts &copy) : copy_(copy)
{
    for (const DesignTexts::TextObject &text : copy.TextObjects()) {
        if (text.kind == DesignTexts::TextKind::Caption)
            captions_.append({text.object, copy.CaptionOf(*text.object), copy.StoredBoundsOf(*text.object)});
        else
            lines_.append({text.object, copy.LinesOf(*text.object), copy.StoredBoundsOf(*text.object)});
    }
}

void DesignMerger::Apply(const MergeRecord &record)
{
    for (const Caption &caption : captions_) {
        if (!caption.object)
            continue;
        copy_.SetStoredBoundsOf(*caption.object, caption.bounds);
        copy_.SetCaptionOf(*caption.object, FillCaption(caption.text, record));
        copy_.FitToText(*caption.object);
    }
    for (const Lines &lines : lines_) {
        if (!lines.object)
            continue;
        copy_.SetStoredBoundsOf(*lines.object, lines.bounds);
        copy_.SetLinesOf(*lines.object, FillLines(lines.text, record));
        // With every line dropped the object is 0 pixels high, and so prints nothing.
        copy_.FitToText(*lines.object);
    }
}

void DesignMerger::Restore()
{
    for (const Caption &caption : captions_) {
        if (!caption.object)
            continue;
        copy_.SetCaptionOf(*caption.object, caption.text);
        copy_.SetStoredBoundsOf(*caption.object, caption.bounds);
    }
    for (const Lines &lines : lines_) {
        if (!lines.object)
            continue;
        copy_.SetLinesOf(*lines.object, lines.text);
        copy_.SetStoredBoundsOf(*lines.object, lines.bounds);
    }
}

void ApplyRecord(DesignTexts &copy, const MergeRecord &record)
{
    DesignMerger(copy).Apply(record);
}
