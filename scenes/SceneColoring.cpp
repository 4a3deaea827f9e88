/*
 * Shows one colouring page at a time and turns each tap into a fill, a tool change or a page turn.
 * initSrc fills the page table, the palette and the starting state, so it runs before init reads
 * them. generateImage builds the page as an outline sprite whose region children are tagged by
 * index, and hitRegion, tint and resetColor find a region again by that tag. A touch goes to the
 * regions first and then to the tools. Fills live only in the region sprites' tint, so rebuilding
 * a page loses them.
 */
#include "scenes/SceneColoring.h"

#include <cstdlib>

#include "app/LayoutNodes.h"
#include "app/SceneFactory.h"
#include "engine/actions/actions.h"
#include "engine/core/services.h"
#include "engine/core/stage.h"
#include "engine/render/texture.h"
#include "scenes/SceneMenu.h"
#include "scenes/layouts/coloring/PageArt.h"

using namespace eng;
using namespace coloring;

namespace {

constexpr double kTintSeconds = 0.1;
constexpr double kCrayonSeconds = 0.2;

ActionPtr pulse(double to) { return act::sequence({act::scaleTo(0.2, to), act::scaleTo(0.2, 1.0)}); }

}  // namespace

ScenePtr SceneColoring::createScene() { return createSceneOf<SceneColoring>("SceneColoring"); }

bool SceneColoring::init() {
    if (!Layer::init()) return false;
    initSrc();

    auto cb = [this](Button* b) { defaultButtonCallback(b); };
    previous_ = makeButton(kPrevious, cb);
    next_ = makeButton(kNext, cb);
    home_ = makeButton(kHome, cb);
    addChild(ButtonGroup::create({previous_, next_, home_}), BUTTONS_Z);

    addSprite(*this, kBackground);
    addSprite(*this, kTitle);
    for (int i = 0; i < kCrayons; ++i) crayons_[i] = addSprite(*this, kCrayonRows[i]);
    // pickColor lowers the crayon at colorIndex_ before raising the new one, so the starting
    // crayon has to be raised here; without this it would sink below its row at the first pick.
    crayons_[colorIndex_]->runAction(act::moveBy(kCrayonSeconds, {0, kCrayonRaise}));
    trash_ = addSprite(*this, kTrash);
    eraser_ = addSprite(*this, kEraser);
    random_ = addSprite(*this, kRandom);

    auto listener = TouchListener::create();
    listener->swallowTouches = true;
    listener->onTouchBegan = [this](const Touch& t) { return onTouchBegan(t); };
    addTouchListener(listener);

    opening();
    generateImage();
    return true;
}

// Stores only paths and counts. The arrays are written without a bounds check, so kPageCount must
// fit kTableRows and each page's regions must fit kMaxRegions.
void SceneColoring::initSrc() {
    for (int p = 0; p < kPageCount; ++p) {
        const Page& page = kPages[p];
        outlinePictures_[p] = outlinePicture(page.folder);
        regionCounts_[p] = page.regions;
        for (int k = 0; k < page.regions; ++k) regionPictures_[p][k] = regionPicture(page.folder, regionFile(p, k));
    }
    page_ = 0;
    for (int i = 0; i < kCrayons; ++i) palette_[i] = kPalette[i];
    colorIndex_ = 0;
    toolMode_ = COLOR_MODE;
    selected_ = 0;
}

// Pages ------------------------------------------------------------------------------------------------

void SceneColoring::generateImage() {
    // Both tags are cleared because the page being left may have been the spread, whose right half
    // would otherwise stay beside a single page.
    for (int tag : {BASE_TAG, RIGHT_BASE_TAG})
        if (Node* n = getChildByTag(tag)) n->removeFromParent(true);
    if (page_ == kSpreadPage) {
        spreadLeft_ = kSpreadPage;
        spreadRight_ = kSpreadRightPage;
        spreadLeftCount_ = regionCounts_[kSpreadPage];
        spreadRightCount_ = regionCounts_[kSpreadRightPage];
        buildPicture(spreadLeft_, BASE_TAG, spreadLeftCount_, kSpreadLeftAt);
        buildPicture(spreadRight_, RIGHT_BASE_TAG, spreadRightCount_, kSpreadRightAt);
    } else {
        buildPicture(page_, BASE_TAG, regionCounts_[page_], kPageAt);
    }
}

