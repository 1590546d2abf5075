/*
 * Measures what a design prints and reports each breach of the post's layout rules as a finding
 * with a rule key, an object name, a record number and a sentence for the user. CheckEnvelope
 * builds a Checker, which measures the mailing address once and then runs the rules in a fixed
 * order. All geometry is in inches from the envelope's top left corner with y going down, so
 * distances from the bottom and right edges are subtracted from the envelope's size.
 * CheckMergedEnvelopes does the same for each record by merging it into a copy of the design,
 * which it restores at the end.
 */
#include "postal/EnvelopeCheck.h"

#include "barcode/IntelligentMail.h"
#include "merge/DesignMerge.h"
#include "merge/MergeList.h"
#include "objects/TEImage.h"
#include "objects/TELabel.h"
#include "objects/TELineShape.h"
#include "objects/TEMultiLineLabel.h"
#include "objects/TEShapes.h"
#include "objects/TESymbol.h"
#include "objects/TextObjectParts.h"
#include "platform/gdi/GdiText.h"
#include "platform/system/ScreenMetrics.h"
#include "platform/system/ShownNumber.h"
#include "postal/PostalZones.h"
#include "surface/TSEnvelopePanel.h"

#include <QCoreApplication>
#include <QLineF>
#include <algorithm>
#include <cmath>

namespace {

// Stored geometry is whole pixels: what lies exactly on a zone's edge is inside it.
constexpr double kSlackInches = 1e-6;

// The file's texts, under one name for the translations.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(EnvelopeCheck)
};

// Negative distances are told as 0.00: an address running over the bottom edge "reaches 0.00 in
// from the bottom edge".
QString Inches(double inches)
{
    return ShownNumber(QString::number(std::max(0.0, inches), 'f', 2));
}

// Built from left and width, not from QRect::right(), which is one pixel short of left plus width.
// At 96 pixels per inch a box 96 pixels wide comes out as exactly 1 inch.
QRectF InchesOf(const QRect &pixels)
{
    const double perInch = ScreenPixelsPerInch();
    return QRectF(pixels.left() / perInch, pixels.top() / perInch, pixels.width() / perInch,
                  pixels.height() / perInch);
}

// Boxes that merely touch do not overlap, since the common part must exceed the slack both ways.
// An empty box overlaps nothing, so an object that draws nothing breaks no rule based on this.
bool Overlaps(const QRectF &a, const QRectF &b)
{
    const QRectF common = a.intersected(b);
    return common.width() > kSlackInches && common.height() > kSlackInches;
}

// The object as an Intelligent Mail barcode; null when it is none.
const TELabel *AsBarcode(const TGGraphicControl &object)
{
    const auto *label = qobject_cast<const TELabel *>(&object);
    return label && label->IsBarcode() ? label : nullptr;
}

bool IsBarcode(const TGGraphicControl &object)
{
    return AsBarcode(object) != nullptr;
}

