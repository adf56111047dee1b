#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "plugin/core/ui/window_base.h"

namespace engine {
class InputField;
class Text;
class Toggle;
}  // namespace engine

namespace Fish {

/// The short prompt that a big moment opens when the server has asked for a rating; it leads to the rating window.
class Rating : public WindowBase {
public:
    /// What the server's prompt followed.
    enum class Source { None = 0, CatchCrocodile = 1, CatchMermaid = 2, CatchTurtle = 3, Lottery = 4, MiniGame = 5 };

    static void Describe(Class<Rating>& c);
    /// Opens the prompt when the server has asked for one since the last.
    static Ref<Rating> OpenIfAsked();

    static constexpr float kLeadSeconds = 3;
    static inline Source source = Source::None;
    /// Thank the player once the suggestion has arrived.
    static inline bool showMessageBox = false;

private:
    void OnStart() override;
    Routine Lead();
};

/// The rating window that sends the player to the store and pays once they come back having rated.
class RatingMainAndroid : public WindowBase {
public:
    static void Describe(Class<RatingMainAndroid>& c);
    /// Away for less than this was too short to have rated.
    static constexpr int64_t kRatingSeconds = 6;

    void OnBtnRate();
    void OnBtnHelp();
    /// The way to the suggestion form.
    void OnBtnSuggest();
    void OnBtnClose();

    bool CutToBack = false;
    int64_t startTime = 0;  ///< Local Unix seconds when the player left for the store.

private:
    void OnStart() override;
    void OnFocus(bool focused) override;
};

/// The other rating window: rate in the store, or write a review there.
class RatingMain : public WindowBase {
public:
    static void Describe(Class<RatingMain>& c);
    /// The store's review page of this application, from the settings.
    static std::string ReviewUrl();

    void OnBtnRate();
    void OnBtnSuggest();

private:
    void OnStart() override;
};

/// The suggestion form: reasons to tick and a text of at most 50 characters.
class RatingSuggest : public WindowBase {
public:
    static void Describe(Class<RatingSuggest>& c);
    static constexpr int kMaxLength = 50;

    void OnEdited(std::string text);
    void OnBtnSubmit();

    std::vector<Ref<Toggle>> toggles;
    Ref<InputField> suggest;
    Ref<Text> count;
};

void InitRatingHandlers();
void RegisterShare();

}  // namespace Fish
