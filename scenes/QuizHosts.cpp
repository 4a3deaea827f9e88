/*
 * Places the two quiz hosts on a layer and later animates them, finding them again by tag, so
 * addQuizHosts has to run on the same layer before a cheer can show.
 */
#include "scenes/QuizHosts.h"

#include "app/GlobalVar.h"
#include "app/LayoutNodes.h"
#include "engine/actions/actions.h"
#include "scenes/layouts/QuizLayout.h"

using namespace eng;

void addQuizHosts(Node& layer, const CharacterGenerator& generator) {
    addSprite(layer, generator.getCharacter2(1), quiz::kBrother);
    addSprite(layer, generator.getCharacter2(2), quiz::kSister);
}

void cheerQuizHosts(Node& layer, std::function<void()> then) {
    constexpr int kNormalPose = 1, kSecondPose = 2;
    Node* brother = layer.getChildByTag(quiz::BROTHER_TAG);
    Node* sister = layer.getChildByTag(quiz::SISTER_TAG);
    auto cheer = [](Node* host, bool pause, std::function<void()> after) {
        // A host that is not on the layer is skipped, and its burst below is skipped too.
        if (!host) return;
        std::vector<ActionPtr> jump{act::jumpBy(1.0, {0, 0}, 60, 1)};
        if (pause) jump.push_back(act::delay(0.2));
        host->runAction(act::sequence(jump));
        if (Node* normal = host->getChildByTag(kNormalPose))
            normal->runAction(act::sequence({act::hide(), act::delay(1.0), act::show()}));
        // The normal pose is hidden for the same 1.0 second that this one shows, so the two swap
        // back together. The callback rides on this sequence, so it needs the sister and her
        // second pose to be present.
        if (Node* second = host->getChildByTag(kSecondPose)) {
            std::vector<ActionPtr> steps{act::show(), act::delay(1.0), act::hide()};
            if (after) steps.push_back(act::callFunc(std::move(after)));
            second->runAction(act::sequence(steps));
        }
    };
    cheer(brother, true, nullptr);
    cheer(sister, false, std::move(then));
    if (brother) layer.addChild(GlobalVar::particleEffect(brother->getPosition(), 2), 10);
    if (sister) layer.addChild(GlobalVar::particleEffect(sister->getPosition(), 5), 10);
}