// The outline serves twice: as the parent in whose space the regions are placed, and as an overlay
// that keeps the lines visible over the fills. OVERLAY_TAG has to lie outside 0 to regions - 1, or
// a lookup by region index could return the overlay.
void SceneColoring::buildPicture(int page, int tag, int regions, Vec2 at) {
    auto base = Sprite::create(outlinePictures_[page]);
    base->setTag(tag);
    for (int k = 0; k < regions; ++k) {
        auto region = Sprite::create(regionPictures_[page][k]);
        region->setPosition(regionPosition(page, k));
        region->setTag(k);
        region->runAction(act::tintTo(kTintSeconds, 255, 255, 255));
        base->addChild(region, REGION_Z);
    }
    auto overlay = Sprite::create(outlinePictures_[page]);
    const Size size = base->getContentSize();
    overlay->setPosition(size.width / 2, size.height / 2);
    base->addChild(overlay, OVERLAY_Z, OVERLAY_TAG);
    base->setPosition(at);
    addChild(base, PAGE_Z);
}

eng::Vec2 SceneColoring::regionPosition(int page, int region) const {
    // The flag goes up before the drawing is looked up, so a page without one is not tried again
    // and its regions keep the default position. File numbers count from 1: file 3 reads
    // art->regions[2].
    if (!placed_[page]) {
        placed_[page] = true;
        if (const PageArt* art = pageArt(kPages[page].folder))
            for (int k = 0; k < regionCounts_[page]; ++k) {
                const int file = regionFile(page, k);
                if (file <= int(art->regions.size())) regionPositions_[page][k] = regionBox(art->regions[file - 1].shape).centre;
            }
    }
    return regionPositions_[page][region];
}

// The pixel test ---------------------------------------------------------------------------------------

bool SceneColoring::isZeroPixel(const unsigned char* pixel) {
    // All four bytes count, not alpha alone: opaque black (0, 0, 0, 255) is a hit.
    return pixel[0] == 0 && pixel[1] == 0 && pixel[2] == 0 && pixel[3] == 0;
}

bool SceneColoring::tapOnNonTransparent(Vec2 local, int region) const {
    return pixelTest(regionPictures_[page_][region], local, false);
}

bool SceneColoring::tapOnNonTransparent2(Vec2 local, int region, int page) const {
    return pixelTest(regionPictures_[page][region], local, true);
}

namespace {

// The pixel of a w x h picture under a point of its space (y up): the image's rows run from the top,
// so the point's y is turned over, and a point on the top or right edge wraps to row or column 0.
bool pixelUnder(Vec2 local, unsigned w, unsigned h, unsigned& row, unsigned& column) {
    // In a picture 100 wide and 80 high, the point (99.5, 0.5) gives row 79 and column 99. The
    // modulo is for points exactly on an edge: x = 100 would give column 100, one past the last,
    // and becomes 0.
    if (w == 0 || h == 0 || !Rect(0, 0, w, h).containsPoint(local)) return false;
    row = unsigned(h - local.y) % h;
    column = unsigned(local.x) % w;
    return true;
}

}  // namespace

bool SceneColoring::pixelTest(const std::string& picture, Vec2 local, bool logOutside) const {
    // Read from the file for this test only, as far as the pixel's row: a page's pictures are never
    // kept in memory.
    TextureCache* cache = services().textures;
    const std::string file = cache ? cache->resolve(picture) : picture;
    int w = 0, h = 0;
    unsigned row = 0, column = 0;
    PicturePixel pixel;
    // The size is read first, so a point outside the picture costs no decoding and decodePixel
    // gets a row and column in range.
    if (!readPictureSize(file, w, h)) {
        // Not on a picture that cannot be read; the path is reported once, like any missing picture.
        if (cache) cache->reportBroken(picture);
        return false;
    }
    if (!pixelUnder(local, unsigned(w), unsigned(h), row, column)) {
        if (logOutside) logLine("no bounding");
        return false;
    }
    if (!decodePixel(file, int(row), int(column), pixel)) {
        if (cache) cache->reportBroken(picture);
        return false;
    }
    return !isZeroPixel(pixel.rgba);
}

