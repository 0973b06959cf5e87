#include "Bitmap32.h"

#include <QFontMetrics>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QPaintDevice>
#include <QPainter>
#include <QTextLayout>
#include <QTransform>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>

namespace host {

namespace {

// Master alpha of stippled lines: entries are laid over the pixels at 253/255 of their own alpha.
constexpr int kStippleMasterAlpha = 253;

// Beyond this many points a stippled line cannot come from real layout code; only its
// counter effect is kept, so loop indexes stay exact in double arithmetic.
constexpr double kMaxStipplePoints = 1e15;

// Shaped strings kept per bitmap: a caption strip draws one per page.
constexpr std::size_t kShapedTextCacheSize = 8;

// Counts changes of the application's font database; shaped text from before a change may use
// fonts that a fresh lookup would no longer pick. Watches the first application object only.
std::atomic<quint64> g_fontDatabaseGeneration{0};

quint64 fontDatabaseGeneration() {
    static const bool watching = [] {
        if (!qGuiApp)
            return false;
        QObject::connect(qGuiApp, &QGuiApplication::fontDatabaseChanged, qGuiApp,
                         [] { g_fontDatabaseGeneration.fetch_add(1, std::memory_order_relaxed); });
        return true;
    }();
    Q_UNUSED(watching);
    return g_fontDatabaseGeneration.load(std::memory_order_relaxed);
}

// A point of the logical grid on the device's: a pixel corner stays on a pixel corner, so that text
// starts where the fills and lines of the same logical pixel do; any other point is only scaled.
qreal onDeviceGrid(qreal v, double scale) {
    if (scale == 1.0 || v != std::floor(v))
        return v * scale;
    return std::floor(v * scale + 0.5);
}

} // namespace

// One string as the painter would shape it: its glyph runs with positions relative to the start of
// the baseline, and the ascent that puts the baseline below the top of the cell. Valid as long as
// everything the shaping depended on is unchanged.
struct TBitmap32::ShapedText {
    QString text;
    QFont font;               // Font() when shaped
    uint fontResolveMask = 0; // which of its properties were set (the others come from the application font)
    QFont applicationFont;
    int dpi = 0;
    quint64 fontGeneration = 0;
    quint64 lastUse = 0;

    bool drawable = false; // false: the text needs drawText (more than one line, soft hyphens)
    int ascent = 0;
    qreal advance = 0;
    QList<QGlyphRun> runs;
};

struct TBitmap32::TextState {
    QPainter painter;
    bool penSet = false;
    TColor32 penColor = 0;
    std::vector<ShapedText> shaped; // at most kShapedTextCacheSize, least recently used replaced first
    quint64 uses = 0;
};

TBitmap32::TBitmap32()
    : FontColor(color32(clWindowText)) {}

TBitmap32::~TBitmap32() {
    // The painter works on m_view: it has to close before the view goes.
    endTextPainter();
}

void TBitmap32::SetSize(int w, int h, double scale) {
    w = std::max(w, 0);
    h = std::max(h, 0);
    if (!(scale >= MinScale && scale <= MaxScale))
        scale = 1.0;
    if (w == m_logicalWidth && h == m_logicalHeight && scale == m_scale)
        return;
    endTextPainter();
    m_logicalWidth = w;
    m_logicalHeight = h;
    m_scale = scale;
    // At most MaxScale times an int: the rounding stays exact in a double, the result fits an int only
    // after the clamp.
    const auto deviceSize = [scale](int n) {
        return int(std::min<double>(std::floor(n * scale + 0.5), std::numeric_limits<int>::max()));
    };
    m_width = deviceSize(w);
    m_height = deviceSize(h);
    m_pixels.resize(std::size_t(m_width) * std::size_t(m_height));
    rebuildViews();
}

qint64 TBitmap32::DeviceCoordinate(qint64 v) const {
    if (m_scale == 1.0)
        return v;
    return qint64(std::floor(double(v) * m_scale + 0.5));
}

void TBitmap32::rebuildViews() {
    if (Empty()) {
        m_view = QImage();
        m_opaqueView = QImage();
        return;
    }
    auto* data = reinterpret_cast<uchar*>(m_pixels.data());
    const qsizetype stride = qsizetype(m_width) * qsizetype(sizeof(TColor32));
    m_view = QImage(data, m_width, m_height, stride, QImage::Format_ARGB32);
    m_opaqueView = QImage(data, m_width, m_height, stride, QImage::Format_RGB32);
    // Only the copy to a surface goes by the ratio; text is drawn through transforms of its own.
    m_opaqueView.setDevicePixelRatio(m_scale);
}

TColor32 TBitmap32::PixelS(int x, int y) const {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height)
        return 0;
    return m_pixels[std::size_t(y) * std::size_t(m_width) + std::size_t(x)];
}

