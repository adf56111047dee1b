#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Fish {

/// A text of the configuration folder. Throws when there is none.
std::string RequireConfigText(std::string_view name);

/// How an asset of '|'-separated records is laid out.
struct RecordLayout {
    size_t headerLines = 0;
    size_t minFields = 0;
};

/// Hands each line's fields to `read`. A line that is blank or short, or on which `read` throws, is logged and skipped.
void ReadConfigRecords(std::string_view name, RecordLayout layout,
                       const std::function<void(const std::vector<std::string>& fields)>& read);

}  // namespace Fish
