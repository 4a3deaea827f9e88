// Shared by the game tests: a headless run of the game on the generated asset pack, with strict
// assets and a fresh settings folder, and small lookups into its trace.
#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "app/GameHooks.h"
#include "engine/core/node.h"
#include "qa/harness.h"

inline std::unique_ptr<qa::Harness> startGame(const std::string& scene = "", qa::HeadlessOptions o = {}) {
    o.assets = MOBBITY_TEST_ASSETS;
    o.scene = scene;
    o.strictAssets = true;
    auto h = std::make_unique<qa::Harness>(gameHooks(), o);
    EXPECT_TRUE(h->launch());
    return h;
}

// Times ("t") of the trace events of one name whose field equals a value.
inline std::vector<double> eventTimes(const qa::Harness& h, const std::string& ev, const std::string& field = "",
                                      const std::string& value = "") {
    std::vector<double> out;
    for (const auto& e : const_cast<qa::Harness&>(h).trace().events())
        if (e.value("ev", "") == ev && (field.empty() || (e.contains(field) && e[field] == value)))
            out.push_back(e["t"].get<double>());
    return out;
}

// A finger put down at `from`, moved to `to` a frame later and lifted there a frame after that.
inline void dragTouch(qa::Harness& h, eng::Vec2 from, eng::Vec2 to) {
    h.down(from.x, from.y);
    h.step();
    h.move(to.x, to.y);
    h.step();
    h.up(to.x, to.y);
    h.step();
}

// How many of the effects played so far have one of these paths.
inline size_t effectsPlayed(qa::Harness& h, std::initializer_list<std::string> paths) {
    size_t n = 0;
    for (const auto& e : h.trace().eventsNamed("effect"))
        for (const auto& p : paths) n += e["path"] == p;
    return n;
}

// How many celebration bursts a layer holds now.
inline size_t burstsIn(const eng::Node* layer) {
    size_t n = 0;
    for (const auto& c : layer->getChildren()) n += std::string(c->className()) == "ParticleSystem";
    return n;
}

// The picture a node shows now ("" for none), as a dump gives it.
inline std::string pictureOf(const eng::Node* n) {
    nlohmann::json j = nlohmann::json::object();
    n->describe(j);
    return j.value("picture", "");
}

constexpr double kOneFrame = 1.0 / 60.0 + 1e-6;
