/*
 * Turns a template description into a plain tree by filling in its parameters, expanding the base
 * it names and laying its own members over the result. `Expand` and `Apply` call each other
 * through `ExpandFile` for as long as bases lead to further bases. The files being expanded and
 * those already parsed are kept in one `Expander`, which lasts for a single call from outside.
 */
#include "engine/resources/template_expansion.h"

#include <algorithm>
#include <map>

#include "engine/resources/resources.h"

namespace halvek {
namespace {

/// Puts the values of `params` in place of the strings "$name".
void Substitute(Json& json, const Json& params) {
    // Only a string that starts with the mark is replaced, and as a whole: "$hp" can become a
    // number, but "max $hp" stays as it is. An unknown name is left alone, and a value put in is
    // not searched again.
    if (json.IsString() && json.AsString().starts_with('$')) {
        if (const Json* value = params.Find(std::string_view(json.AsString()).substr(1))) json = *value;
    } else if (json.IsArray()) {
        for (Json& item : json.items()) Substitute(item, params);
    } else if (json.IsObject()) {
        for (auto& member : json.members()) Substitute(member.second, params);
    }
}

// Contexts nest as the error passes outwards, so the message reads from the outermost file or
// child down to the fault. Other kinds of exception pass through unchanged.
template <class Work>
auto InContext(std::string_view context, Work work) {
    try {
        return work();
    } catch (const JsonError& error) {
        throw JsonError(std::string(context) + ": " + error.what());
    }
}

class Expander {
public:
    Json ExpandFile(const std::string& file, const Json& arguments) {
        return InContext(file, [&] {
            // `_open` is the chain of files now being expanded, not all those seen: two children
            // may share a base, but a file may not reach itself.
            if (std::ranges::find(_open, file) != _open.end()) throw JsonError("it builds on itself");
            _open.push_back(file);
            Json expanded = Expand(Parsed(file), arguments);
            _open.pop_back();
            return expanded;
        });
    }

    // Taken by value, as it is changed here while the parsed file must stay whole for its next
    // use.
    Json Expand(Json description, const Json& arguments) {
        // The file's own "params" are the defaults and the only names allowed. With {"hp": 10}
        // here and an argument of 25, "$hp" becomes 25.
        Json params = description["params"];
        if (!arguments.IsNull()) {
            for (const auto& [name, value] : arguments.members()) {
                if (!params.Find(name)) throw JsonError("there is no parameter \"" + name + "\"");
                params.Set(name, value);
            }
        }
        description.Remove("params");
        // Done before `Apply`, so a "with" can hand this file's own parameters on to its base.
        if (!params.IsNull()) Substitute(description, params);

        Json node = Json::Members();
        Apply(node, description);
        return node;
    }

private:
    /// A scene builds on the same few files hundreds of times.
    const Json& Parsed(const std::string& file) {
        if (const auto found = _parsed.find(file); found != _parsed.end()) return found->second;
        const std::optional<std::string> text = Resources::ReadFile(file);
        if (!text) throw JsonError("there is no such file");
        // The reference stays good while nested bases add more files, since a map does not move
        // its entries.
        return _parsed.emplace(file, Json::Parse(*text)).first->second;
    }

    /// Lays a description over a node that is already expanded; one with a base starts afresh from that.
    void Apply(Json& node, const Json& description) {
        if (const Json* base = description.Find("base")) {
            // Replaces all that the node held, so the base must come before the members laid over
            // it below.
            node = ExpandFile(TemplateFile(base->AsString()), description["with"]);
        } else if (description.Find("with")) {
            throw JsonError("\"with\" needs a \"base\"");
        }

        for (const auto& [key, value] : description.members()) {
            if (key == "base" || key == "with") continue;
            if (key == "children") {
                for (const auto& child : value.members()) {
                    InContext(child.first, [&] { ApplyToChild(node, child.first, child.second); });
                }
            } else if (value.IsNull()) {
                // Null takes away a member that came from the base.
                node.Remove(key);
            } else if (Json* held = node.Find(key)) {
                held->Merge(value);
            } else {
                node.Set(key, value);
            }
        }
    }

    // A path such as "arm/hand" walks down through children that must already exist; only the last
    // name may be new, and null there removes that child.
    void ApplyToChild(Json& node, std::string_view path, const Json& description) {
        Json& children =
            node.Find("children") ? *node.Find("children") : node.Set("children", Json::Members());
        const auto slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        Json* child = children.Find(name);

        if (slash != path.npos) {
            if (!child) throw JsonError("there is no object \"" + std::string(name) + "\"");
            ApplyToChild(*child, path.substr(slash + 1), description);
        } else if (description.IsNull()) {
            children.Remove(name);
        } else {
            Apply(child ? *child : children.Set(name, Json::Members()), description);
        }
    }

    std::vector<std::string> _open;
    std::map<std::string, Json> _parsed;
};

} // namespace

std::string TemplateFile(std::string_view path) {
    return "templates/" + std::string(path) + ".json";
}

Json ExpandTemplate(Json description) {
    return Expander().Expand(std::move(description), {});
}

Json ExpandTemplateFile(const std::string& file) {
    return Expander().ExpandFile(file, {});
}

// Goes by the first letter alone, an ASCII capital: "Sprite" is one, "children" and an empty key
// are not.
bool IsComponentKey(std::string_view key) {
    return !key.empty() && key.front() >= 'A' && key.front() <= 'Z';
}

} // namespace halvek
