// Draws the artwork shipped in resources/:
//   pins/pin-unpinned.png     pushpin lying on its side (panel not pinned)
//   pins/pin-pinned.png       pushpin standing upright (panel pinned)
//   pins/pin-*-2x.png         the same two strips at twice the resolution, for screens with two or
//                             more device pixels to a logical one
//   pictures/breakwater.png   a rough sea breaking over a stone breakwater
//
// Every image is generated procedurally and deterministically (fixed seeds, no
// platform random generators), so running the tool again reproduces the same files.
//
// Usage: zarel-make-artwork [resources-dir]   (run with QT_QPA_PLATFORM=offscreen)

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

#ifndef ZAREL_ARTWORK_DEFAULT_OUTPUT_DIR
#define ZAREL_ARTWORK_DEFAULT_OUTPUT_DIR "resources"
#endif

namespace {

// ---------------------------------------------------------------------------
// Small colour and maths helpers
// ---------------------------------------------------------------------------

struct Rgb {
    double r = 0;
    double g = 0;
    double b = 0;
};

constexpr Rgb rgb(int r, int g, int b) {
    return Rgb{double(r), double(g), double(b)};
}

double clamp01(double v) {
    return std::clamp(v, 0.0, 1.0);
}

double lerp(double a, double b, double t) {
    return a + (b - a) * t;
}

Rgb mix(const Rgb& a, const Rgb& b, double t) {
    return Rgb{lerp(a.r, b.r, t), lerp(a.g, b.g, t), lerp(a.b, b.b, t)};
}

Rgb added(const Rgb& c, double d) {
    return Rgb{c.r + d, c.g + d, c.b + d};
}

double smoothstep(double e0, double e1, double x) {
    const double t = clamp01((x - e0) / (e1 - e0));
    return t * t * (3.0 - 2.0 * t);
}

int toByte(double v) {
    return std::clamp(int(std::lround(v)), 0, 255);
}

QRgb toQRgb(const Rgb& c) {
    return qRgb(toByte(c.r), toByte(c.g), toByte(c.b));
}

// Deterministic pseudo random numbers (SplitMix64).
class Random {
public:
    explicit Random(std::uint64_t seed)
        : m_state(seed) {}

