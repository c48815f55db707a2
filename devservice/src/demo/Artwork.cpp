/*
 * Draws cover, avatar and banner pictures with cairo, each from one seed. A Canvas owns the
 * surface, the drawing context and the random generator; a draw function takes a base hue from it,
 * paints the gradient, lays shapes over that and saves the result. All random values come from
 * that one generator in sequence, so adding, removing or moving a call changes the rest of the
 * picture for an existing seed. Sizes in the motifs mostly follow the canvas, which lets waves()
 * serve two formats.
 */
#include "demo/Artwork.h"

#include <algorithm>
#include <cairo.h>
#include <cmath>
#include <memory>
#include <random>
#include <stdexcept>

namespace demo {

namespace {

constexpr double pi = 3.141592653589793;

struct Colour
{
    double r, g, b;
};

/// A saturated colour of the given hue (0–1) and lightness.
Colour hue(double h, double lightness)
{
    // Each channel runs the same curve at its own offset around the colour circle, dropping to a
    // quarter of `lightness` at its lowest. Hue 0 at lightness 1 gives k = 5, 3 and 1, and so the
    // red (1, 0.25, 0.25).
    const auto channel = [&](double offset) {
        const double k = std::fmod(h * 6.0 + offset, 6.0);
        return lightness * (1.0 - 0.75 * std::max(0.0, std::min({ k, 4.0 - k, 1.0 })));
    };
    return { channel(5.0), channel(3.0), channel(1.0) };
}

class Canvas
{
public:
    Canvas(int width, int height, std::uint32_t seed)
        : m_surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height), &cairo_surface_destroy)
        , m_cairo(cairo_create(m_surface.get()), &cairo_destroy)
        , m_width(width)
        , m_height(height)
        , m_random(seed)
    { }

    cairo_t *cr() { return m_cairo.get(); }
    [[nodiscard]] double width() const { return m_width; }
    [[nodiscard]] double height() const { return m_height; }
    double uniform(double low, double high)
    {
        return std::uniform_real_distribution<double>(low, high)(m_random);
    }
    // The distribution includes both bounds, hence count - 1; `count` must be at least 1.
    int pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(m_random); }

    void setColour(const Colour &colour, double alpha = 1.0)
    {
        cairo_set_source_rgba(cr(), colour.r, colour.g, colour.b, alpha);
    }

    /// A diagonal gradient between two hues, the background of every picture.
    void gradient(double baseHue)
    {
        const auto from = hue(baseHue, 0.85);
        // The second hue lies 0.15 to 0.4 further round the circle and wraps at 1: 0.8 plus 0.3
        // becomes 0.1.
        const auto to = hue(std::fmod(baseHue + uniform(0.15, 0.4), 1.0), 0.35);
        std::unique_ptr<cairo_pattern_t, decltype(&cairo_pattern_destroy)> pattern(
            cairo_pattern_create_linear(0, 0, m_width, m_height), &cairo_pattern_destroy);
        cairo_pattern_add_color_stop_rgb(pattern.get(), 0, from.r, from.g, from.b);
        cairo_pattern_add_color_stop_rgb(pattern.get(), 1, to.r, to.g, to.b);
        // The context takes its own reference to the pattern, so it may outlive `pattern`. It
        // remains the source until the next colour is set.
        cairo_set_source(cr(), pattern.get());
        cairo_paint(cr());
    }

    // cairo reports a failed surface through its status and not a null pointer, so a canvas that
    // could not be created is noticed here.
    void save(const std::filesystem::path &file)
    {
        cairo_surface_flush(m_surface.get());
        if (cairo_surface_write_to_png(m_surface.get(), file.c_str()) != CAIRO_STATUS_SUCCESS)
            throw std::runtime_error("cannot write " + file.string());
    }

private:
    // The surface must be declared before the context: members are initialised in this order, and
    // the context is created from the surface.
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> m_surface;
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> m_cairo;
    int m_width;
    int m_height;
    std::mt19937 m_random;
};

void rings(Canvas &canvas, const Colour &ink)
{
    const double cx = canvas.uniform(0.3, 0.7) * canvas.width();
    const double cy = canvas.uniform(0.3, 0.7) * canvas.height();
    cairo_set_line_width(canvas.cr(), canvas.width() / 60);
    for (double radius = canvas.width() / 12; radius < canvas.width(); radius += canvas.width() / 14) {
        // Rings fade outwards, from about 0.51 at the first to 0.08 at the last on a 400-pixel
        // cover. As the radius stays below the width, the alpha stays above 0.05.
        canvas.setColour(ink, 0.55 - radius / canvas.width() / 2);
        cairo_arc(canvas.cr(), cx, cy, radius, 0, 2 * pi);
        cairo_stroke(canvas.cr());
    }
}

void waves(Canvas &canvas, const Colour &ink)
{
    const double frequency = canvas.uniform(1.5, 4.0);
    cairo_set_line_width(canvas.cr(), canvas.width() / 120);
    for (int line = 0; line < 14; ++line) {
        const double base = canvas.height() * (0.2 + line * 0.05);
        const double amplitude = canvas.height() * 0.05 * std::sin(line * 0.45 + 0.3);
        canvas.setColour(ink, 0.7);
        cairo_move_to(canvas.cr(), 0, base);
        // Steps of 4 end exactly on the right edge only for widths divisible by 4, as 400 and 1200
        // are.
        for (double x = 0; x <= canvas.width(); x += 4)
            cairo_line_to(
                canvas.cr(), x, base + amplitude * std::sin(frequency * 2 * pi * x / canvas.width() + line));
        cairo_stroke(canvas.cr());
    }
}

