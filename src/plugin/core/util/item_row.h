#pragma once

#include <string>
#include <vector>

namespace Fish {

class TableRow;

/// Something a player can hold: a row of the item table ("ct_item", `Config::Item` to the tables), or one that
/// `Utils::GetItem` makes on the spot. It lies here, below the tables, because the helpers hand it out too.
struct ItemRow {
    int itemId = 0;
    int skillId = 0;  ///< the skill that using it starts
    int value = 0;
    int maxNumber = 0;  ///< the most a player may hold
    int price = 0;
    std::string icon;
    std::string bigIcon;
    std::string itemName;  ///< display-text key, as are the descriptions
    std::string itemDesc;
    std::string itemDesc2;              ///< replaces itemDesc under the new cannon system
    std::vector<std::string> actions;   ///< what the bag offers to do with it
    std::vector<std::string> actions2;  ///< replaces actions under the new cannon system
    int trade_limit = 0;
    int serve_id = 0;  ///< the server's id for it
    int light_effect = 0;
    int light_effect2 = 0;

    /// Defined with the tables, which alone read it.
    static ItemRow Read(const TableRow& row);
};

}  // namespace Fish