bool SceneColoring::onPixel(const Image& image, Vec2 local) {
    unsigned row = 0, column = 0;
    if (!image.valid() || !pixelUnder(local, unsigned(image.width), unsigned(image.height), row, column)) return false;
    // Four bytes per pixel, row after row: in an image 100 wide, row 2 and column 3 start at byte
    // (2 * 100 + 3) * 4 = 812.
    return !isZeroPixel(&image.rgba[(row * unsigned(image.width) + column) * 4]);
}

// Colouring --------------------------------------------------------------------------------------------

void SceneColoring::tint(int tag, Color3B colour) {
    // Works on the region selected_, which hitRegion sets before it fills. A picture or region
    // that is not there is passed over.
    Node* picture = getChildByTag(tag);
    if (!picture) return;
    if (Node* region = picture->getChildByTag(selected_)) region->runAction(act::tintTo(kTintSeconds, colour.r, colour.g, colour.b));
}

void SceneColoring::coloring(int tag) { tint(tag, palette_[colorIndex_]); }

// lrand48 is never negative, so the remainder is a valid palette index. The pick may repeat the
// region's present colour, and colorIndex_ stays as it was.
void SceneColoring::randomColoring(int tag) { tint(tag, palette_[lrand48() % kCrayons]); }

void SceneColoring::erase(int tag) { tint(tag, Color3B::white()); }

// Visits region tags only, so the overlay is left alone. The trash calls this 0.4 s after the tap
// and page_ is read then: if the page was turned meanwhile, the new one is cleared.
void SceneColoring::resetColor() {
    auto clear = [](Node* picture, int regions) {
        if (!picture) return;
        for (int k = 0; k < regions; ++k)
            if (Node* region = picture->getChildByTag(k)) region->runAction(act::tintTo(kTintSeconds, 255, 255, 255));
    };
    if (page_ == kSpreadPage) {
        clear(getChildByTag(BASE_TAG), spreadLeftCount_);
        clear(getChildByTag(RIGHT_BASE_TAG), spreadRightCount_);
    } else {
        clear(getChildByTag(BASE_TAG), regionCounts_[page_]);
    }
}

// The old crayon is lowered before colorIndex_ changes, since the index is the only record of
// which one is raised. Picking the current crayon gives two opposite moves that sum to zero.
void SceneColoring::pickColor(int i) {
    crayons_[colorIndex_]->runAction(act::moveBy(kCrayonSeconds, {0, -kCrayonRaise}));
    colorIndex_ = i;
    crayons_[colorIndex_]->runAction(act::moveBy(kCrayonSeconds, {0, kCrayonRaise}));
}

// Touches ----------------------------------------------------------------------------------------------

bool SceneColoring::onTouchBegan(const Touch& t) {
    const Vec2 p = t.getLocation();
    if (page_ == kSpreadPage) {
        Node* left = getChildByTag(BASE_TAG);
        Node* right = getChildByTag(RIGHT_BASE_TAG);
        if (left && left->getBoundingBox().containsPoint(p)) hitRegion(p, BASE_TAG, spreadLeftCount_, spreadLeft_, true);
        else if (right && right->getBoundingBox().containsPoint(p))
            hitRegion(p, RIGHT_BASE_TAG, spreadRightCount_, spreadRight_, true);
    } else if (Node* base = getChildByTag(BASE_TAG); base && base->getBoundingBox().containsPoint(p)) {
        hitRegion(p, BASE_TAG, regionCounts_[page_], page_, false);
    }
    // Tools come after the regions, so a tap that lands on both fills with the tool that was
    // active before it.
    touchTools(p);
    return true;
}

