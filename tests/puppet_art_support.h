// Shared by the puppet art tests: the generated pictures of a group of themes, made once in memory
// by the pack's own jobs, and a walk over that group's puppets.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "characters/PuppetRig.h"
#include "characters/Themes.h"
#include "draw/canvas.h"
#include "generated_pictures.h"

namespace puppetart {

class ThemeGroup {
public:
    explicit ThemeGroup(std::vector<int> themes) : themes_(std::move(themes)), pictures_(prefixes(themes_)) {}

    // A picture of the group's puppets or finger pictures, or null when no job makes it.
    const artgen::Canvas* picture(const std::string& path) const { return pictures_.find(path); }

    void forEachPuppet(const std::function<void(const rig::Puppet&)>& f) const {
        for (int theme : themes_)
            for (int member = 0; member < themes::kMemberCount; ++member) {
                SCOPED_TRACE(std::string(themes::kFolders[theme]) + "/" + themes::kMemberNames[member]);
                f(*rig::puppet(theme, member));
            }
    }

    const std::vector<int>& themes() const { return themes_; }

private:
    static std::vector<std::string> prefixes(const std::vector<int>& themes) {
        std::vector<std::string> out;
        for (int t : themes)
            for (const char* root : {"img/animation/", "img/finger/"}) out.push_back(std::string(root) + themes::kFolders[t] + "/");
        return out;
    }

    std::vector<int> themes_;
    testart::GeneratedPictures pictures_;
};

}  // namespace puppetart
