/*
 * Places side buttons on anchors along the screen's edges. A dock only records whether it is
 * wanted and raises the manager's refresh flag; the manager's late update then sorts the visible
 * docks and gives each the next anchor of its position. The button itself is loaded when its dock
 * is first laid out, and Hide destroys it at once. The side anchors are moved separately, at start
 * and on each orientation event, to keep clear of the screen's side margins.
 */
#include "plugin/hud/docks/dock.h"

#include "engine/scene/registry.h"
#include "plugin/battle/table/game.h"
#include "plugin/core/assets/asset.h"
#include "plugin/core/events/app_events.h"
#include "plugin/core/ui/ui.h"
#include "plugin/core/util/utils.h"

namespace Fish {
namespace {

// How far the second column stands in from the edge column, at a table and in the lobby.
constexpr float kTableStep = 40, kLobbyStep = 48;
constexpr float kNextColumn = 120;

void SetX(const std::vector<Ref<Node>>& anchors, float x) {
    for (const Ref<Node>& anchor : anchors) anchor->SetAnchoredPosition({x, anchor->AnchoredPosition().y});
}

}  // namespace

void Dock::Describe(Class<Dock>& c) {
    RegisterEnum<Position>({{"LeftEdge", Position::LeftEdge},
                            {"Left", Position::Left},
                            {"LeftNext", Position::LeftNext},
                            {"RightEdge", Position::RightEdge},
                            {"Right", Position::Right},
                            {"RightNext", Position::RightNext},
                            {"Top", Position::Top},
                            {"Bottom", Position::Bottom},
                            {"BottomBig", Position::BottomBig}});
    // Show has two overloads, and the cast picks the one without arguments for calls by name.
    c.OptionalField("bundleName", &Dock::bundleName)
        .OptionalField("prefabName", &Dock::prefabName)
        .OptionalField("pos", &Dock::pos)
        .OptionalField("order", &Dock::order)
        .OptionalField("visible", &Dock::visible)
        .Method("Show", static_cast<void (Dock::*)()>(&Dock::Show))
        .Method("Hide", &Dock::Hide);
}

Dock::Dock(std::string bundleName, std::string prefabName, Position pos, int order, bool visible)
    : bundleName(std::move(bundleName)), prefabName(std::move(prefabName)), pos(pos), order(order), visible(visible) {}

void Dock::Show(const Ref<Node>& parent) {
    // An existing button is only shown and moved, so a changed bundleName or prefabName has no
    // effect until Hide has destroyed it.
    if (go) {
        go->SetActive(true);
        Utils::SetParent(go, parent);
        return;
    }
    go = Asset::LoadPrefab(parent, bundleName, prefabName);
}

void Dock::Show() {
    visible = true;
    if (DockManager::inst) DockManager::inst->refresh = true;
}

void Dock::Hide() {
    visible = false;
    if (go) Destroy(go);
    // Cleared so that the next layout loads a new button. The refresh below lets the remaining
    // docks move up into the freed place.
    go = nullptr;
    if (DockManager::inst) DockManager::inst->refresh = true;
}

// The manager.

void DockManager::Describe(Class<DockManager>& c) {
    c.OptionalField("leftEdge", &DockManager::leftEdge)
        .OptionalField("left", &DockManager::left)
        .OptionalField("leftNext", &DockManager::leftNext)
        .OptionalField("rightEdge", &DockManager::rightEdge)
        .OptionalField("right", &DockManager::right)
        .OptionalField("rightNext", &DockManager::rightNext)
        .OptionalField("top", &DockManager::top)
        .OptionalField("bottom", &DockManager::bottom)
        .OptionalField("bottomBig", &DockManager::bottomBig)
        .RuntimeField("refresh", &DockManager::refresh)
        .Method("Refresh", &DockManager::Refresh);
}

DockManager::DockManager() { Always(Hook::Create, &DockManager::BecomeCurrent); }

void DockManager::BecomeCurrent() { inst = Ref<DockManager>(this); }

void DockManager::OnStart() { Init(); }

void DockManager::Init() {
    Refresh();
    EventCenter::Listen(Events::DEVICE_ORIENTATION, {this, &DockManager::OnEventDeviceOrientation});
    // Called directly once, so the anchors stand right without waiting for an orientation event.
    OnEventDeviceOrientation();
}

void DockManager::Release() {
    EventCenter::Ignore(Events::DEVICE_ORIENTATION, {this, &DockManager::OnEventDeviceOrientation});
}

void DockManager::OnLateUpdate() {
    // The flag is cleared before the layout, so a request raised during Refresh is kept for the
    // next frame. Several Show and Hide calls in one frame cost a single layout.
    if (!std::exchange(refresh, false)) return;
    Refresh();
}

const std::vector<Ref<Node>>& DockManager::AnchorsOf(Dock::Position pos) const {
    // The lists must stand in the order of the enumerators in Dock::Position, since the value is
    // used as the index: RightEdge is 3 and picks rightEdge. A new position needs an entry here
    // and a larger counters array in Refresh.
    const std::vector<Ref<Node>>* lists[] = {&leftEdge,  &left, &leftNext, &rightEdge, &right,
                                             &rightNext, &top,  &bottom,   &bottomBig};
    return *lists[static_cast<int>(pos)];
}

// Docks of one order keep the order in which they were added.
void DockManager::Refresh() {
    std::vector<Ref<Dock>> docks;
    for (const Ref<Component>& component : GetNode()->ComponentsView()) {
        if (const Ref<Dock> dock = component.As<Dock>()) docks.push_back(dock);
    }
    std::ranges::stable_sort(docks, [](const Ref<Dock>& a, const Ref<Dock>& b) { return a->CompareTo(*b) < 0; });
    size_t counters[9] = {};
    for (const Ref<Dock>& dock : docks) {
        // A hidden dock uses up no anchor. Of three Left docks with orders 0, 5 and 9 where the
        // second is hidden, the first takes left[0] and the third left[1].
        if (!dock->visible) continue;
        size_t& counter = counters[static_cast<int>(dock->pos)];
        Set(AnchorsOf(dock->pos), counter++, *dock);
    }
}

void DockManager::Set(const std::vector<Ref<Node>>& anchors, size_t index, Dock& dock) {
    // A dock beyond the last anchor is passed over: it is not loaded, and a button it already has
    // stays where it was.
    if (index < anchors.size()) dock.Show(anchors[index]);
}

void DockManager::OnEventDeviceOrientation() {
    // Right-hand offsets are negative, mirroring the left. With both margins at 30, a table puts
    // the left columns at 30, 70 and 150 and the right ones at -30, -70 and -150; in the lobby the
    // middle ones become 78 and -78. Top and bottom anchors are left alone.
    const float step = Game::playing ? kTableStep : kLobbyStep;
    SetX(leftEdge, UI::leftSpace);
    SetX(left, UI::leftSpace + step);
    SetX(leftNext, UI::leftSpace + kNextColumn);
    SetX(rightEdge, -UI::rightSpace);
    SetX(right, -step - UI::rightSpace);
    SetX(rightNext, -kNextColumn - UI::rightSpace);
}

}  // namespace Fish
