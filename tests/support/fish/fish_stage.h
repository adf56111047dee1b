#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "plugin/core/prelude.h"
#include "tests/support/journey.h"

namespace Fish {

/// The fish game started on an empty stage, with no server: tables, texts, sounds, a camera and a canvas over the sea.
/// Enough to open any window by itself and press its buttons. The contexts that its start fills in, and who the local
/// player is, are put back at the end.
class FishStage : public Journey {
protected:
    FishStage();
    ~FishStage() override;

    void Boot() override;

    /// Puts a template that is written in the test on the canvas. It finds assets as a file in content/fish would.
    static Ref<Node> Build(const std::string& yaml);

    /// Adds templates written in the test to the content, each as a file of content/fish at its path, and lets the game
    /// find them as its own.
    static void AddTemplates(const std::string& folder, const std::vector<std::pair<std::string, std::string>>& files);

private:
    struct Restored;
    const std::unique_ptr<const Restored> restored_;
};

}  // namespace Fish
