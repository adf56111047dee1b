#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/base/files.h"
#include "engine/base/format.h"
#include "plugin/config/config.h"
#include "plugin/core/assets/asset.h"
#include "plugin/core/assets/content_maps.h"
#include "plugin/core/ui/position.h"
#include "tests/support/fish/restoring_player.h"
#include "tests/support/stage.h"

/// The sample configuration on a measured 1136 x 640 table. A test may replace single files of it.
class ConfigFixture : public StageTest {
protected:
    ConfigFixture() {
        Fish::MountContentMaps();
        Fish::Asset::InitAsset();
        engine::Node::Create("Canvas")->SetSize({1136, 640});
        Fish::Position::Init();
    }

    /// The game loads its tables once a run, so the tables that a test read from its own files give way to the
    /// sample's again.
    ~ConfigFixture() override {
        if (overrides_.empty()) return;
        for (const auto& folder : overrides_) engine::Assets::Unmount(folder);
        Fish::Config::Reset();
    }

    /// `path` lies below the configuration folder: "ct/ct_item.tsv".
    void Override(const std::string& path, const std::string& text) {
        const auto folder = engine::Files::DataDir() / engine::Format("override{0}", overrides_.size() + 1);
        engine::Files::Write(folder / path, text);
        overrides_.push_back(engine::Assets::MountFolder(folder, "fish/config/"));
    }

private:
    std::vector<std::shared_ptr<engine::AssetSource>> overrides_;
    /// The tables' rules and the handlers above them read and change the local player.
    const Fish::RestoredPlayer player_ = Fish::RestoringPlayer();
};