// The box of the lines the object draws at 100 %, as its DrawTo lays them out: blank lines
// and the parts cut off by the object's bounds take no room. Empty when nothing is drawn.
QRectF DrawnLinesInches(const TGMultiLineBaseLabel &object)
{
    QStringList lines = object.WordWrap() ? object.WrappedLines() : object.Items();
    const QString placeholder = QCoreApplication::translate("TGMultiLineBaseLabel", "<blank>");
    const auto blank = [](const QString &line) { return line.trimmed().isEmpty(); };
    // Without any lines the placeholder is measured as the first line, so an object with no text
    // still has an extent.
    if (lines.isEmpty())
        lines.append(placeholder);
    // A single blank line keeps its place and the placeholder goes on the second line. Two or more
    // blank lines get no placeholder and give an empty box.
    if (lines.size() == 1 && blank(lines.first()))
        lines.append(placeholder);

    const QRect bounds = object.StoredBounds();
    const QFont font = ZoomedFont(object.Font(), 1.0f);
    const int lineHeight = MeasureFont(font).Height();
    QRect drawn;
    int y = 0;
    for (const QString &line : std::as_const(lines)) {
        // This line and all later ones start below the object's bounds.
        if (y >= bounds.height())
            break;
        if (!blank(line)) {
            const int width = TextWidth(font, line);
            // Has to stay in step with how the object draws. For bounds 200 wide and a line of 60,
            // right alignment gives x = 200 - 60 - 1 = 139 and centring gives 100 - 30 + 1 = 71.
            int x = 0;
            if (object.Alignment() == TAlignment::taRightJustify)
                x = bounds.width() - width - 1;
            else if (object.Alignment() == TAlignment::taCenter)
                x = bounds.width() / 2 - width / 2 + 1;
            // A line wider than the object is cut at both sides: 260 centred in 200 starts at 100
            // - 130 + 1 = -29 and would end at 231, so 0 to 200 counts.
            const int left = std::max(0, x);
            const int right = std::min(bounds.width(), x + width);
            const int bottom = std::min(bounds.height(), y + lineHeight);
            // QRect's corner points are inclusive, hence the - 1 on the right and bottom. Uniting
            // with the null rectangle gives the other one, so the first line drawn starts the box.
            if (right > left && bottom > y)
                drawn |= QRect(QPoint(left, y), QPoint(right - 1, bottom - 1));
        }
        y += lineHeight;
    }
    if (drawn.isEmpty())
        return {};
    // The lines were measured from the object's own corner; this moves them to their place on the
    // envelope.
    return InchesOf(drawn.translated(bounds.topLeft()));
}

// Where an object puts ink on the envelope, as far as the rules care.
QRectF ExtentInches(const TGGraphicControl &object)
{
    if (const TELabel *barcode = AsBarcode(object))
        return barcode->BarcodeInches();
    if (const auto *lines = qobject_cast<const TGMultiLineBaseLabel *>(&object))
        return DrawnLinesInches(*lines);
    // Anything else counts with its whole stored box, blank parts included.
    return InchesOf(object.StoredBounds());
}

QString Quoted(const QString &text)
{
    // Line breaks and runs of spaces become single spaces first. A text of 30 characters stays
    // whole; one of 35 becomes its first 29 and an ellipsis.
    const QString line = text.simplified();
    return QStringLiteral("\u201c%1\u201d").arg(line.size() > 30 ? line.left(29) + QChar(0x2026) : line);
}

// An object as the user knows it, to begin a sentence.
QString Described(const TGGraphicControl &object, const TGGraphicControl *address)
{
    // Comes before the casts: the mailing address is itself a multi-line label and would otherwise
    // be named by its text.
    if (&object == address)
        return Tr::tr("The mailing address");
    if (IsBarcode(object))
        return Tr::tr("The Intelligent Mail barcode");
    if (const auto *label = qobject_cast<const TGBaseLabel *>(&object))
        return Tr::tr("The text %1").arg(Quoted(label->Caption()));
    if (const auto *lines = qobject_cast<const TGMultiLineBaseLabel *>(&object)) {
        const QStringList items = lines->Items();
        const auto first = std::find_if(items.begin(), items.end(), [](const QString &line) { return !line.trimmed().isEmpty(); });
        return first == items.end() ? Tr::tr("An empty text") : Tr::tr("The text %1").arg(Quoted(*first));
    }
    if (const auto *shape = qobject_cast<const TEShapes *>(&object)) {
        // Without a default, a shape not listed goes on to the tests below.
        switch (shape->Shape()) {
        case TShapeType::stRectangle:
        case TShapeType::stSquare: return Tr::tr("A rectangle");
        case TShapeType::stRoundRect:
        case TShapeType::stRoundSquare: return Tr::tr("A rounded rectangle");
        case TShapeType::stEllipse:
        case TShapeType::stCircle: return Tr::tr("An ellipse");
        }
    }
    if (qobject_cast<const TELineShape *>(&object))
        return Tr::tr("A line");
    if (qobject_cast<const TEImage *>(&object))
        return Tr::tr("A picture");
    if (qobject_cast<const TESymbol *>(&object))
        return Tr::tr("A symbol");
    return Tr::tr("An object");
}

