// Node: the element of the scene graph. Owns its children (shared ownership, so a node removed inside
// one of its own call-backs stays valid until the call returns), its running actions, its per-frame
// update and the input listeners attached to it. Transform, tint, opacity and z-order live here.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/geometry.h"

namespace eng {

class Action;
class Renderer;
class TouchListener;
class KeyListener;
using ActionPtr = std::shared_ptr<Action>;

class Node : public std::enable_shared_from_this<Node> {
public:
    Node();
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    static std::shared_ptr<Node> create();
    // The class name shown in dumps.
    virtual const char* className() const { return "Node"; }

    // Transform and appearance
    void setPosition(Vec2 p) { position_ = p; }
    void setPosition(double x, double y) { position_ = {x, y}; }
    Vec2 getPosition() const { return position_; }
    double getPositionX() const { return position_.x; }
    double getPositionY() const { return position_.y; }
    void setPositionX(double x) { position_.x = x; }
    void setPositionY(double y) { position_.y = y; }
    void setAnchorPoint(Vec2 a) { anchor_ = a; }
    Vec2 getAnchorPoint() const { return anchor_; }
    virtual void setContentSize(Size s) { contentSize_ = s; }
    Size getContentSize() const { return contentSize_; }
    void setScale(double s) { scaleX_ = scaleY_ = s; }
    void setScale(double sx, double sy) { scaleX_ = sx; scaleY_ = sy; }
    void setScaleX(double s) { scaleX_ = s; }
    void setScaleY(double s) { scaleY_ = s; }
    double getScale() const { return scaleX_; }
    double getScaleX() const { return scaleX_; }
    double getScaleY() const { return scaleY_; }
    // Degrees; positive turns clockwise on screen.
    void setRotation(double deg) { rotation_ = deg; }
    double getRotation() const { return rotation_; }
    void setVisible(bool v) { visible_ = v; }
    bool isVisible() const { return visible_; }
    // Opacity and tint apply to this node only, not to its children.
    void setOpacity(int o);
    int getOpacity() const { return opacity_; }
    void setColor(Color3B c) { color_ = c; }
    Color3B getColor() const { return color_; }
    void setTag(int t) { tag_ = t; }
    int getTag() const { return tag_; }
    void setName(const std::string& n) { name_ = n; }
    const std::string& getName() const { return name_; }
    void setLocalZOrder(int z);
    int getLocalZOrder() const { return z_; }

    // Hierarchy
    void addChild(std::shared_ptr<Node> child);
    void addChild(std::shared_ptr<Node> child, int z);
    void addChild(std::shared_ptr<Node> child, int z, int tag);
    // Cleanup stops the actions and updates of the removed subtree.
    void removeChild(Node* child, bool cleanup = true);
    void removeFromParent(bool cleanup = true);
    void removeAllChildren(bool cleanup = true);
    Node* getParent() const { return parent_; }
    Node* getChildByTag(int tag) const;
    Node* getChildByName(const std::string& name) const;
    template <class T> T* getChildByTag(int tag) const { return dynamic_cast<T*>(getChildByTag(tag)); }
    // Children in drawing order (z, then order of addition).
    const std::vector<std::shared_ptr<Node>>& getChildren() const;
    size_t getChildrenCount() const { return children_.size(); }
    std::shared_ptr<Node> shared() { return shared_from_this(); }

    // Actions: run while the node is in the running scene; a new action takes its first step in the
    // frame after the one it was added in.
    ActionPtr runAction(ActionPtr action);
    void stopAction(const ActionPtr& action);
    void stopActionByTag(int tag);
    void stopAllActionsByTag(int tag);
    void stopAllActions();
    Action* getActionByTag(int tag) const;
    size_t getNumberOfRunningActions() const;
    // Tags of the running actions, -1 for untagged ones (for dumps).
    std::vector<int> runningActionTags() const;

    // A per-frame callback with the frame's time step, after the actions of the frame.
    void scheduleUpdate(std::function<void(double)> update);
    void unscheduleUpdate();
    bool hasUpdate() const { return static_cast<bool>(update_); }
    // Runs fn once after delay seconds of this node's running time (an action underneath).
    void scheduleOnce(std::function<void()> fn, double delay);

    // Input listeners attached to this node (scene-graph priority).
    void addTouchListener(std::shared_ptr<TouchListener> listener);
    void addKeyListener(std::shared_ptr<KeyListener> listener);
    const std::vector<std::shared_ptr<TouchListener>>& touchListeners() const { return touchListeners_; }
    const std::vector<std::shared_ptr<KeyListener>>& keyListeners() const { return keyListeners_; }

    // Transforms
    Affine nodeToParentTransform() const;
    Affine nodeToWorldTransform() const;
    Affine worldToNodeTransform() const;
    Vec2 convertToNodeSpace(Vec2 world) const;
    Vec2 convertToWorldSpace(Vec2 local) const;
    // Axis-aligned box of the content rectangle in the parent's space (children not included).
    Rect getBoundingBox() const;
    // True when this node and all its ancestors are visible.
    bool isVisibleInTree() const;

    // Lifecycle: running means attached to the running scene.
    bool isRunning() const { return running_; }
    virtual void onEnter();
    virtual void onExit();

    // Drawing: visit draws this subtree; draw draws the node's own picture.
    virtual void visit(Renderer& r, const Affine& parentToWorld);
    virtual void draw(Renderer& r, const Affine& nodeToWorld) {}

    // Dump fields beyond the common ones ("picture", "text", ...).
    virtual void describe(nlohmann::json& out) const;

    // Called by the stage once per frame.
    void stepActions(double dt, unsigned long long tick);
    void stepUpdate(double dt);
    bool hasActions() const { return !actions_.empty(); }

protected:
    void sortChildren() const;

    Vec2 position_;
    Vec2 anchor_;
    Size contentSize_;
    double scaleX_ = 1, scaleY_ = 1, rotation_ = 0;
    bool visible_ = true;
    int opacity_ = 255;
    Color3B color_;
    int tag_ = -1;
    std::string name_;
    int z_ = 0;
    unsigned long long arrival_ = 0;

public:
    // Used by the stage and by addChild/removeChild: entering and leaving the running scene, and
    // the clean-up that stops a subtree's actions and updates.
    void enterTree();
    void exitTree();
    void cleanupTree();

private:
    void compactActions();

    Node* parent_ = nullptr;
    mutable std::vector<std::shared_ptr<Node>> children_;
    mutable bool childrenDirty_ = false;
    bool running_ = false;
    std::vector<ActionPtr> actions_;
    bool actionsHaveHoles_ = false;
    std::function<void(double)> update_;
    std::vector<std::shared_ptr<TouchListener>> touchListeners_;
    std::vector<std::shared_ptr<KeyListener>> keyListeners_;
};

using NodePtr = std::shared_ptr<Node>;

// The tick serial of the stage: actions added during tick N are stamped N and first step in tick N+1.
unsigned long long currentTick();
void advanceTick();

}  // namespace eng
