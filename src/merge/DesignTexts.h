#pragma once

#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>
#include <functional>

class QObject;

// A design's text as the merge reads and fills it. The merge sits below the panel and the
// design objects, so it never names them: the panel implements this, and a text object is
// known to the merge only as its QObject (which tells it when the object has gone). Every
// call takes objects the design handed out through TextObjects; bounds are the stored ones,
// the document's, so that a record shown at a zoom leaves the design as it was.
class DesignTexts {
public:
    enum class TextKind { Caption, Lines };
    struct TextObject {
        QObject *object = nullptr;
        TextKind kind = TextKind::Caption;
    };

    virtual ~DesignTexts() = default;

    // The design's text objects in stored order.
    virtual QList<TextObject> TextObjects() const = 0;

    // A caption is one line of text; lines are one string a line.
    virtual QString CaptionOf(const QObject &object) const = 0;
    virtual void SetCaptionOf(QObject &object, const QString &caption) = 0;
    virtual QStringList LinesOf(const QObject &object) const = 0;
    virtual void SetLinesOf(QObject &object, const QStringList &lines) = 0;
    // Fits the object to its text as typing it would: a caption grows its object, lines set
    // its height and widen it.
    virtual void FitToText(QObject &object) = 0;

    virtual QRect StoredBoundsOf(const QObject &object) const = 0;
    virtual void SetStoredBoundsOf(QObject &object, const QRect &bounds) = 0;

    // Runs change with the design taking none of it for an edit: nothing marks it modified
    // or makes an undo step, also when change throws.
    virtual void ChangeQuietly(const std::function<void()> &change) = 0;
};