    std::uint64_t next() {
        std::uint64_t z = (m_state += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }

    // Uniform in [0, 1).
    double uniform() { return double(next() >> 11) * (1.0 / 9007199254740992.0); }

    double uniform(double lo, double hi) { return lo + (hi - lo) * uniform(); }

    // Roughly normal (sum of uniforms), mean 0, deviation 1.
    double gauss() {
        double s = 0;
        for (int i = 0; i < 6; ++i)
            s += uniform();
        return (s - 3.0) * std::sqrt(2.0);
    }

private:
    std::uint64_t m_state;
};

// ---------------------------------------------------------------------------
// Value noise and fractal sums
// ---------------------------------------------------------------------------

double latticeValue(int x, int y, std::uint32_t seed) {
    std::uint32_t h = seed ^ 0x9e3779b9U;
    h ^= std::uint32_t(x) * 0x85ebca6bU;
    h = (h << 13) | (h >> 19);
    h ^= std::uint32_t(y) * 0xc2b2ae35U;
    h ^= h >> 16;
    h *= 0x7feb352dU;
    h ^= h >> 15;
    h *= 0x846ca68bU;
    h ^= h >> 16;
    return double(h) / 4294967295.0;
}

double fade(double t) {
    return t * t * t * (t * (t * 6.0 - 15.0) + 10.0);
}

// Smooth value noise in [0, 1].
double valueNoise(double x, double y, std::uint32_t seed) {
    const double fx = std::floor(x);
    const double fy = std::floor(y);
    const int ix = int(fx);
    const int iy = int(fy);
    const double tx = fade(x - fx);
    const double ty = fade(y - fy);
    const double a = latticeValue(ix, iy, seed);
    const double b = latticeValue(ix + 1, iy, seed);
    const double c = latticeValue(ix, iy + 1, seed);
    const double d = latticeValue(ix + 1, iy + 1, seed);
    return lerp(lerp(a, b, tx), lerp(c, d, tx), ty);
}

// Fractal Brownian motion in [0, 1]; each octave is rotated to hide the lattice.
double fbm(double x, double y, int octaves, std::uint32_t seed, double gain = 0.5) {
    double sum = 0;
    double norm = 0;
    double amplitude = 1.0;
    for (int i = 0; i < octaves; ++i) {
        sum += amplitude * valueNoise(x, y, seed + std::uint32_t(i) * 1013U);
        norm += amplitude;
        amplitude *= gain;
        const double nx = 1.6 * x + 1.2 * y + 17.3;
        const double ny = -1.2 * x + 1.6 * y + 5.1;
        x = nx;
        y = ny;
    }
    return sum / norm;
}

// ---------------------------------------------------------------------------
// Output
// ---------------------------------------------------------------------------

bool writePng(const QImage& image, const QString& path) {
    QImageWriter writer(path, "png");
    writer.setQuality(0); // strongest zlib compression
    if (!writer.write(image)) {
        std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(path), qPrintable(writer.errorString()));
        return false;
    }
    std::printf("wrote %s (%dx%d)\n", qPrintable(path), image.width(), image.height());
    return true;
}

// ---------------------------------------------------------------------------
// Pin glyph strips
// ---------------------------------------------------------------------------

constexpr int kCell = 19;
constexpr int kCells = 4;
const Rgb kPinBackground = rgb(248, 243, 236);

struct PinPalette {
    Rgb dark;  // 'D' outline, darkest tone
    Rgb shade; // 'd'
    Rgb mid;   // 'm'
    Rgb light; // 'l'
    Rgb high;  // 'h' the glossy stripe
};

// Cell 0 (up) and cells 2/3 (down, exclusive) use the same drawing in two tone sets.
const PinPalette kPinNormal{rgb(150, 113, 61), rgb(174, 134, 76), rgb(199, 160, 99), rgb(222, 191, 135),
                            rgb(243, 227, 193)};
const PinPalette kPinLight{rgb(177, 145, 95), rgb(195, 163, 111), rgb(214, 185, 133), rgb(232, 209, 165),
                           rgb(248, 238, 214)};

// The pin lying on its side, point to the left. The rows are cell rows 5..13,
// the columns cell columns 2..15.
//   D d m l h  body tones (see PinPalette)
//   a b        outline tone blended over the background, 60 % and 30 %
//   s          shade tone blended over the background, 50 %
//   .          background
constexpr int kLyingTop = 5;
constexpr int kLyingLeft = 2;
constexpr int kLyingRows = 9;
constexpr int kLyingColumns = 14;
const char* const kPinLying[kLyingRows] = {
    ".....ab.......", // 5   collar top
    ".....Dd..aDDDa", // 6   head top edge
    ".....Dl..DmmmD", // 7
    ".....DlddDhhhD", // 8   glossy stripe on the head, top of the shaft
    "bsdDDDmllDlllD", // 9   needle along the middle row, lit shaft
    ".....DmDDDmmmD", // 10  underside of the shaft
    ".....Dd..DdddD", // 11
    ".....Dd..aDDDa", // 12  head bottom edge
    ".....ab.......", // 13  collar bottom
};

Rgb pinTone(char code, const PinPalette& palette) {
    switch (code) {
    case 'D':
        return palette.dark;
    case 'd':
        return palette.shade;
    case 'm':
        return palette.mid;
    case 'l':
        return palette.light;
    case 'h':
        return palette.high;
    case 'a':
        return mix(kPinBackground, palette.dark, 0.6);
    case 'b':
        return mix(kPinBackground, palette.dark, 0.3);
    case 's':
        return mix(kPinBackground, palette.shade, 0.5);
    default:
        return kPinBackground;
    }
}

// Code of the lying pin at cell position (column, row), '.' outside the drawing.
char lyingCode(int column, int row) {
    const int r = row - kLyingTop;
    const int c = column - kLyingLeft;
    if (r < 0 || r >= kLyingRows || c < 0 || c >= kLyingColumns)
        return '.';
    return kPinLying[r][c];
}

// The upright pin is the lying one turned a quarter counter-clockwise: the point
// (left) goes to the bottom and the glossy top side of the head goes to the left.
char uprightCode(int column, int row) {
    return lyingCode(kCell - 1 - row, column);
}

QImage makePinStrip(bool upright) {
    QImage strip(kCell * kCells, kCell, QImage::Format_ARGB32);
    for (int cell = 0; cell < kCells; ++cell) {
        const PinPalette& palette = cell == 0 ? kPinNormal : kPinLight;
        for (int y = 0; y < kCell; ++y) {
            for (int x = 0; x < kCell; ++x) {
                QRgb pixel;
                if (cell == 1) {
                    pixel = qRgb(0, 0, 0); // disabled cell: solid black
                } else {
                    const char code = upright ? uprightCode(x, y) : lyingCode(x, y);
                    pixel = toQRgb(pinTone(code, palette));
                }
                strip.setPixel(cell * kCell + x, y, pixel);
            }
        }
    }
    return strip;
}

// The same pins drawn as shapes at twice the resolution, on the cells' logical grid of 19 x 19: the
// needle, the collar, the shaft and the head sit on the columns and rows that the pixel art gives
// them, so the two strips show the same pin wherever a screen picks either.
constexpr int kDetailedScale = 2;

QColor toQColor(const Rgb& c) {
    return QColor(toByte(c.r), toByte(c.g), toByte(c.b));
}

// A vertical gradient through the given tones, evenly spaced from y0 to y1.
QLinearGradient tones(double y0, double y1, std::initializer_list<Rgb> stops) {
    QLinearGradient gradient(0, y0, 0, y1);
    const double last = double(stops.size() - 1);
    int i = 0;
    for (const Rgb& stop : stops)
        gradient.setColorAt(i++ / last, toQColor(stop));
    return gradient;
}

// The lying pin, point to the left, into a cell of 38 x 38 pixels on the background.
void drawLyingPin2x(QImage& cell, const PinPalette& palette) {
    cell.fill(toQColor(kPinBackground));
    QPainter painter(&cell);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(kDetailedScale, kDetailedScale);
    const double outline = 1.0 / kDetailedScale; // one device pixel
    const double axis = 9.5;                     // the middle row

    // Needle: from its point at column 2 to the collar, fading into the background at the point.
    QPainterPath needle;
    needle.moveTo(2.0, axis);
    needle.lineTo(7.2, axis - 0.45);
    needle.lineTo(7.2, axis + 0.45);
    needle.closeSubpath();
    QLinearGradient needleTone(2.0, 0, 5.0, 0);
    needleTone.setColorAt(0, toQColor(mix(kPinBackground, palette.shade, 0.5)));
    needleTone.setColorAt(1, toQColor(palette.dark));
    painter.fillPath(needle, needleTone);

    // Shaft between collar and head: shaded above, lit across the middle, dark below.
    painter.fillRect(QRectF(8.8, 8.0, 2.4, 3.0),
                     tones(8.0, 11.0, {palette.shade, palette.light, palette.mid, palette.dark}));

    // Collar, a disc seen edge on: its dark face towards the point, lit on the far side.
    const QRectF collar(7.0, 5.2, 2.0, 8.6);
    painter.setPen(QPen(toQColor(palette.dark), outline));
    painter.setBrush(tones(collar.top(), collar.bottom(), {palette.light, palette.mid, palette.shade}));
    painter.drawRoundedRect(collar.adjusted(outline / 2, outline / 2, -outline / 2, -outline / 2), 0.9, 0.9);
    painter.fillRect(QRectF(7.0 + outline, 6.0, 0.6, 7.0), toQColor(palette.dark));

    // Head: a rounded block with a glossy stripe near its top.
    const QRectF head(11.0, 6.0, 5.0, 7.0);
    painter.setBrush(tones(head.top(), head.bottom(),
                           {palette.mid, palette.high, palette.light, palette.mid, palette.shade}));
    painter.drawRoundedRect(head.adjusted(outline / 2, outline / 2, -outline / 2, -outline / 2), 1.1, 1.1);
    painter.end();
}

QImage makePinStrip2x(bool upright) {
    const int cellSize = kCell * kDetailedScale;
    QImage strip(cellSize * kCells, cellSize, QImage::Format_ARGB32);
    QImage lying(cellSize, cellSize, QImage::Format_ARGB32);
    for (int cell = 0; cell < kCells; ++cell) {
        drawLyingPin2x(lying, cell == 0 ? kPinNormal : kPinLight);
        for (int y = 0; y < cellSize; ++y) {
            for (int x = 0; x < cellSize; ++x) {
                QRgb pixel;
                if (cell == 1)
                    pixel = qRgb(0, 0, 0); // disabled cell: solid black
                else
                    // Upright is the lying pin turned a quarter counter-clockwise, as in the pixel art.
                    pixel = upright ? lying.pixel(cellSize - 1 - y, x) : lying.pixel(x, y);
                strip.setPixel(cell * cellSize + x, y, qRgb(qRed(pixel), qGreen(pixel), qBlue(pixel)));
            }
        }
    }
    return strip;
}

// ---------------------------------------------------------------------------
// Breakwater picture
// ---------------------------------------------------------------------------

constexpr double kPi = 3.14159265358979323846;
constexpr int kWidth = 1200;
constexpr int kHeight = 800;
constexpr double kHorizon = 418.0;

class Canvas {
public:
    Canvas(int width, int height)
        : m_width(width)
        , m_height(height)
        , m_pixels(std::size_t(width) * std::size_t(height)) {}

