// Canvas: surface lifetime, the y-up transform and PNG encoding.
#include "draw/canvas.h"

#include <cairo-svg.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <regex>
#include <stdexcept>
#include <string>

namespace artgen {

// Wraps a cairo surface and its context as a canvas with y pointing up, for pixel pictures and SVG
// documents alike. A canvas starts blank, from PNG bytes, or around a surface that svg() makes for
// the length of one draw callback. Drawing goes through the context, whose flipped transform the
// constructors set up; code that touches pixel rows, such as placePicture and alphaAt, has to undo
// that flip itself. Reading pixels or encoding a PNG works only on image surfaces.
Vec rotatedClockwise(Vec p, Vec centre, double degrees) {
    // With y up, 90 degrees about the origin takes (1, 0) to (0, -1).
    const double a = degrees * M_PI / 180.0, c = std::cos(a), s = std::sin(a);
    const Vec d = p - centre;
    return {centre.x + d.x * c + d.y * s, centre.y - d.x * s + d.y * c};
}

Canvas::Canvas(int width, int height) : width_(width), height_(height) {
    if (width <= 0 || height <= 0) throw std::invalid_argument("empty canvas");
    surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cr_ = cairo_create(surface_);
    // A failed surface also puts its context into an error state, so this one check covers both
    // calls.
    if (cairo_status(cr_) != CAIRO_STATUS_SUCCESS) throw std::runtime_error("cairo: no canvas");
    // Translate must come before scale: together they map y to height - y, so y = 0 is the bottom
    // edge. Swapped, the drawing would land outside the surface.
    cairo_translate(cr_, 0, height);
    cairo_scale(cr_, 1, -1);
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
}

Canvas::Canvas(cairo_surface_t* adopted)
    : Canvas(adopted, cairo_image_surface_get_width(adopted), cairo_image_surface_get_height(adopted)) {}

// The size is passed in because cairo reports a width and height of 0 for a surface that is not an
// image. The canvas takes over the caller's reference to the surface.
Canvas::Canvas(cairo_surface_t* adopted, int width, int height)
    : width_(width), height_(height), surface_(adopted), cr_(cairo_create(adopted)) {
    cairo_translate(cr_, 0, height_);
    cairo_scale(cr_, 1, -1);
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
}

std::unique_ptr<Canvas> Canvas::fromPng(const std::vector<std::uint8_t>& png) {
    struct Reader {
        const std::vector<std::uint8_t>* bytes;
        std::size_t at = 0;
    } reader{&png};
    auto source = [](void* closure, unsigned char* data, unsigned int length) {
        auto* r = static_cast<Reader*>(closure);
        // at never passes the size, so this unsigned subtraction cannot wrap; a truncated file
        // ends as a read error.
        if (r->bytes->size() - r->at < length) return CAIRO_STATUS_READ_ERROR;
        std::copy_n(r->bytes->data() + r->at, length, data);
        r->at += length;
        return CAIRO_STATUS_SUCCESS;
    };
    cairo_surface_t* s = cairo_image_surface_create_from_png_stream(source, &reader);
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(s);
        throw std::runtime_error("not a PNG picture");
    }
    // alphaAt() reads the top byte of each pixel, which RGB24 leaves undefined.
    if (cairo_image_surface_get_format(s) != CAIRO_FORMAT_ARGB32) {
        // Opaque pictures decode as RGB24; widen them so every canvas has alpha.
        cairo_surface_t* argb = cairo_image_surface_create(
            CAIRO_FORMAT_ARGB32, cairo_image_surface_get_width(s), cairo_image_surface_get_height(s));
        cairo_t* cr = cairo_create(argb);
        cairo_set_source_surface(cr, s, 0, 0);
        cairo_paint(cr);
        cairo_destroy(cr);
        cairo_surface_destroy(s);
        s = argb;
    }
    return std::unique_ptr<Canvas>(new Canvas(s));
}

