#pragma once

#include <string_view>
#include <vector>

#include "engine/base/ordered_map.h"
#include "plugin/messages/items.h"

namespace Fish {

struct MsgArtifactAddition;
struct MsgProductDelivery;
struct MsgStoreFishBuy;
struct MsgStoreFishOrderTransaction;

/// The server's replies on the road of a purchase, from the order to the delivery, and the gift store's shelves.
namespace PurchaseHandlers {

/// The reward lines of a delivery, each with its deferred credit; item 3089 is left out.
std::vector<MsgGiftItem> GetRewardDict(const engine::OrderedMap<std::string, int>& rewards);

void OnGetMsgOrderTransaction(const MsgStoreFishOrderTransaction& record);
void OnGetMsgStoreFishBuy(const MsgStoreFishBuy& record);
void OnMsgProductDelivery(const MsgProductDelivery& record);
/// What a delivered product does, by its type.
void OnProductHandleContent(const engine::OrderedMap<std::string, int>& rewards, const std::string& prodId, int chip,
                            const std::optional<MsgArtifactAddition>& artifactAddition);
/// The message for delivered gold, diamonds and coupons, and their one-second credits.
void DeliveryChipDiamond(const engine::OrderedMap<std::string, int>& content);
void OnBuyCancel();

}  // namespace PurchaseHandlers

/// Listens to the replies of the purchase road and the platform's cancel.
void InitPurchaseHandlers();
/// The top-up for the scripts, and the handlers.
void RegisterPurchase();

}  // namespace Fish