    int width() const { return m_width; }
    int height() const { return m_height; }
    Rgb& at(int x, int y) { return m_pixels[std::size_t(y) * std::size_t(m_width) + std::size_t(x)]; }

    void blend(int x, int y, const Rgb& colour, double alpha) {
        if (alpha <= 0.0)
            return;
        Rgb& p = at(x, y);
        p = mix(p, colour, clamp01(alpha));
    }

    QImage toImage() const {
        QImage image(m_width, m_height, QImage::Format_RGB32);
        for (int y = 0; y < m_height; ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < m_width; ++x)
                line[x] = toQRgb(m_pixels[std::size_t(y) * std::size_t(m_width) + std::size_t(x)]);
        }
        return image;
    }

private:
    int m_width;
    int m_height;
    std::vector<Rgb> m_pixels;
};

// Scalar field of the same size as the canvas (spray density).
class Field {
public:
    Field(int width, int height)
        : m_width(width)
        , m_height(height)
        , m_values(std::size_t(width) * std::size_t(height), 0.0f) {}

    float& at(int x, int y) { return m_values[std::size_t(y) * std::size_t(m_width) + std::size_t(x)]; }

    double sample(int x, int y) const {
        x = std::clamp(x, 0, m_width - 1);
        y = std::clamp(y, 0, m_height - 1);
        return m_values[std::size_t(y) * std::size_t(m_width) + std::size_t(x)];
    }

