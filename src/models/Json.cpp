#include "models/Json.h"

#include <QByteArray>
#include <utility>
#include <vector>

namespace json {
namespace {

/// Whether `utf8` opens more than `limit` arrays or objects inside each other.
/// A linear look at the bytes, outside strings, made before anything builds,
/// walks or prints a value of that depth: turning a value into text recurses
/// once per level, and an answer of a few ten thousand brackets would
/// overflow the stack.
bool nestsDeeperThan(const QByteArray &utf8, int limit)
{
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (const char byte : utf8) {
        if (inString) {
            if (escaped)
                escaped = false;
            else if (byte == '\\')
                escaped = true;
            else if (byte == '"')
                inString = false;
            continue;
        }
        switch (byte) {
        case '"':
            inString = true;
            break;
        case '[':
        case '{':
            if (++depth > limit)
                return true;
            break;
        case ']':
        case '}':
            --depth; // unbalanced text is the parser's to refuse
            break;
        default:
            break;
        }
    }
    return false;
}

/// Builds a value as nlohmann's own parser does (it hands every event on to
/// nlohmann's builder), within bounds: elements of an array and members of an
/// object past their bounds are read past without being built, and the parse
/// stops as soon as the values built pass their bound or the nesting passes
/// maxDepth.
class BoundedBuilder
{
public:
    BoundedBuilder(Json &root, Bounds bounds)
        : m_builder(root, /*allow_exceptions=*/false)
        , m_bounds(bounds)
    { }

    [[nodiscard]] qsizetype droppedElements() const { return m_dropped; }
    [[nodiscard]] bool tooManyValues() const { return m_tooManyValues; }

    bool null()
    {
        return scalar([&] { return m_builder.null(); });
    }
    bool boolean(bool value)
    {
        return scalar([&] { return m_builder.boolean(value); });
    }
    bool number_integer(Json::number_integer_t value)
    {
        return scalar([&] { return m_builder.number_integer(value); });
    }
    bool number_unsigned(Json::number_unsigned_t value)
    {
        return scalar([&] { return m_builder.number_unsigned(value); });
    }
    bool number_float(Json::number_float_t value, const Json::string_t &text)
    {
        return scalar([&] { return m_builder.number_float(value, text); });
    }
    bool string(Json::string_t &value)
    {
        return scalar([&] { return m_builder.string(value); });
    }
    bool binary(Json::binary_t &value)
    {
        return scalar([&] { return m_builder.binary(value); });
    }

    bool start_object(std::size_t size)
    {
        return open([&] { return m_builder.start_object(size); });
    }
    bool start_array(std::size_t size)
    {
        return open([&] { return m_builder.start_array(size); }, /*array=*/true);
    }
    bool key(Json::string_t &name)
    {
        if (m_skipping > 0)
            return true;
        if (++m_open.back().count > m_bounds.objectMembers) {
            m_skipMember = true;
            return true;
        }
        return m_builder.key(name);
    }
    bool end_object()
    {
        return close([&] { return m_builder.end_object(); });
    }
    bool end_array()
    {
        return close([&] { return m_builder.end_array(); });
    }

    bool parse_error(std::size_t position, const std::string &token, const nlohmann::detail::exception &error)
    {
        return m_builder.parse_error(position, token, error);
    }
    [[nodiscard]] bool is_errored() const { return m_builder.is_errored(); }

private:
    /// An array or object being built, with its elements or members so far.
    struct Open
    {
        bool array;
        qsizetype count = 0;
    };
    std::vector<Open> m_open;
    nlohmann::detail::json_sax_dom_parser<Json> m_builder;
    Bounds m_bounds;
    /// Arrays and objects open inside a value that is read past.
    int m_skipping = 0;
    /// The value that comes next is a member past its object's bound.
    bool m_skipMember = false;
    qsizetype m_values = 0;
    qsizetype m_dropped = 0;
    bool m_tooManyValues = false;

    /// Whether the value that starts now is built; counts it either way.
    [[nodiscard]] bool builds()
    {
        if (m_skipping > 0)
            return false;
        const bool past = std::exchange(m_skipMember, false)
            || (!m_open.empty() && m_open.back().array && ++m_open.back().count > m_bounds.arrayElements);
        m_dropped += past ? 1 : 0;
        return !past;
    }

    /// Counts a value built; false ends the parse.
    [[nodiscard]] bool counted()
    {
        if (++m_values <= m_bounds.values)
            return true;
        m_tooManyValues = true;
        return false;
    }

    template<typename Build> bool scalar(Build build)
    {
        if (!builds())
            return true;
        return counted() && build();
    }

    template<typename Build> bool open(Build build, bool array = false)
    {
        if (m_open.size() + m_skipping >= std::size_t(maxDepth))
            return false;
        if (!builds()) {
            ++m_skipping;
            return true;
        }
        m_open.push_back({ array });
        return counted() && build();
    }

    template<typename Build> bool close(Build build)
    {
        if (m_skipping > 0) {
            --m_skipping;
            return true;
        }
        m_open.pop_back();
        return build();
    }
};

} // namespace

QString textOf(const Json &value)
{
    if (value.is_string())
        return QString::fromStdString(value.get_ref<const std::string &>());
    // dump() already writes integers plainly, reals with their fraction and
    // booleans as words, which is exactly the text form we want.
    return QString::fromStdString(value.dump());
}

const Json &member(const Json &object, const char *key)
{
    static const Json null;
    if (!object.is_object())
        return null;
    const auto it = object.find(key);
    return it == object.end() ? null : *it;
}

QString textOr(const Json &object, const char *key, const QString &fallback)
{
    const Json &value = member(object, key);
    return value.is_null() ? fallback : textOf(value);
}

Json parse(const QByteArray &utf8)
{
    if (nestsDeeperThan(utf8, maxDepth))
        return Json(Json::value_t::discarded);
    return Json::parse(utf8.begin(), utf8.end(), nullptr, /*allow_exceptions=*/false);
}

BoundedParse parseBounded(const QByteArray &utf8, Bounds bounds)
{
    BoundedParse parsed;
    BoundedBuilder builder(parsed.value, bounds);
    const bool complete = Json::sax_parse(utf8.begin(), utf8.end(), &builder);
    if (!complete || builder.is_errored()) {
        parsed.value = Json(Json::value_t::discarded);
        parsed.tooManyValues = builder.tooManyValues();
        return parsed;
    }
    parsed.droppedElements = builder.droppedElements();
    return parsed;
}

QByteArray serialize(const Json &value)
{
    const std::string text = value.dump(-1, ' ', false, Json::error_handler_t::replace);
    return QByteArray(text.data(), qsizetype(text.size()));
}

} // namespace json
