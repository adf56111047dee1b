#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "app/client.h"
#include "engine/assets/assets.h"
#include "engine/assets/template.h"
#include "engine/audio/sound_event.h"
#include "engine/base/error.h"
#include "engine/base/format.h"
#include "engine/base/text.h"
#include "engine/render/bitmap.h"
#include "engine/render/shader.h"
#include "engine/render/sprite.h"
#include "plugin/battle/seats/player_weapon.h"
#include "plugin/config/raw_table.h"
#include "plugin/core/audio/event_map.h"

using namespace engine;

namespace {

/// Runs `check` on the address of every content file with that extension, and reports each failure apart.
template <class Check>
void CheckEvery(std::string_view extension, Check check) {
    int count = 0;
    for (const std::string& path : Assets::List("")) {
        if (!path.ends_with(extension)) continue;
        ++count;
        try {
            check(AddressOf(path));
        } catch (const std::exception& failure) {
            ADD_FAILURE() << path << ": " << failure.what();
        }
    }
    EXPECT_GT(count, 0);
}

// The copies stay inactive, so no game code runs.
TEST(Content, EveryTemplateLoads) {
    app::Client client;
    CheckEvery(".yaml", [](const std::string& address) {
        DestroyImmediate(Assets::Load<const Template>(address)->InstantiateInactive());
    });
}

TEST(Content, EverySpriteHasASize) {
    app::Client client;
    CheckEvery(".svg", [](const std::string& address) { Assets::Load<Sprite>(address); });
}

TEST(Content, EveryShaderCompilesAndIsFoundByItsName) {
    app::Client client;
    CheckEvery(".shader", [](const std::string& address) {
        const ShaderPtr shader = Assets::Load<Shader>(address);
        EXPECT_EQ(Shader::Find(shader->Name()), shader) << address;
        for (int pass = 0; pass < shader->PassCount(); ++pass) EXPECT_TRUE(shader->ProgramFor(pass, false)) << address;
    });
}

/// The sound names that the sample content asks for: the tables' sound columns, the sounds that templates play and
/// those that the scripts and the program play, each with the file that names it.
std::map<std::string, std::string> SoundNamesOfTheContent() {
    std::map<std::string, std::string> names;
    const auto column = [&](const char* table, const char* name) {
        const std::string path = Format("fish/config/ct/{0}.tsv", table);
        for (const Fish::TableRow& row : Fish::RawTable(table, Assets::Read(path).value().bytes))
            for (const std::string& sound : row.Texts(name)) names.emplace(sound, path);
    };
    column("ct_cannon", "audio");
    column("ct_paotai", "fire_audio");
    column("ct_paotai", "fury_audio");
    column("ct_scene", "BGM");
    // A plain shot picks one of its numbered variants.
    if (names.contains(std::string(Fish::PlayerWeapon::kPlainShot)))
        for (int variant = 1; variant <= Fish::PlayerWeapon::kPlainShotVariants; ++variant)
            names.emplace(Format("{0}{1}", Fish::PlayerWeapon::kPlainShot, variant), "a plain shot");

    const std::regex inTemplates{R"re((?:SoundName|audioName):\s*"?([A-Za-z0-9_]+))re"};
    const std::regex inScripts{R"re(Audio[.:](?:PlayEffect|PlayMusic|SetParameterEffect)\(\s*"([^"]+)")re"};
    for (const std::string& path : Assets::List("fish")) {
        const bool isTemplate = path.ends_with(".yaml"), isScript = path.ends_with(".lua");
        if (!isTemplate && !isScript) continue;
        const std::string text = Assets::Read(path).value().bytes;
        for (std::sregex_iterator found(text.begin(), text.end(), isTemplate ? inTemplates : inScripts), end;
             found != end; ++found)
            names.emplace((*found)[1], path);
    }
    // And those that the program's own code plays by name.
    constexpr std::string_view kPlayedByTheCode =
        "achievement_reward activity_ballinkoheat_bounce_middle activity_ballinkoheat_bounce_middle_pop "
        "activity_ballinkoheat_bounce_se activity_ballinkoheat_bounce_side "
        "activity_ballinkoheat_change_topro activity_ballinkoheat_coin_countdown "
        "activity_ballinkoheat_item_synthesis activity_ballinkoheat_pro_inter activity_ballinkoheatt_inter "
        "activity_bgm_jenga_free activity_free_coin_dice activity_free_coin_effect "
        "activity_free_coin_roulette_appare activity_free_coin_roulette_over "
        "activity_free_coin_roulette_rotate activity_hatch_drop_egg activity_hatch_openegg "
        "activity_hatch_place activity_hatch_reward_item activity_hatch_star_level activity_hatch_synth_fail "
        "activity_hatch_synth_success activity_jump_jump_jump activity_lucky_lottery_begin "
        "activity_lucky_lottery_flash activity_lucky_lottery_random activity_lucky_lottery_random_flash "
        "activity_lucky_lottery_reward activity_lucky_lottery_train activity_lucky_wheel_get_reward "
        "activity_lucky_wheel_spin_inside activity_lucky_wheel_spin_middle activity_lucky_wheel_spin_outside "
        "activity_lucky_wheel_spin_start activity_lucky_wheel_stop_inside_twinkle "
        "activity_lucky_wheel_stop_middle_twinkle activity_lucky_wheel_stop_outside_point "
        "activity_lucky_wheel_stop_outside_twinkle activity_lucky_wheel_super_reward "
        "activity_monopoly_rocket activity_monopoly_shake activity_monopoly_stepdown "
        "activity_monopoly_stepjump activity_monopoly_stepup activity_monopoly_throwdice "
        "activity_pearlgift_drop_pearl activity_pearlgift_freegift_lock activity_pearlgift_freegift_unlock "
        "activity_push_push_penguin_go battery_placement bg_lobby bg_lobby_match bigwin boss_1401_edge "
        "boss_1401_set boss_1401_trail boss_1403 boss_1409_attack_normal boss_1409_attack_sp "
        "boss_1410_countdown boss_1410_roll boss_1410_roll_stop boss_1410_set boss_1504_move "
        "boss_1505_scream boss_1506_move_1 boss_1508_scream_1 boss_1508_shout boss_1510_reward_item "
        "boss_1512_scatter_coins boss_1532_xiuxian boss_gold_explode common_click rarevuv_dazhong "
        "rarevuv_kaipao rarevuv_xuanzhuan drop_crystal drop_diamond drop_item effect_firework_blue "
        "effect_firework_yellow Effect_Goldfountain effect_goldfountain effect_nbomb explode forge_battery "
        "freeze fury_laser get_achievement_multi get_achievement_single get_click get_coins get_item_ice_multi "
        "get_item_ice_single get_item_lock_multi get_item_lock_single get_item_single get_items_multi "
        "get_reward_firework gold_fly gold_turntable golden_pig_coming golden_pig_slot "
        "golden_pig_slot_single laser laser_fire level_up lock lucky_strike_draw lucky_strike_flash "
        "lucky_strike_get lucky_strike_purple magic_slot_get magic_slot_random mermaid mermaid_coin "
        "mermaid_effect mermaid_witch mission_complete_seal mission_start multiple_change newcomer_boss "
        "newcomer_fashe newcomer_finish newcomer_huangjinyu newcomer_leishenchui newcomer_paotai "
        "newcomer_shengpao newcomer_suoding newcomer_telcharge_card_fly newcomer_telcharge_flash "
        "newcomer_welcome newcomer_zuanshi online_gift phantom_chief_effect phantom_chief_gold_fly "
        "phantom_chief_on phantom_chief_reward phantom_chief_spin reward skill_summon task_switch "
        "tessaly_activity_ballinkoheat tessaly_activity_charge tessaly_activity_chibang "
        "tessaly_activity_draw tessaly_activity_libao tessaly_activity_paotai tessaly_activity_shenqi "
        "tessaly_bigwin tessaly_draw tessaly_sign torpedo_big torpedo_small weapon_upgrade window_hide "
        "window_show";
    for (const std::string& name : engine::Split(kPlayedByTheCode, ' ')) names.emplace(name, "the program");
    return names;
}

// A name matches only in its very case, so a name that differs from the map's by case is as silent as a missing one.
TEST(Content, EverySoundThatTheContentNamesIsInTheEventMap) {
    app::Client client;
    const auto map = Assets::Load<Fish::FmodEventMapScriptable>("fish/audio_fmod/EventMapConfig");
    std::set<std::string> events;
    for (const std::string& bankName : map->bankNames) {
        const auto bank = Assets::Load<SoundBank>("fish/audio_fmod/" + bankName);
        map->AddEventsOf(*bank);
        for (const SoundEvent& event : bank->events) {
            events.insert(event.path);
            for (const std::string& clip : event.sections)
                EXPECT_TRUE(Assets::Read(clip)) << event.path << " plays the missing clip " << clip;
        }
    }
    const std::map<std::string, std::string> names = SoundNamesOfTheContent();
    EXPECT_TRUE(names.contains("fire_fury") && names.contains("gold_scroll")) << "tables and templates were read";
    for (const auto& [name, where] : names) {
        const std::optional<Fish::EventParam> sound = map->GetSoundEventParam(name);
        if (!sound) {
            ADD_FAILURE() << where << " names the sound \"" << name << "\", which the event map lacks";
            continue;
        }
        EXPECT_TRUE(events.contains(sound->Path())) << name << " stands for " << sound->Path() << ", which no bank has";
    }
}

}  // namespace

namespace {

/// The program's sources. The tests run from a build folder inside the project, whose top holds the build presets.
std::filesystem::path SourceFolder() {
    for (std::filesystem::path folder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
         folder != folder.root_path(); folder = folder.parent_path())
        if (std::filesystem::exists(folder / "CMakePresets.json")) return folder / "src";
    return {};
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

/// The templates that the sources load by bundle and name as two string literals, or as a constant of the file (or of
/// its header) and a literal: the loaders' calls and the tables that map ids to templates, such as the docks'. A name
/// that a `+` continues is a prefix, and a name that is itself a bundle is part of a list of bundles. A bundle of
/// windows ("ui_…") counts even when the content has no such folder. Each comes with the file that names it.
std::map<std::string, std::string> TemplatesThatTheCodeNames(const std::set<std::string>& templateBundles,
                                                             const std::set<std::string>& bundles) {
    const std::regex constant{R"re(\b(k[A-Z]\w*)(?:\[\])?\s*(?:=\s*|\{\s*)"([a-z][a-z0-9_]*)")re"};
    const std::regex pair{R"re((?:"([a-z][a-z0-9_]*)"|\b(k[A-Z]\w*))\s*,\s*"(\w+)"(?!\s*\+))re"};
    std::map<std::string, std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(SourceFolder())) {
        const std::filesystem::path& path = entry.path();
        if (path.extension() != ".cpp" && path.extension() != ".h") continue;
        const std::string text = ReadFile(path);
        std::map<std::string, std::string> constants;
        for (const std::string& own : {ReadFile(std::filesystem::path(path).replace_extension(".h")), text})
            for (std::sregex_iterator found(own.begin(), own.end(), constant), end; found != end; ++found)
                constants[(*found)[1]] = (*found)[2];
        for (std::sregex_iterator found(text.begin(), text.end(), pair), end; found != end; ++found) {
            const auto byConstant = constants.find((*found)[2]);
            const std::string bundle = (*found)[1].matched             ? (*found)[1].str()
                                       : byConstant != constants.end() ? byConstant->second
                                                                       : "";
            const std::string name = (*found)[3];
            // A bundle of windows that the content lacks altogether lacks the template as well.
            const bool absentWindows =
                bundle.starts_with("ui_") && !bundles.contains(bundle) && !name.starts_with("ui_");
            if (!(templateBundles.contains(bundle) || absentWindows) || bundles.contains(name) ||
                name.starts_with("atlas_"))
                continue;
            names.emplace(Format("{0}/{1}", bundle, name), path.lexically_relative(SourceFolder()).string());
        }
    }
    return names;
}

}  // namespace

// A template that isn't there loads as nothing, without a word, so a button or an effect the code names and the
// content lacks goes unseen on screen. Each of these lacks its template on purpose.
TEST(Content, EveryTemplateThatTheCodeNamesExists) {
    app::Client client;
    const std::map<std::string, std::string> missingOnPurpose{
        {"ui_game_ui/skill_auto", "the skill bar (ui_skill/skill_bar) carries the skill buttons"},
        {"ui_game_ui/skill_fury", "the skill bar carries the skill buttons"},
        {"ui_game_ui/skill_freeze", "the skill bar carries the skill buttons"},
        {"ui_game_ui/skill_lock", "the skill bar carries the skill buttons"},
        {"ui_game_ui/skill_summon", "the skill bar carries the skill buttons"},
        {"ui_lobby/btnTheme", "no dock set adds it: which templates carry it lies in resources outside the program"},
        {"ui_lobby/vip_btn", "no dock set adds it: which templates carry it lies in resources outside the program"},
        {"ui_lobby/festival_checkIn_btn", "the festival check-in's window, which the button opens, is not built"},
        {"ui_festival_checkin/festival_main",
         "the festival check-in's window is not built, and no dock adds its button"},
        {"ui_dock/btnShare", "nothing raises \"evt_show_share_dock\", so the share button never shows"},
    };
    // By bundle, the names of its templates; a fish or effect template is found in any folder of its kind.
    std::map<std::string, std::set<std::string>> templates;
    std::set<std::string> bundles, fishOrEffect;
    for (const std::string& path : Assets::List("fish")) {
        const size_t slash = path.find('/', 5);
        if (slash == std::string::npos) continue;
        const std::string bundle = path.substr(5, slash - 5);
        bundles.insert(bundle);
        if (!path.ends_with(".yaml")) continue;
        const std::string name = AddressOf(path.substr(slash + 1));
        templates[bundle].insert(name);
        if (bundle.starts_with("fish") || bundle.starts_with("effect"))
            fishOrEffect.insert(name.substr(name.rfind('/') + 1));
    }
    std::set<std::string> templateBundles;
    for (const auto& [bundle, names] : templates) templateBundles.insert(bundle);

    ASSERT_FALSE(SourceFolder().empty()) << "the sources were not found above the test program";
    const std::map<std::string, std::string> named = TemplatesThatTheCodeNames(templateBundles, bundles);
    EXPECT_TRUE(named.contains("ui_lobby/mail_item") && named.contains("ui_dock/btnSeason")) << "the sources were read";
    for (const auto& [address, where] : named) {
        const std::string bundle = address.substr(0, address.find('/')), name = address.substr(address.find('/') + 1);
        const bool exists = bundle.starts_with("fish") || bundle.starts_with("effect")
                                ? fishOrEffect.contains(name)
                                : templates[bundle].contains(name);
        if (missingOnPurpose.contains(address))
            EXPECT_FALSE(exists) << address << " exists now: take it off the list of templates missing on purpose";
        else
            EXPECT_TRUE(exists) << where << " loads the template " << address << ", which the content lacks";
    }
    for (const auto& [address, reason] : missingOnPurpose)
        EXPECT_TRUE(named.contains(address)) << "no code names " << address << " any more: take it off the list";
}

namespace {

/// The string literals of one argument that starts at `at`: those outside any bracket of it, so that neither a name
/// that a `Format` or a `+` completes nor one of a call inside it counts.
std::vector<std::string> LiteralsOfArgument(const std::string& text, size_t at) {
    std::vector<std::string> literals;
    int depth = 0;
    const auto joined = [&](size_t from, int step) {
        for (size_t i = from; i < text.size(); i += step)
            if (text[i] != ' ' && text[i] != '\n') return text[i] == '+';
        return false;
    };
    for (size_t i = at; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '(' || c == '[' || c == '{') {
            ++depth;
        } else if (c == ')' || c == ']' || c == '}') {
            if (depth-- == 0) break;
        } else if ((c == ',' || c == ';') && depth == 0) {
            break;
        } else if (c == '"') {
            const size_t end = text.find('"', i + 1);
            if (end == std::string::npos) break;
            const std::string literal = text.substr(i + 1, end - i - 1);
            const bool aName = !literal.empty() && std::ranges::all_of(literal, [](char letter) {
                return std::isalnum(static_cast<unsigned char>(letter)) || letter == '_' || letter == '@';
            });
            if (depth == 0 && aName && !joined(i - 1, -1) && !joined(end + 1, 1)) literals.push_back(literal);
            i = end;
        }
    }
    return literals;
}

/// The sprites that the sources name by atlas and sprite: an atlas as a literal or as a constant of the file (or of a
/// header of the program that it includes), followed by the sprite as a literal, either of two in a choice, or an array
/// of literals of the file. A helper of the file that loads its parameter from a fixed atlas names the sprites that its
/// callers pass as literals. Each comes with the file that names it.
std::map<std::string, std::string> SpritesThatTheCodeNames(const std::set<std::string>& atlases,
                                                           const std::set<std::string>& bundles) {
    const std::regex constant{R"re(\b(k[A-Z]\w*)(?:\[\])?\s*(?:=\s*|\{\s*)"([a-z][a-z0-9_]*)")re"};
    const std::regex array{R"re(\b(k[A-Z]\w*)\[\w*\]\s*=?\s*\{([^;]*?)\};)re"};
    const std::regex literal{R"re("(\w+)")re"};
    const std::regex atlas{R"re([(,{]\s*(?:"(atlas_\w+)"|\b(k[A-Z]\w*))\s*,\s*)re"};
    const std::regex include{R"re(#include "([^"]+)")re"};
    const std::regex element{R"re(^\s*(k[A-Z]\w*)\[)re"};
    const std::regex helper{
        R"re(\b(\w+)\(([^()]*)\)\s*\{[^{}]*?LoadSprite\((?:"(atlas_\w+)"|(k[A-Z]\w*)),\s*(\w+)\))re"};
    std::map<std::string, std::string> names;
    std::map<std::string, std::map<std::string, std::string>> atlasConstantsOf;  // By header.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(SourceFolder())) {
        const std::filesystem::path& path = entry.path();
        if (path.extension() != ".cpp" && path.extension() != ".h") continue;
        const std::string text = ReadFile(path), where = path.lexically_relative(SourceFolder()).string();
        if (text.find("Sprite") == std::string::npos && text.find("atlas_") == std::string::npos) continue;
        // The atlases' constants come from the headers of the program that the file includes, and from the file.
        std::map<std::string, std::string> constants;
        for (std::sregex_iterator found(text.begin(), text.end(), include), end; found != end; ++found) {
            const std::string header = (*found)[1];
            if (!atlasConstantsOf.contains(header)) {
                const std::string own = ReadFile(SourceFolder() / header);
                std::map<std::string, std::string>& kept = atlasConstantsOf[header];
                for (std::sregex_iterator constantFound(own.begin(), own.end(), constant); constantFound != end;
                     ++constantFound)
                    if ((*constantFound)[2].str().starts_with("atlas_"))
                        kept[(*constantFound)[1]] = (*constantFound)[2];
            }
            constants.insert(atlasConstantsOf[header].begin(), atlasConstantsOf[header].end());
        }
        if (constants.empty() && text.find("atlas_") == std::string::npos) continue;
        std::map<std::string, std::vector<std::string>> arrays;
        for (std::sregex_iterator found(text.begin(), text.end(), constant), end; found != end; ++found)
            constants[(*found)[1]] = (*found)[2];
        for (std::sregex_iterator found(text.begin(), text.end(), array), end; found != end; ++found) {
            const std::string items = (*found)[2];
            for (std::sregex_iterator item(items.begin(), items.end(), literal); item != end; ++item)
                arrays[(*found)[1]].push_back((*item)[1]);
        }
        const auto atlasOf = [&](const std::ssub_match& literalName, const std::ssub_match& constantName) {
            const auto byConstant = constants.find(constantName);
            const std::string name = literalName.matched             ? literalName.str()
                                     : byConstant != constants.end() ? byConstant->second
                                                                     : "";
            return atlases.contains(name) ? name : "";
        };
        const auto note = [&](const std::string& atlasName, const std::string& sprite) {
            if (!sprite.starts_with("atlas_") && !bundles.contains(sprite))
                names.emplace(Format("{0}/{1}", atlasName, sprite), where);
        };
        for (std::sregex_iterator found(text.begin(), text.end(), atlas), end; found != end; ++found) {
            const std::string atlasName = atlasOf((*found)[1], (*found)[2]);
            if (atlasName.empty()) continue;
            const size_t at = found->position() + found->length();
            for (const std::string& sprite : LiteralsOfArgument(text, at)) note(atlasName, sprite);
            std::smatch arrayUse;
            const std::string rest = text.substr(at, 80);
            if (std::regex_search(rest, arrayUse, element) && arrays.contains(arrayUse[1]))
                for (const std::string& sprite : arrays[arrayUse[1]]) note(atlasName, sprite);
        }
        for (std::sregex_iterator found(text.begin(), text.end(), helper), end; found != end; ++found) {
            const std::string atlasName = atlasOf((*found)[3], (*found)[4]);
            const std::vector<std::string> parameters = Split((*found)[2].str(), ',');
            const auto parameter = std::ranges::find_if(parameters, [&](const std::string& declared) {
                return std::regex_search(declared, std::regex{"\\b" + (*found)[5].str() + "\\s*$"});
            });
            if (atlasName.empty() || parameter == parameters.end()) continue;
            const auto index = parameter - parameters.begin();
            const std::regex call{"[^\\w:]" + (*found)[1].str() + "\\("};
            for (std::sregex_iterator use(text.begin(), text.end(), call); use != end; ++use) {
                size_t at = use->position() + use->length();
                for (auto skipped = 0; skipped < index && at < text.size(); ++skipped) {
                    // Past one argument: its literals, then the comma.
                    for (int depth = 0; at < text.size(); ++at) {
                        const char c = text[at];
                        if (c == '(' || c == '[' || c == '{') ++depth;
                        if (c == ')' || c == ']' || c == '}') --depth;
                        if (c == '"') at = text.find('"', at + 1);
                        if ((c == ',' && depth == 0) || depth < 0) break;
                    }
                    ++at;
                }
                for (const std::string& sprite : LiteralsOfArgument(text, at)) note(atlasName, sprite);
            }
        }
    }
    return names;
}

}  // namespace

// A sprite that isn't there shows as a blank picture, with no more than a warning in the log.
TEST(Content, EverySpriteThatTheCodeNamesExists) {
    app::Client client;
    std::set<std::string> sprites, atlases, bundles;
    for (const std::string& path : Assets::List("fish")) {
        const size_t slash = path.find('/', 5);
        if (slash == std::string::npos) continue;
        const std::string bundle = path.substr(5, slash - 5);
        bundles.insert(bundle);
        if (!bundle.starts_with("atlas_") || !path.ends_with(".svg")) continue;
        atlases.insert(bundle);
        sprites.insert(Format("{0}/{1}", bundle, AddressOf(path.substr(slash + 1))));
    }
    ASSERT_FALSE(SourceFolder().empty()) << "the sources were not found above the test program";
    const std::map<std::string, std::string> named = SpritesThatTheCodeNames(atlases, bundles);
    for (const char* read :
         {"atlas_icon/icon_lock", "atlas_mail/mail_icon_close", "atlas_auto/guaji_minusbtn_dis",
          "atlas_achievement/achievement_arrow_yellow", "atlas_game/tips_bomb", "atlas_hatch/hatch_success"})
        EXPECT_TRUE(named.contains(read)) << "the sources were read: " << read;
    for (const auto& [sprite, where] : named)
        EXPECT_TRUE(sprites.contains(sprite)) << where << " shows the sprite " << sprite << ", which the content lacks";
}

// The equipment window shows a cannon both by its icon and by its model, so the two agree on barrels and colour.
TEST(Content, EachPlainCannonLooksLikeItsIcon) {
    app::Client client;
    const std::map<std::string, int> barrelsOfBase{
        {"cannon_base", 1}, {"cannon_twin_base", 2}, {"cannon_triple_base", 3}};
    const std::regex model{R"re(\{use: (\w+), color: "(#[0-9a-f]{6})")re"};
    const std::regex iconColour{R"re(offset="0\.45" stop-color="(#[0-9a-f]{6})")re"};
    const std::regex iconBarrel{R"re(<rect x="[0-9.]+" y="26")re"};
    int compared = 0;
    for (const Fish::TableRow& row :
         Fish::RawTable("ct_paotai", Assets::Read("fish/config/ct/ct_paotai.tsv").value().bytes)) {
        const std::string id = ToText(row.IntKey());
        const auto cannon = Assets::Read(Format("fish/cannon/cannon_{0}.yaml", id));
        const auto icon = Assets::Read(Format("fish/atlas_weapon/weapon_{0}.svg", id));
        std::smatch kind, colour;
        if (!cannon || !icon || !std::regex_search(cannon->bytes, kind, model)) continue;
        ASSERT_TRUE(barrelsOfBase.contains(kind[1])) << id << " uses " << kind[1];
        ASSERT_TRUE(std::regex_search(icon->bytes, colour, iconColour)) << id;
        const auto barrels = std::distance(std::sregex_iterator(icon->bytes.begin(), icon->bytes.end(), iconBarrel),
                                           std::sregex_iterator());
        EXPECT_EQ(barrels, barrelsOfBase.at(kind[1])) << "cannon " << id;
        EXPECT_EQ(colour[1], kind[2]) << "cannon " << id;
        ++compared;
    }
    EXPECT_GE(compared, 11);
}

// A rare cannon's model has a shape of its own, but its barrels wear the colours of its icon's body.
TEST(Content, EachRareCannonWearsTheColoursOfItsIcon) {
    app::Client client;
    const std::regex barrel{R"re(sprite: atlas_battle/cannon_barrel,?\s+color: "(#[0-9a-f]{6})")re"};
    const std::regex body{R"re(<linearGradient id="b".*?</linearGradient>)re"};
    const std::regex stop{R"re(stop-color="(#[0-9a-f]{6})")re"};
    for (const int id : {108, 109, 110, 113}) {
        const auto cannon = Assets::Read(Format("fish/cannon/cannon_{0}.yaml", id));
        const auto icon = Assets::Read(Format("fish/atlas_weapon/weapon_{0}.svg", id));
        ASSERT_TRUE(cannon && icon) << id;
        std::smatch gradient;
        ASSERT_TRUE(std::regex_search(icon->bytes, gradient, body)) << id;
        const std::string stops = gradient[0];
        std::set<std::string> colours;
        for (auto it = std::sregex_iterator(stops.begin(), stops.end(), stop); it != std::sregex_iterator(); ++it)
            colours.insert((*it)[1]);
        int barrels = 0;
        for (auto it = std::sregex_iterator(cannon->bytes.begin(), cannon->bytes.end(), barrel);
             it != std::sregex_iterator(); ++it, ++barrels)
            EXPECT_TRUE(colours.contains((*it)[1])) << "cannon " << id << " has a barrel of " << (*it)[1];
        EXPECT_GT(barrels, 0) << "cannon " << id << " shows no barrel of its icon's colour";
    }
}

namespace {

Bitmap Picture(const std::string& path) {
    const auto source = Assets::Read(path);
    if (!source) throw Error("there is no {0}", path);
    return Bitmap::FromSvg(source->bytes, 64, 64);
}

}  // namespace

// Gold shows as more or fewer of the counter's coins, whatever the amount: no picture of it is a purse or a chest.
TEST(Content, EveryPictureOfGoldIsGoldCoins) {
    app::Client client;
    for (const char* name :
         {"icon_gold", "icon_gold2", "icon_gold3", "icon_gold4", "icon_gold5", "icon_gold6", "gift_icon_gold"}) {
        const Bitmap picture = Picture(Format("fish/atlas_icon/{0}.svg", name));
        int drawn = 0, red = 0;
        for (const Pixel& pixel : picture.pixels) {
            if (pixel.a < 128) continue;
            ++drawn;
            if (pixel.r > 150 && pixel.g < 70) ++red;
        }
        ASSERT_GT(drawn, 0) << name;
        EXPECT_LT(red * 50, drawn) << name << " is " << red * 100 / drawn << "% red";
    }
}

// The lobby's top bar shows the charge button beside the coupons' counter: it must not read as another counter.
TEST(Content, TheChargeButtonsPicturesDoNotLookLikeTheCurrencies) {
    app::Client client;
    const auto difference = [](const Bitmap& a, const Bitmap& b) {
        int64_t sum = 0;
        for (size_t i = 0; i < a.pixels.size(); ++i) {
            const Pixel p = a.pixels[i], q = b.pixels[i];
            sum += std::abs(p.r * p.a - q.r * q.a) + std::abs(p.g * p.a - q.g * q.a) + std::abs(p.b * p.a - q.b * q.a);
        }
        return sum / (255 * 3 * static_cast<int64_t>(a.pixels.size()));
    };
    for (const char* button : {"lobby_icon_charge", "lobby_icon_first_recharge", "lobby_icon_gift_pack"}) {
        const Bitmap picture = Picture(Format("fish/atlas_lobby/{0}.svg", button));
        for (const char* currency : {"icon_ticket", "icon_gold", "icon_diamond"})
            EXPECT_GT(difference(picture, Picture(Format("fish/atlas_icon/{0}.svg", currency))), 40)
                << button << " looks like " << currency;
    }
}
