// SceneColoring: the coloring book. One page at a time (page 1 a spread of two drawings): a line
// drawing whose inside is cut into regions, each a picture of its own under the drawing's lines. The
// child picks one of twelve crayons and taps a region to fill it; the eraser makes a region white
// again, the random tool fills with a colour of its choosing, the trash clears the page. Previous and
// next walk the ring of 32 pages. Whether a tap is on a region is decided by the region picture's own
// pixel under the finger, so a tap on an empty corner of a region falls through to the one below.
#pragma once

#include <string>

#include "app/SceneCommon.h"
#include "engine/core/sprite.h"
#include "engine/input/listeners.h"
#include "engine/render/texture.h"
#include "scenes/layouts/ColoringLayout.h"

class SceneColoring : public GameLayer {
public:
    static eng::ScenePtr createScene();
    bool init() override;
    const char* className() const override { return "SceneColoring"; }

    void initSrc();
    void opening() const { preloadSound(); }
    void closing() const;
    // Removes the shown pictures and builds those of the current page.
    void generateImage();

    // Whether all four bytes of a pixel are zero.
    static bool isZeroPixel(const unsigned char* pixel);
    // Whether a point of a picture's space (y up) lies inside the picture and on a pixel that is not
    // all zero; the point's y is turned over into the image's rows, and a point on the top or right
    // edge wraps to row or column 0.
    static bool onPixel(const eng::Image& image, eng::Vec2 local);
    // Whether a point of a region's own space is on a non-empty pixel of that region of the current
    // page, or of an explicitly given page (the two halves of the spread).
    bool tapOnNonTransparent(eng::Vec2 local, int region) const;
    bool tapOnNonTransparent2(eng::Vec2 local, int region, int page) const;

    void pickColor(int i);
    void coloring(int tag = coloring::BASE_TAG);
    void randomColoring(int tag = coloring::BASE_TAG);
    void erase(int tag = coloring::BASE_TAG);
    void resetColor();
    void defaultButtonCallback(eng::Button* sender);
    bool onTouchBegan(const eng::Touch& t);

    void sColoring() const;
    void sSwap() const;
    void sTick() const;

    // For tests and dumps.
    int pageIndex() const { return page_; }
    int colorIndex() const { return colorIndex_; }
    int toolMode() const { return toolMode_; }
    int selectedRegion() const { return selected_; }
    const std::string& regionPicturePath(int page, int region) const { return regionPictures_[page][region]; }
    // Where a page's region sits on its outline, from the page's drawing, worked out the first time
    // it is asked for: a drawing takes a while to build, and the book shows one or two pages at a time.
    eng::Vec2 regionPosition(int page, int region) const;
    eng::Sprite* crayon(int i) const { return crayons_[i].get(); }
    eng::Sprite* eraserTool() const { return eraser_.get(); }
    eng::Sprite* randomTool() const { return random_.get(); }
    eng::Sprite* trashTool() const { return trash_.get(); }

    enum ToolMode { COLOR_MODE = 0, RANDOM_MODE = 1, ERASE_MODE = 2 };

private:
    static constexpr int kTableRows = 35;
    void buildPicture(int page, int tag, int regions, eng::Vec2 at);
    void tint(int tag, eng::Color3B colour);
    // The region hit at a point: tests the regions of the picture `tag` from the top one down.
    bool hitRegion(eng::Vec2 p, int tag, int regions, int page, bool spread);
    bool touchTools(eng::Vec2 p);
    void leaveTool();
    bool pixelTest(const std::string& picture, eng::Vec2 local, bool logOutside) const;

    // The page table, filled once.
    std::string regionPictures_[kTableRows][coloring::kMaxRegions];
    std::string outlinePictures_[kTableRows];
    int regionCounts_[kTableRows] = {};
    mutable eng::Vec2 regionPositions_[kTableRows][coloring::kMaxRegions];
    mutable bool placed_[kTableRows] = {};  // regionPositions_ of the page worked out
    int page_ = 0;
    int spreadLeft_ = 0, spreadRight_ = 0, spreadLeftCount_ = 0, spreadRightCount_ = 0;

    eng::Color3B palette_[coloring::kCrayons];
    int colorIndex_ = 0;
    int toolMode_ = COLOR_MODE;
    int selected_ = 0;

    eng::ImageButtonPtr home_, previous_, next_;
    eng::SpritePtr eraser_, random_, trash_;
    eng::SpritePtr crayons_[coloring::kCrayons];
};
