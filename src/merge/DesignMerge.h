#pragma once

#include "merge/DesignTexts.h"
#include "merge/MergeList.h"
#include "merge/MergeSource.h"

#include <QList>
#include <QPointer>
#include <QRect>
#include <QStringList>

// The field names the design's text objects use that the source has none of, each once, in
// the order the design holds them. Nothing may print while this is not empty.
QStringList MissingFields(const DesignTexts &design, const MergeSource &source);
QStringList MissingFields(const DesignTexts &design, const MergeList &list);
// "The address list has no field named {Company}, {Town}".
QString MissingFieldsMessage(const QStringList &missing);
// Raises a MergeError naming the missing fields, when there are any.
void RequireFields(const DesignTexts &design, const MergeSource &source);
void RequireFields(const DesignTexts &design, const MergeList &list);

// Fills the text objects of a copy of the design with one record after another. It keeps
// each text object's placeholder text and bounds as they are when it is made, and for every
// record starts again from them, so one copy serves a whole list; the objects are fitted as
// typing the text would fit them (a caption grows its object, lines set its height and widen
// it). Objects added to the copy later are left alone; the copy must outlive the merger.
class DesignMerger {
public:
    explicit DesignMerger(DesignTexts &copy);

    void Apply(const MergeRecord &record);
    // Puts back the placeholder text and bounds the objects had when the merger was made.
    void Restore();

private:
    struct Caption {
        QPointer<QObject> object;
        QString text;
        QRect bounds;
    };
    struct Lines {
        QPointer<QObject> object;
        QStringList text;
        QRect bounds;
    };
    DesignTexts &copy_;
    QList<Caption> captions_;
    QList<Lines> lines_;
};

// One record on a copy of the design, which must hold the placeholders still.
void ApplyRecord(DesignTexts &copy, const MergeRecord &record);