// One check of one design. The address is measured on construction and findings pile up in
// findings_, so the design must not change before Run, and Run is for one call.
class Checker {
public:
    Checker(const TSEnvelopePanel &design, std::optional<int> record)
        : design_(design), record_(record), envelope_(design.Envelope()), letter_(IsLetterSize(envelope_)),
          across_(envelope_.LongSideInches), down_(envelope_.ShortSideInches), address_(design.MailingAddressObject())
    {
        if (address_)
            addressLines_ = DrawnLinesInches(*address_);
        // An address that draws nothing counts as no address: the rules about it are skipped, and
        // CheckRotatedAddress then takes every turned text as standing in its place.
        if (addressLines_.isEmpty())
            address_ = nullptr;
    }

    QList<EnvelopeFinding> Run()
    {
        // The read area, the clear zone and the barcode rules are for letter sizes only; the
        // others run for every size. The order of the calls is the order in which the findings are
        // listed.
        if (letter_) {
            CheckReadArea();
            CheckClearZone();
        }
        CheckSmallType();
        CheckRotatedAddress();
        CheckBelowAddress();
        CheckOffEnvelope();
        if (letter_) {
            CheckBarcodeData();
            CheckBarcodePosition();
        }
        return findings_;
    }

private:
    void Add(const char *rule, const TGGraphicControl &object, const QString &message)
    {
        findings_.append({QLatin1String(rule), object.objectName(), record_, message});
    }

    QString Name(const TGGraphicControl &object) const { return Described(object, address_); }

    void CheckReadArea()
    {
        if (!address_)
            return;
        const QString heights = Tr::tr("the post reads addresses from 5/8 in to 2 3/4 in above it.");
        const QString sides = Tr::tr("the post reads addresses at least 1/2 in from the left and the right edge.");
        // With an envelope 4.125 in high and address lines from y 2.0 to 3.625, bottom is 0.5 and
        // top is 2.125: too low for the 5/8 in limit, but within the 2 3/4 in one.
        const double bottom = down_ - addressLines_.bottom();
        const double top = down_ - addressLines_.top();
        const double left = addressLines_.left();
        const double right = across_ - addressLines_.right();
        // The four sides are tested separately, so one address can give several findings. The
        // slack lets an address pass that lies exactly on a limit.
        if (bottom < kReadAreaBottomInches - kSlackInches)
            Add("read-area", *address_,
                Tr::tr("The mailing address reaches %1 in from the bottom edge; %2").arg(Inches(bottom), heights));
        if (top > kReadAreaTopInches + kSlackInches)
            Add("read-area", *address_,
                Tr::tr("The mailing address starts %1 in above the bottom edge; %2").arg(Inches(top), heights));
        if (left < kReadAreaSideInches - kSlackInches)
            Add("read-area", *address_,
                Tr::tr("The mailing address starts %1 in from the left edge; %2").arg(Inches(left), sides));
        if (right < kReadAreaSideInches - kSlackInches)
            Add("read-area", *address_,
                Tr::tr("The mailing address reaches %1 in from the right edge; %2").arg(Inches(right), sides));
    }

    void CheckClearZone()
    {
        const QRectF zone = ClearZoneInches(envelope_);
        for (const TGGraphicControl *object : design_.Objects()) {
            // Only barcodes may lie here. The mailing address is not exempt, so one set too low
            // can be reported under this rule and under "read-area".
            if (IsBarcode(*object))
                continue;
            const QRectF extent = ExtentInches(*object);
            if (!Overlaps(extent, zone))
                continue;
            Add("clear-zone", *object,
                Tr::tr("%1 reaches %2 in above the bottom edge and %3 in from the right edge, into the barcode clear "
                   "zone: the bottom 5/8 in of the rightmost 4 3/4 in holds nothing but a postal barcode.")
                    .arg(Name(*object), Inches(down_ - extent.bottom()), Inches(across_ - extent.right())));
        }
    }