    // Adds a soft round blob, (1 - (d/r)^2)^2 inside radius r.
    void addBlob(double cx, double cy, double radius, double weight) {
        const int x0 = std::max(0, int(std::floor(cx - radius)));
        const int x1 = std::min(m_width - 1, int(std::ceil(cx + radius)));
        const int y0 = std::max(0, int(std::floor(cy - radius)));
        const int y1 = std::min(m_height - 1, int(std::ceil(cy + radius)));
        const double inv = 1.0 / (radius * radius);
        for (int y = y0; y <= y1; ++y) {
            for (int x = x0; x <= x1; ++x) {
                const double dx = x + 0.5 - cx;
                const double dy = y + 0.5 - cy;
                const double q = (dx * dx + dy * dy) * inv;
                if (q < 1.0)
                    at(x, y) += float(weight * (1.0 - q) * (1.0 - q));
            }
        }
    }

private:
    int m_width;
    int m_height;
    std::vector<float> m_values;
};

// Geometry of the scene shared by the layers.
constexpr double kWallTop = 446.0;   // back edge of the walkway on top of the breakwater
constexpr double kWallFace = 462.0;  // top of the seaward face
constexpr double kWallWater = 552.0; // where the face meets calm water
constexpr double kWallLeft = 286.0;  // left end of the seaward face
constexpr double kImpactX = 690.0;   // where the wave hits the wall
constexpr double kShoreBase = 706.0; // average water line on the beach

double shoreLine(double x) {
    return kShoreBase + 9.0 * std::sin(x / 210.0 + 0.7) + 5.0 * std::sin(x / 77.0 + 2.1) +
           10.0 * (fbm(x / 90.0, 3.5, 3, 71) - 0.5);
}

// Height of the water against the wall: calm water with a heap of broken water at the impact.
double wallWaterLine(double x) {
    const double swell = 4.0 * std::sin(x / 37.0) + 6.0 * (fbm(x / 40.0, 9.0, 3, 55) - 0.5);
    const double heap = 46.0 * std::exp(-std::pow((x - kImpactX) / 150.0, 2.0));
    return kWallWater + swell - heap;
}

void paintSky(Canvas& canvas) {
    const Rgb zenith = rgb(12, 20, 46);
    const Rgb middle = rgb(28, 45, 82);
    const Rgb low = rgb(80, 98, 126);
    const Rgb glow = rgb(178, 182, 186);
    const Rgb cloudDark = rgb(26, 33, 54);
    const Rgb cloudMid = rgb(58, 69, 96);
    const Rgb cloudLit = rgb(150, 158, 174);
    const double glowX = 250.0;
    const double glowY = 400.0;

    for (int y = 0; y < int(std::ceil(kHorizon)) + 2; ++y) {
        const double t = clamp01(y / kHorizon);
        const Rgb base = t < 0.55 ? mix(zenith, middle, smoothstep(0.0, 0.55, t))
                                  : mix(middle, low, smoothstep(0.55, 1.0, t));
        for (int x = 0; x < kWidth; ++x) {
            // pale light breaking through low on the left
            const double gx = (x - glowX) / 430.0;
            const double gy = (y - glowY) / 130.0;
            const double glowAmount = std::exp(-(gx * gx + gy * gy));
            Rgb c = mix(base, glow, 0.55 * glowAmount);

            // heavy clouds: warped fBm, denser high up, breaking up towards the horizon
            const double u = x / 300.0;
            const double v = y / 165.0;
            const double wu = u + 0.8 * fbm(u * 0.6 + 3.0, v * 0.6, 3, 11);
            const double wv = v + 0.4 * fbm(u * 0.6 - 7.0, v * 0.6 + 2.0, 3, 13);
            const double bias = 0.12 * (1.0 - t) - 0.14 * smoothstep(0.7, 1.0, t);
            const double n = fbm(wu, wv, 6, 23) + bias;
            const double density = smoothstep(0.36, 0.62, n);
            // the side of a cloud facing the light in the gap is brighter
            const double dx = glowX - x;
            const double dy = glowY - y;
            const double len = std::max(1.0, std::hypot(dx, dy));
            const double towardLight = fbm(wu + 0.05 * dx / len, wv + 0.09 * dy / len, 6, 23) + bias;
            const double lit = clamp01((n - towardLight) * 7.0 + 0.35);
            const double reach = std::exp(-(gx * gx * 0.5 + gy * gy * 0.18));
            Rgb cloud = mix(cloudDark, cloudMid, clamp01(lit * 1.4));
            cloud = mix(cloud, cloudLit, clamp01(lit * reach * 1.1));
            cloud = mix(cloud, low, 0.25 * smoothstep(0.6, 1.0, t));
            canvas.at(x, y) = mix(c, cloud, 0.94 * density);
        }
    }
}

