#pragma once
// Reading members of JSON objects written by people or by other versions:
// a member that is missing or of the wrong JSON type takes the caller's
// default, never an exception. Used by the configuration and the documents.

#include <QString>
#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace json_read {

inline std::optional<double> optional_number(const nlohmann::ordered_json& object, const char* key) {
    const auto it = object.find(key);
    if (it != object.end() && it->is_number()) return it->get<double>();
    return std::nullopt;
}

inline double number(const nlohmann::ordered_json& object, const char* key, double fallback) {
    return optional_number(object, key).value_or(fallback);
}

inline std::optional<QString> optional_string(const nlohmann::ordered_json& object, const char* key) {
    const auto it = object.find(key);
    if (it != object.end() && it->is_string()) return QString::fromStdString(it->get_ref<const std::string&>());
    return std::nullopt;
}

inline bool boolean(const nlohmann::ordered_json& object, const char* key, bool fallback) {
    const auto it = object.find(key);
    return it != object.end() && it->is_boolean() ? it->get<bool>() : fallback;
}

// The index of the member's text among `names` (an empty name never
// matches), or `fallback` for anything else.
template <std::size_t N>
int choice(const nlohmann::ordered_json& object, const char* key, const char* const (&names)[N], int fallback) {
    const auto it = object.find(key);
    if (it == object.end() || !it->is_string()) return fallback;
    for (std::size_t i = 0; i < N; ++i) {
        if (*names[i] && it->get_ref<const std::string&>() == names[i]) return static_cast<int>(i);
    }
    return fallback;
}

}  // namespace json_read
