/*
 * Paints the pictures pixel by pixel from formulas. A photograph starts as an indexed image whose
 * colour table holds four ramps; its function then works out the outlines per column, decides
 * which band each pixel falls in, and has Put turn a ramp number and a brightness into a colour
 * index. Texture comes from a hash of the coordinates, not from a random generator, so no state is
 * shared between calls. The icon is built separately: one function classifies each pixel, and both
 * the image and its mask are derived from it.
 */
#include "windows/pictures.h"

#include <QColor>
#include <QPixmap>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

// A photograph is painted in four colour ramps of 64 shades each: 256 colours.
constexpr int RampShades = 64;

// The end colours of one ramp: shade 0 is from and shade 63 is to, before any fading.
struct Ramp {
    QRgb from, to;
};

// Moves each channel towards 255 by the given share: 0 changes nothing and 1 gives white. A
// channel of 100 at 0.5 becomes 100 + 77.5, rounded to 178.
QRgb Fade(QRgb colour, double amount)
{
    auto mix = [amount](int c) { return static_cast<int>(std::lround(c + (255 - c) * amount)); };
    return qRgb(mix(qRed(colour)), mix(qGreen(colour)), mix(qBlue(colour)));
}

QRgb Blend(QRgb a, QRgb b, double t)
{
    auto mix = [t](int x, int y) { return static_cast<int>(std::lround(x + (y - x) * t)); };
    return qRgb(mix(qRed(a), qRed(b)), mix(qGreen(a), qGreen(b)), mix(qBlue(a), qBlue(b)));
}

// The ramps lie one after another in the colour table, so ramp 2 owns the indices 128 to 191. The
// pixels themselves are left uninitialised: the caller has to Put every one of them.
QImage BlankPhotograph(int width, int height, const std::array<Ramp, 4>& ramps, double fade)
{
    QImage image(width, height, QImage::Format_Indexed8);
    QList<QRgb> table;
    for (const Ramp& ramp : ramps)
        for (int shade = 0; shade < RampShades; ++shade)
            table.push_back(Fade(Blend(ramp.from, ramp.to, shade / double(RampShades - 1)), fade));
    image.setColorTable(table);
    return image;
}

// Clamping lets callers add waves and grain to t without keeping it within 0 to 1. For t = 0.5 the
// shade is 0.5 * 63 + 0.5 = 32, which in ramp 2 is index 160. Neither x nor ramp is checked, so
// both must be in range.
void Put(QImage& image, int x, int y, int ramp, double t)
{
    const int shade = std::clamp(static_cast<int>(t * (RampShades - 1) + 0.5), 0, RampShades - 1);
    image.scanLine(y)[x] = static_cast<uchar>(ramp * RampShades + shade);
}

// Per-column values of a picture's outlines, worked out once for all rows.
template <class F>
std::vector<double> Columns(int width, F outline)
{
    std::vector<double> values(static_cast<std::size_t>(width));
    for (int x = 0; x < width; ++x)
        values[static_cast<std::size_t>(x)] = outline(x);
    return values;
}

double Hash(int x, int y, int seed)
{
    // The arithmetic is unsigned so that overflow wraps instead of being undefined.
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u
                      + static_cast<std::uint32_t>(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    // The low 24 bits are scaled to 0 to 1, both ends included.
    return (h & 0xffffff) / double(0xffffff);
}

// Smooth noise in [0, 1]: grid values blended between the grid points.
double SmoothNoise(double x, double y, int seed)
{
    const int x0 = static_cast<int>(std::floor(x));
    const int y0 = static_cast<int>(std::floor(y));
    const double fx = x - x0, fy = y - y0;
    // These weights have zero slope at 0 and 1, so no creases show along the grid lines. A
    // fraction of 0.25 gives a weight of about 0.16.
    const double sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    const double top = Hash(x0, y0, seed) + (Hash(x0 + 1, y0, seed) - Hash(x0, y0, seed)) * sx;
    const double bottom = Hash(x0, y0 + 1, seed) + (Hash(x0 + 1, y0 + 1, seed) - Hash(x0, y0 + 1, seed)) * sx;
    return top + (bottom - top) * sy;
}

// Three layers of noise, from coarse to fine, each with its own seed. The weights add up to 1,
// which keeps the sum in [0, 1]; the larger divisors for x stretch the clouds sideways.
double Clouds(double x, double y, int seed)
{
    return 0.55 * SmoothNoise(x / 60, y / 25, seed) + 0.3 * SmoothNoise(x / 23, y / 11, seed + 1)
           + 0.15 * SmoothNoise(x / 7, y / 5, seed + 2);
}

// Speckle between -0.03 and 0.03, centred on zero so that it does not shift the average shade.
double Grain(int x, int y, int seed)
{
    return (Hash(x, y, seed) - 0.5) * 0.06;
}

}  // namespace

