/*
 * One table ties each scene's name to its factory and its picture list, and the functions below
 * all read it. Starting a scene by name finds its entry, queues the pictures for decoding and then
 * runs the factory. Lookups are linear and compare the whole name, case included. A new scene
 * needs a row here before it can be started by name.
 */
#include "app/SceneRegistry.h"

#include <functional>
#include <utility>

#include "app/SceneCommon.h"

#include "scenes/SceneCatch.h"
#include "scenes/SceneColoring.h"
#include "scenes/SceneGallery.h"
#include "scenes/SceneMainSong.h"
#include "scenes/SceneMathFinger.h"
#include "scenes/SceneMemory.h"
#include "scenes/SceneMenu.h"
#include "scenes/SceneMissing.h"
#include "scenes/ScenePlay.h"
#include "scenes/ScenePuzzle.h"
#include "scenes/SceneSplash.h"
#include "scenes/SceneWhomFinger.h"
#include "scenes/layouts/CatchLayout.h"
#include "scenes/layouts/ColoringLayout.h"
#include "scenes/layouts/GalleryLayout.h"
#include "scenes/layouts/MathLayout.h"
#include "scenes/layouts/MemoryLayout.h"
#include "scenes/layouts/MenuLayout.h"
#include "scenes/layouts/MissingLayout.h"
#include "scenes/layouts/PlayLayout.h"
#include "scenes/layouts/PuzzleLayout.h"
#include "scenes/layouts/SongLayout.h"
#include "scenes/layouts/SplashLayout.h"
#include "scenes/layouts/WhomLayout.h"

namespace {

struct Entry {
    std::string name;
    // A factory rather than a finished scene, so nothing is built until the entry is chosen.
    std::function<eng::ScenePtr()> create;
    std::vector<std::string> pictures;  // its description's, decoded while it is built and faded in
};

// Copies the list into a vector, since N differs between scenes and Entry needs one type for them
// all.
template <std::size_t N>
std::vector<std::string> list(const layout::Pictures<N>& pictures) {
    return {pictures.begin(), pictures.end()};
}

const std::vector<Entry>& registry() {
    // Built on the first call and kept until the program exits, so references into it stay valid.
    static const std::vector<Entry> r = {
        {"SceneSplash", &SceneSplash::createScene, list(splash::kPictures)},
        {"SceneMenu", &SceneMenu::createScene, list(menu::kPictures)},
        {"SceneGallery", &SceneGallery::createScene, list(gallery::kPictures)},
        {"SceneMainSong", &SceneMainSong::createScene, list(song::kPictures)},
        {"SceneMemory", &SceneMemory::createScene, list(memory::kPictures)},
        {"SceneMissing", &SceneMissing::createScene, list(missing::kPictures)},
        {"ScenePlay", &ScenePlay::createScene, list(play::kPictures)},
        {"SceneColoring", &SceneColoring::createScene, list(coloring::kPictures)},
        {"ScenePuzzle", &ScenePuzzle::createScene, list(puzzle::kPictures)},
        {"SceneMathFinger", &SceneMathFinger::createScene, list(math::kPictures)},
        {"SceneWhomFinger", &SceneWhomFinger::createScene, list(whom::kPictures)},
        {"SceneCatch", &SceneCatch::createScene, list(catching::kPictures)},
    };
    return r;
}
}  // namespace

eng::ScenePtr createSceneByName(const std::string& name) {
    for (const Entry& e : registry())
        if (e.name == name) {
            // Must come before create(), so that decoding can start while the scene is being
            // built.
            prefetchPictures(e.pictures);
            return e.create();
        }
    return nullptr;
}

const std::vector<std::string>& scenePictures(const std::string& name) {
    // Static because the function returns a reference, which must outlive the call even for an
    // unknown name.
    static const std::vector<std::string> none;
    for (const Entry& e : registry())
        if (e.name == name) return e.pictures;
    return none;
}

// The names come in table order, as a copy the caller may change.
std::vector<std::string> sceneNames() {
    std::vector<std::string> names;
    for (const Entry& entry : registry()) names.push_back(entry.name);
    return names;
}