TColor32 TBitmap32::Pixel(int x, int y) const {
    Q_ASSERT(x >= 0 && y >= 0 && x < m_width && y < m_height);
    return m_pixels[std::size_t(y) * std::size_t(m_width) + std::size_t(x)];
}

void TBitmap32::SetPixel(int x, int y, TColor32 c) {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height)
        return;
    m_pixels[std::size_t(y) * std::size_t(m_width) + std::size_t(x)] = c;
}

void TBitmap32::FillRectS(int x1, int y1, int x2, int y2, TColor32 c) {
    fillLogical(x1, y1, x2, y2, c);
}

void TBitmap32::fillLogical(qint64 x1, qint64 y1, qint64 x2, qint64 y2, TColor32 c) {
    const int left = int(std::clamp<qint64>(DeviceCoordinate(x1), 0, m_width));
    const int top = int(std::clamp<qint64>(DeviceCoordinate(y1), 0, m_height));
    const int right = int(std::clamp<qint64>(DeviceCoordinate(x2), 0, m_width));
    const int bottom = int(std::clamp<qint64>(DeviceCoordinate(y2), 0, m_height));
    if (right <= left || bottom <= top)
        return;
    for (int y = top; y < bottom; ++y) {
        TColor32* row = m_pixels.data() + std::size_t(y) * std::size_t(m_width);
        std::fill(row + left, row + right, c);
    }
}

void TBitmap32::MoveTo(int x, int y) {
    m_penX = x;
    m_penY = y;
}

// Diagonal requests are not used by the panels; they get the pixel nearest to the ideal
// line on every step of the major axis (halves rounding away from the start), end point
// excluded like the straight lines.
void TBitmap32::LineToS(int x, int y) {
    const qint64 x0 = m_penX;
    const qint64 y0 = m_penY;
    m_penX = x;
    m_penY = y;
    if (Empty() || (x == x0 && y == y0))
        return;

    if (y == y0 || x == x0) {
        // Inclusive pixel range along the line, end point dropped; the fill clips it.
        const bool horizontal = y == y0;
        const qint64 from = horizontal ? x0 : y0;
        const qint64 to = horizontal ? x : y;
        const qint64 across = horizontal ? y : x;
        const qint64 lo = to > from ? from : to + 1;
        const qint64 hi = to > from ? to - 1 : from;
        if (horizontal)
            fillLogical(lo, across, hi + 1, across + 1, PenColor);
        else
            fillLogical(across, lo, across + 1, hi + 1, PenColor);
        return;
    }

    const bool xMajor = std::abs(x - x0) >= std::abs(y - y0);
    const qint64 a0 = xMajor ? x0 : y0;
    const qint64 b0 = xMajor ? y0 : x0;
    const qint64 da = std::abs((xMajor ? x : y) - a0);
    const qint64 db = std::abs((xMajor ? y : x) - b0);
    const qint64 sa = (xMajor ? x : y) > a0 ? 1 : -1;
    const qint64 sb = (xMajor ? y : x) > b0 ? 1 : -1;
    const qint64 majorLimit = xMajor ? m_logicalWidth : m_logicalHeight;
    const qint64 minorLimit = xMajor ? m_logicalHeight : m_logicalWidth;

    // Only the steps whose major coordinate lies inside the bitmap are walked.
    qint64 first = sa > 0 ? -a0 : a0 - (majorLimit - 1);
    qint64 last = sa > 0 ? majorLimit - 1 - a0 : a0;
    first = std::max<qint64>(first, 0);
    last = std::min<qint64>(last, da - 1);
    for (qint64 i = first; i <= last; ++i) {
        // Products stay below 2^63 for any int coordinates except near-2^32 spans, where double takes over.
        const qint64 offset =
            da < (qint64(1) << 31)
                ? (2 * i * db + da) / (2 * da)
                : qint64(std::floor((2.0 * double(i) * double(db) + double(da)) / (2.0 * double(da))));
        const qint64 a = a0 + sa * i;
        const qint64 b = b0 + sb * offset;
        if (b < 0 || b >= minorLimit)
            continue;
        const qint64 px = xMajor ? a : b;
        const qint64 py = xMajor ? b : a;
        fillLogical(px, py, px + 1, py + 1, PenColor);
    }
}

void TBitmap32::SetStipple(std::initializer_list<TColor32> pattern) {
    m_stipple.assign(pattern.begin(), pattern.end());
    m_stippleCounter = 0.0;
}