void paintSea(Canvas& canvas) {
    const Rgb horizonSea = rgb(58, 74, 94);
    const Rgb farSea = rgb(27, 45, 62);
    const Rgb nearSea = rgb(26, 62, 72);
    const Rgb crestSea = rgb(70, 112, 116);
    const Rgb troughSea = rgb(14, 32, 44);
    const Rgb foam = rgb(226, 234, 236);

    for (int y = int(kHorizon); y < kHeight; ++y) {
        const double depth = y - kHorizon + 4.0;
        const double s = clamp01((y - kHorizon) / (kShoreBase - kHorizon));
        const double z = 2400.0 / depth; // distance on the sea plane
        for (int x = 0; x < kWidth; ++x) {
            const double worldX = (x - 600.0) * z / 700.0;
            Rgb c = mix(farSea, nearSea, smoothstep(0.0, 1.0, s));
            c = mix(c, horizonSea, std::exp(-(y - kHorizon) / 5.0));

            // swell: long crests across the view, detail faded out in the distance
            const double detail = smoothstep(0.02, 0.35, s);
            const double wave = fbm(worldX / 9.0, z / 2.2, 4, 31);
            const double ripple = fbm(worldX / 2.5, z / 0.8, 2, 37);
            const double h = lerp(0.5, wave * 0.75 + ripple * 0.25, detail);
            c = mix(c, troughSea, clamp01((0.5 - h) * 1.8));
            c = mix(c, crestSea, clamp01((h - 0.5) * 2.2) * (0.4 + 0.6 * s));

            // whitecaps
            const double cap = smoothstep(0.70, 0.80, wave) * smoothstep(0.45, 0.65, ripple) * detail;
            c = mix(c, foam, 0.75 * cap);
            canvas.at(x, y) = c;
        }
    }
}

void paintBreakwater(Canvas& canvas) {
    Random random(4242);
    const Rgb walkway = rgb(96, 96, 98);
    const Rgb walkwayFar = rgb(74, 76, 82);
    const Rgb mortar = rgb(20, 21, 25);
    const Rgb endFace = rgb(38, 40, 46);
    const Rgb wet = rgb(22, 30, 38);

    // walkway seen from above: slabs with joints, a little darker at the back
    for (int y = int(kWallTop); y < int(kWallFace); ++y) {
        const double t = (y - kWallTop) / (kWallFace - kWallTop);
        const double left = kWallLeft - 14.0 * (1.0 - t);
        for (int x = int(left); x < kWidth; ++x) {
            Rgb c = mix(walkwayFar, walkway, t);
            const double stain = fbm(x / 60.0, y / 12.0, 3, 91);
            c = added(c, (stain - 0.5) * 26.0);
            const int slab = (x + int(6.0 * (1.0 - t))) % 118;
            if (slab < 2)
                c = mix(c, mortar, 0.6);
            if (y == int(kWallTop))
                c = mix(c, walkwayFar, 0.5);
            if (x - left < 1.0)
                c = mix(canvas.at(x, y), c, x - left + 1.0);
            canvas.at(x, y) = c;
        }
    }

    // seaward face: courses of large blocks with bevelled edges
    const int courseHeight = 23;
    for (int course = 0; course < 4; ++course) {
        const int y0 = int(kWallFace) + course * courseHeight;
        int x0 = int(kWallLeft) - int(random.uniform(0, 50));
        while (x0 < kWidth) {
            const int w = int(random.uniform(52, 96));
            const int x1 = x0 + w;
            const double tone = random.uniform(-9, 9);
            const Rgb stone = rgb(int(56 + tone), int(57 + tone), int(61 + tone * 0.8));
            for (int y = y0; y < y0 + courseHeight && y < int(kWallWater) + 12; ++y) {
                for (int x = std::max(x0, int(kWallLeft)); x < x1 && x < kWidth; ++x) {
                    const int dx0 = x - x0;
                    const int dx1 = x1 - 1 - x;
                    const int dy0 = y - y0;
                    const int dy1 = y0 + courseHeight - 1 - y;
                    Rgb c = stone;
                    const double grain = fbm(x / 22.0, y / 14.0, 3, 97 + std::uint32_t(course));
                    c = added(c, (grain - 0.5) * 22.0);
                    // daylight from above: top bevel light, bottom bevel dark
                    c = added(c, 26.0 * smoothstep(4.0, 0.0, dy0) - 18.0 * smoothstep(4.0, 0.0, dy1));
                    c = added(c, 10.0 * smoothstep(3.0, 0.0, dx0) - 12.0 * smoothstep(3.0, 0.0, dx1));
                    if (dy1 < 2 || dx1 < 2)
                        c = mortar;
                    // wet and dark towards the water
                    const double wetness = smoothstep(kWallWater - 50.0, kWallWater, y);
                    c = mix(c, wet, 0.55 * wetness);
                    canvas.at(x, y) = c;
                }
            }
            x0 = x1;
        }
    }

    // short end face of the breakwater, in shadow
    for (int y = int(kWallTop); y < int(kWallWater) + 10; ++y) {
        const double t = (y - kWallTop) / (kWallFace - kWallTop);
        const double left = kWallLeft - 14.0 * clamp01(1.0 - t) - 4.0 * clamp01(t - 1.0) - 4.0;
        for (int x = int(left); x < int(kWallLeft); ++x) {
            if (y < int(kWallFace) && x >= kWallLeft - 14.0 * (1.0 - t))
                continue;
            Rgb c = added(endFace, (fbm(x / 10.0, y / 14.0, 2, 5) - 0.5) * 14.0);
            const double cover = clamp01(x - left + 1.0);
            canvas.at(x, y) = mix(canvas.at(x, y), c, cover);
        }
    }
}

