/*
 * Turns a parsed JSON value into one of two text layouts. write_indented and write_compact both
 * start write_value at depth 0, and the indented flag picks the layout. write_value recurses into
 * objects and arrays, raising the depth by one per level. Strings go through quote, which decodes
 * each UTF-8 code point with next_code_point and writes the escapes with append_u_escape. All
 * other scalars are left to nlohmann's dump.
 */
#include "base/json_writer.h"

#include <cstdio>
#include <stdexcept>
#include <string>

namespace json_writer {
namespace {

void append_u_escape(std::string& out, unsigned unit) {
    char buf[8];
    // The 16-bit mask keeps the escape at exactly four hex digits; every caller passes a value
    // below 0x10000, either a BMP code point or one half of a surrogate pair.
    std::snprintf(buf, sizeof buf, "\\u%04x", unit & 0xFFFFu);
    out += buf;
}

// Decodes one UTF-8 sequence starting at s[i]; advances i. nlohmann keeps
// strings as the UTF-8 it parsed, which it has already validated.
char32_t next_code_point(const std::string& s, size_t& i) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    // The lead byte's high bits give the sequence length: 0xC3 >> 5 is 0x6, so it starts a
    // two-byte sequence. A stray continuation byte such as 0x80 gives 0 and throws.
    int len = b0 < 0x80 ? 1 : (b0 >> 5) == 0x6 ? 2 : (b0 >> 4) == 0xE ? 3 : (b0 >> 3) == 0x1E ? 4 : 0;
    if (len == 0 || i + len > s.size()) throw std::runtime_error("invalid UTF-8 in JSON string");
    // The lead byte's length bits are masked off before the continuation bytes are added. For "é"
    // (C3 A9): 0xC3 & 0x1F is 3, and (3 << 6) | 0x29 is 0xE9.
    char32_t cp = len == 1 ? b0 : len == 2 ? (b0 & 0x1F) : len == 3 ? (b0 & 0x0F) : (b0 & 0x07);
    for (int k = 1; k < len; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if ((b >> 6) != 0x2) throw std::runtime_error("invalid UTF-8 in JSON string");
        cp = (cp << 6) | (b & 0x3F);
    }
    i += len;
    return cp;
}

void write_value(std::string& out, const nlohmann::ordered_json& v, bool indented, const std::string& eol,
                 int depth);

void newline_indent(std::string& out, const std::string& eol, int depth) {
    out += eol;
    out.append(static_cast<size_t>(depth) * 2, ' ');
}

void write_value(std::string& out, const nlohmann::ordered_json& v, bool indented, const std::string& eol,
                 int depth) {
    using value_t = nlohmann::ordered_json::value_t;
    // `depth` counts the containers around `v`; `v` itself would be one more.
    if ((v.is_object() || v.is_array()) && depth >= MAX_DEPTH) {
        throw std::length_error("JSON nested deeper than " + std::to_string(MAX_DEPTH) + " levels");
    }
    switch (v.type()) {
    case value_t::object: {
        if (v.empty()) {
            out += "{}";
            return;
        }
        out += '{';
        bool first = true;
        for (auto it = v.begin(); it != v.end(); ++it) {
            if (!first) out += indented ? "," : ", ";
            first = false;
            if (indented) newline_indent(out, eol, depth + 1);
            out += quote(it.key(), !indented);
            out += ": ";
            write_value(out, it.value(), indented, eol, depth + 1);
        }
        // The closing brace lines up with the container's own depth. No eol follows the top-level
        // brace.
        if (indented) newline_indent(out, eol, depth);
        out += '}';
        return;
    }
    case value_t::array: {
        if (v.empty()) {
            out += "[]";
            return;
        }
        out += '[';
        bool first = true;
        for (const auto& e : v) {
            if (!first) out += indented ? "," : ", ";
            first = false;
            if (indented) newline_indent(out, eol, depth + 1);
            write_value(out, e, indented, eol, depth + 1);
        }
        if (indented) newline_indent(out, eol, depth);
        out += ']';
        return;
    }
    case value_t::string:
        out += quote(v.get_ref<const std::string&>(), !indented);
        return;
    default:
        // Numbers, booleans and null: nlohmann writes the shortest text that
        // reads back as the same double.
        out += v.dump();
        return;
    }
}

}  // namespace

std::string quote(const std::string& s, bool escape_del) {
    std::string out;
    out.reserve(s.size() + 2);
    out += '"';
    for (size_t i = 0; i < s.size();) {
        const char32_t cp = next_code_point(s, i);
        switch (cp) {
        case '"': out += "\\\""; continue;
        case '\\': out += "\\\\"; continue;
        case '\b': out += "\\b"; continue;
        case '\f': out += "\\f"; continue;
        case '\n': out += "\\n"; continue;
        case '\r': out += "\\r"; continue;
        case '\t': out += "\\t"; continue;
        default: break;
        }
        if (cp < 0x20 || (cp == 0x7F && escape_del)) {
            append_u_escape(out, cp);
        } else if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x10000) {
            append_u_escape(out, cp);
        } else {
            const char32_t v = cp - 0x10000;
            append_u_escape(out, 0xD800 + (v >> 10));
            append_u_escape(out, 0xDC00 + (v & 0x3FF));
        }
    }
    out += '"';
    return out;
}

std::string write_indented(const nlohmann::ordered_json& value, const std::string& eol) {
    std::string out;
    write_value(out, value, true, eol, 0);
    return out;
}

std::string write_compact(const nlohmann::ordered_json& value) {
    std::string out;
    // With indented false, quote escapes DEL and members are separated by ", " on a single line.
    write_value(out, value, false, "", 0);
    return out;
}

}  // namespace json_writer
