/*
 * Gives names to the numbers that metafiles are made of: the record types of the 16-bit Windows
 * format and of the enhanced format, the constants that identify the headers, and the GDI values
 * that records carry as parameters. It holds constants only, and the file formats fix their
 * values, so none may be renumbered or closed up. The two record enums stay apart because one
 * operation has unrelated numbers in them: LineTo is 0x0213 in one and 54 in the other. The values
 * in namespace gdi are plain enums and integers, so they compare directly with fields read from a
 * record.
 */
#pragma once

#include <QtGlobal>

// Record numbers and GDI values of Windows metafiles, shared by the players and the
// writer that makes the shipped clip art.

enum class WmfRecord : quint16 {
    // In records of fixed size the high byte is the number of 16-bit parameter words and the low
    // byte tells the function: LineTo, 0x0213, has two words and Arc, 0x0817, has eight. Polygon
    // and other records that carry a list can be longer than that byte says.
    Eof = 0x0000,
    SaveDc = 0x001E,
    RealizePalette = 0x0035,
    SetPaletteEntries = 0x0037,
    CreatePalette = 0x00F7,
    SetBkMode = 0x0102,
    SetMapMode = 0x0103,
    SetRop2 = 0x0104,
    SetRelAbs = 0x0105,
    SetPolyFillMode = 0x0106,
    SetStretchBltMode = 0x0107,
    SetTextCharExtra = 0x0108,
    RestoreDc = 0x0127,
    InvertRegion = 0x012A,
    PaintRegion = 0x012B,
    SelectClipRegion = 0x012C,
    SelectObject = 0x012D,
    SetTextAlign = 0x012E,
    ResizePalette = 0x0139,
    DibCreatePatternBrush = 0x0142,
    SetLayout = 0x0149,
    DeleteObject = 0x01F0,
    CreatePatternBrush = 0x01F9,
    SetBkColor = 0x0201,
    SetTextColor = 0x0209,
    SetTextJustification = 0x020A,
    SetWindowOrg = 0x020B,
    SetWindowExt = 0x020C,
    SetViewportOrg = 0x020D,
    SetViewportExt = 0x020E,
    OffsetWindowOrg = 0x020F,
    OffsetViewportOrg = 0x0211,
    LineTo = 0x0213,
    MoveTo = 0x0214,
    OffsetClipRegion = 0x0220,
    FillRegion = 0x0228,
    SetMapperFlags = 0x0231,
    SelectPalette = 0x0234,
    CreatePenIndirect = 0x02FA,
    CreateFontIndirect = 0x02FB,
    CreateBrushIndirect = 0x02FC,
    Polygon = 0x0324,
    Polyline = 0x0325,
    ScaleWindowExt = 0x0410,
    ScaleViewportExt = 0x0412,
    ExcludeClipRect = 0x0415,
    IntersectClipRect = 0x0416,
    Ellipse = 0x0418,
    FloodFill = 0x0419,
    Rectangle = 0x041B,
    SetPixel = 0x041F,
    FrameRegion = 0x0429,
    AnimatePalette = 0x0436,
    TextOut = 0x0521,
    PolyPolygon = 0x0538,
    ExtFloodFill = 0x0548,
    RoundRect = 0x061C,
    PatBlt = 0x061D,
    Escape = 0x0626,
    CreateRegion = 0x06FF,
    Arc = 0x0817,
    Pie = 0x081A,
    Chord = 0x0830,
    BitBlt = 0x0922,
    DibBitBlt = 0x0940,
    ExtTextOut = 0x0A32,
    StretchBlt = 0x0B23,
    DibStretchBlt = 0x0B41,
    SetDibToDevice = 0x0D33,
    StretchDib = 0x0F43,
};