void paintNearWater(Canvas& canvas) {
    const Rgb foam = rgb(222, 230, 232);
    const Rgb foamShadow = rgb(150, 170, 178);
    const Rgb water = rgb(28, 60, 70);
    const Rgb lightWater = rgb(74, 122, 122);

    // water lapping at the foot of the breakwater, heaped and white at the impact
    for (int x = int(kWallLeft) - 3; x < kWidth; ++x) {
        const double line = wallWaterLine(x);
        const double near = std::exp(-std::pow((x - kImpactX) / 170.0, 2.0));
        for (int y = int(line) - 2; y < int(kWallWater) + 26; ++y) {
            const double below = y - line;
            if (below < -1.0)
                continue;
            Rgb c = canvas.at(x, y);
            Rgb w = mix(water, lightWater, 0.35 * near + 0.25 * smoothstep(6.0, 0.0, below));
            const double froth = fbm(x / 16.0, y / 7.0, 3, 61);
            const double white = clamp01(near * 1.4 * smoothstep(0.35, 0.6, froth)) +
                                 0.8 * smoothstep(3.0, 0.0, below) * smoothstep(0.45, 0.6, froth);
            w = mix(w, mix(foamShadow, foam, froth), clamp01(white));
            const double cover = clamp01(below + 1.0);
            canvas.at(x, y) = mix(c, w, cover * smoothstep(kWallWater + 30.0, kWallWater + 14.0, y));
        }
    }

    // foam streaks drifting back from the wall
    for (int y = int(kWallWater); y < 640; ++y) {
        const double s = (y - kWallWater) / (640.0 - kWallWater);
        for (int x = 0; x < kWidth; ++x) {
            const double spread = std::exp(-std::pow((x - kImpactX - 30.0 * s) / (220.0 + 160.0 * s), 2.0));
            const double streak = fbm(x / 70.0, y / 5.0, 4, 67);
            const double a = spread * (1.0 - s) * smoothstep(0.52, 0.72, streak) * 0.85;
            canvas.blend(x, y, mix(foamShadow, foam, streak), a);
        }
    }

    // a rolling wave in the middle distance, its crest breaking into a foam band
    for (int x = 0; x < kWidth; ++x) {
        const double crest = 628.0 + 10.0 * std::sin(x / 190.0 + 1.0) + 6.0 * std::sin(x / 61.0) +
                             8.0 * (fbm(x / 50.0, 1.5, 3, 73) - 0.5);
        // the crest breaks in sections; elsewhere it is only a thin line of foam
        const double breaking = smoothstep(0.38, 0.62, fbm(x / 150.0, 4.2, 3, 75));
        for (int y = int(crest) - 40; y < int(crest) + 26; ++y) {
            const double d = y - crest; // negative above the crest
            Rgb c = canvas.at(x, y);
            if (d < 0) {
                // translucent face of the wave, lit from behind
                const double face = smoothstep(-40.0, -2.0, d);
                c = mix(c, lightWater, 0.7 * face);
            }
            const double lace = fbm(x / 14.0, y / 5.0, 3, 79);
            const double thickness = lerp(6.0, 24.0, breaking);
            const double band = smoothstep(-5.0, -1.0, d) * smoothstep(thickness, thickness * 0.2, d);
            const double holes = smoothstep(0.30, 0.55, lace + 0.25 * smoothstep(14.0, 0.0, d));
            const double foamy = band * (0.35 + 0.65 * holes) * (0.6 + 0.4 * breaking);
            c = mix(c, mix(foamShadow, foam, smoothstep(12.0, 0.0, d)), foamy);
            canvas.at(x, y) = c;
        }
    }
}

// Point on a jet of spray: leaves the wall at `base`, rises at `tilt` (radians from vertical)
// and is bent to the right by the wind as it slows down near the top.
struct Jet {
    double baseX;
    double baseY;
    double tilt;
    double height;
    double drift;
};

void jetPoint(const Jet& jet, double s, double& x, double& y) {
    const double rise = s * (2.0 - s); // decelerates towards the top
    x = jet.baseX + std::sin(jet.tilt) * jet.height * s + jet.drift * s * s;
    y = jet.baseY - std::cos(jet.tilt) * jet.height * rise;
}

