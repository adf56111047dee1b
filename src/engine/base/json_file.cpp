#include "engine/base/json_file.h"

#include "engine/base/error.h"
#include "engine/base/files.h"
#include "engine/base/log.h"

namespace engine {

Json JsonFile::Get(std::string_view key) {
    std::lock_guard lock(mutex_);
    LoadIfMoved();
    return content_[key];
}

void JsonFile::Set(std::string_view key, Json value) {
    std::lock_guard lock(mutex_);
    LoadIfMoved();
    if (content_[key] == value) return;
    content_.Set(key, std::move(value));
    Store();
}

void JsonFile::Clear() {
    std::lock_guard lock(mutex_);
    LoadIfMoved();
    content_ = Json::Object();
    Store();
}

// Like every change, a flush that cannot write is logged and leaves the content in memory for the next one.
void JsonFile::Flush() {
    std::lock_guard lock(mutex_);
    if (unwritten_) Guarded(name_, [&] { Write(); });
}

void JsonFile::LoadIfMoved() {
    std::filesystem::path file = Files::DataDir() / name_;
    if (file == file_) return;
    file_ = file;
    content_ = Json::TryParse(Files::TryRead(file_).value_or("{}")).value_or(Json());
    if (content_.IsObject()) return;
    Log::Warning("{0} is damaged; starting afresh", file_);
    content_ = Json::Object();
}

void JsonFile::Store() {
    unwritten_ = true;
    Guarded(name_, [&] { Write(); });
}

void JsonFile::Write() {
    Files::Write(file_, content_.Dump(2), Files::Access::OwnerOnly);
    unwritten_ = false;
}

}  // namespace engine
