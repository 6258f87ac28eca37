#pragma once
// The two exact JSON text layouts the program writes: the indented one of
// config.json and the compact one of design documents. nlohmann's own dump
// cannot produce either (separators, escapes), so we write them ourselves.

#include <nlohmann/json.hpp>

#include <string>

namespace json_writer {

// The deepest nesting of objects and arrays either layout writes (the top
// level counts as 1). Deeper values throw std::length_error: the writer
// recurses once per level, and the indented layout's line length grows with
// the depth. The configuration reader refuses deeper files with this limit.
inline constexpr int MAX_DEPTH = 100;

// Two-space indentation, ": " between key and value, every character outside
// ASCII as a lower-case \uXXXX escape (surrogate pairs beyond the BMP),
// `eol` between lines and none after the final brace.
// Both layouts throw std::length_error for values nested deeper than MAX_DEPTH.
std::string write_indented(const nlohmann::ordered_json& value, const std::string& eol = "\n");

// One line, ", " between members and elements, ": " after keys, every
// character outside printable ASCII (32..126) escaped as lower-case \uXXXX.
std::string write_compact(const nlohmann::ordered_json& value);

// A JSON string literal with the escapes above, quotes included.
// `escape_del` also escapes U+007F (the compact layout wants printable ASCII only).
std::string quote(const std::string& utf8, bool escape_del);

}  // namespace json_writer