void paintSpray(Canvas& canvas) {
    Random random(90210);
    Field density(kWidth, kHeight);
    const double baseY = kWallFace + 6.0;

    // a fan of jets thrown up from the impact, the tallest in the middle
    const int jetCount = 9;
    std::vector<Jet> jets;
    for (int j = 0; j < jetCount; ++j) {
        const double u = double(j) / (jetCount - 1);
        Jet jet;
        jet.baseX = kImpactX + lerp(-110.0, 110.0, u) + random.uniform(-15, 15);
        jet.baseY = baseY + random.uniform(-4, 8);
        jet.tilt = lerp(-0.62, 0.55, u) + random.uniform(-0.08, 0.08);
        jet.height = (390.0 - 230.0 * std::pow(std::abs(u - 0.45) * 2.0, 1.6)) * random.uniform(0.85, 1.05);
        jet.drift = random.uniform(40, 110);
        jets.push_back(jet);
    }
    for (const Jet& jet : jets) {
        const int steps = 70;
        for (int k = 0; k <= steps; ++k) {
            const double s = double(k) / steps;
            double x;
            double y;
            jetPoint(jet, s, x, y);
            const double radius = (13.0 + 34.0 * std::pow(s, 0.8)) * random.uniform(0.75, 1.25);
            x += random.gauss() * radius * 0.35;
            y += random.gauss() * radius * 0.25;
            density.addBlob(x, y, radius, 0.32);
        }
        // billowing crown where the jet runs out of speed
        double tipX;
        double tipY;
        jetPoint(jet, 1.0, tipX, tipY);
        for (int k = 0; k < 9; ++k) {
            const double a = random.uniform(0.0, 2.0 * kPi);
            const double reach = random.uniform(10, 42);
            density.addBlob(tipX + std::cos(a) * reach * 1.3, tipY + std::sin(a) * reach * 0.7,
                            random.uniform(22, 44), 0.35);
        }
        // spray blown off the crown, falling back down wind
        for (int k = 0; k < 12; ++k) {
            const double s = random.uniform(0.0, 0.6);
            density.addBlob(tipX + 20.0 + 90.0 * s + random.gauss() * 10.0, tipY + 30.0 + 150.0 * s * s,
                            random.uniform(12, 26) * (1.0 - 0.5 * s), 0.16 * (1.0 - s));
        }
    }
    // broken water boiling along the top of the wall and pouring down its face
    for (int i = 0; i < 320; ++i) {
        const double off = std::clamp(random.gauss() * 75.0, -160.0, 160.0);
        const double x = kImpactX + off;
        const double fall = std::abs(random.gauss());
        const double y = baseY - 10.0 + fall * 38.0 * std::exp(-std::abs(off) / 220.0);
        density.addBlob(x, y, random.uniform(10, 24), 0.5 * std::exp(-std::abs(off) / 110.0));
    }

    const Rgb lit = rgb(247, 249, 251);
    const Rgb mid = rgb(196, 207, 220);
    const Rgb shadow = rgb(112, 130, 154);
    const double lightX = -0.5;
    const double lightY = -0.86;
    auto soft = [&](int x, int y) { return 1.0 - std::exp(-1.1 * density.sample(x, y)); };
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const double d = density.sample(x, y);
            if (d <= 0.004)
                continue;
            // ragged edges: billows mixed with streaks radiating from the impact; the dense core stays solid
            const double px = x - kImpactX;
            const double py = baseY + 40.0 - y;
            const double angle = std::atan2(px, std::max(py, 1.0));
            const double distance = std::hypot(px, py);
            const double radial = fbm(angle * 26.0, distance / 60.0, 3, 87);
            const double wisp =
                lerp(fbm(x / 22.0, y / 18.0, 4, 83), radial, 0.55 * smoothstep(40.0, 140.0, distance));
            const double edge = std::exp(-1.4 * d);
            const double dd = std::max(0.0, d + (wisp - 0.5) * 1.5 * edge);
            const double alpha = 0.3 * smoothstep(0.0, 0.12, dd) + 0.67 * smoothstep(0.1, 0.34, dd);
            // light from the upper left: bright where the spray thins towards the light
            const double here = soft(x, y);
            const double toward = soft(int(x + lightX * 18.0), int(y + lightY * 18.0));
            const double away = soft(int(x - lightX * 10.0), int(y - lightY * 10.0));
            double light = 0.6 + 1.6 * (here - toward) - 0.7 * (away - here);
            light += 0.3 * (wisp - 0.5) + 0.2 * (fbm(x / 40.0, y / 34.0, 3, 85) - 0.5);
            light += 0.32 * clamp01((baseY - y) / 380.0) - 0.12;
            light = clamp01(light);
            Rgb c = light < 0.5 ? mix(shadow, mid, light * 2.0) : mix(mid, lit, (light - 0.5) * 2.0);
            canvas.blend(x, y, c, alpha);
        }
    }

    // loose droplets flung off the jets
    for (int i = 0; i < 520; ++i) {
        const Jet& jet = jets[std::size_t(random.next() % jets.size())];
        const double s = random.uniform(0.25, 1.05);
        double cx;
        double cy;
        jetPoint(jet, s, cx, cy);
        const double scatter = 20.0 + 60.0 * s;
        cx += random.gauss() * scatter;
        cy += random.gauss() * scatter * 0.8;
        if (cx < 0 || cy < 0 || cx >= kWidth || cy >= kHeight || density.sample(int(cx), int(cy)) > 0.12)
            continue; // only where they stand out against the sky
        const double r = random.uniform(1.1, 2.4);
        const double a = random.uniform(0.45, 0.9);
        for (int y = int(cy - r - 1); y <= int(cy + r + 1); ++y) {
            for (int x = int(cx - r - 1); x <= int(cx + r + 1); ++x) {
                if (x < 0 || y < 0 || x >= kWidth || y >= kHeight)
                    continue;
                const double dist = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
                canvas.blend(x, y, lit, a * clamp01(r - dist + 0.5));
            }
        }
    }

    // fine mist hanging around the base and drifting down wind
    for (int y = 250; y < 660; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const double gx = (x - kImpactX - 60.0) / 360.0;
            const double gy = (y - 480.0) / 130.0;
            const double m = std::exp(-(gx * gx + gy * gy)) * (0.4 + fbm(x / 90.0, y / 45.0, 3, 89));
            canvas.blend(x, y, rgb(196, 206, 218), 0.26 * m);
        }
    }
}

