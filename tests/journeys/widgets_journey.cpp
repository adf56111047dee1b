/*
 * Takes one window of widgets through a player's whole visit, with touches, typing, keys and the
 * wheel, and checks the state and the texts that result. The scene supplies the widgets, and a
 * small component opens and closes the window, turns its pages and records choices. The steps are
 * plain functions sharing one running client, so each starts from the page and focus that the
 * previous one left, and their order matters.
 */
#include <gmock/gmock.h>

#include "engine/assets/assets.h"
#include "engine/assets/scenes.h"
#include "engine/base/files.h"
#include "engine/input/input.h"
#include "engine/platform/window.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "tests/support/journey.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

/// Opens and closes the window, and turns its pages.
class WidgetsView : public Component {
public:
    // The scene refers to the fields and methods by these strings, so a changed name here needs
    // the same change in the scene's content.
    static void Describe(Class<WidgetsView>& c) {
        c.Field("window", &WidgetsView::window)
            .Field("pages", &WidgetsView::pages)
            .Method("Open", &WidgetsView::Open)
            .Method("Close", &WidgetsView::Close)
            .Method("Choose", &WidgetsView::Choose);
    }

    void Open() { window->SetActive(true); }
    void Close() { window->SetActive(false); }
    void Choose(int task) { chosen.push_back(task); }

    Ref<Node> window;
    std::vector<Ref<Node>> pages;
    std::vector<int> chosen;

private:
    void OnCreate() override {
        // Tabs and pages are matched by position: the toggle at index 1 drives pages[1]. Its new
        // value goes straight to SetActive, so the tab that turns off hides its own page. A tab
        // without a page throws from at().
        for (const Ref<Node>& tab : window->FindDescendant("tabs")->Children()) {
            tab->Get<Toggle>()->onValueChanged.Add({pages.at(tab->SiblingIndex()), &Node::SetActive});
        }
    }
    void OnUpdate() override {
        if (Input::KeyWentDown(Key::Escape)) Close();
    }
};

TexturePtr Checkerboard() {
    Bitmap board(64, 64);
    for (int y = 0; y < board.height; ++y) {
        // Squares of 16 pixels make a board of 4 by 4. At x 0, y 0 the sum is 0 and gives the
        // second colour; at x 16, y 0 it is 1 and gives the first.
        for (int x = 0; x < board.width; ++x)
            board.At(x, y) = (x / 16 + y / 16) % 2 ? Pixel{255, 216, 74, 255} : Pixel{230, 46, 53, 255};
    }
    return std::make_shared<Texture>(board);
}

void OpenTheWindow(Journey& player) {
    player.Step();
    player.Screenshot("widgets-screen");
    player.Press("open");
    EXPECT_EQ(player.TextOf("window_title"), "Treasure Chest");
    // The open window now covers the button, and Press throws when its touch would land on
    // something else.
    EXPECT_THAT([&] { player.Press("open"); }, ThrowsMessage<Error>(HasSubstr("the touch lands on Canvas/window/")));
    player.Find<RawImage>("portrait/picture")->texture = Checkerboard();
}

void WorkButtonsTogglesAndSliders(Journey& player) {
    int clicks = 0;
    // Of the three touches below only the first counts: the second button is switched off, and the
    // third touch leaves its button before it is lifted.
    for (const char* name : {"yellow", "off"}) player.Find<Button>(name)->onClick.Add({kNoOwner, [&] { ++clicks; }});
    player.Press("yellow");
    player.Press("off");
    player.Drag("yellow", {0, -200});
    EXPECT_EQ(clicks, 1);

    player.Press("music");
    // A touch on the label turns the toggle just as one on the box does.
    player.Press("effects/label");
    EXPECT_FALSE(player.IsShown("music/check"));
    EXPECT_TRUE(player.IsShown("effects/check"));

    const Ref<Slider> volume = player.Find<Slider>("volume");
    // The drag goes far past the end of the track, and the value stops at its maximum.
    player.Drag("volume/handle", {1000, 0});
    EXPECT_EQ(volume->GetValue(), 10);
    // A press on the track moves the handle there, and the value comes out whole: 7 at 0.68 of the
    // width.
    player.PressAt(player.ScreenPoint("volume", {0.68f, 0.5f}));
    EXPECT_EQ(volume->GetValue(), 7);
    EXPECT_FLOAT_EQ(player.Find<Image>("level/fill")->fillAmount, 0.2f);
}