void TBitmap32::SetStipple(const std::vector<TColor32>& pattern) {
    m_stipple = pattern;
    m_stippleCounter = 0.0;
}

void TBitmap32::MoveToF(double x, double y) {
    m_stippleX = x;
    m_stippleY = y;
}

// Each channel becomes (new * w + old * (255 - w) + 127) / 255 with
// w = entryAlpha * 253 / 255 (integer division); the pixel's alpha is kept. (x, y) is a logical pixel
// inside the bitmap: all of its device pixels take the entry.
void TBitmap32::blendStipplePixel(int x, int y, TColor32 entry) {
    const quint32 alpha = entry >> 24;
    if (alpha == 0)
        return;
    const quint32 w = alpha * kStippleMasterAlpha / 255;
    const auto blend = [entry, w](TColor32& pixel) {
        const TColor32 old = pixel;
        TColor32 result = old & 0xFF000000u;
        for (int shift = 0; shift <= 16; shift += 8) {
            const quint32 o = (old >> shift) & 0xFFu;
            const quint32 n = (entry >> shift) & 0xFFu;
            result |= ((n * w + o * (255 - w) + 127) / 255) << shift;
        }
        pixel = result;
    };
    // One device pixel to a logical one is the common case, and a focus frame has hundreds of dots.
    if (m_scale == 1.0) {
        blend(m_pixels[std::size_t(y) * std::size_t(m_width) + std::size_t(x)]);
        return;
    }
    const qint64 right = std::min<qint64>(DeviceCoordinate(qint64(x) + 1), m_width);
    const qint64 bottom = std::min<qint64>(DeviceCoordinate(qint64(y) + 1), m_height);
    for (qint64 py = DeviceCoordinate(y); py < bottom; ++py)
        for (qint64 px = DeviceCoordinate(x); px < right; ++px)
            blend(m_pixels[std::size_t(py) * std::size_t(m_width) + std::size_t(px)]);
}

// The side visits round(max(|dx|, |dy|)) points spaced one pixel apart along the major
// axis, starting at the pen position; a fractional counter picks the entry it has
// reached (no blending between neighbouring entries).
void TBitmap32::LineToFSP(double x, double y) {
    const double x0 = m_stippleX;
    const double y0 = m_stippleY;
    m_stippleX = x;
    m_stippleY = y;
    const double dx = x - x0;
    const double dy = y - y0;
    if (!std::isfinite(dx) || !std::isfinite(dy))
        return;
    const double points = std::round(std::max(std::abs(dx), std::abs(dy)));
    if (points < 1.0)
        return;
    const double counter0 = m_stippleCounter;
    m_stippleCounter = counter0 + (points + 1.0) * StippleStep;
    if (m_stipple.empty() || Empty() || points > kMaxStipplePoints)
        return;

    const double ux = dx / points;
    const double uy = dy / points;
    // Narrow the walk to the points whose major coordinate can fall inside the bitmap
    // (with a pixel of slack); every point is still clipped exactly below.
    const bool xMajor = std::abs(dx) >= std::abs(dy);
    const double start = xMajor ? x0 : y0;
    const double step = xMajor ? ux : uy;
    const double limit = xMajor ? m_logicalWidth : m_logicalHeight;
    double kFirst = step > 0 ? (-1.0 - start) / step : (start - limit) / -step;
    double kLast = step > 0 ? (limit - start) / step : (start + 1.0) / -step;
    kFirst = std::max(std::floor(kFirst), 0.0);
    kLast = std::min(std::ceil(kLast), points - 1.0);
    if (!(kFirst <= kLast))
        return;

    const double n = double(m_stipple.size());
    for (qint64 k = qint64(kFirst); k <= qint64(kLast); ++k) {
        const double fx = std::floor(x0 + double(k) * ux + 0.5);
        const double fy = std::floor(y0 + double(k) * uy + 0.5);
        if (fx < 0 || fy < 0 || fx >= m_logicalWidth || fy >= m_logicalHeight)
            continue;
        double slot = std::fmod(std::floor(counter0 + double(k) * StippleStep), n);
        if (slot < 0)
            slot += n;
        const std::size_t index = std::min(std::size_t(slot), m_stipple.size() - 1);
        blendStipplePixel(int(fx), int(fy), m_stipple[index]);
    }
}

int TBitmap32::TextHeight(const QString& t) const {
    Q_UNUSED(t); // one cell height covers every string in a font
    return QFontMetrics(m_font).height();
}

