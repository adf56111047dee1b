#pragma once

#include <string>

#include "engine/assets/assets.h"
#include "engine/base/files.h"
#include "engine/base/format.h"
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

    /// `path` lies below the configuration folder: "ct/ct_item.tsv".
    void Override(const std::string& path, const std::string& text) {
        const auto folder = engine::Files::DataDir() / engine::Format("override{0}", ++overrides_);
        engine::Files::Write(folder / path, text);
        engine::Assets::MountFolder(folder, "fish/config/");
    }

private:
    int overrides_ = 0;
    /// The tables' rules and the handlers above them read and change the local player.
    const Fish::RestoredPlayer player_ = Fish::RestoringPlayer();
};