void TypeIntoFields(Journey& player) {
    std::vector<std::string> ended;
    player.Find<InputField>("name")->onEndEdit.Add({kNoOwner, [&](const std::string& text) { ended.push_back(text); }});
    player.Press("name");
    player.Type("Captan 鱼x");
    player.PressKey(Key::Backspace);
    // Backspace has left "Captan 鱼". Three steps left pass the fish, the space and the n, so the i
    // lands before the n. The caret must move by characters, since the fish takes three bytes in
    // UTF-8.
    for (int i = 0; i < 3; ++i) player.PressKey(Key::Left);
    player.Type("i");
    // Moving to another field ends the edit of the first, which reports its text once.
    player.Press("code");
    EXPECT_THAT(ended, ElementsAre("Captain 鱼"));

    // The field keeps only digits, here 12345678, and cuts them to its six places.
    Window::SetClipboard("12a3-45678");
    player.PressKey(Key::V, true);
    player.Back();
    EXPECT_EQ(player.TextOf("code"), "123456");
    EXPECT_TRUE(player.IsShown("window")) << "Escape only leaves the field";

    // The mask is only what is drawn, one star for each letter; the field still hands out the real
    // text.
    player.Fill("secret", "kelp");
    EXPECT_EQ(player.TextOf("secret"), "****");
    EXPECT_EQ(player.Find<InputField>("secret")->GetText(), "kelp");
}

void ChooseFromTheDropdown(Journey& player) {
    player.Press("room");
    EXPECT_THAT(player.ShownTexts("Dropdown List"), ElementsAre("Lagoon", "Reef", "Abyss"));
    player.Screenshot("widgets-controls");
    // The items count from zero, so this is the third one, Abyss.
    player.Press("Item 2");
    EXPECT_THAT(player.ShownTexts("room"), ElementsAre("Abyss"));

    player.Press("room");
    // PressAt touches whatever lies at the point, where Press would throw because the open list
    // catches the touch before the close button.
    player.PressAt(player.ScreenPoint("close"));
    EXPECT_FALSE(player.IsShown("Dropdown List"));
    EXPECT_TRUE(player.IsShown("window")) << "a press beside the list only closes the list";
}

void ScrollTheLists(Journey& player) {
    player.Press("tab1");
    EXPECT_FALSE(player.IsShown("controls"));
    const Ref<ScrollView> list = player.Find<ScrollView>("list");
    player.Drag("row[2]/go", {0, 100});
    EXPECT_NEAR(list->content->AnchoredPosition().y, 100, 1);
    // The content stands at 100, so a drag of -250 pulls it about 150 past its start; the second
    // of waiting is for the way back.
    player.Drag("row[3]", {0, -250});
    player.Wait(1);
    EXPECT_EQ(list->content->AnchoredPosition().y, 0) << "it springs back from beyond its end";

    player.Press("row[-1]/go");
    EXPECT_THAT(player.Find<WidgetsView>("Canvas")->chosen, ElementsAre(20)) << "the drag from a button was no click";
    player.PressAt(player.ScreenPoint("well/bar"));
    player.Step();
    EXPECT_NEAR(list->NormalizedPosition().y, 0.5f, 0.01f);

    // The wheel event is only queued here; the frames of the drag that follows deliver it.
    RawEvents::Post(RawWheel{player.ScreenPoint("bag"), {0, -1}});
    player.Drag("offers", {-70, 0});
    EXPECT_LT(player.Find<ScrollView>("bag")->NormalizedPosition().y, 1);
    EXPECT_GT(player.Find<ScrollView>("offers")->NormalizedPosition().x, 0);
    player.Screenshot("widgets-lists");
}

void ReadAndClose(Journey& player) {
    player.Press("tab2");
    EXPECT_TRUE(player.ShowsText("Catch golden fish to fill the prize pool."));
    player.Wait(0.2f);
    player.Screenshot("widgets-letters");
    // No field is being edited now, so the same key that only left the field earlier closes the
    // window.
    player.Back();
    EXPECT_FALSE(player.IsShown("window"));
    player.Press("open");
    player.Press("window/close");
    EXPECT_FALSE(player.IsShown("window"));
}

}  // namespace

TEST_F(Journey, Widgets) {
    // The component, the translator and the folder all have to be in place before the scene loads,
    // since the scene uses them.
    Register<WidgetsView>();
    Text::SetTranslator([](const std::string& key) { return key == "string_title" ? "Treasure Chest" : key; });
    Assets::MountFolder(Files::ProjectDir() / "tests/journeys/content", "test/");
    Scenes::LoadNow("widgets");

    OpenTheWindow(*this);
    WorkButtonsTogglesAndSliders(*this);
    TypeIntoFields(*this);
    ChooseFromTheDropdown(*this);
    ScrollTheLists(*this);
    ReadAndClose(*this);
}
