#pragma once

#include <gtest/gtest.h>

#include "engine/net/tcp.h"
#include "plugin/net/transport/frame_reader.h"
#include "standin/accounts.h"

namespace standin {

/// A blocking client of either socket.
class Client {
public:
    explicit Client(int port) {
        socket_.Connect("127.0.0.1", port);
        Next();
    }

    void Send(std::string_view cmd, const Json& params) {
        socket_.Send(reader_.Coder().Encode(Json{{"cmd", cmd}, {"params", params}}.Dump()));
    }

    void Fire(const Fish::Shooter& shooter, const Fish::ShotReport& shot) {
        socket_.Send(reader_.Coder().EncodeFireVerify(shooter, shot));
    }

    void Hit(const Fish::Shooter& shooter, const Fish::HitReport& hit) {
        socket_.Send(reader_.Coder().EncodeCatchVerify(shooter, hit, Fish::NetCoder::CMD_CATCH_VERIFY));
    }

    /// The next message; a text for the seed, a heartbeat and the close. The list of open activities, which the
    /// servers send whenever an event of their clock opens or closes, may come between any request and its reply: it
    /// is passed over.
    Json Next() {
        using Kind = Fish::FrameReader::Step::Kind;
        while (const size_t count = socket_.Receive(reader_.Room(), 60)) {
            const auto step = reader_.Advance(count);
            if (step.kind == Kind::Message && step.message->GetString("cmd") == "new_activity_update") continue;
            if (step.kind == Kind::Message) return step.message.value();
            if (step.kind == Kind::Seed) return "seed";
            if (step.kind == Kind::Heartbeat) return "heartbeat";
        }
        return "closed";
    }

    /// The reply to a request, which comes under the request's own command. A program of the servers runs on the real
    /// clock, so its pushes (the lottery pools) and heartbeats may come first: they are passed over.
    Json ReplyTo(std::string_view request) {
        constexpr int kMostPassedOver = 100;
        for (int passed = 0; passed < kMostPassedOver; ++passed) {
            const Json message = Next();
            if (message.IsString() && message.AsString() == "closed") return message;
            if (message.IsObject() && message.GetString("cmd") == request) return message;
        }
        ADD_FAILURE() << "no reply to " << request;
        return "closed";
    }

    /// The results of the login's messages: bind, user info, the two game data, room list.
    std::vector<Json> LogIn(int64_t userId = kSampleUserId, const char* authorCode = "sample") {
        Send("bind_user", {{"userId", userId}, {"authorCode", authorCode}});
        std::vector<Json> results;
        for (const char* cmd : {"bind_user", "user_info", "game_data", "game_data", "room_list"})
            results.push_back(ReplyTo(cmd)["result"]);
        return results;
    }

private:
    TcpSocket socket_;
    Fish::FrameReader reader_{{}};
};

}  // namespace standin
