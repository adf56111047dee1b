#pragma once

#include <string_view>
#include <typeinfo>

namespace engine {

/// Gives a registered class another name than its C++ one ("Fish.NetSender"), under which templates and scripts find
/// it from then on. A tag type so renamed stands for the free functions of a namespace, which has no type to register.
void RenameClass(const std::type_info& type, std::string_view fullName);

}  // namespace engine
