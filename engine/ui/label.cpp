/*
 * Keeps a label's size and its picture on separate schedules. A change of text or font runs
 * layout(), which measures at once, drops the old texture and marks it stale. The rasterising
 * waits until getTexture(), which draw() calls, finds that mark, and the result is then kept until
 * the next change.
 */
#include "engine/ui/label.h"

#include <nlohmann/json.hpp>

#include "engine/core/services.h"
#include "engine/render/renderer.h"

namespace eng {

std::shared_ptr<Label> Label::createWithTTF(const std::string& text, const std::string& fontPath, int size) {
    auto l = std::make_shared<Label>();
    l->text_ = text;
    l->setFont(fontPath, size);
    return l;
}

Label::Label() { anchor_ = {0.5, 0.5}; }

void Label::setFont(const std::string& fontPath, int size) {
    // A missing font leaves font_ null, so setting the same path and size again repeats the
    // lookup.
    if (font_ && fontPath == fontPath_ && size == size_) return;
    fontPath_ = fontPath;
    size_ = size;
    TextureCache* cache = services().textures;
    font_ = cache ? cache->font(fontPath, size) : nullptr;
    layout();
}

void Label::setString(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    layout();
}

void Label::layout() {
    // The old picture goes at once: a label whose text changes every frame holds one picture.
    texture_.reset();
    stale_ = true;
    if (!font_) {
        setContentSize({0, 0});
        return;
    }
    int w = 0, h = 0;
    font_->measure(text_, w, h);
    setContentSize({double(w), double(h)});
}

const TexturePtr& Label::getTexture() {
    if (stale_) {
        // Cleared before rasterising, so a text that yields no valid image is tried once, not at
        // each draw.
        stale_ = false;
        texture_.reset();
        if (font_ && !text_.empty()) {
            Image img = font_->rasterize(text_);
            if (img.valid()) texture_ = Texture::fromImage(std::move(img), "text \"" + text_ + "\"");
        }
    }
    return texture_;
}

void Label::draw(Renderer& r, const Affine& m) {
    // A label without a font is 0 x 0 and stops here, as does one that is fully transparent,
    // before anything is rasterised.
    if (opacity_ == 0 || contentSize_.width <= 0 || contentSize_.height <= 0) return;
    const TexturePtr& t = getTexture();
    if (!t || !t->valid) return;
    const double w = contentSize_.width, h = contentSize_.height;
    DrawQuad q;
    q.texture = t.get();
    q.srcW = t->width;
    q.srcH = t->height;
    q.corners[0] = m.apply({0, 0});
    q.corners[1] = m.apply({w, 0});
    q.corners[2] = m.apply({w, h});
    q.corners[3] = m.apply({0, h});
    q.color = Color4B(color_.r, color_.g, color_.b, static_cast<uint8_t>(opacity_));
    r.drawQuad(q);
}

void Label::describe(nlohmann::json& out) const {
    out["text"] = text_;
    out["font"] = fontPath_;
    out["fontSize"] = size_;
}

}  // namespace eng
