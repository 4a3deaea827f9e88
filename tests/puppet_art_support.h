// Shared by the puppet art tests: the generated pictures of a group of themes, made once in memory
// by the pack's own jobs, and a walk over that group's puppets.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "characters/PuppetRig.h"
#include "characters/Themes.h"
#include "draw/canvas.h"
#include "framework/registry.h"

namespace puppetart {

class ThemeGroup {
public:
    explicit ThemeGroup(std::vector<int> themes) : themes_(std::move(themes)) {}

    // A picture of the group's puppets or finger pictures, or null when no job makes it.
    const artgen::Canvas* picture(const std::string& path) const {
        std::call_once(once_, [this] {
            for (const artgen::Job& job : artgen::allAssets().jobs()) {
                if (job.paths.empty() || !ours(job.paths.front())) continue;
                artgen::Output out;
                job.make(out);
                for (const auto& [p, bytes] : out.files()) pictures_[p] = artgen::Canvas::fromPng(bytes);
            }
        });
        auto it = pictures_.find(path);
        return it == pictures_.end() ? nullptr : it->second.get();
    }

    void forEachPuppet(const std::function<void(const rig::Puppet&)>& f) const {
        for (int theme : themes_)
            for (int member = 0; member < themes::kMemberCount; ++member) {
                SCOPED_TRACE(std::string(themes::kFolders[theme]) + "/" + themes::kMemberNames[member]);
                f(*rig::puppet(theme, member));
            }
    }

    const std::vector<int>& themes() const { return themes_; }

private:
    bool ours(const std::string& path) const {
        for (int t : themes_)
            for (const char* root : {"img/animation/", "img/finger/"})
                if (path.rfind(std::string(root) + themes::kFolders[t] + "/", 0) == 0) return true;
        return false;
    }

    std::vector<int> themes_;
    mutable std::once_flag once_;
    mutable std::map<std::string, std::unique_ptr<artgen::Canvas>> pictures_;
};

}  // namespace puppetart