void placePicture(Canvas& target, const Canvas& picture, Vec position, Vec anchor, Vec scale,
                  double degrees) {
    cairo_t* cr = target.cr();
    withSaved(cr, [&] {
        // Cairo applies these to the picture in reverse: flip, move the anchor to the origin,
        // scale, rotate, then move to position. The anchor is a fraction of the picture's size, so
        // (0.5, 0) is its bottom centre. The negated angle makes positive degrees clockwise, as in
        // rotatedClockwise().
        cairo_translate(cr, position.x, position.y);
        cairo_rotate(cr, -degrees * M_PI / 180.0);
        cairo_scale(cr, scale.x, scale.y);
        cairo_translate(cr, -anchor.x * picture.width(), -anchor.y * picture.height());
        // The picture's pixel rows run top-down.
        cairo_translate(cr, 0, picture.height());
        cairo_scale(cr, 1, -1);
        cairo_surface_flush(picture.surface());
        cairo_set_source_surface(cr, picture.surface(), 0, 0);
        cairo_paint(cr);
    });
}

Canvas::~Canvas() {
    // Releases the surface that the constructors made or took over, so whoever handed one in must
    // not destroy it too.
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

namespace {

void requireImage(cairo_surface_t* s) {
    if (cairo_surface_get_type(s) != CAIRO_SURFACE_TYPE_IMAGE)
        throw std::logic_error("a vector canvas has no pixels");
}

// cairo names the drawing's groups and images after their surfaces' serial numbers, which count
// every surface the process made so far: renumber them in order of appearance so that the document
// depends only on the drawing. Names stand after id=" or # (no base64 text holds those).
std::string renumberSurfaces(const std::string& doc) {
    static const std::regex serial("(id=\"|#)(surface|image)([0-9]+)");
    std::map<std::string, int> numbers;
    std::string out;
    auto last = doc.cbegin();
    for (std::sregex_iterator it(doc.begin(), doc.end(), serial), end; it != end; ++it) {
        out.append(last, doc.cbegin() + it->position());
        // The number is used only if the name is new; a repeat keeps its first one. Surfaces and
        // images share the count: surface12, image15, surface12 become surface1, image2, surface1.
        auto [n, fresh] = numbers.emplace((*it)[2].str() + (*it)[3].str(), int(numbers.size()) + 1);
        out += (*it)[1].str() + (*it)[2].str() + std::to_string(n->second);
        last = doc.cbegin() + it->position() + it->length();
    }
    out.append(last, doc.cend());
    return out;
}

}  // namespace

std::vector<std::uint8_t> Canvas::svg(int width, int height, const std::function<void(Canvas&)>& draw) {
    if (width <= 0 || height <= 0) throw std::invalid_argument("empty canvas");
    std::string doc;
    auto sink = [](void* closure, const unsigned char* data, unsigned int length) {
        static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
        return CAIRO_STATUS_SUCCESS;
    };
    cairo_surface_t* surface = cairo_svg_surface_create_for_stream(sink, &doc, width, height);
    cairo_svg_surface_restrict_to_version(surface, CAIRO_SVG_VERSION_1_1);
    {
        // The canvas owns the surface from here and releases it at the end of the block, also when
        // draw throws. Finishing inside the block writes out the rest of the document while the
        // surface can still be asked for its status; only then is doc complete enough to renumber.
        Canvas canvas(surface, width, height);
        draw(canvas);
        cairo_surface_finish(surface);
        if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS)
            throw std::runtime_error("cairo: SVG output failed");
    }
    doc = renumberSurfaces(doc);
    return std::vector<std::uint8_t>(doc.begin(), doc.end());
}

std::vector<std::uint8_t> Canvas::png() const {
    requireImage(surface_);
    cairo_surface_flush(surface_);
    std::vector<std::uint8_t> bytes;
    auto sink = [](void* closure, const unsigned char* data, unsigned int length) {
        auto* out = static_cast<std::vector<std::uint8_t>*>(closure);
        out->insert(out->end(), data, data + length);
        return CAIRO_STATUS_SUCCESS;
    };
    if (cairo_surface_write_to_png_stream(surface_, sink, &bytes) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cairo: PNG encoding failed");
    return bytes;
}

int Canvas::alphaAt(int x, int y) const {
    // Outside the canvas counts as transparent, so callers may probe past the edges.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    requireImage(surface_);
    cairo_surface_flush(surface_);
    // Rows are stored top-down, so y = 0 in a canvas 10 high is row 9. ARGB32 keeps alpha in the
    // top 8 bits, giving 0 to 255.
    const unsigned char* row = cairo_image_surface_get_data(surface_) +
                               (height_ - 1 - y) * cairo_image_surface_get_stride(surface_);
    return reinterpret_cast<const std::uint32_t*>(row)[x] >> 24;
}

}  // namespace artgen
