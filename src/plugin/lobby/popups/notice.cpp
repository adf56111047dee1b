/*
 * Shows the hall's notice as plain text. OnShown puts up a loading text, then reads a local file
 * or downloads a page, depending on whether the address starts with "http". Success and failure
 * both end in ShowPage, which picks the page or an apology. Closing the window moves the lobby's
 * popup queue on.
 */
#include "plugin/lobby/popups/notice.h"

#include "engine/base/files.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/open_url.h"
#include "engine/base/text.h"
#include "engine/base/wall_clock.h"
#include "engine/scene/registry.h"
#include "engine/ui/text.h"
#include "plugin/config/config.h"
#include "plugin/core/hall.h"
#include "plugin/core/res/res.h"
#include "plugin/core/util/utils.h"
#include "plugin/lobby/popups/lobby_pop_notice.h"

namespace Fish {
namespace {

constexpr int kTimeoutMillis = 20000;

/// Whether a tag ends a line of the page.
bool BreaksLine(std::string_view tag) {
    // The whole tag has to match, in lower case and without attributes, so "br" breaks the line
    // and "BR" does not.
    for (std::string_view breaking : {"br", "br/", "/p", "/div", "/li", "/h1", "/h2", "/h3", "/tr"}) {
        if (tag == breaking) return true;
    }
    return false;
}

/// What a reader sees of a page: its text without the tags, a paragraph a line.
std::string Readable(std::string_view html) {
    // "<p>One</p>Two" becomes "One" and "Two" on separate lines, as only the closing tag adds a
    // break. Entities stay as written, and a "<" that is never closed drops the rest of the page.
    std::string text, tag;
    bool inTag = false;
    for (char c : html) {
        if (c == '<') {
            inTag = true;
            tag.clear();
        } else if (c == '>') {
            inTag = false;
            if (BreaksLine(tag)) text += '\n';
        } else if (inTag) {
            tag += c;
        } else {
            text += c;
        }
    }
    return Trim(text);
}

}  // namespace

void Notice::Describe(Class<Notice>& c) {
    c.Base<WindowBase>()
        .Field("webView", &Notice::webView)
        .Field("page", &Notice::page)
        .Method("OnBtnClose", &Notice::OnBtnClose);
}

std::string Notice::AddressOf(const std::string& noticeUrl) {
    if (noticeUrl.starts_with("http")) {
        const DateTime now = WallClock::Now();
        // The time makes the address differ from one second to the next, so a copy cached under an
        // earlier address does not match. Month to second are padded to two digits: a 3 becomes
        // 03.
        return Format("{0}?t={1}{2:D2}{3:D2}{4:D2}{5:D2}{6:D2}", noticeUrl, now.year, now.month, now.day, now.hour,
                      now.minute, now.second);
    }
    return Res::GetStreamingAssetsFilePath(noticeUrl);
}

void Notice::OnShown() {
    webView->SetActive(true);
    page->text = Config::Str("string_loading_notice");
    const std::string& url = Hall::notice_url;
    if (!url.starts_with("http")) {
        std::optional<std::string> file;
        try {
            file = Files::TryRead(AddressOf(url));
        } catch (const std::exception& error) {  // A path that would leave the data folder.
            Log::Warning("The notice is not opened: {0}", error.what());
        }
        // An existing but empty file counts as success and shows a blank page; a missing one shows
        // the failure text.
        return ShowPage(file ? Utils::kHttpOk : Utils::kHttpFailed, file.value_or(""));
    }
    const std::string address = AddressOf(url);
    if (!IsWebAddress(address)) {
        Log::Warning("The notice address is no web address: {0}", address);
        return ShowPage(Utils::kHttpFailed, "");
    }
    Utils::HttpGet(address, kTimeoutMillis, {this, &Notice::ShowPage});
}

void Notice::ShowPage(int code, std::string text) {
    page->text = code == Utils::kHttpOk ? Readable(text) : Config::Str("string_notice_unavailable");
}

void Notice::OnBtnClose() {
    // The "notice" key left the queue before this window was loaded, so this call meets the key
    // after it.
    LobbyPopNotice::ShowNotice();
    CloseWindow();
}

}  // namespace Fish
