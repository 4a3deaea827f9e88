// Canvas: surface lifetime, the y-up transform and PNG encoding.
#include "draw/canvas.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace artgen {

Vec rotatedClockwise(Vec p, Vec centre, double degrees) {
    const double a = degrees * M_PI / 180.0, c = std::cos(a), s = std::sin(a);
    const Vec d = p - centre;
    return {centre.x + d.x * c + d.y * s, centre.y - d.x * s + d.y * c};
}

Canvas::Canvas(int width, int height) : width_(width), height_(height) {
    if (width <= 0 || height <= 0) throw std::invalid_argument("empty canvas");
    surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cr_ = cairo_create(surface_);
    if (cairo_status(cr_) != CAIRO_STATUS_SUCCESS) throw std::runtime_error("cairo: no canvas");
    cairo_translate(cr_, 0, height);
    cairo_scale(cr_, 1, -1);
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
}

Canvas::Canvas(cairo_surface_t* adopted)
    : width_(cairo_image_surface_get_width(adopted)),
      height_(cairo_image_surface_get_height(adopted)),
      surface_(adopted),
      cr_(cairo_create(adopted)) {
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
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

std::vector<std::uint8_t> Canvas::png() const {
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
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    cairo_surface_flush(surface_);
    const unsigned char* row = cairo_image_surface_get_data(surface_) +
                               (height_ - 1 - y) * cairo_image_surface_get_stride(surface_);
    return reinterpret_cast<const std::uint32_t*>(row)[x] >> 24;
}

}  // namespace artgen
