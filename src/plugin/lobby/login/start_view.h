#pragma once

#include <string>

#include "engine/scene/component.h"
#include "plugin/core/prelude.h"
#include "plugin/core/ui/window_base.h"

namespace engine {
class Text;
}

namespace Fish {

/// The login window's view after a login: user line, play, customer service and the other accounts.
class StartView : public Component {
public:
    static void Describe(Class<StartView>& c);

    Ref<Node> otherBtn;

private:
    void OnStart() override;
    void OnEnable() override;
};

/// Shows one page of the web inside the game: its title and address above its text, and a button that hands it to
/// the system browser. Only web addresses load; a file's path must lie inside the data folder.
class WebPage : public Component {
public:
    static constexpr int kTimeout = 10;  // Seconds.

    static void Describe(Class<WebPage>& c);

    void Load(const std::string& url);
    void OnBrowserBtn();
    void OnCloseBtn();

    Ref<Text> title;
    Ref<Text> address;
    Ref<Text> content;
    /// Asked when the page wants to close; true lets it.
    Callback<> shouldClose;

private:
    void OnPage(int code, const std::string& body);

    std::string url_;
};

/// A legal page in a popup: the user agreement, the privacy policy or the children's privacy policy.
class Legal : public WindowBase {
public:
    static void Describe(Class<Legal>& c);

    Ref<Node> webView;
    /// "privacy", "child_privacy", or anything else for the user agreement.
    std::string viewType;

protected:
    void OnShown() override;
};

/// The page's text without its markup, and its title.
struct WebPageText {
    std::string title, body;

    static WebPageText Of(const std::string& html);
};

}  // namespace Fish
