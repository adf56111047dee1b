#pragma once

#include <filesystem>
#include <mutex>
#include <string>

#include "engine/base/json.h"

namespace engine {

/// A JSON object kept in an owner-only file of the data folder, written whenever it changes. A file that is damaged
/// or cannot be written is logged, and the run goes on with what is in memory. Any thread may use it.
class JsonFile {
public:
    explicit JsonFile(std::string name) : name_(std::move(name)) {}

    Json Get(std::string_view key);
    /// The absent value removes the key.
    void Set(std::string_view key, Json value);
    void Clear();
    /// Writes what an earlier failure has left unwritten; throws when that fails again.
    void Flush();

private:
    void LoadIfMoved();
    void Store();
    void Write();

    std::mutex mutex_;
    std::string name_;
    std::filesystem::path file_;
    Json content_;
    bool unwritten_ = false;
};

}  // namespace engine
