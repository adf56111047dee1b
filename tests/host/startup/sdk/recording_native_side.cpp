/*
 * Appends incoming calls to a list in order and looks up replies by method name alone, whatever
 * the target. Commands are not stored apart: they are parsed again from the noted calls at each
 * request, so clearing the list clears them too.
 */
#include "tests/host/startup/sdk/recording_native_side.h"

RecordingNativeSide& RecordingNativeSide::Install() {
    auto side = std::make_unique<RecordingNativeSide>();
    // Taken before the move, which leaves `side` null; the object itself stays where it is on the
    // heap.
    RecordingNativeSide& installed = *side;
    Host::NativeSide::Use(std::move(side));
    return installed;
}

engine::Json RecordingNativeSide::Call(std::string_view target, std::string_view method,
                                       const std::vector<engine::Json>& arguments) {
    calls.push_back({std::string(target), std::string(method), arguments});
    const auto answer = answers.find(std::string(method));
    // A method without an entry gets a default Json, not an error.
    return answer == answers.end() ? engine::Json() : answer->second;
}

void RecordingNativeSide::Subscribe(std::string_view /*target*/, std::string_view method, TextCallback callback) {
    subscribers[std::string(method)] = std::move(callback);
}

std::vector<engine::Json> RecordingNativeSide::Commands() const {
    std::vector<engine::Json> commands;
    for (const struct Call& call : calls)
        if (call.method == "callSDKFunction" || call.method == "onCallJavaFunction")
            commands.push_back(engine::Json::Parse(call.arguments.at(0).AsString()));
    return commands;
}

std::vector<engine::Json> RecordingNativeSide::Commands(const std::string& cmd) const {
    std::vector<engine::Json> named;
    for (const engine::Json& command : Commands())
        if (command.GetString("cmd") == cmd) named.push_back(command);
    return named;
}