// The numbers have gaps, at 69 and from 99 to 113. A raw number cast to this type may therefore
// match no name, and a switch over it must cope with that.
enum class EmfRecord : quint32 {
    Header = 1,
    PolyBezier = 2,
    Polygon = 3,
    Polyline = 4,
    PolyBezierTo = 5,
    PolylineTo = 6,
    PolyPolyline = 7,
    PolyPolygon = 8,
    SetWindowExtEx = 9,
    SetWindowOrgEx = 10,
    SetViewportExtEx = 11,
    SetViewportOrgEx = 12,
    SetBrushOrgEx = 13,
    Eof = 14,
    SetPixelV = 15,
    SetMapperFlags = 16,
    SetMapMode = 17,
    SetBkMode = 18,
    SetPolyFillMode = 19,
    SetRop2 = 20,
    SetStretchBltMode = 21,
    SetTextAlign = 22,
    SetColorAdjustment = 23,
    SetTextColor = 24,
    SetBkColor = 25,
    OffsetClipRgn = 26,
    MoveToEx = 27,
    SetMetaRgn = 28,
    ExcludeClipRect = 29,
    IntersectClipRect = 30,
    ScaleViewportExtEx = 31,
    ScaleWindowExtEx = 32,
    SaveDc = 33,
    RestoreDc = 34,
    SetWorldTransform = 35,
    ModifyWorldTransform = 36,
    SelectObject = 37,
    CreatePen = 38,
    CreateBrushIndirect = 39,
    DeleteObject = 40,
    AngleArc = 41,
    Ellipse = 42,
    Rectangle = 43,
    RoundRect = 44,
    Arc = 45,
    Chord = 46,
    Pie = 47,
    SelectPalette = 48,
    CreatePalette = 49,
    SetPaletteEntries = 50,
    ResizePalette = 51,
    RealizePalette = 52,
    ExtFloodFill = 53,
    LineTo = 54,
    ArcTo = 55,
    PolyDraw = 56,
    SetArcDirection = 57,
    SetMiterLimit = 58,
    BeginPath = 59,
    EndPath = 60,
    CloseFigure = 61,
    FillPath = 62,
    StrokeAndFillPath = 63,
    StrokePath = 64,
    FlattenPath = 65,
    WidenPath = 66,
    SelectClipPath = 67,
    AbortPath = 68,
    GdiComment = 70,
    FillRgn = 71,
    FrameRgn = 72,
    InvertRgn = 73,
    PaintRgn = 74,
    ExtSelectClipRgn = 75,
    BitBlt = 76,
    StretchBlt = 77,
    MaskBlt = 78,
    PlgBlt = 79,
    SetDiBitsToDevice = 80,
    StretchDiBits = 81,
    ExtCreateFontIndirectW = 82,
    ExtTextOutA = 83,
    ExtTextOutW = 84,
    // The names ending in 16 carry their points as 16-bit pairs where the records above use 32-bit
    // ones, so the point size must follow the record number.
    PolyBezier16 = 85,
    Polygon16 = 86,
    Polyline16 = 87,
    PolyBezierTo16 = 88,
    PolylineTo16 = 89,
    PolyPolyline16 = 90,
    PolyPolygon16 = 91,
    PolyDraw16 = 92,
    CreateMonoBrush = 93,
    CreateDibPatternBrushPt = 94,
    ExtCreatePen = 95,
    PolyTextOutA = 96,
    PolyTextOutW = 97,
    SetIcmMode = 98,
    AlphaBlend = 114,
    SetLayout = 115,
    TransparentBlt = 116,
};

// Stored low byte first, so a placeable file begins with the bytes D7 CD C6 9A.
constexpr quint32 kPlaceableKey = 0x9AC6CDD7;
constexpr quint32 kEmfSignature = 0x464D4520;  // " EMF"
// This header stands in front of the ordinary one, so the first record lies at byte 22 + 18 = 40
// in a placeable file and at byte 18 in a plain one.
constexpr int kPlaceableHeaderBytes = 22;
constexpr int kWmfHeaderBytes = 18;

