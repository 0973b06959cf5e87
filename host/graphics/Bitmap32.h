#pragma once

#include <zarel/host/graphics/Export.h>

#include "Colors.h"

#include <QFont>
#include <QImage>
#include <QString>

#include <initializer_list>
#include <memory>
#include <vector>

class QPaintDevice;
class QPainter;
class QTransform;

namespace host {

/// A 32-bit off-screen bitmap of TColor32 pixels, row-major (pixel (x, y) at y * Width() + x).
/// The pixels live in one buffer that is also exposed as QImage views, so QPainter text
/// rendering and raw pixel writes share the very same memory and nothing is copied to draw.
/// Text keeps one painter open on that memory and remembers the last few strings it shaped, so
/// drawing the same captions again costs no heap allocation.
///
/// A bitmap can have more device pixels than logical ones (a screen's device pixel ratio, its
/// Scale()): the drawing operations then take logical coordinates, and each logical pixel covers the
/// device pixels from round(x * Scale()) up to, not including, round((x + 1) * Scale()) across and the
/// same down, so lines and dots land on whole device pixels and text is drawn at device resolution.
/// At Scale() 1 the two kinds of pixel are the same.
class ZAREL_HOST_GRAPHICS_EXPORT TBitmap32 {
public:
    TBitmap32();
    ~TBitmap32();
    TBitmap32(const TBitmap32&) = delete;
    TBitmap32& operator=(const TBitmap32&) = delete;

    /// Makes the bitmap w x h logical pixels (negative counts as 0) at `scale` device pixels per logical
    /// pixel: it holds round(w * scale) x round(h * scale) pixels. A scale that is not a number from
    /// MinScale to MaxScale counts as 1. Keeps the buffer untouched when nothing changes.
    void SetSize(int w, int h, double scale = 1.0);
    /// The size in device pixels, the pixels that the buffer holds.
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    /// Device pixels per logical pixel.
    double Scale() const { return m_scale; }
    /// True when the bitmap has no pixels.
    bool Empty() const { return m_width == 0 || m_height == 0; }
    /// The scales that SetSize takes; no screen comes near either end.
    static constexpr double MinScale = 0.25;
    static constexpr double MaxScale = 16.0;

    /// The device pixel at (x, y), or 0 outside the bitmap.
    TColor32 PixelS(int x, int y) const;
    /// The device pixel at (x, y); (x, y) must lie inside the bitmap.
    TColor32 Pixel(int x, int y) const;
    /// Writes c at device pixel (x, y) unless that lies outside the bitmap.
    void SetPixel(int x, int y, TColor32 c);
    /// The first device pixel of logical coordinate v (the rounding of v * Scale()).
    qint64 DeviceCoordinate(qint64 v) const;

    /// Writes c unblended into columns x1..x2-1 of rows y1..y2-1, clipped to the bitmap. Like every
    /// drawing operation below, in logical coordinates.
    void FillRectS(int x1, int y1, int x2, int y2, TColor32 c);

    /// Colour written by LineToS.
    TColor32 PenColor = 0xFF000000u;
    /// Sets the pen position for LineToS.
    void MoveTo(int x, int y);
    /// Writes PenColor unblended from the pen position up to but excluding (x, y); (x, y) becomes the pen
    /// position.
    void LineToS(int x, int y);

    /// Replaces the stipple pattern and restarts it at its first entry.
    void SetStipple(std::initializer_list<TColor32> pattern);
    void SetStipple(const std::vector<TColor32>& pattern);
    /// How far the stipple counter advances per visited point.
    double StippleStep = 1.0;
    /// The pattern position of the next stippled point (entry index = counter mod pattern length).
    double StippleCounter() const { return m_stippleCounter; }
    /// Sets the pen position for LineToFSP.
    void MoveToF(double x, double y);
    /// Draws a stippled line from the stippled pen position up to but excluding (x, y); (x, y) becomes that
    /// position.
    void LineToFSP(double x, double y);