    void CheckSmallType()
    {
        if (!address_)
            return;
        const QFont font = ZoomedFont(address_->Font(), 1.0f);
        // Relies on a font sized in pixels, since QFont::pixelSize() is -1 for one sized in
        // points. At 96 pixels per inch, 11 pixels are 8.25 pt and pass, while 10 are 7.5 pt and
        // are reported.
        const double points = font.pixelSize() * 72.0 / ScreenPixelsPerInch();
        if (points >= kSmallestAddressPoints - 1e-9)
            return;
        Add("small-type", *address_,
            Tr::tr("The mailing address is set in %1 pt type; the post reads addresses in type of 8 pt or larger.")
                .arg(QString::number(std::round(points * 10) / 10, 'g', 4)));
    }

    void CheckRotatedAddress()
    {
        const QPointF centre(across_ / 2, down_ / 2);
        const auto distance = [&centre](const QRectF &box) { return QLineF(box.center(), centre).length(); };
        for (const TGGraphicControl *object : design_.Objects()) {
            const auto *label = qobject_cast<const TELabel *>(object);
            // Any angle other than 0 counts as turned, 180° included.
            if (!label || label->Angle() == 0 || IsBarcode(*label))
                continue;
            const QRectF extent = ExtentInches(*label);
            // Turned text where the post looks for the address: nearer the centre than the
            // mailing address, or across it.
            const bool takesAddressPlace =
                !address_ || Overlaps(extent, addressLines_) || distance(extent) < distance(addressLines_);
            // A turned label is left alone only when it is clear of the address and no nearer to
            // the centre. With the address centred 1 in from the middle, a label 3 in away that
            // does not touch it passes, and one 0.5 in away is reported even if the boxes are
            // apart.
            if (!takesAddressPlace)
                continue;
            Add("rotated-address", *label,
                Tr::tr("%1 lies where the post looks for the address and is turned %2°; the post reads address lines "
                   "parallel to the bottom edge only.")
                    .arg(Name(*label))
                    .arg(label->Angle()));
        }
    }

    void CheckBelowAddress()
    {
        if (!address_)
            return;
        const QRectF area = ReadAreaInches(envelope_);
        // The strip from the end of the last address line to the bottom of the read area, over the
        // area's full width, so an object beside the address that hangs lower is caught too.
        const QRectF below(QPointF(area.left(), addressLines_.bottom()), area.bottomRight());
        // The address ends at or below the read area's bottom, which leaves no strip to keep free.
        if (below.height() <= kSlackInches)
            return;
        for (const TGGraphicControl *object : design_.Objects()) {
            if (object == address_ || IsBarcode(*object))
                continue;
            const QRectF extent = ExtentInches(*object);
            if (!Overlaps(extent, below))
                continue;
            // Only the part within the strip is told. With the address ending at y 3.0 and the
            // read area at 3.5, an object down to 3.8 "reaches 0.50 in below".
            Add("below-address", *object,
                Tr::tr("%1 reaches %2 in below the mailing address's last line, inside the read area; the post wants "
                   "nothing printed below the address there.")
                    .arg(Name(*object), Inches(std::min(extent.bottom(), below.bottom()) - addressLines_.bottom())));
        }
    }

    void CheckOffEnvelope()
    {
        for (const TGGraphicControl *object : design_.Objects()) {
            const QRectF extent = ExtentInches(*object);
            // Skips objects that draw nothing and boxes without width or height.
            if (extent.width() <= kSlackInches || extent.height() <= kSlackInches)
                continue;
            // A positive value is how far the object sticks out: a left side at -0.25 gives 0.25.
            // Each edge crossed makes its own finding, so an object over a corner gives two. The
            // edge names are only marked for translation here and are looked up when the message
            // is made.
            const struct {
                double past;
                const char *edge;
            } edges[] = {
                {-extent.left(), QT_TRANSLATE_NOOP("EnvelopeCheck", "left")},
                {-extent.top(), QT_TRANSLATE_NOOP("EnvelopeCheck", "top")},
                {extent.right() - across_, QT_TRANSLATE_NOOP("EnvelopeCheck", "right")},
                {extent.bottom() - down_, QT_TRANSLATE_NOOP("EnvelopeCheck", "bottom")},
            };
            for (const auto &edge : edges) {
                if (edge.past <= kSlackInches)
                    continue;
                Add("off-envelope", *object,
                    Tr::tr("%1 reaches %2 in past the envelope's %3 edge; it is cut off when printed on "
                       "envelope-sized paper.")
                        .arg(Name(*object), Inches(edge.past), Tr::tr(edge.edge)));
            }
        }
    }

