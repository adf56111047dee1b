#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Fish::BallinkoNumbers {

/// The free board's short form: the number itself below 10,000, else tens of thousands with their decimals.
std::string AbbrWan(int64_t number);
/// The paid board's bucket labels: tens of thousands cut to two decimals.
std::string ProAbbrWanADDN(int64_t number);
/// The paid board's gold: the number below a million, else tens of thousands or hundreds of millions, "0.##".
std::string ProAbbrWan(int64_t number);
/// The same without decimals in the tens of thousands.
std::string ProAbbrWanInt(int64_t number);
/// The same with one decimal when `decLength` is 2 and two otherwise, in both ranges.
std::string ProAbbrWanStatic(int64_t number, int decLength);

/// What a roll of `times` steps shows from `from` to `dest`: `times` - 1 even steps, then `dest`.
std::vector<int64_t> RollValues(int64_t from, int64_t dest, int times);
/// The `decLength` of a final text: the characters after its first ".", its decimals and the one unit that follows
/// them ("101.2万" has 2). A unit is one character however many its translation takes. 0 without a point.
int DecLength(std::string_view finalText);
/// The texts of the paid board's gold roll: the steps in the final text's decimals, then the final text.
std::vector<std::string> ProRollTexts(int64_t from, int64_t dest, int times);

}  // namespace Fish::BallinkoNumbers
