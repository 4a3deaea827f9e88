// SceneGallery: a development scene that shows the cast. Theme after theme (two seconds each), the
// whole family in that costume, side by side, with the theme's five finger pictures below and its
// index and display name above; after the last theme the two host figures; then it starts over. So a
// dump or a screenshot at 2k + 1 seconds shows theme k, and at 63 s the host figures.
#pragma once

#include <string>
#include <vector>

#include "app/SceneCommon.h"
#include "characters/CharacterGenerator.h"
#include "engine/ui/label.h"

class SceneGallery : public GameLayer {
public:
    static eng::ScenePtr createScene();
    bool init() override;
    const char* className() const override { return "SceneGallery"; }

    // Shows the next step: a theme (0 .. 30) or the host figures (31).
    void showNext();
    void showTheme(int theme);
    void showHosts();
    // The pictures step `step` shows (a theme's cast, or the host figures).
    static std::vector<std::string> stepPictures(int step);

private:
    void clearCast();

    CharacterGenerator generator_;
    std::shared_ptr<eng::Label> caption_;
    int step_ = 0;
};
