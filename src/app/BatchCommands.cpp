#include "app/BatchCommands.h"

#include "app/PrintCommands.h"
#include "envelope/EnvelopeSizes.h"
#include "objects/TEImage.h"
#include "objects/TEMultiLineLabel.h"
#include "objects/TELineShape.h"
#include "objects/TEShapes.h"
#include "objects/TGBaseLabel.h"
#include "surface/TSEnvelopePanel.h"
#include "surface/stream/StoredNames.h"
#include "surface/stream/StreamError.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>
#include <QWidget>
#include <charconv>
#include <cstring>

namespace {

// A single-precision value as its shortest decimal, not as the double it widens to.
double ShortestDecimal(float value)
{
    char digits[32];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    return QByteArray(digits, int(end - digits)).toDouble();
}

template <typename Enum>
QJsonValue Name(Enum value)
{
    return QString(StoredName(value));
}

QJsonObject FontJson(const StoredFont &font)
{
    QJsonArray style;
    const std::pair<StoredFont::Style, const char *> members[] = {
        {StoredFont::fsBold, "fsBold"}, {StoredFont::fsItalic, "fsItalic"},
        {StoredFont::fsUnderline, "fsUnderline"}, {StoredFont::fsStrikeOut, "fsStrikeOut"}};
    for (const auto &[member, name] : members)
        if (font.Has(member))
            style.append(QString::fromLatin1(name));
    return {{"Name", font.name}, {"Height", font.height}, {"Color", qint64(font.color)},
            {"Pitch", Name(font.pitch)}, {"Style", style}};
}

QJsonObject PenJson(const GdiPen &pen)
{
    return {{"Color", qint64(pen.color)}, {"Mode", Name(pen.mode)}, {"Style", Name(pen.style)}, {"Width", pen.width}};
}

QJsonObject ObjectJson(TGGraphicControl *object)
{
    QJsonObject json{{"Class", object->ClassName()}, {"Left", object->Left()},   {"Top", object->Top()},
                     {"Width", object->Width()},     {"Height", object->Height()}, {"Locked", object->Locked()},
                     {"Unselectable", object->Unselectable()}, {"Tag", object->Tag()}, {"Hint", object->Hint()}};
    if (auto *label = dynamic_cast<TGBaseLabel *>(object)) {
        json.insert("Caption", label->Caption());
        json.insert("Alignment", Name(label->Alignment()));
        json.insert("Angle", label->Angle());
        json.insert("DepthShadow", label->DepthShadow());
        json.insert("DirectionShadow", Name(label->DirectionShadow()));
        json.insert("colorShadow", qint64(label->colorShadow()));
        json.insert("DepthHighlight", label->DepthHighlight());
        json.insert("DirectionHighlight", Name(label->DirectionHighlight()));
        json.insert("colorHighlight", qint64(label->colorHighlight()));
        json.insert("Transparent", label->Transparent());
        json.insert("BackColor", qint64(label->BackColor()));
        json.insert("BorderStyle", Name(label->BorderStyle()));
        json.insert("Font", FontJson(label->Font()));
    } else if (auto *lines = dynamic_cast<TGMultiLineBaseLabel *>(object)) {
        json.insert("Items", QJsonArray::fromStringList(lines->Items()));
        json.insert("AutoSize", lines->AutoSize());
        json.insert("Alignment", Name(lines->Alignment()));
        json.insert("WordWrap", lines->WordWrap());
        json.insert("Font", FontJson(lines->Font()));
    } else if (auto *shape = dynamic_cast<TEShapes *>(object)) {
        json.insert("Shape", Name(shape->Shape()));
        json.insert("RoundPerc", shape->RoundPerc());
        json.insert("Transparent", shape->Transparent());
        json.insert("Brush", QJsonObject{{"Color", qint64(shape->Brush().color)}, {"Style", Name(shape->Brush().style)}});
        json.insert("Pen", PenJson(shape->Pen()));
    } else if (auto *image = dynamic_cast<TEImage *>(object)) {
        json.insert("AutoSize", image->AutoSize());
        json.insert("Stretch", image->Stretch());
        if (image->Picture()) {
            const QSize natural = image->Picture()->NaturalSize();
            json.insert("Picture", QJsonObject{{"Class", image->Picture()->ClassName()},
                                               {"Width", natural.width()},
                                               {"Height", natural.height()}});
        } else {
            json.insert("Picture", QJsonValue::Null);
        }
    } else if (auto *line = dynamic_cast<TELineShape *>(object)) {
        json.insert("LineStyle", Name(line->LineStyle()));
        json.insert("Pen", PenJson(line->Pen()));
    }
    return json;
}

}  // namespace

