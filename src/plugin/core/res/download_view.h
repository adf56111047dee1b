#pragma once

#include "engine/scene/component.h"
#include "plugin/core/prelude.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Fish {

/// The ring that shows a room's resources arriving, or how much is still to be fetched.
class DownloadView : public Component {
public:
    static void Describe(Class<DownloadView>& c);

    void ShowDownload();
    void ShowWaiting(int64_t bytes);
    void SetProgress(float ratio);

    Ref<Node> download, waiting;
    Ref<Image> progress;
    Ref<Node> end;  ///< The marker at the ring's end.
    Ref<Text> sizeText;
};

}  // namespace Fish