QImage SeaPhotograph()
{
    const int size = 468;
    // clang-format off
    QImage image = BlankPhotograph(size, size,
                                   {{{qRgb(96, 150, 205), qRgb(235, 240, 245)},     // sky
                                     {qRgb(40, 190, 190), qRgb(10, 95, 120)},       // sea
                                     {qRgb(60, 105, 55), qRgb(150, 140, 95)},       // island
                                     {qRgb(225, 205, 160), qRgb(170, 145, 105)}}},  // beach
                                   0);  // faded under the sketch, towards the theme's background
    // clang-format on
    const double horizon = size * 0.42;
    // Height above the horizon, as two humps cut off at zero. At x = 300 the first gives its full
    // 34 and the second nothing; at x = 345 they add up to about 20 + 10.
    const auto island = Columns(size, [](int x) {
        return 34 * std::max(0.0, 1 - std::pow((x - 300.0) / 70, 2))
               + 10 * std::max(0.0, 1 - std::pow((x - 345.0) / 30, 2));
    });
    // The row where the beach begins. It starts at 398 for x = 0 and tends to rise towards the
    // right, because of the x * 0.25 term.
    const auto beaches = Columns(size, [size](int x) { return size - 70 + 40 * std::sin(x / 90.0) - x * 0.25; });
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const double islandHeight = island[static_cast<std::size_t>(x)];
            const double beach = beaches[static_cast<std::size_t>(x)];
            // The beach is tested first and so covers whatever else would be there. The island's
            // test must come after the sky's, which has already taken the rows above its outline.
            if (y > beach) {
                Put(image, x, y, 3, (y - beach) / 120 + Grain(x, y, 7) * 3);
            } else if (y < horizon - islandHeight) {
                const double clouds = Clouds(x, y, 11);
                // Only noise above 0.5 brightens the sky, which leaves clear patches between the
                // clouds.
                Put(image, x, y, 0, 0.25 + 0.6 * y / horizon + 0.35 * std::max(0.0, clouds - 0.5));
            } else if (y < horizon) {
                Put(image, x, y, 2, (x - 230.0) / 160 + Grain(x, y, 5) * 4);
            } else {
                // 0 at the horizon and nearly 1 at the bottom. It darkens the water and widens the
                // waves towards the viewer, as the divisor of x grows from 6 to almost 26.
                const double depth = (y - horizon) / (size - horizon);
                const double waves =
                    0.08 * std::sin(x / (6 + 20 * depth) + y / 3.0) * SmoothNoise(x / 30.0, y / 8.0, 3);
                Put(image, x, y, 1, 0.1 + 0.8 * depth + waves + Grain(x, y, 9));
            }
        }
    }
    return image;
}

