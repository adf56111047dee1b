#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "plugin/core/ui/window_base.h"

namespace engine {
class Button;
class Image;
class InputField;
class Slider;
class Text;
class Toggle;
}  // namespace engine

namespace Fish {

struct MsgGameData;

/// The player's profile: name, id, rank, level, cannon, membership and head picture. It reads the profile once,
/// and then follows the server's confirmations of a new name and a new picture.
class UserInfo : public WindowBase {
public:
    static void Describe(Class<UserInfo>& c);
    static Ref<UserInfo> Open();
    /// The experience gained within the current level, and what the level needs; none without a row.
    static std::optional<std::pair<int, int>> LevelProgress(int level, int exp);

    void OnBtnHead();
    void OnBtnName();
    void OnBtnUpgrade();

    Ref<Image> head;
    Ref<Text> textName, textLevel, textProgress, textId, textVip, gunLevel, textMember;
    Ref<Slider> slider;
    Ref<Toggle> boyTog, girlTog;
    Ref<Button> accountUpgrade;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;

    void OnBoy(bool on);
    void OnGirl(bool on);
    void OnNameChanged(int code, std::string name, int isFree);
    void OnHeadChanged();
    void OnFreeChangeName(int code);
};

/// The head pictures to choose from; each button names its picture.
class UserInfoHead : public WindowBase {
public:
    static void Describe(Class<UserInfoHead>& c);
    /// The address under which the server keeps a picture of ours.
    static std::string HeadUrl(const std::string& pictureName);

    void OnBtnHead(std::string pictureName);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnHeadChanged();
};

/// The name window: the length check, and a random name from the name table.
class ChangeName : public WindowBase {
public:
    static void Describe(Class<ChangeName>& c);
    /// Ideographs count 2, other characters 1.
    static int NameUnits(const std::string& name);
    static constexpr int kMaxUnits = 14;
    /// Joined from three rows of the name table; empty when one is missing.
    static std::string RandomName();

    void OnNameEdited(std::string text);
    void OnBtnRandom();
    void OnBtnOk();

    Ref<InputField> userName;
    Ref<Text> textTip;
    std::string nameStr;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnNameChanged(int code, std::string name, int isFree);
};

/// The redemption-code window.
class CodeView : public WindowBase {
public:
    static void Describe(Class<CodeView>& c);
    static Ref<CodeView> Open();

    void OnCodeEdited(std::string text);
    void OnBtnExchange();
    void OnBtnCancel();

    Ref<InputField> input;
    std::string codeDetail;
};

/// Whatever the level data says, the level is the profile's.
class UserLevel {
public:
    static void Describe(Class<UserLevel>& c);
    static const std::shared_ptr<UserLevel>& inst();
    void SetLevelData(const MsgGameData& gameData);
};

/// One remembered account.
struct UserListData {
    UserListData(int id, std::string userName, std::string purl, std::string mobile, std::string token,
                 std::string userPwd)
        : id(id),
          userName(std::move(userName)),
          purl(std::move(purl)),
          mobile(std::move(mobile)),
          token(std::move(token)),
          userPwd(std::move(userPwd)) {}

    int id = 0;
    std::string userName, purl, mobile, token, userPwd;
};

void InitProfileHandlers();
void RegisterProfile();

}  // namespace Fish