bool SceneColoring::hitRegion(Vec2 p, int tag, int regions, int page, bool spread) {
    Node* base = getChildByTag(tag);
    const Vec2 inBase = base->convertToNodeSpace(p);
    // Regions share one z and were added in index order, so the highest index lies on top and is
    // tested first. The bounding box is in the outline's space, while the pixel test needs the
    // point in the region's own.
    for (int k = regions - 1; k >= 0; --k) {
        Node* region = base->getChildByTag(k);
        if (!region || !region->getBoundingBox().containsPoint(inBase)) continue;
        const Vec2 local = region->convertToNodeSpace(p);
        if (!(spread ? tapOnNonTransparent2(local, k, page) : tapOnNonTransparent(local, k))) continue;
        selected_ = k;
        if (toolMode_ == COLOR_MODE) {
            sColoring();
            coloring(tag);
        } else if (toolMode_ == RANDOM_MODE) {
            sColoring();
            randomColoring(tag);
        } else {
            sSwap();
            erase(tag);
        }
        return true;
    }
    return false;
}

// Stopping an endless wiggle or pulse leaves the sprite somewhere in mid-cycle, so its rotation or
// scale is put back by hand. toolMode_ is left for the caller to set.
void SceneColoring::leaveTool() {
    if (toolMode_ == ERASE_MODE) {
        eraser_->stopAllActions();
        eraser_->setRotation(0);
    } else if (toolMode_ == RANDOM_MODE) {
        random_->stopAllActions();
        random_->setScale(1.0);
    }
}

bool SceneColoring::touchTools(Vec2 p) {
    if (eraser_->getBoundingBox().containsPoint(p)) {
        sTick();
        // Tapping the active eraser again starts no second wiggle on top of the first. The turns
        // of 10, -20 and 10 degrees sum to 0, so each cycle ends upright. The mode is written last
        // because both checks need the old one.
        if (toolMode_ == RANDOM_MODE) leaveTool();
        if (toolMode_ != ERASE_MODE)
            eraser_->runAction(act::repeatForever(
                act::sequence({act::rotateBy(0.2, 10), act::rotateBy(0.4, -20), act::rotateBy(0.2, 10)})));
        toolMode_ = ERASE_MODE;
        return true;
    }
    if (random_->getBoundingBox().containsPoint(p)) {
        sTick();
        if (toolMode_ == ERASE_MODE) leaveTool();
        if (toolMode_ != RANDOM_MODE) random_->runAction(act::repeatForever(pulse(0.9)));
        toolMode_ = RANDOM_MODE;
        return true;
    }
    if (trash_->getBoundingBox().containsPoint(p)) {
        sSwap();
        trash_->runAction(act::sequence({pulse(0.9), act::callFunc([this] { resetColor(); })}));
        return true;
    }
    for (int i = 0; i < kCrayons; ++i) {
        if (!crayons_[i]->getBoundingBox().containsPoint(p)) continue;
        sTick();
        leaveTool();
        toolMode_ = COLOR_MODE;
        pickColor(i);
        return true;
    }
    return false;
}

// Buttons and sounds -----------------------------------------------------------------------------------

void SceneColoring::defaultButtonCallback(Button* sender) {
    if (sender == home_.get()) {
        sTouch();
        home_->runAction(act::sequence({pulse(0.9), act::callFunc([this] { closing(); })}));
    } else if (sender == previous_.get()) {
        sTouch();
        // The pages form a ring: with 32 of them, previous on page 0 leads to 31, and next on page
        // 31 leads to 0.
        page_ = page_ - 1 < 0 ? kRingPages - 1 : page_ - 1;
        generateImage();
    } else if (sender == next_.get()) {
        sTouch();
        page_ = page_ + 1 > kRingPages - 1 ? 0 : page_ + 1;
        generateImage();
    }
}

void SceneColoring::closing() const {
    unloadSound();
    Stage::getInstance()->replaceScene(SceneMenu::createScene(), 0.5);
}

void SceneColoring::sColoring() const { playEffect(kColoringSound); }
void SceneColoring::sSwap() const { playEffect(kSwapSound); }
void SceneColoring::sTick() const { playEffect(kTickSound); }