QImage LandscapePhotograph()
{
    const int size = 468;
    // clang-format off
    QImage image = BlankPhotograph(size, size,
                                   {{{qRgb(150, 185, 215), qRgb(245, 240, 230)},    // sky
                                     {qRgb(120, 135, 160), qRgb(175, 185, 200)},    // far hills
                                     {qRgb(150, 185, 110), qRgb(80, 125, 70)},      // meadow
                                     {qRgb(215, 190, 130), qRgb(175, 140, 90)}}},   // fields
                                   0.5);
    // clang-format on
    const auto hillTops = Columns(size, [](int x) {
        return 190 + 30 * std::sin(x / 55.0) + 18 * std::sin(x / 21.0 + 1) + 12 * SmoothNoise(x / 15.0, 0, 4);
    });
    // The outlines may cross. At the right edge the meadow's is near row 281 and the field's near
    // 240, so the meadow has no rows there and the hills border directly on the fields.
    const auto meadowTops =
        Columns(size, [](int x) { return 250 + 25 * std::sin(x / 80.0 + 2) + 8 * std::sin(x / 17.0); });
    const auto fieldTops = Columns(size, [](int x) { return 360 - 0.3 * x + 20 * std::sin(x / 60.0); });
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const double hills = hillTops[static_cast<std::size_t>(x)];
            const double meadow = meadowTops[static_cast<std::size_t>(x)];
            const double field = fieldTops[static_cast<std::size_t>(x)];
            // The tests run from the top band down, and the first that holds decides the pixel.
            if (y < hills) {
                Put(image, x, y, 0, 0.2 + 0.7 * y / hills + 0.3 * std::max(0.0, Clouds(x, y, 21) - 0.55));
            } else if (y < meadow) {
                Put(image, x, y, 1, 0.9 - (y - hills) / 120 + Grain(x, y, 2));
            } else if (y < field) {
                Put(image, x, y, 2, (y - meadow) / 220 + 0.3 * SmoothNoise(x / 12.0, y / 6.0, 8) + Grain(x, y, 3));
            } else {
                // Slanting furrows: the sine is constant along lines of equal x + 2.5 * y.
                const double rows = 0.12 * std::sin((x + 2.5 * y) / 9.0);
                Put(image, x, y, 3, (y - field) / 200 + rows + Grain(x, y, 4));
            }
        }
    }
    return image;
}

QImage EntryBackground()
{
    const int width = 265, height = 62;
    // clang-format off
    QImage image = BlankPhotograph(width, height,
                                   {{{qRgb(120, 170, 210), qRgb(230, 240, 250)},
                                     {qRgb(60, 160, 170), qRgb(200, 230, 230)},
                                     {qRgb(240, 220, 170), qRgb(250, 245, 225)},
                                     {qRgb(180, 180, 200), qRgb(240, 240, 245)}}},
                                   0.35);
    // clang-format on
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The wave stays between rows 29 and 47, inside the 62 rows, so both divisions below
            // have a positive divisor. Only ramps 0 and 1 are painted here.
            const double wave = 38 + 6 * std::sin(x / 18.0) + 3 * std::sin(x / 7.0 + 1);
            if (y < wave)
                Put(image, x, y, 0, 0.3 + 0.7 * y / wave + 0.2 * (Clouds(x, y, 31) - 0.5));
            else
                Put(image, x, y, 1, 0.2 + 0.6 * (y - wave) / (height - wave) + 0.1 * std::sin(x / 5.0 + y));
        }
    }
    return image;
}

QImage EntryPhotograph()
{
    const int width = 470, height = 471;
    // clang-format off
    QImage image = BlankPhotograph(width, height,
                                   {{{qRgb(135, 170, 210), qRgb(240, 238, 232)},    // sky
                                     {qRgb(95, 110, 135), qRgb(200, 205, 215)},     // mountains
                                     {qRgb(70, 140, 160), qRgb(30, 80, 110)},       // lake
                                     {qRgb(110, 150, 90), qRgb(70, 100, 60)}}},     // shore
                                   0.5);
    // clang-format on
    const double shoreline = 300;
    // A smaller row is higher up, so the zeros of the absolute sine form pointed summits. The
    // outline stays between rows 125 and 255, above the shoreline at 300.
    const auto peakTops = Columns(width, [](int x) {
        return 150 + 70 * std::abs(std::sin(x / 95.0 + 0.4)) + 25 * std::sin(x / 31.0)
               + 10 * SmoothNoise(x / 9.0, 0, 6);
    });
    const auto shores = Columns(width, [](int x) { return 420 + 25 * std::sin(x / 70.0); });
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const double peaks = peakTops[static_cast<std::size_t>(x)];
            const double shore = shores[static_cast<std::size_t>(x)];
            if (y < peaks) {
                Put(image, x, y, 0, 0.25 + 0.7 * y / peaks + 0.3 * std::max(0.0, Clouds(x, y, 41) - 0.55));
            } else if (y < shoreline) {
                // 1 at the ridge, falling to 0 at 25 pixels below it.
                const double snow = std::max(0.0, 1 - (y - peaks) / 25);
                Put(image, x, y, 1, 0.2 + 0.6 * snow + 0.25 * SmoothNoise(x / 10.0, y / 10.0, 12));
            } else if (y < shore) {
                // The mountains mirrored in the water.
                const double mirrored = 2 * shoreline - y;
                // Row 350 mirrors row 250. If the ridge there is at 200, the reflection is
                // mountain and gets the darker 0.45; if it is at 252, the reflection is sky.
                const double light = mirrored < peaks ? 0.15 : 0.45;
                Put(image, x, y, 2,
                    light + 0.4 * (y - shoreline) / (shore - shoreline) + 0.05 * std::sin(y * 1.3 + x / 20.0));
            } else {
                Put(image, x, y, 3, (y - shore) / 60 + Grain(x, y, 13) * 3);
            }
        }
    }
    return image;
}

