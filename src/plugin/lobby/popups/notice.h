#pragma once

#include <string>

#include "plugin/core/prelude.h"
#include "plugin/core/ui/window_base.h"

namespace engine {
class Text;
}

namespace Fish {

/// The hall's notice page. It shows the page's text; the server gives a web address or a file among the game's
/// read-only data.
class Notice : public WindowBase {
public:
    static void Describe(Class<Notice>& c);

    /// The next popup of the lobby's series comes first.
    void OnBtnClose();
    /// The address that is loaded for the server's notice: a web page without a cached copy, or a local file.
    static std::string AddressOf(const std::string& noticeUrl);

    Ref<Node> webView;
    Ref<Text> page;

private:
    void OnShown() override;
    void ShowPage(int code, std::string text);
};

}  // namespace Fish
