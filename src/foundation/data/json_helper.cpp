/*
 * Converts between described values and JSON text or BSON, and strips line comments. Write and
 * Read are the untyped core behind the class templates: they take a pointer with its TypeInfo, and
 * the binder in the settings decides how class names are written and resolved. Comment stripping
 * walks the text token by token, so it leaves strings whole.
 */
#include "foundation/data/json_helper.h"

#include "foundation/data/json_serialization_binder.h"

namespace halvek {
namespace {

class BindingJsonReader final : public JsonReader {
public:
    explicit BindingJsonReader(const JsonSerializationBinder* binder) : _binder(binder) {}

private:
    const TypeInfo* BindType(const std::string& name) override {
        return _binder ? _binder->Bind(name) : JsonReader::BindType(name);
    }

    const JsonSerializationBinder* _binder;
};

/// The root of BSON is always an object; one that stands for an array has the members "0", "1" and so on.
Json ParseBsonRoot(ByteView bytes, const TypeInfo& type) {
    Json root = Json::ParseBson(TextOf(bytes));
    if (type.kind != TypeInfo::Kind::List) return root;
    Json::Array items;
    // Member names are dropped, so the items keep the order in which members() yields them.
    for (auto& [index, item] : root.members()) items.push_back(std::move(item));
    return items;
}

/// The length of the string, block comment or single character at the start of `text`.
std::size_t LengthOfOpaqueToken(std::string_view text) {
    if (text.starts_with("/*")) return std::min(text.find("*/", 2), text.size() - 2) + 2;
    if (!text.starts_with('"')) return 1;
    std::size_t end = 1;
    while (end < text.size() && text[end] != '"') end += text[end] == '\\' ? 2 : 1;
    // A backslash as the last character carries end past the text, hence the clamp.
    return std::min(end + 1, text.size());
}

} // namespace

constinit const JsonSerializerSettings JsonHelper::SerializerSettings{
    .binder = &JsonSerializationBinder::Instance, .omitDefaults = true};
constinit const JsonSerializerSettings JsonHelper::DeserializerSettings{
    .binder = &JsonSerializationBinder::Instance};

std::string JsonHelper::RemoveLineComment(std::string_view text) {
    std::string kept;
    kept.reserve(text.size());
    while (!text.empty()) {
        const std::size_t lineEnd = text.starts_with("//") ? text.find('\n') : text.npos;
        const std::size_t length = lineEnd == text.npos ? LengthOfOpaqueToken(text) : lineEnd;
        if (lineEnd == text.npos) kept.append(text, 0, length);
        // A cut stops short of the line feed, which the next round copies, so later lines keep
        // their numbers.
        text.remove_prefix(length);
    }
    return kept;
}

Json JsonHelper::Write(AnyValue value, const JsonSerializerSettings& settings) {
    return JsonWriter{settings.omitDefaults, settings.binder ? JsonSerializationBinder::FullName : nullptr}
        .Write(value);
}

void JsonHelper::Read(AnyValue target, const Data& data, const JsonSerializerSettings& settings) {
    BindingJsonReader reader(settings.binder);
    // With std::monostate neither branch runs and the target stays as it is.
    if (const auto* text = std::get_if<std::string_view>(&data)) reader.Read(target, Json::Parse(*text));
    if (const auto* bytes = std::get_if<ByteView>(&data))
        reader.Read(target, ParseBsonRoot(*bytes, *target.type));
}

} // namespace halvek