    /// The font used by Textout and TextHeight; starts as the application default font.
    QFont& Font() { return m_font; }
    const QFont& Font() const { return m_font; }
    /// Colour of text drawn by Textout; starts as color32(clWindowText) at construction.
    TColor32 FontColor;
    /// Text direction in tenths of a degree counter-clockwise: 0 reads left to right, 900 bottom to top.
    int FontOrientation = 0;

    /// Height of the font's character cell for t, measured across the writing direction, in logical pixels.
    int TextHeight(const QString& t) const;
    /// How far t advances along the writing direction, in logical pixels, rounded up. Drawing t next
    /// costs nothing more: the shaping is kept.
    int TextWidth(const QString& t);
    /// t where it advances no more than `width` logical pixels, else as much of it as fits followed by
    /// "…"; empty where not even "…" fits.
    QString ElidedText(const QString& t, int width) const;
    /// Draws t without a background; (x, y) is the top-left pixel of the first character cell in the text's
    /// own frame. Tabs advance to the next multiple of 80 pixels; line breaks do not break the line.
    void Textout(int x, int y, const QString& t);

    /// Draws `image`, whose pixels are taken as device pixels of the bitmap, centred in the logical
    /// rectangle of w x h pixels whose top-left pixel is (x, y) and cut to it, blended over what is
    /// there: an image made for the bitmap's scale (a QIcon's pixmap at that device pixel ratio)
    /// lands pixel for pixel.
    void DrawImage(int x, int y, int w, int h, const QImage& image);

    /// Copies the bitmap to (0, 0) of the painter's coordinate system, opaque (alpha is ignored): one device
    /// pixel of the bitmap to one of a device with the same device pixel ratio as the bitmap's scale.
    void DrawTo(QPainter& painter) const;
    /// Same as DrawTo(QPainter&) onto a fresh painter on device.
    void DrawTo(QPaintDevice* device) const;

    /// An ARGB32 view of the pixel memory, in device pixels; valid until the next SetSize that changes the
    /// size. A copy of it shares the pixel memory and sees later drawing.
    const QImage& image() const;
    /// The pixel memory, row-major; null when empty.
    const TColor32* bits() const { return Empty() ? nullptr : m_pixels.data(); }

private:
    struct TextState;
    struct ShapedText;

    void rebuildViews();
    /// The painter that Textout draws with, open on m_view (m_text must exist).
    QPainter& textPainter();
    void restartTextPainter();
    void endTextPainter() const;
    /// The glyphs of t in Font(), from the cache or shaped now; null when the text needs drawText.
    const ShapedText* shapedText(const QString& t);
    /// Draws t with a painter of its own, shaping it again (the persistent painter must be closed).
    void drawTextUncached(int x, int y, const QString& t);
    void blendStipplePixel(int x, int y, TColor32 entry);
    /// Writes c into the device pixels of logical columns x1..x2-1 and rows y1..y2-1, clipped.
    void fillLogical(qint64 x1, qint64 y1, qint64 x2, qint64 y2, TColor32 c);
    /// The transform that puts the first pixel of the text's cell on logical pixel (x, y).
    QTransform textTransform(int x, int y) const;

    int m_width = 0;
    int m_height = 0;
    int m_logicalWidth = 0;
    int m_logicalHeight = 0;
    double m_scale = 1.0;
    std::vector<TColor32> m_pixels;
    QImage m_view;       // Format_ARGB32 over m_pixels: what Textout paints on
    QImage m_opaqueView; // Format_RGB32 over m_pixels: what DrawTo copies from

    /// Opaque copy for DrawTo when some pixel is not opaque; kept to avoid reallocating.
    mutable std::vector<TColor32> m_opaqueCopy;
    mutable QImage m_opaqueCopyView;

    int m_penX = 0;
    int m_penY = 0;

    std::vector<TColor32> m_stipple;
    double m_stippleCounter = 0.0;
    double m_stippleX = 0.0;
    double m_stippleY = 0.0;

    QFont m_font;

    /// Created by the first Textout; its painter stays open until the pixel memory moves or image() is
    /// handed out.
    std::unique_ptr<TextState> m_text;
};

} // namespace host
