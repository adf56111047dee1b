#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// The digests and the cipher that the servers speak. Results are raw bytes unless named Hex (lower case).
namespace engine {

std::string Md5(std::string_view bytes);
std::string Md5Hex(std::string_view bytes);
/// Reads the file piece by piece; throws when it cannot be read.
std::string Md5OfFile(const std::filesystem::path& file);

std::string Sha1(std::string_view bytes);
std::string Sha1Hex(std::string_view bytes);
std::string Sha1OfFile(const std::filesystem::path& file);

inline constexpr size_t kDesBlockSize = 8;

/// DES in ECB mode without padding. Throws unless the key is one block long and the data whole blocks.
std::string DesEncrypt(std::string_view blocks, std::string_view key);
std::string DesDecrypt(std::string_view blocks, std::string_view key);

}  // namespace engine
