#pragma once

#include <cstdint>
#include <string>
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

}  // namespace Fish::BallinkoNumbers