int TBitmap32::TextWidth(const QString& t) {
    // The shaped text knows its advance; text that is drawn without the cache is measured alone.
    if (!Empty() && !t.isEmpty())
        if (const ShapedText* shaped = shapedText(t))
            return int(std::ceil(shaped->advance));
    return int(std::ceil(QFontMetricsF(m_font).horizontalAdvance(t)));
}

QString TBitmap32::ElidedText(const QString& t, int width) const {
    const QFontMetricsF metrics(m_font);
    if (metrics.horizontalAdvance(t) <= width)
        return t;
    const QString elided = metrics.elidedText(t, Qt::ElideRight, width);
    // Where not even the ellipsis fits, Qt may still give it (or a first letter): nothing shows then.
    if (elided.isEmpty() || metrics.horizontalAdvance(elided) > width)
        return {};
    return elided;
}

const QImage& TBitmap32::image() const {
    // While a painter is open on the view, copies of it would be deep snapshots; closed, they share the
    // pixel memory, and the next Textout paints through a fresh view instead of detaching.
    endTextPainter();
    return m_view;
}

QPainter& TBitmap32::textPainter() {
    QPainter& painter = m_text->painter;
    if (!painter.isActive() || !m_view.isDetached())
        restartTextPainter();
    return painter;
}

void TBitmap32::restartTextPainter() {
    QPainter& painter = m_text->painter;
    if (painter.isActive())
        painter.end();
    // A copy of image() held elsewhere would make QPainter detach and paint into a
    // private buffer; re-wrapping our memory keeps the text in the real pixels.
    if (!m_view.isDetached())
        rebuildViews();
    painter.begin(&m_view);
    m_text->penSet = false;
}

void TBitmap32::endTextPainter() const {
    if (m_text && m_text->painter.isActive())
        m_text->painter.end();
}

const TBitmap32::ShapedText* TBitmap32::shapedText(const QString& t) {
    // QGlyphRun carries decorations but draws them its own way: such fonts take drawText.
    if (m_font.underline() || m_font.overline() || m_font.strikeOut())
        return nullptr;
    if (!m_text)
        m_text = std::make_unique<TextState>();
    const QFont applicationFont;
    const int dpi = m_view.logicalDpiY();
    const quint64 generation = fontDatabaseGeneration();
    TextState& state = *m_text;
    ++state.uses;
    for (ShapedText& entry : state.shaped) {
        if (entry.text == t && entry.font == m_font && entry.fontResolveMask == m_font.resolveMask() &&
            entry.applicationFont == applicationFont && entry.dpi == dpi &&
            entry.fontGeneration == generation) {
            entry.lastUse = state.uses;
            return entry.drawable ? &entry : nullptr;
        }
    }

    ShapedText* entry = nullptr;
    if (state.shaped.size() < kShapedTextCacheSize) {
        entry = &state.shaped.emplace_back();
    } else {
        entry = &*std::min_element(
            state.shaped.begin(), state.shaped.end(),
            [](const ShapedText& a, const ShapedText& b) { return a.lastUse < b.lastUse; });
        *entry = ShapedText();
    }
    entry->text = t;
    entry->font = m_font;
    entry->fontResolveMask = m_font.resolveMask();
    entry->applicationFont = applicationFont;
    entry->dpi = dpi;
    entry->fontGeneration = generation;
    entry->lastUse = state.uses;

    // Shape as drawText would: with the font the painter makes of Font() on this device (a freshly
    // opened painter, so it resolves against the application font of now) and its text direction.
    restartTextPainter();
    QPainter& painter = state.painter;
    painter.setFont(m_font);
    const QFont font = painter.font();
    entry->ascent = painter.fontMetrics().ascent();

    QTextLayout layout(t, font, &m_view);
    QTextOption option;
    option.setTextDirection(painter.layoutDirection());
    option.setAlignment(Qt::AlignLeft | Qt::AlignAbsolute);
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (line.isValid())
        line.setLineWidth(1e6);
    const bool oneLine = line.isValid() && line.textLength() == t.size() && !layout.createLine().isValid();
    layout.endLayout();
    // Line layout hides soft hyphens inside a line but can still shift the glyphs that follow by the
    // hyphen's width; drawText keeps them in place.
    if (!oneLine || t.contains(QChar::SoftHyphen))
        return nullptr;

    // Glyph positions come relative to the layout's top-left corner; drawText starts the baseline at
    // the point it is given.
    const QPointF baselineStart(line.x(), line.y() + line.ascent());
    entry->advance = line.naturalTextWidth();
    entry->runs = line.glyphRuns();
    for (QGlyphRun& run : entry->runs) {
        QList<QPointF> positions = run.positions();
        for (QPointF& p : positions)
            p -= baselineStart;
        run.setPositions(positions);
    }
    entry->drawable = true;
    return entry;
}

