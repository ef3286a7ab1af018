#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace wuxin {

// Record paths and Qt's paths are UTF-8 text; these keep the conversion explicit on every
// platform ("enemy/小工.sav").
inline std::filesystem::path path_from_utf8(std::string_view utf8) {
  return std::filesystem::path(
      std::u8string(reinterpret_cast<const char8_t*>(utf8.data()), utf8.size()));
}

// With '/' separators, as record paths are authenticated.
inline std::string utf8_of(const std::filesystem::path& p) {
  const std::u8string s = p.generic_u8string();
  return std::string(reinterpret_cast<const char*>(s.data()), s.size());
}

}  // namespace wuxin