void sunset(Canvas &canvas, const Colour &ink)
{
    const double horizon = canvas.height() * 0.62;
    canvas.setColour(ink, 0.9);
    // Angles run clockwise on cairo's downward y axis, so pi to 2 pi is the upper half of the
    // disc, resting on the horizon.
    cairo_arc(canvas.cr(), canvas.width() / 2, horizon, canvas.width() * 0.28, pi, 2 * pi);
    cairo_fill(canvas.cr());
    cairo_set_source_rgba(canvas.cr(), 0.03, 0.05, 0.08, 0.85);
    // Stripes and ground form one path with a single fill. At 400 pixels the stripes start 15.6
    // apart but grow from 3.2 to 19.2 high, so the upper ones overlap; separate fills would darken
    // those places twice.
    for (int band = 0; band < 6; ++band) {
        const double y = horizon - canvas.height() * 0.03 * (band + 1) * 1.3;
        cairo_rectangle(canvas.cr(), 0, y, canvas.width(), canvas.height() * 0.008 * (band + 1));
    }
    cairo_rectangle(canvas.cr(), 0, horizon, canvas.width(), canvas.height() - horizon);
    cairo_fill(canvas.cr());
    canvas.setColour(ink, 0.5);
    cairo_set_line_width(canvas.cr(), 2);
    for (int line = 1; line < 9; ++line) {
        // The exponent crowds the lines near the horizon for depth: on a cover the first lies 4.5
        // pixels below it, while the last two are 24 apart.
        const double y = horizon + (canvas.height() - horizon) * std::pow(line / 9.0, 1.6);
        cairo_move_to(canvas.cr(), 0, y);
        cairo_line_to(canvas.cr(), canvas.width(), y);
    }
    cairo_stroke(canvas.cr());
}

void dots(Canvas &canvas, const Colour &ink)
{
    const double spacing = canvas.width() / 12;
    for (double y = spacing / 2; y < canvas.height(); y += spacing) {
        for (double x = spacing / 2; x < canvas.width(); x += spacing) {
            // The radius is at most 0.4 of the spacing, so neighbouring dots never touch.
            const double size
                = spacing * 0.4 * (0.5 + 0.5 * std::sin(x * 0.02 + y * 0.015 + canvas.uniform(0, 0.6)));
            canvas.setColour(ink, 0.75);
            cairo_arc(canvas.cr(), x, y, size, 0, 2 * pi);
            cairo_fill(canvas.cr());
        }
    }
}

void shards(Canvas &canvas, const Colour &ink)
{
    for (int i = 0; i < 9; ++i) {
        canvas.setColour(i % 2 ? ink : Colour { 1, 1, 1 }, canvas.uniform(0.15, 0.45));
        cairo_move_to(
            canvas.cr(), canvas.uniform(0, 1) * canvas.width(), canvas.uniform(0, 1) * canvas.height());
        for (int corner = 0; corner < 2; ++corner)
            cairo_line_to(
                canvas.cr(), canvas.uniform(0, 1) * canvas.width(), canvas.uniform(0, 1) * canvas.height());
        cairo_close_path(canvas.cr());
        cairo_fill(canvas.cr());
    }
}

} // namespace

void drawCover(const std::filesystem::path &file, std::uint32_t seed)
{
    Canvas canvas(400, 400, seed);
    const double baseHue = canvas.uniform(0, 1);
    canvas.gradient(baseHue);
    const auto ink = hue(std::fmod(baseHue + 0.5, 1.0), 1.0);
    using Motif = void (*)(Canvas &, const Colour &);
    // The order and number of motifs decide what pick() selects, so changing this list gives
    // existing seeds other covers.
    constexpr Motif motifs[] = { rings, waves, sunset, dots, shards };
    motifs[canvas.pick(std::size(motifs))](canvas, ink);
    canvas.save(file);
}

void drawAvatar(const std::filesystem::path &file, std::uint32_t seed)
{
    Canvas canvas(256, 256, seed);
    const double baseHue = canvas.uniform(0, 1);
    canvas.gradient(baseHue);
    for (int i = 0; i < 3; ++i) {
        // The three hues stand a quarter circle apart, starting a quarter from the background; the
        // partial alpha lets overlaps show.
        canvas.setColour(hue(std::fmod(baseHue + 0.25 * (i + 1), 1.0), 1.0), 0.55);
        cairo_arc(canvas.cr(), canvas.uniform(0.25, 0.75) * 256, canvas.uniform(0.25, 0.75) * 256,
            canvas.uniform(40, 90), 0, 2 * pi);
        cairo_fill(canvas.cr());
    }
    canvas.save(file);
}

void drawBanner(const std::filesystem::path &file, std::uint32_t seed)
{
    Canvas canvas(1200, 300, seed);
    const double baseHue = canvas.uniform(0, 1);
    canvas.gradient(baseHue);
    waves(canvas, hue(std::fmod(baseHue + 0.5, 1.0), 1.0));
    canvas.save(file);
}

} // namespace demo