void TBitmap32::Textout(int x, int y, const QString& t) {
    if (Empty() || t.isEmpty())
        return;
    const ShapedText* shaped = shapedText(t);
    if (!shaped) {
        endTextPainter();
        drawTextUncached(x, y, t);
        return;
    }
    QPainter& painter = textPainter();
    // Pens allocate: set one only when the colour changes.
    if (!m_text->penSet || m_text->penColor != FontColor) {
        painter.setPen(QColor::fromRgba(FontColor));
        m_text->penSet = true;
        m_text->penColor = FontColor;
    }
    painter.setTransform(textTransform(x, y));
    for (const QGlyphRun& run : shaped->runs)
        painter.drawGlyphRun(QPointF(0, shaped->ascent), run);
}

void TBitmap32::drawTextUncached(int x, int y, const QString& t) {
    if (!m_view.isDetached())
        rebuildViews();
    QPainter painter(&m_view);
    painter.setFont(m_font);
    painter.setPen(QColor::fromRgba(FontColor));
    painter.setTransform(textTransform(x, y));
    painter.drawText(QPointF(0, painter.fontMetrics().ascent()), t);
    painter.end();
    Q_ASSERT(m_view.constBits() == reinterpret_cast<const uchar*>(m_pixels.data()));
}

void TBitmap32::DrawImage(int x, int y, int w, int h, const QImage& image) {
    if (Empty() || image.isNull() || w <= 0 || h <= 0)
        return;
    if (!m_text)
        m_text = std::make_unique<TextState>();
    const QRect box(
        QPoint(int(DeviceCoordinate(x)), int(DeviceCoordinate(y))),
        QPoint(int(DeviceCoordinate(qint64(x) + w)) - 1, int(DeviceCoordinate(qint64(y) + h)) - 1));
    const QPoint at(box.left() + (box.width() - image.width()) / 2,
                    box.top() + (box.height() - image.height()) / 2);
    QPainter& painter = textPainter();
    painter.resetTransform();
    painter.setClipRect(box);
    // One pixel of the image to one of the bitmap, whatever ratio the image says it was made for.
    painter.drawImage(QRect(at, image.size()), image, image.rect());
    painter.setClipping(false);
}

// Text direction in tenths of a degree -> the painter's transform that puts the first pixel of the
// text's cell exactly on (x, y): rotating about a pixel corner would shift it by one pixel for
// 90 degrees. The glyphs are drawn at the bitmap's scale, at device resolution.
QTransform TBitmap32::textTransform(int x, int y) const {
    const qreal angle = -FontOrientation / 10.0;
    QTransform rotation;
    rotation.rotate(angle);
    const QPointF firstPixelCentre = rotation.map(QPointF(0.5, 0.5));
    QTransform transform;
    transform.translate(onDeviceGrid(x + 0.5 - firstPixelCentre.x(), m_scale),
                        onDeviceGrid(y + 0.5 - firstPixelCentre.y(), m_scale));
    transform.rotate(angle);
    transform.scale(m_scale, m_scale);
    return transform;
}

void TBitmap32::DrawTo(QPainter& painter) const {
    if (Empty())
        return;
    // Qt copies the fourth byte of an RGB32 image verbatim onto 32-bit targets, so a
    // translucent pixel would stay translucent there; such bitmaps go through an opaque copy.
    const bool opaque = std::all_of(m_pixels.begin(), m_pixels.end(),
                                    [](TColor32 c) { return (c & 0xFF000000u) == 0xFF000000u; });
    if (opaque) {
        painter.drawImage(QPoint(0, 0), m_opaqueView);
        return;
    }
    if (m_opaqueCopyView.size() != m_view.size()) {
        m_opaqueCopy.resize(m_pixels.size());
        m_opaqueCopyView = QImage(reinterpret_cast<uchar*>(m_opaqueCopy.data()), m_width, m_height,
                                  qsizetype(m_width) * qsizetype(sizeof(TColor32)), QImage::Format_RGB32);
    }
    m_opaqueCopyView.setDevicePixelRatio(m_scale);
    std::transform(m_pixels.begin(), m_pixels.end(), m_opaqueCopy.begin(),
                   [](TColor32 c) { return c | 0xFF000000u; });
    painter.drawImage(QPoint(0, 0), m_opaqueCopyView);
}

void TBitmap32::DrawTo(QPaintDevice* device) const {
    if (Empty() || !device)
        return;
    QPainter painter(device);
    DrawTo(painter);
}

} // namespace host
