// The mailbox: reading marks a mail, collecting pays its attachment once, and deleting leaves what still holds one.
#include "engine/base/wall_clock.h"
#include "standin/features/account_rewards.h"

namespace standin {
namespace {

constexpr int kPlayerMailbox = 1;
constexpr int kRefused = 1;

struct Mailbox {
    static constexpr const char* kSavedAs = "mailbox";
    // A box that was not yet prepared saves no list, and Load leaves such a box unprepared, so its
    // first mails are still made later. A prepared box whose mails were all deleted stays empty.
    Json Save() const { return prepared ? Json(items) : Json(); }
    void Load(const Json& saved) {
        if (!saved.IsArray()) return;
        items = saved.Items();
        prepared = true;
    }

    // Templates for Prepare. Each has an offset in seconds, "after", in place of a date.
    Json mails = Data("account/mails")["mails"];

    /// The mail as the client reads it: with its read and collected marks.
    Json* Find(int id) {
        // The pointer goes into the items, so it holds only until a mail is added or erased.
        for (Json& mail : Edit()) {
            if (mail.GetInt("id") == id) return &mail;
        }
        return nullptr;
    }
    std::vector<Json>& Edit() { return items; }
    // Builds the full list that listing, reading and deleting all answer with. recvCnt counts the
    // mails read, not those collected: three mails with one read give recvCnt 1 and msgCnt 3.
    Json Listed(std::string_view action, int readId) {
        Json list = Json::Array();
        int read = 0;
        for (const Json& mail : Edit()) {
            list.Add(mail);
            if (mail.GetInt("isRead") == 1) ++read;
        }
        return {{"action", action}, {"typeid", kPlayerMailbox},
                {"recvCnt", read},  {"msgCnt", static_cast<int>(items.size())},
                {"readid", readId}, {"code", 0},
                {"msgs", list}};
    }

    /// Fills the box that an account starts with, its mails dated from `madeAt`.
    void Prepare(double madeAt) {
        // Sets the mark and tests its old value in one step, so the templates are filled in once
        // per account, even after a reload.
        if (std::exchange(prepared, true)) return;
        // Each mail is a copy, because the edits below must not reach the templates.
        for (Json mail : mails.Items()) {
            // Made at 1000000 with an offset of 3600, a mail is dated 1003600.
            const int64_t sent = static_cast<int64_t>(madeAt) + mail.GetInt64("after");
            mail.Remove("after");
            mail.Set("time", engine::DateTime::FromSeconds(sent).ToString());
            if (mail["attachment"].IsObject()) mail.Edit("attachment").Set("create_time", sent);
            mail.Set("isRead", 0).Set("gameid", kFishGameId);
            // 0 is an attachment waiting to be collected, 1 one that was collected, and -1 a mail
            // without any.
            mail.Set("isReceived", mail["attachment"].IsObject() ? 0 : -1);
            // Drops a value that is no object, so that Has("attachment") is a sufficient test in
            // Deletable and CollectMail.
            if (!mail["attachment"].IsObject()) mail.Remove("attachment");
            items.push_back(std::move(mail));
        }
    }

private:
    bool prepared = false;
    std::vector<Json> items;
};

/// An account of the data file gets its first mails when it first asks for them.
Mailbox& BoxOf(Request& request) {
    Account& account = request.GetAccount();
    Mailbox& box = account.State<Mailbox>();
    // An account without a creation time has its mails dated from this first request.
    box.Prepare(account.madeAt != 0 ? account.madeAt : request.server.clock.Now());
    return box;
}

// An attachment must be collected before its mail may go; having read it is not enough. A mail
// without one only has to be read.
bool Deletable(const Json& mail) {
    const bool attached = mail.Has("attachment");
    return attached ? mail.GetInt("isReceived") == 1 : mail.GetInt("isRead") == 1;
}

void ListMail(Request& request) { request.Reply(BoxOf(request).Listed("list", 0)); }

void ReadMail(Request& request) {
    Mailbox& box = BoxOf(request);
    const int id = request.params.GetInt("msgid");
    // An unknown id marks nothing, and the list is still sent with that id as readid.
    if (Json* mail = box.Find(id)) mail->Set("isRead", 1);
    request.Reply(box.Listed("read", id));
}

void CollectMail(Request& request) {
    Json* mail = BoxOf(request).Find(request.params.GetInt("msgid"));
    // One refusal covers an unknown id, a mail with nothing attached and a second collection. The
    // null test must come first, as the others use the pointer.
    if (!mail || !mail->Has("attachment") || mail->GetInt("isReceived") == 1) {
        return request.Reply({{"code", kRefused}});
    }
    Account& account = request.GetAccount();
    Json rewards = Json::Object();
    std::vector<int> changed;
    for (const Json& asset : (*mail)["attachment"]["assets"].Items()) {
        const std::string name = asset.GetString("itemId");
        const int itemId = ItemOfReward(name);
        account.Add(itemId, asset.GetInt64("count"));
        rewards.Set(name, asset.GetInt64("count"));
        changed.push_back(itemId);
    }
    // Collecting also marks the mail read, so it counts in recvCnt and may be deleted.
    mail->Set("isReceived", 1).Set("isRead", 1);
    request.Reply({{"code", 0}, {"rewards", rewards}});
    request.session.Send(account.ChangeMessage(changed));
}

// One mail, or with id 0 every mail that may go; the answer is the list.
void DeleteMail(Request& request) {
    Mailbox& box = BoxOf(request);
    const int id = request.params.GetInt("msgid");
    std::vector<Json>& mails = box.Edit();
    // Mails that may not go are skipped without an error; the client sees them still in the list
    // that follows.
    std::erase_if(mails, [id](const Json& mail) { return (id == 0 || mail.GetInt("id") == id) && Deletable(mail); });
    // Sent as a message with the action "list" instead of as a reply, so a deletion reaches the
    // client in the same form as a listing.
    request.session.Send("message", box.Listed("list", 0));
}

const Feature mailbox("mailbox", [](Server& server) {
    server.fish.On("message/list", ListMail);
    server.fish.On("message/read", ReadMail);
    server.fish.On("message/receive", CollectMail);
    server.fish.On("message/del", DeleteMail);
});

}  // namespace
}  // namespace standin