namespace gdi {

enum PenStyle { PenSolid = 0, PenDash = 1, PenDot = 2, PenDashDot = 3, PenDashDotDot = 4, PenNull = 5, PenInsideFrame = 6, PenUserStyle = 7, PenAlternate = 8 };
// An extended pen packs style, end cap and join into one number, to be taken apart with the three
// masks: 0x2201 is a dashed pen (1) with flat caps (0x0200) and mitred joins (0x2000). Zero under
// the cap or join mask means round.
constexpr int kPenStyleMask = 0x000F;
constexpr int kPenEndCapMask = 0x0F00;
constexpr int kPenEndCapSquare = 0x0100;
constexpr int kPenEndCapFlat = 0x0200;
constexpr int kPenJoinMask = 0xF000;
constexpr int kPenJoinBevel = 0x1000;
constexpr int kPenJoinMiter = 0x2000;

enum BrushStyle { BrushSolid = 0, BrushNull = 1, BrushHatched = 2, BrushPattern = 3, BrushDibPattern = 5, BrushDibPatternPt = 6 };
enum Hatch { HatchHorizontal = 0, HatchVertical = 1, HatchFDiagonal = 2, HatchBDiagonal = 3, HatchCross = 4, HatchDiagCross = 5 };

enum BkMode { Transparent = 1, Opaque = 2 };
// Alternate is the even-odd rule; Winding fills wherever the winding number is not zero.
enum PolyFillMode { Alternate = 1, Winding = 2 };
constexpr int kStretchHalftone = 4;

// MapText counts pixels with y growing downwards. Modes 2 to 6 have a fixed physical unit and y
// growing upwards, and the last two take their scale from the window and viewport extents.
enum MapMode { MapText = 1, MapLoMetric = 2, MapHiMetric = 3, MapLoEnglish = 4, MapHiEnglish = 5, MapTwips = 6, MapIsotropic = 7, MapAnisotropic = 8 };

enum Rop2 {
    // Only the first name has a written value and the rest count up from it, so the order matters:
    // R2CopyPen comes out as 13 and R2White as 16. A code less one is a truth table indexed by 2 *
    // pen + destination: R2XorPen is 7, and 6 is binary 0110, set where the two bits differ.
    R2Black = 1, R2NotMergePen, R2MaskNotPen, R2NotCopyPen, R2MaskPenNot, R2Not, R2XorPen, R2NotMaskPen,
    R2MaskPen, R2NotXorPen, R2Nop, R2MergeNotPen, R2CopyPen, R2MergePenNot, R2MergePen, R2White
};

// Bits 16 to 23 are a truth table in which the pattern is F0, the source CC and the destination
// AA. Thus kSrcPaint has CC | AA = EE and kPatInvert has F0 ^ AA = 5A.
constexpr quint32 kSrcCopy = 0x00CC0020;
constexpr quint32 kSrcPaint = 0x00EE0086;
constexpr quint32 kSrcAnd = 0x008800C6;
constexpr quint32 kSrcInvert = 0x00660046;
constexpr quint32 kSrcErase = 0x00440328;
constexpr quint32 kNotSrcCopy = 0x00330008;
constexpr quint32 kNotSrcErase = 0x001100A6;
constexpr quint32 kMergePaint = 0x00BB0226;
constexpr quint32 kPatCopy = 0x00F00021;
constexpr quint32 kPatInvert = 0x005A0049;
constexpr quint32 kDstInvert = 0x00550009;
constexpr quint32 kBlackness = 0x00000042;
constexpr quint32 kWhiteness = 0x00FF0062;

// Center includes the bit of Right, and Baseline the bit of Bottom, so mask first and compare for
// equality; testing for the Right bit alone would also match centred text. Left and top are zero
// under their masks.
enum TextAlign { AlignUpdateCp = 0x0001, AlignRight = 0x0002, AlignCenter = 0x0006, AlignHorizontalMask = 0x0006,
                 AlignBottom = 0x0008, AlignBaseline = 0x0018, AlignVerticalMask = 0x0018 };
enum TextOutOption { TextOpaque = 0x0002, TextClipped = 0x0004 };

constexpr int kSymbolCharset = 2;

// Copy replaces the clip with the new region, while the others combine the two; Diff takes the new
// region away from the clip.
enum RegionMode { RegionAnd = 1, RegionOr = 2, RegionXor = 3, RegionDiff = 4, RegionCopy = 5 };
enum ArcDirection { CounterClockwise = 1, Clockwise = 2 };

// Stock objects are named by index with the top bit set.
constexpr quint32 kStockObjectFlag = 0x80000000;
// With the flag, 0x80000007 names BlackPen. Index 9 is not assigned.
enum StockObject { WhiteBrush = 0, LtGrayBrush = 1, GrayBrush = 2, DkGrayBrush = 3, BlackBrush = 4, NullBrush = 5,
                   WhitePen = 6, BlackPen = 7, NullPen = 8, OemFixedFont = 10, AnsiFixedFont = 11, AnsiVarFont = 12,
                   SystemFont = 13, DeviceDefaultFont = 14, DefaultPalette = 15, SystemFixedFont = 16,
                   DefaultGuiFont = 17, DcBrush = 18, DcPen = 19 };

}  // namespace gdi
