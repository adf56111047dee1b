/*
 * Hides or shows buttons of the login view and displays web or local pages as plain text in a
 * popup. Legal picks an address by viewType and gives it to WebPage::Load, which fetches the page
 * over HTTP or reads it from the data folder. Both ways end in OnPage, where WebPageText strips
 * the markup.
 */
#include "plugin/lobby/login/start_view.h"

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/open_url.h"
#include "engine/base/regex.h"
#include "engine/base/text.h"
#include "engine/base/wall_clock.h"
#include "engine/scene/registry.h"
#include "engine/ui/text.h"
#include "plugin/config/config.h"
#include "plugin/core/global.h"
#include "plugin/core/ui/message_tip.h"
#include "plugin/core/util/utils.h"
#include "plugin/sdk/sdk_interface.h"

namespace Fish {
namespace {

constexpr char kFileScheme[] = "file://";

// "&amp;" is replaced last so that nothing is unescaped twice: "&amp;lt;" ends as the text "&lt;",
// not as "<".
std::string Unescape(std::string text) {
    for (const auto& [entity, character] :
         {std::pair{"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&#39;", "'"}, {"&nbsp;", " "}, {"&amp;", "&"}})
        text = Replace(text, entity, character);
    return text;
}

}  // namespace

void StartView::Describe(Class<StartView>& c) { c.Field("otherBtn", &StartView::otherBtn); }

void StartView::OnStart() {
    if (!Global::disableCSButton) return;
    if (const Ref<Node> button = GetNode()->Root()->FindDescendant("btnCustomer")) button->SetActive(false);
}

void StartView::OnEnable() { otherBtn->SetActive(Global::userList.IsArray() && Global::userList.Size() > 1); }

// The title is taken from the untouched html, since the next step removes the head that holds it.
// Entities are decoded after the tags are gone, or a decoded "<" could be stripped as a tag:
// "<p>A</p><p>B &lt;C</p>" gives "A", a line break and "B <C".
WebPageText WebPageText::Of(const std::string& html) {
    WebPageText page;
    if (const auto title = Regex(R"((?is)<title[^>]*>(.*?)</title>)").Find(html))
        page.title = Unescape(Trim((*title)[1]));
    // Removes these elements with their contents; stripping only the tags would leave script and
    // style source in the text.
    std::string body = Regex(R"((?is)<(head|script|style)[^>]*>.*?</\1>)").Replace(html, "");
    // Closing block tags turn into line breaks here, before the next step drops every remaining
    // tag.
    body = Regex(R"((?i)<(br|/p|/h[1-6]|/li|/div)[^>]*>)").Replace(body, "\n");
    body = Regex(R"(<[^>]*>)").Replace(body, "");
    body = Regex(R"([ \t]+)").Replace(body, " ");
    body = Regex(R"(\n\s*\n+)").Replace(body, "\n");
    page.body = Unescape(Trim(body));
    return page;
}

void WebPage::Describe(Class<WebPage>& c) {
    c.Field("title", &WebPage::title)
        .Field("address", &WebPage::address)
        .Field("content", &WebPage::content)
        .Method("OnBrowserBtn", &WebPage::OnBrowserBtn)
        .Method("OnCloseBtn", &WebPage::OnCloseBtn);
}

// Clears the old page first, so a slow or failed load never shows the previous text under the new
// address.
void WebPage::Load(const std::string& url) {
    url_ = url;
    address->text = url.substr(0, url.find('?'));  // The query may speak for the account.
    title->text = "";
    content->text = "";
    if (IsWebAddress(url)) return Utils::HttpGet(url, kTimeout, {this, &WebPage::OnPage});
    if (url.starts_with(kFileScheme)) {
        const std::optional<Files::Path> file =
            Files::TryConfine(Files::DataDir(), std::string_view(url).substr(sizeof kFileScheme - 1));
        if (const std::optional<std::string> page = file ? Files::TryRead(*file) : std::nullopt)
            return OnPage(Utils::kHttpOk, *page);
    }
    Log::Warning("A page that is neither on the web nor in the data folder was not opened");
    content->text = "This page can't be shown.";
}

void WebPage::OnPage(int code, const std::string& body) {
    if (code != Utils::kHttpOk) {
        content->text = "The page didn't load. Try again later, or open it in the browser.";
        return;
    }
    const WebPageText page = WebPageText::Of(body);
    title->text = page.title;
    content->text = page.body;
}

// OpenUrl hands over web and store addresses only; a page that no browser takes says so, as the help does.
void WebPage::OnBrowserBtn() {
    if (!OpenUrl(url_)) MessageTip::Inst()->Show(Config::Str("string_browser_unavailable"));
}

void WebPage::OnCloseBtn() { shouldClose(); }

void Legal::Describe(Class<Legal>& c) {
    c.Base<WindowBase>().Field("webView", &Legal::webView).Field("viewType", &Legal::viewType);
}

void Legal::OnShown() {
    webView->SetActive(true);
    // GetOrAdd reuses a WebPage that the node already has. Its close callback is set before Load,
    // so the close button works while the page is still loading.
    const Ref<WebPage> page = webView->GetOrAdd<WebPage>();
    page->shouldClose = {this, [this] {
                             webView = nullptr;
                             CloseWindow();
                         }};
    // The time stamp changes the query from one second to the next. WebPage cuts the shown address
    // at "?", but the browser button passes on the whole one.
    const std::string stamp = WallClock::Now().ToString("yyyyMMddHHmmss");
    std::string url;
    if (viewType == "privacy")
        url = Global::privacyUrl + "?t=" + stamp + "&" + Global::sdkInterface->GetDeleteAccountParams();
    else if (viewType == "child_privacy")
        url = Global::childPrivacyUrl + "?t=" + stamp + "&" + Global::sdkInterface->GetDeleteAccountParams();
    else
        url = Global::protocolUrl + "?t=" + stamp;
    page->Load(url);
}

}  // namespace Fish
