/*
 * Checks how JSON values are parsed, built, edited, converted and written back, and which input is
 * refused.
 */
#include "engine/base/json.h"

#include <gtest/gtest.h>

#include "engine/base/error.h"

using namespace engine;

TEST(Json, KeepsOrderAndExactIntegers) {
    const char* text = R"({"z":9007199254740993,"a":[1.5,null,true,{},[]],"text":"鱼\"\n\u0001"})";
    EXPECT_EQ(Json::Parse(text).Dump(), text);
    // This is 2^53 + 1, which a double cannot hold, so integers must not pass through one.
    EXPECT_EQ(Json::Parse(text).GetInt64("z"), 9007199254740993);
    // A repeated key keeps its first place but takes the later value.
    EXPECT_EQ(Json::Parse(R"({"a":1,"b":2,"a":3})").Dump(2), "{\n  \"a\": 3,\n  \"b\": 2\n}");
}

TEST(Json, IsBuiltFromListsAndCopiesAreIndependent) {
    Json request{{"cmd", "fire"}, {"left out", Json()}, {"params", {{"angle", 0.1f}, {"ids", std::vector{7, 9}}}}};
    Json copy = request;
    copy.Edit("params").Edit("ids").Add(11);
    // What goes in under "self" is a copy of the value as it stands, so no cycle arises.
    copy.Set("cmd", nullptr).Set("self", copy);
    EXPECT_EQ(request.Dump(), R"({"cmd":"fire","params":{"angle":0.1,"ids":[7,9]}})");
    EXPECT_EQ(copy["self"]["params"]["ids"], Json::Array({7, 9, 11.0}));
    EXPECT_THROW(request.Add(1), Error);
    // A later member of one name holds, as with Set, and the absent value takes the earlier one away.
    EXPECT_EQ((Json{{"a", 1}, {"b", 2}, {"a", 3}, {"b", Json()}}).Dump(), R"({"a":3})");
    // A float is its shortest decimal, also at the ends of its range.
    const std::pair<float, const char*> floats[] = {
        {0.1f, "0.1"}, {-2.5f, "-2.5"}, {1e-45f, "1e-45"}, {3.4028235e38f, "3.4028235e+38"}, {16777217.0f, "16777216"}};
    for (const auto& [value, text] : floats) EXPECT_EQ(Json(value).Dump(), text) << text;
}

TEST(Json, TellsAbsentFromNullAndChecksConversions) {
    Json json = Json::Parse(R"({"null":null,"text":" 12","half":2.5,"big":3000000000,"word":"fish"})");
    EXPECT_TRUE(json.Has("null"));
    // Looking up a missing member or index gives an absent value, so such a chain does not throw,
    // whereas At does.
    EXPECT_TRUE(json["none"]["deeper"][3].IsAbsent());
    EXPECT_EQ(json.GetInt("none", 4) + json.GetInt("null", 4), 8);
    EXPECT_EQ(json.GetInt("text"), 12);
    EXPECT_EQ(json.GetInt("half"), 2);
    EXPECT_EQ(json.GetString("big"), "3000000000");
    // 3000000000 is beyond the range of an int and is refused rather than wrapped, though it still
    // reads as a string.
    EXPECT_THROW(json.GetInt("big"), Error);
    EXPECT_THROW(json.GetFloat("word"), Error);
    EXPECT_THROW(json.At("none"), Error);
}

TEST(Json, RefusesMalformedAndBottomlessText) {
    for (const char* text : {"", "{", "{\"a\":1,}", "1 2", "\"\xFF\"", "1e999"})
        EXPECT_FALSE(Json::TryParse(text)) << text;
    auto nested = [](size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    EXPECT_TRUE(Json::TryParse(nested(Json::kMaxDepth)));
    // Nesting this deep could exhaust the stack of a recursive parser, so it has to end in an
    // error at the depth limit.
    EXPECT_THROW(Json::Parse(nested(100000)), Error);
}