bool OpenBatchDocument(TSEnvelopePanel &panel, const QString &path, QTextStream &err)
{
    if (!QFileInfo::exists(path)) {
        err << QCoreApplication::translate("BatchCommands", "File %1 no longer exists").arg(path) << '\n';
        return false;
    }
    try {
        panel.ClearObjects();
        panel.LoadFromFile(path);
        SetEnvelopeSizeFromInches(panel, panel.Envelope().ShortSideInches, panel.Envelope().LongSideInches);
        panel.HookAllObjects();
    } catch (const StreamError &error) {
        err << QCoreApplication::translate("BatchCommands",
                                           "Unable to open %1. Possibly corrupted, possibly not a Stampwell file")
                   .arg(path)
            << '\n'
            << error.Message() << '\n';
        return false;
    }
    return true;
}

namespace {

int Dump(const QString &path, QTextStream &out, QTextStream &err)
{
    DocumentPanel document;
    TSEnvelopePanel &panel = *document.panel;
    if (!OpenBatchDocument(panel, path, err))
        return 1;
    QJsonArray objects;
    for (TGGraphicControl *object : panel.Objects())
        objects.append(ObjectJson(object));
    const EnvelopeSize &size = panel.Envelope();
    const QJsonObject envelope{{"PaperSizeCode", size.PaperSizeCode},
                               {"ShortSideInches", ShortestDecimal(size.ShortSideInches)},
                               {"LongSideInches", ShortestDecimal(size.LongSideInches)}};
    out << QJsonDocument(QJsonObject{{"envelope", envelope}, {"objects", objects}}).toJson(QJsonDocument::Indented);
    return 0;
}

int Resave(const QString &in, const QString &outPath, QTextStream &err)
{
    DocumentPanel document;
    TSEnvelopePanel &panel = *document.panel;
    if (!OpenBatchDocument(panel, in, err))
        return 1;
    try {
        panel.PurgeObjects();
        panel.SaveToFile(outPath);
    } catch (const StreamError &error) {
        err << error.Message() << '\n';
        return 1;
    }
    return 0;
}

}  // namespace

bool IsBatchCommand(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--dump") == 0 || std::strcmp(argv[i], "--resave") == 0 || IsPrintCommand(argv[i]))
            return true;
    return false;
}

std::optional<int> RunBatchCommand(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    if (const std::optional<int> status = RunPrintCommand(arguments, out, err))
        return status;
    const qsizetype dump = arguments.indexOf(QStringLiteral("--dump"));
    if (dump >= 0) {
        if (dump + 1 >= arguments.size()) {
            err << QCoreApplication::translate("BatchCommands", "Usage: stampwell --dump FILE.SW") << '\n';
            return 2;
        }
        return Dump(arguments[dump + 1], out, err);
    }
    const qsizetype resave = arguments.indexOf(QStringLiteral("--resave"));
    if (resave >= 0) {
        if (resave + 2 >= arguments.size()) {
            err << QCoreApplication::translate("BatchCommands", "Usage: stampwell --resave IN.SW OUT.SW") << '\n';
            return 2;
        }
        return Resave(arguments[resave + 1], arguments[resave + 2], err);
    }
    return std::nullopt;
}