void paintBeach(Canvas& canvas) {
    const Rgb wetSand = rgb(112, 98, 80);
    const Rgb dampSand = rgb(160, 138, 104);
    const Rgb drySand = rgb(204, 178, 136);
    const Rgb nearSand = rgb(216, 192, 150);
    const Rgb foam = rgb(232, 238, 238);
    const Rgb skyGlint = rgb(120, 134, 150);

    for (int x = 0; x < kWidth; ++x) {
        const double shore = shoreLine(x);
        const double wash =
            shore - 10.0 - 6.0 * fbm(x / 40.0, 2.0, 2, 101); // thin sheet of water on the sand
        for (int y = int(wash) - 2; y < kHeight; ++y) {
            const double d = y - shore;
            // sand colour from the water line to the bottom edge
            Rgb sand = mix(wetSand, dampSand, smoothstep(0.0, 26.0, d));
            sand = mix(sand, drySand, smoothstep(18.0, 60.0, d));
            sand = mix(sand, nearSand, smoothstep(60.0, 800.0 - kShoreBase + 20.0, d));
            const double ripple = fbm(x / 46.0, y / 6.0, 3, 103);
            sand = added(sand, (ripple - 0.5) * 14.0);
            // sky reflected on the wet band
            sand = mix(sand, skyGlint, 0.35 * smoothstep(14.0, 0.0, d) * smoothstep(-2.0, 2.0, d));
            Rgb c = canvas.at(x, y);
            const double cover = clamp01(y - wash + 1.0);
            c = mix(c, mix(skyGlint, sand, smoothstep(-8.0, 1.0, d)), cover);
            // foam lace where the wash ends
            const double lace = fbm(x / 12.0, y / 4.0, 3, 107);
            const double edge = smoothstep(-12.0, -5.0, d) * smoothstep(4.0, -1.0, d);
            c = mix(c, foam, edge * smoothstep(0.38, 0.58, lace));
            canvas.at(x, y) = c;
        }
    }
}

QImage makeBreakwater() {
    Canvas canvas(kWidth, kHeight);
    paintSky(canvas);
    paintSea(canvas);
    paintBreakwater(canvas);
    paintNearWater(canvas);
    paintSpray(canvas);
    paintBeach(canvas);
    return canvas.toImage();
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    const QString root = QDir::cleanPath(argc > 1 ? QString::fromLocal8Bit(argv[1])
                                                  : QStringLiteral(ZAREL_ARTWORK_DEFAULT_OUTPUT_DIR));
    const QDir dir(root);
    if (!dir.mkpath(QStringLiteral("pins")) || !dir.mkpath(QStringLiteral("pictures"))) {
        std::fprintf(stderr, "cannot create output folders below %s\n", qPrintable(root));
        return 1;
    }

    bool ok = writePng(makePinStrip(false), dir.filePath(QStringLiteral("pins/pin-unpinned.png")));
    ok = writePng(makePinStrip(true), dir.filePath(QStringLiteral("pins/pin-pinned.png"))) && ok;
    ok = writePng(makePinStrip2x(false), dir.filePath(QStringLiteral("pins/pin-unpinned-2x.png"))) && ok;
    ok = writePng(makePinStrip2x(true), dir.filePath(QStringLiteral("pins/pin-pinned-2x.png"))) && ok;
    ok = writePng(makeBreakwater(), dir.filePath(QStringLiteral("pictures/breakwater.png"))) && ok;
    return ok ? 0 : 1;
}