namespace {

// The classic 16-colour palette.
constexpr std::array<QRgb, 16> IconColours{0xff000000, 0xff800000, 0xff008000, 0xff808000, 0xff000080, 0xff800080,
                                           0xff008080, 0xffc0c0c0, 0xff808080, 0xffff0000, 0xff00ff00, 0xffffff00,
                                           0xff0000ff, 0xffff00ff, 0xff00ffff, 0xffffffff};

// The values are indices into IconColours, so the two must be changed together.
enum IconColour { Black = 0, Maroon = 1, Teal = 6, Silver = 7, Grey = 8, Red = 9, Yellow = 11, Aqua = 14, White = 15 };

// A thermistor: a resistor body crossed by the slanting stroke, with its two leads, over a
// round dial. -1 marks a transparent pixel.
int IconPixel(int x, int y)
{
    // The centre lies between pixels 15 and 16, which makes the dial symmetric in 32 pixels.
    const double dx = x - 15.5, dy = y - 15.5;
    const double r = std::sqrt(dx * dx + dy * dy);
    const bool body = x >= 11 && x <= 20 && y >= 7 && y <= 24;
    const bool bodyEdge = body && (x == 11 || x == 20 || y == 7 || y == 24);
    const bool lead = (x == 15 || x == 16) && (y < 7 || y > 24) && y >= 1 && y <= 30;
    // Zero on the line from (6, 27) to (24, 3); elsewhere the horizontal distance from it.
    const double stroke = (x - 6) + (y - 27) * 0.75;
    const bool slant = std::abs(stroke + 0.0) < 1.1 && x >= 6 && x <= 26 && y >= 3 && y <= 28;
    // The order of the tests is the stacking order: stroke, leads, body, then dial.
    if (slant)
        return Black;
    if (lead)
        return Grey;
    if (bodyEdge)
        return Black;
    if (body)
        return y < 12 ? Yellow : (y < 19 ? Red : Maroon);
    if (r <= 15.5) {
        if (r > 14.4)
            return Teal;
        return dy < 0 ? Aqua : (r > 12 ? Silver : White);
    }
    return -1;
}

}  // namespace

// A transparent pixel is stored as index 0, the same as black, because -1 is no valid index. Only
// the mask tells the two apart.
QImage ProgramIconImage()
{
    QImage image(32, 32, QImage::Format_Indexed8);
    image.setColorTable(QList<QRgb>(IconColours.begin(), IconColours.end()));
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            image.setPixel(x, y, static_cast<uint>(std::max(IconPixel(x, y), 0)));
    return image;
}

QImage ProgramIconMask()
{
    QImage mask(32, 32, QImage::Format_MonoLSB);
    mask.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            mask.setPixel(x, y, IconPixel(x, y) < 0 ? 0u : 1u);
    return mask;
}

QImage ProgramIconTransparent()
{
    // The conversion comes first because the 16 palette colours are all opaque; the alpha has to
    // be set in the pixel itself.
    QImage image = ProgramIconImage().convertToFormat(QImage::Format_ARGB32);
    const QImage mask = ProgramIconMask();
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            if (mask.pixelIndex(x, y) == 0)
                image.setPixel(x, y, qRgba(0, 0, 0, 0));
    return image;
}

// Going through QPixmap needs a running QGuiApplication.
QIcon ProgramIcon()
{
    return QIcon(QPixmap::fromImage(ProgramIconTransparent()));
}
