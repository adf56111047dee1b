/*
 * Collects log lines as rich text and shows them in an overlay, next to a view of debug tiles. Log
 * wraps and colours a message and appends it to one string, which the panel copies to its label
 * when the length changes. Touches on the open, close and clear boxes only leave request flags,
 * and the drawing steps consume them. Both views share hideAll, which keeps one from opening while
 * the other is open. Nothing is recorded before Init.
 */
#include "host/foundation/debug/debug_console.h"

#include <array>

#include "engine/assets/assets.h"
#include "engine/assets/template.h"
#include "engine/base/frame_clock.h"
#include "engine/base/json.h"
#include "engine/base/text.h"
#include "engine/base/wall_clock.h"
#include "engine/platform/screen.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "host/foundation/util/util.h"

namespace Host {

namespace {

constexpr std::string_view kLineEnd = "\r\n";
/// Of the screen's width, in pixels.
constexpr int kPixelsPerCharacter = 9;
/// By log type.
constexpr std::array<const char*, 5> kColors{"#FF0000", "#FFA500", "#FFD700", "#FFFFFF", "#800080"};
// In the order of LogType, whose values are the indices here and in the colours above. A new kind
// needs an entry in both, or `at` throws.
constexpr std::array<std::string_view, 5> kTypeNames{"Error", "Assert", "Warning", "Log", "Exception"};

// Tiles: each is a thirtieth of the screen; positions are fractions of the screen from its top left corner.
constexpr float kTileSide = 1.f / 30;

}  // namespace

// Levels without a case of their own count as plain log lines. Assert and Exception never come
// from here.
LogType LogTypeOf(LogLevel level) {
    switch (level) {
        case LogLevel::Error: return LogType::Error;
        case LogLevel::Warning: return LogType::Warning;
        default: return LogType::Log;
    }
}

std::string_view NameOf(LogType type) { return kTypeNames.at(static_cast<size_t>(type)); }

void DebugConsole::Init() {
    // A repeated call ends here, before Clear could wipe what has been recorded.
    if (Scene::FindComponent<DebugPanelBehaviour>()) return;
    Clear();
    Ref<Node> node = Node::Create("Debug Console");
    node->MakePersistent();
    node->Add<DebugPanelBehaviour>();
    // A screen 1080 pixels wide gets 120 characters a line. The lower bound of 1 keeps CountLine
    // from dividing by zero.
    perCharCountInLine = std::max(1, Screen::Width() / kPixelsPerCharacter);
    isLog = true;
}

void DebugConsole::Clear() {
    consoleLogInfo_.clear();
    lineHeight = 0;
}

void DebugConsole::Log(std::string_view message, LogType type) {
    if (!isLog) return;
    openLogSwitch_ = true;
    // The time goes in before the split, so it counts towards the wrap width, and only the first
    // piece of a message of several lines carries it.
    const std::string line = Format("[{0}] {1}", WallClock::Now().ToString("hh:mm:ss"), message);
    std::string recorded, wrapped;
    if (!Contains(line, kLineEnd)) {
        lineHeight += CountLine(line, wrapped);
        recorded = wrapped + std::string(kLineEnd);
    } else {
        for (const std::string& piece : Split(line, kLineEnd)) {
            // Blank lines are neither recorded nor counted.
            if (piece.empty()) continue;
            lineHeight += 1 + CountLine(piece, wrapped);
            recorded += wrapped + std::string(kLineEnd);
        }
    }
    consoleLogInfo_ += Format("<color={0}>{1}</color>", kColors.at(static_cast<size_t>(type)), recorded);
}

// Each break goes in at its place in the text that already holds the earlier ones.
int DebugConsole::CountLine(std::string_view s, std::string& os) {
    os = s;
    if (s.empty()) return 0;
    // Counted in code points, because a break placed by bytes could split a multi-byte character.
    std::u32string characters = DecodeUtf8(s);
    const size_t per = static_cast<size_t>(perCharCountInLine);
    const size_t breaks = characters.size() / per;
    // With 50 a line, 120 characters get breaks at 50 and 100. The second position includes the
    // two characters of the first break, so the pieces hold 50, 48 and 22 characters, and the
    // result is 3.
    for (size_t i = 1; i <= breaks; ++i) characters.insert(std::min(i * per, characters.size()), U"\r\n");
    os = EncodeUtf8(characters);
    return static_cast<int>(breaks) + 1;
}

bool DebugConsole::LogSwitch() { return std::exchange(openLogSwitch_, false); }

void DebugPanelBehaviour::Describe(Class<DebugPanelBehaviour>& c) {
    c.Field("showConsole", &DebugPanelBehaviour::showConsole).Field("showGMTiles", &DebugPanelBehaviour::showGMTiles);
}

void DebugPanelBehaviour::OnCreate() {
    Ref<Node> panel = Assets::Load<const Template>("boot/debug_console")->Instantiate(GetNode());
    for (auto [box, path] : {std::pair{&debugButton, "debugButton"},
                             {&gmTiles, "gmTiles"},
                             {&tiles, "tiles"},
                             {&closeGMButton, "tiles/closeGMButton"},
                             {&console, "console"},
                             {&closeButton, "console/closeButton"},
                             {&clearButton, "console/clearButton"},
                             {&upButton, "console/upButton"},
                             {&downButton, "console/downButton"}})
        *box = panel->At(path);
    viewport = console->FindDescendant("viewport");
    content = viewport->At("content");
    logText = content->At("logText")->Get<Text>();
    scroll_.Bind(viewport->Parent()->Get<ScrollView>());
}

// The touches come first, so that a request acts in the pass of the frame in which it was made.
void DebugPanelBehaviour::OnUpdate() {
    ReadTouches();
    DrawTiles();
    DrawConsole();
    debugButton->SetActive(!showConsole && !hideAll);
    gmTiles->SetActive(!showGMTiles && !hideAll);
    tiles->SetActive(showGMTiles);
    console->SetActive(showConsole);
}

void DebugPanelBehaviour::ReadTouches() {
    const DebugTouch touch = DebugTouch::OfThisFrame();
    if (touch.ended) {
        const Vec2 at = *touch.ended;
        if (IsOnBox(debugButton, at)) isDebug = true;
        // One flag serves both close boxes; the view that is open takes it in its drawing step.
        if (IsOnBox(closeButton, at) || IsOnBox(closeGMButton, at)) isClose = true;
        if (IsOnBox(clearButton, at)) isClear = true;
        if (IsOnBox(gmTiles, at)) isGM = true;
        if (IsOnBox(upButton, at)) scroll_.Release(true);
        if (IsOnBox(downButton, at)) scroll_.Release(false);
    }
    if (touch.began) {
        for (bool up : {true, false}) {
            if (!IsOnBox(up ? upButton : downButton, *touch.began)) continue;
            scroll_.Hold(up);
            // Otherwise the next new line would pull the view back to the end while someone
            // scrolls. OnFixedUpdate lifts the pause once the scroll's Step returns true.
            isPauseAutoScroll = true;
        }
    }
}

void DebugPanelBehaviour::DrawTiles() {
    if (!showGMTiles) {
        // hideAll is tested first, so a request made while the console is open is not consumed and
        // stays for a later pass. DrawConsole does the same.
        if (hideAll || !std::exchange(isGM, false)) return;
        showGMTiles = true;
    }
    hideAll = true;
    ShowTiles();
    if (std::exchange(isClose, false)) {
        hideAll = false;
        showGMTiles = false;
    }
}

// The scripts write the tiles as a JSON array; its elements 1 to 3 are lists, each drawn in a line of its own.
void DebugPanelBehaviour::ShowTiles() {
    if (Util::gmPlayerTiles == shownTiles_) return;
    // Remembered before the parse, so that a text whose parse throws is not tried again every
    // frame.
    shownTiles_ = Util::gmPlayerTiles;
    // The close button is a child of the same node and has to survive the rebuild.
    for (const Ref<Node>& tile : tiles->Children())
        if (tile != closeGMButton) Destroy(tile);
    if (shownTiles_.empty()) return;
    const Json lists = Json::Parse(shownTiles_);
    const auto box = Assets::Load<const Template>("boot/debug_box");
    for (int list = 1; list <= 3; ++list) {
        int i = 0;
        for (const Json& item : lists.At(list).Items()) {
            const float place = static_cast<float>(i++);
            // On a screen 1000 pixels high, the second tile of list 1 has its corner at 0.1 from
            // the top, from (70 + 30) / 1000. Lists 1 and 3 run downwards, list 2 to the right.
            const Vec2 corner = list == 1   ? Vec2{0.75f, (70 + 30 * place) / Screen::Height()}
                                : list == 2 ? Vec2{(70 + 45 * place) / Screen::Width() + 0.25f, 0.25f}
                                            : Vec2{1 / 4.5f, (70 + 30 * place) / Screen::Height()};
            Ref<Node> tile = box->Instantiate(tiles);
            // Anchors count upwards from the bottom, hence the flip: a corner at 0.1 spans about
            // 0.867 to 0.9. With size delta and position at zero, the tile fills exactly this
            // area.
            tile->SetAnchors({corner.x, 1 - corner.y - kTileSide}, {corner.x + kTileSide, 1 - corner.y});
            tile->SetSizeDelta({});
            tile->SetAnchoredPosition({});
            tile->GetInChildren<Text>(Search::All)->text = item.IsString() ? item.AsString() : item.Dump();
        }
    }
}

void DebugPanelBehaviour::DrawConsole() {
    if (!showConsole) {
        if (hideAll || !std::exchange(isDebug, false)) return;
        showConsole = true;
    }
    hideAll = true;
    if (DebugConsole::ConsoleLogInfo().size() != shownLength_) {
        shownLength_ = DebugConsole::ConsoleLogInfo().size();
        logText->text = Replace(DebugConsole::ConsoleLogInfo(), kLineEnd, "\n");
    }
    // LogSwitch clears its flag, so it is asked last. A line that arrives during a pause keeps the
    // flag set, and the scroll to the end follows when the pause is over.
    if (autoScrollToEnd && !isPauseAutoScroll && DebugConsole::LogSwitch()) scroll_.ScrollToEnd();
    if (std::exchange(isClose, false)) {
        showConsole = false;
        hideAll = false;
    }
    if (std::exchange(isClear, false)) {
        DebugConsole::Clear();
        // No text has this length, so the next pass refreshes the label even if the lines logged
        // since the clear are as long as the old text.
        shownLength_ = std::string::npos;
    }
}

void DebugPanelBehaviour::OnFixedUpdate() {
    if (scroll_.Step(FrameClock::kFixedStep)) isPauseAutoScroll = false;
}

}  // namespace Host