    void CheckBarcodeData()
    {
        for (const TGGraphicControl *object : design_.Objects()) {
            const TELabel *barcode = AsBarcode(*object);
            if (!barcode)
                continue;
            // The encoding says why it failed, and that text ends the message.
            const IntelligentMail::Encoding encoding = barcode->Barcode();
            if (encoding.Valid())
                continue;
            Add("barcode-data", *object,
                Tr::tr("The Intelligent Mail barcode %1 cannot be printed. %2")
                    .arg(Quoted(barcode->Caption()), encoding.error));
        }
    }

    void CheckBarcodePosition()
    {
        const QRectF zone = ClearZoneInches(envelope_);
        for (const TGGraphicControl *object : design_.Objects()) {
            const TELabel *barcode = AsBarcode(*object);
            if (!barcode)
                continue;
            const QRectF box = barcode->BarcodeInches();
            // Measured from the box's left side, the leftmost bar. On an envelope 9.5 in wide, a
            // left side at 5.5 is 4.0 in from the right and passes; at 5.0 it is 4.5 in and is
            // reported.
            const double fromRight = across_ - box.left();
            if (fromRight < kBarcodeNearestRightInches - kSlackInches
                || fromRight > kBarcodeFarthestRightInches + kSlackInches)
                Add("barcode-position", *object,
                    Tr::tr("The Intelligent Mail barcode's leftmost bar lies %1 in from the right edge; the post wants "
                       "it 3 1/2 in to 4 1/4 in from it.")
                        .arg(Inches(fromRight)));
            // A separate test from the one above, so a barcode can be reported twice: for where it
            // starts and for leaving the zone. A box that exactly fills the zone is inside.
            const bool inside = box.left() >= zone.left() - kSlackInches && box.right() <= zone.right() + kSlackInches
                             && box.top() >= zone.top() - kSlackInches && box.bottom() <= zone.bottom() + kSlackInches;
            if (!inside)
                Add("barcode-position", *object,
                    Tr::tr("The Intelligent Mail barcode reaches %1 in above the bottom edge and %2 in from the right "
                       "edge, outside the barcode clear zone (the bottom 5/8 in of the rightmost 4 3/4 in).")
                        .arg(Inches(down_ - box.top()), Inches(across_ - box.right())));
        }
    }

    // Held by reference: the design must outlive the checker.
    const TSEnvelopePanel &design_;
    std::optional<int> record_;
    // Must stay declared before letter_, across_ and down_: members are initialised in the order
    // of declaration, and those three are computed from it.
    EnvelopeSize envelope_;
    bool letter_;
    double across_;
    double down_;
    const TEMultiLineLabel *address_;
    QRectF addressLines_;
    QList<EnvelopeFinding> findings_;
};

}  // namespace

QList<EnvelopeFinding> CheckEnvelope(const TSEnvelopePanel &design, std::optional<int> record)
{
    return Checker(design, record).Run();
}

// Works on a copy because each record is really merged into its objects. The callback runs while
// the copy still holds that record, so it must not change it.
void CheckMergedEnvelopes(TSEnvelopePanel &copy, const MergeList &source, const QList<int> &records,
                          const std::function<void(const EnvelopeFinding &)> &found)
{
    DesignMerger merger(copy);
    // Restores the design on every way out, including an exception from the callback. Being
    // declared after merger, it is destroyed first, while merger still exists.
    struct Restore {
        DesignMerger &merger;
        TSEnvelopePanel &copy;
        ~Restore()
        {
            copy.ChangeQuietly([this]() { merger.Restore(); });
        }
    } restore{merger, copy};
    // The records follow each other without a Restore in between. Indexes count from 0 and
    // findings from 1, so index 0 is reported as record 1.
    for (const int index : records) {
        copy.ChangeQuietly([&]() { merger.Apply(source.Record(index)); });
        for (const EnvelopeFinding &finding : CheckEnvelope(copy, index + 1))
            found(finding);
    }
}
