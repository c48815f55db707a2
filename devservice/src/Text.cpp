/*
 * Stateless string helpers for checking, normalising and escaping text. Each reads its input
 * without changing it and returns a new value. Only isValidUtf8 judges the encoding; the others
 * work byte by byte and accept malformed input.
 */
#include "Text.h"

#include <algorithm>
#include <cctype>

namespace text {

namespace {

// Bytes after the first in a UTF-8 sequence have the bit form 10xxxxxx.
bool isContinuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

bool isAsciiSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

} // namespace

bool isValidUtf8(std::string_view value)
{
    std::size_t i = 0;
    while (i < value.size()) {
        const auto lead = static_cast<unsigned char>(value[i]);
        std::size_t length = 0;
        char32_t codePoint = 0;
        if (lead < 0x80) {
            ++i;
            continue;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2;
            codePoint = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            codePoint = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
            codePoint = lead & 0x07;
        } else {
            return false;
        }
        // Refuses a sequence cut off by the end of the text, which also keeps the loop below from
        // reading past it.
        if (i + length > value.size())
            return false;
        for (std::size_t k = 1; k < length; ++k) {
            const auto byte = static_cast<unsigned char>(value[i + k]);
            if (!isContinuation(byte))
                return false;
            codePoint = (codePoint << 6) | (byte & 0x3F);
        }
        // Indexed by sequence length, this gives the lowest code point that needs that many bytes.
        // C0 AF decodes to 0x2F, which is below 0x80, so this overlong form is refused, as are
        // surrogates and values above 0x10FFFF.
        static constexpr char32_t smallest[] = { 0, 0, 0x80, 0x800, 0x10000 };
        if (codePoint < smallest[length] || codePoint > 0x10FFFF
            || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
            return false;
        i += length;
    }
    return true;
}

// Counts the bytes that start a character, so a two-byte "é" counts once. A letter followed by a
// combining mark counts as two.
std::size_t characterCount(std::string_view utf8)
{
    return static_cast<std::size_t>(std::count_if(
        utf8.begin(), utf8.end(), [](char c) { return !isContinuation(static_cast<unsigned char>(c)); }));
}

std::string trim(std::string_view value)
{
    const auto first = std::find_if_not(value.begin(), value.end(), isAsciiSpace);
    // base() points just past the last character to keep. For a value of spaces only, first is the
    // end and last the beginning, so the comparison below gives an empty string.
    const auto last = std::find_if_not(value.rbegin(), value.rend(), isAsciiSpace).base();
    return first < last ? std::string(first, last) : std::string();
}

std::string toLower(std::string_view value)
{
    std::string lower(value);
    std::transform(lower.begin(), lower.end(), lower.begin(),
        [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// Other characters become a dash, with runs joined and none at the start: "Hello, World!" gives
// "hello-world". Titles without ASCII letters or digits all give "track", so results can repeat,
// while the tracks table demands unique slugs.
std::string slugify(std::string_view title)
{
    std::string slug;
    for (const unsigned char c : title) {
        if (std::isalnum(c) && c < 0x80) {
            slug += static_cast<char>(std::tolower(c));
        } else if (!slug.empty() && slug.back() != '-') {
            slug += '-';
        }
    }
    while (!slug.empty() && slug.back() == '-')
        slug.pop_back();
    if (slug.size() > 60)
        slug.resize(60);
    return slug.empty() ? std::string("track") : slug;
}

// Turns "50%" into "%50\%%", which finds the text literally. SQLite has no default escape
// character, so the query must say ESCAPE '\'.
std::string likePattern(std::string_view needle)
{
    std::string pattern = "%";
    for (const char c : needle) {
        if (c == '%' || c == '_' || c == '\\')
            pattern += '\\';
        pattern += c;
    }
    return pattern + "%";
}

std::string percentEncode(std::string_view value)
{
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string encoded;
    for (const unsigned char c : value) {
        if ((std::isalnum(c) && c < 0x80) || c == '-' || c == '_' || c == '.' || c == '~') {
            encoded += static_cast<char>(c);
        } else {
            encoded += '%';
            // The unsigned loop variable keeps both indexes within 0 to 15; a space, 0x20, becomes
            // "%20".
            encoded += digits[c >> 4];
            encoded += digits[c & 0x0F];
        }
    }
    return encoded;
}

// Reads the input once, so the ampersands it adds are not escaped again. Text that is already
// escaped does change: "&lt;" becomes "&amp;lt;".
std::string htmlEscape(std::string_view value)
{
    std::string escaped;
    for (const char c : value) {
        switch (c) {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        case '"':
            escaped += "&quot;";
            break;
        case '\'':
            escaped += "&#39;";
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

std::string toHex(std::string_view bytes)
{
    static constexpr char digits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(bytes.size() * 2);
    // Each byte gives two digits, high half first, so 0x0A becomes "0a".
    for (const unsigned char c : bytes) {
        hex += digits[c >> 4];
        hex += digits[c & 0x0F];
    }
    return hex;
}

} // namespace text
