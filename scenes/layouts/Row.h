// The rows a scene is described by: one sprite or one button as the scene's table gives it. A scene's
// description is a header of such rows (with its tags and z-orders beside them), shared by the game
// and the asset generator: the game builds each node from its row (app/LayoutNodes.h), the generator
// draws the row's picture to fit where the row puts it. So no picture path or placement is typed twice.
#pragma once

#include <cstddef>

#include "engine/core/geometry.h"

namespace layout {

inline constexpr int kNoTag = -1;

// Tints of a button's pressed copy.
inline constexpr eng::Color3B kPressedTint{110, 110, 100};
inline constexpr eng::Color3B kPressedTintGrey{110, 110, 110};

// A sprite: its picture placed by its anchor (a fraction of the picture's size) at its position in
// the parent's space, scaled and turned about the anchor (degrees, clockwise), added at its z-order
// with its tag. An empty picture stands for a picture the scene picks when it builds the node (a
// finger of the current theme, say) or for an empty node.
struct Sprite {
    const char* picture = "";
    eng::Vec2 position{};
    eng::Vec2 anchor{0.5, 0.5};
    double scale = 1;
    int z = 0;
    int tag = kNoTag;
    double rotation = 0;
    int opacity = 255;
    bool visible = true;
    bool flipX = false;
    const char* name = "";

    // The point of the row's picture (w x h, in picture pixels, origin bottom-left) that lands on
    // `p` of the parent's space, with the sprite unturned.
    constexpr eng::Vec2 inPicture(eng::Vec2 p, eng::Size size) const {
        return {anchor.x * size.width + (p.x - position.x) / scale,
                anchor.y * size.height + (p.y - position.y) / scale};
    }
};

// An image button: two copies of its picture centred at its position, the pressed copy tinted, both
// at the row's opacity.
struct Button {
    const char* picture = "";
    eng::Vec2 position{};
    double scale = 1;
    int tag = kNoTag;
    int opacity = 255;
    bool visible = true;
    const char* name = "";
    eng::Color3B pressedTint = kPressedTint;
};

// ---------------------------------------------------------------------------------------------
// The pictures a description names, each once, gathered from its rows at compile time: a scene
// hands its list to the texture cache to have them decoded before it shows (layout::pictures(…)
// below), so the list is never typed beside the rows.

template <std::size_t N>
struct Pictures {
    const char* names[N == 0 ? 1 : N]{};
    std::size_t count = 0;

    constexpr const char* const* begin() const { return names; }
    constexpr const char* const* end() const { return names + count; }
    constexpr std::size_t size() const { return count; }
    constexpr bool contains(const char* picture) const {
        for (std::size_t i = 0; i < count; ++i)
            if (same(names[i], picture)) return true;
        return false;
    }

    constexpr void add(const char* picture) {
        if (picture && *picture && !contains(picture)) names[count++] = picture;
    }
    constexpr void add(const Sprite& row) { add(row.picture); }
    constexpr void add(const Button& row) { add(row.picture); }
    template <std::size_t K>
    constexpr void add(const Pictures<K>& list) {
        for (const char* p : list) add(p);
    }
    template <class T, std::size_t K>
    constexpr void add(const T (&rows)[K]) {
        for (const T& row : rows) add(row);
    }

private:
    static constexpr bool same(const char* a, const char* b) {
        while (*a && *a == *b) ++a, ++b;
        return *a == *b;
    }
};

// How many pictures a part of a description can name at most.
template <class T>
struct PictureSlots {
    static constexpr std::size_t value = 1;  // a row, or one path
};
template <class T, std::size_t K>
struct PictureSlots<T[K]> {
    static constexpr std::size_t value = K * PictureSlots<T>::value;
};
template <std::size_t K>
struct PictureSlots<Pictures<K>> {
    static constexpr std::size_t value = K;
};

// Every picture of these rows, arrays of rows, paths, arrays of paths and other lists, in order.
template <class... Parts>
constexpr Pictures<(PictureSlots<Parts>::value + ... + 0)> pictures(const Parts&... parts) {
    Pictures<(PictureSlots<Parts>::value + ... + 0)> out;
    (out.add(parts), ...);
    return out;
}

// The rows a constexpr function makes for 0 .. N-1 (a table's computed rows), as a list.
template <std::size_t N, class Make>
constexpr Pictures<N> picturesOf(Make make) {
    Pictures<N> out;
    for (std::size_t i = 0; i < N; ++i) out.add(make(i));
    return out;
}

}  // namespace layout
