// The coloring pages: for every page folder its outline "0.png" (dark lines on a clear ground, as
// the page's drawing shows once every region is drawn in the page's order, so a region drawn later
// hides the lines of those under it) and one picture per region, white inside the region's shape and
// clear outside it, at the box the coloring book places it by (scenes/layouts/coloring/PageArt.h).
#include <png.h>

#include <cmath>
#include <csetjmp>
#include <cstdint>
#include <vector>
#include <stdexcept>
#include <string>

#include "draw/canvas.h"
#include "framework/registry.h"
#include "scenes/layouts/ColoringLayout.h"
#include "scenes/layouts/coloring/PageArt.h"

using namespace artgen;

namespace {

constexpr double kInk[3] = {0.13, 0.12, 0.14};  // near black, a touch warm

void trace(cairo_t* cr, const coloring::Path& p, bool closed) {
    cairo_new_path(cr);
    for (std::size_t i = 0; i < p.size(); ++i) {
        if (i == 0) cairo_move_to(cr, p[i].x, p[i].y);
        else cairo_line_to(cr, p[i].x, p[i].y);
    }
    if (closed) cairo_close_path(cr);
}

void strokeInk(cairo_t* cr, const coloring::Path& p, bool closed, double width) {
    trace(cr, p, closed);
    cairo_set_source_rgb(cr, kInk[0], kInk[1], kInk[2]);
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

void outlinePicture(Canvas& c, const coloring::PageArt& art, int page) {
    cairo_t* cr = c.cr();
    for (int k = 0; k < coloring::kPages[page].regions; ++k) {
        const coloring::Region& r = art.regions[coloring::regionFile(page, k) - 1];
        // What lies under the region is hidden, then its own edge, lines and marks are drawn.
        trace(cr, r.shape, true);
        cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
        cairo_fill(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
        strokeInk(cr, r.shape, true, art.lineWidth);
        for (const auto& line : r.lines) strokeInk(cr, line, false, art.lineWidth);
        for (const auto& mark : r.marks) {
            trace(cr, mark, true);
            cairo_set_source_rgb(cr, kInk[0], kInk[1], kInk[2]);
            cairo_fill(cr);
        }
    }
    for (const auto& line : art.lines) strokeInk(cr, line, false, art.lineWidth);
}

void regionPicture(Canvas& c, const coloring::Path& shape, const coloring::RegionBox& box) {
    cairo_t* cr = c.cr();
    cairo_translate(cr, box.size.width / 2 - box.centre.x, box.size.height / 2 - box.centre.y);
    trace(cr, shape, true);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill(cr);
}

// A region picture as PNG: white where the region is (of the coverage its edge has), all zero
// elsewhere, stored as one byte a pixel (a palette of white at every coverage, and clear black).
// A quarter of the bytes of colour pictures to read back, which the coloring book does on every tap.
Bytes whiteShapePng(const Canvas& c) {
    Bytes bytes;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(png ? &png : nullptr, info ? &info : nullptr);
        throw std::runtime_error("libpng: PNG encoding failed");
    }
    png_set_write_fn(
        png, &bytes,
        [](png_structp p, png_bytep data, png_size_t n) {
            auto* out = static_cast<Bytes*>(png_get_io_ptr(p));
            out->insert(out->end(), data, data + n);
        },
        nullptr);
    const int w = c.width(), h = c.height();
    png_set_IHDR(png, info, w, h, 8, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    // Entry k is white at alpha k, entry 0 all zero.
    png_color palette[256];
    png_byte alpha[256];
    for (int k = 0; k < 256; ++k) {
        const png_byte v = k ? 255 : 0;
        palette[k] = {v, v, v};
        alpha[k] = png_byte(k);
    }
    png_set_PLTE(png, info, palette, 256);
    png_set_tRNS(png, info, alpha, 256, nullptr);
    png_write_info(png, info);
    cairo_surface_flush(c.surface());
    const unsigned char* data = cairo_image_surface_get_data(c.surface());
    const int stride = cairo_image_surface_get_stride(c.surface());
    std::vector<png_byte> row(static_cast<std::size_t>(w));
    for (int y = 0; y < h; ++y) {
        const auto* argb = reinterpret_cast<const std::uint32_t*>(data + std::size_t(y) * stride);
        for (int x = 0; x < w; ++x) row[x] = png_byte(argb[x] >> 24);
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return bytes;
}

void declarePage(Registry& r, int page) {
    const int folder = coloring::kPages[page].folder;
    const coloring::PageArt* art = coloring::pageArt(folder);
    const int regions = coloring::kPages[page].regions;
    Job job;
    job.paths.push_back(coloring::outlinePicture(folder));
    for (int file = 1; file <= regions; ++file) job.paths.push_back(coloring::regionPicture(folder, file));
    job.cost = art ? art->size.width * art->size.height / (512.0 * 512.0) * 2 : 1;
    job.make = [art, page, folder, regions](Output& out) {
        if (!art) throw std::runtime_error("folder " + std::to_string(folder) + " has no drawing");
        if (int(art->regions.size()) != regions)
            throw std::runtime_error("folder " + std::to_string(folder) + " draws " +
                                     std::to_string(art->regions.size()) + " regions, the page has " +
                                     std::to_string(regions));
        Canvas outline(int(std::ceil(art->size.width)), int(std::ceil(art->size.height)));
        outlinePicture(outline, *art, page);
        out.write(coloring::outlinePicture(folder), outline.png());
        for (int file = 1; file <= regions; ++file) {
            const coloring::Path& shape = art->regions[file - 1].shape;
            const coloring::RegionBox box = coloring::regionBox(shape);
            Canvas c(int(box.size.width), int(box.size.height));
            regionPicture(c, shape, box);
            out.write(coloring::regionPicture(folder, file), whiteShapePng(c));
        }
    };
    r.add(std::move(job));
}

}  // namespace

ARTGEN_FAMILY(coloring_pages) {
    for (int page = 0; page < coloring::kPageCount; ++page) declarePage(r, page);
}
