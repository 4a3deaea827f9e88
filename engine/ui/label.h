// Label: a line (or lines, split at '\n') of text in a TrueType font of the asset pack. Its content
// size is the size of the text's picture, measured with the font as soon as the text or the font
// changes, so headless runs, which draw nothing, lay labels out exactly as a window does. An empty
// text is 0 wide and one line high (the label keeps its height while its text comes and goes). The
// text is rasterised white, only when it is drawn after the text or the font changed, and tinted by
// the node's colour when drawn, so a colour change costs nothing. The default anchor is the centre.
// Fonts come from the running application's texture cache (shared per path and size); a missing
// font is logged once through the cache's missing handler, and its label is 0 x 0 and draws nothing.
#pragma once

#include <memory>
#include <string>

#include "engine/core/node.h"
#include "engine/render/texture.h"

namespace eng {

class Label : public Node {
public:
    // fontPath is an asset path (e.g. "img/lock/insanibu.ttf"), size in points (= pixels).
    static std::shared_ptr<Label> createWithTTF(const std::string& text, const std::string& fontPath, int size);
    Label();
    const char* className() const override { return "Label"; }

    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    // The text's colour: the node's tint (the same as setColor).
    void setTextColor(Color3B c) { setColor(c); }
    Color3B getTextColor() const { return getColor(); }
    void setFont(const std::string& fontPath, int size);
    const std::string& getFontPath() const { return fontPath_; }
    int getFontSize() const { return size_; }
    bool hasFont() const { return font_ != nullptr; }

    // The picture of the current text, rasterised now if it is out of date; null when there is
    // nothing to draw (no font, or an empty text).
    const TexturePtr& getTexture();

    void draw(Renderer& r, const Affine& nodeToWorld) override;
    void describe(nlohmann::json& out) const override;

private:
    void layout();
    std::string text_;
    std::string fontPath_;
    int size_ = 0;
    FontPtr font_;
    TexturePtr texture_;
    bool stale_ = true;
};

using LabelPtr = std::shared_ptr<Label>;

}  // namespace eng
