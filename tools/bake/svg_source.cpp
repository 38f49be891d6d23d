/*
 * Turns an SVG file into one text for the rasteriser, along with the attributes that describe it.
 * The SvgSource constructor does the work on a libxml2 tree: it reads the root and the view box,
 * splices shared definitions into a new `defs`, drops what the tags rule out, wraps the top-level
 * groups and prints the result. That order matters, because pruning has to see the spliced
 * elements and the group numbers have to count what is left. Once constructed, the object holds
 * plain strings and numbers, and the tree is gone.
 */
#include "bake/svg_source.h"

#include <algorithm>
#include <sstream>

#include <fmt/format.h>
#include <libxml/parser.h>

#include "bake/source_json.h"
#include "engine/core/strings.h"

namespace halvek {
namespace {

using XmlDocument = std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)>;

const xmlChar* XmlText(const char* text) {
    return reinterpret_cast<const xmlChar*>(text);
}

// Takes ownership: the libxml2 string is freed here, and null becomes an empty text.
std::string TakeXmlText(xmlChar* text) {
    std::string copy = text ? reinterpret_cast<const char*>(text) : "";
    xmlFree(text);
    return copy;
}

XmlDocument ParseXml(const FilePath& file) {
    const std::string text = ReadWholeFile(file);
    XmlDocument document(xmlReadMemory(text.data(), static_cast<int>(text.size()), nullptr, nullptr,
                                       XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING),
                         xmlFreeDoc);
    if (document) return document;
    const xmlError* error = xmlGetLastError();
    throw BakeError(file, error ? fmt::format("line {}: {}", error->line, error->message) : "is empty");
}

SvgAttributes AttributesOf(xmlNode* element) {
    SvgAttributes attributes;
    // Names are taken without their namespace prefix, so `xlink:href` is stored as `href`.
    for (xmlAttr* attribute = element->properties; attribute; attribute = attribute->next) {
        attributes.values[reinterpret_cast<const char*>(attribute->name)] =
            TakeXmlText(xmlGetProp(element, attribute->name));
    }
    return attributes;
}

FilePath FindInclude(const FilePath& from, const FilePath& top, const std::string& name) {
    // Climbs from the file's own folder, so the nearest match wins. The loop ends at a match or at
    // `top`, hence `from` has to lie in or below `top`.
    for (FilePath folder = from.parent_path();; folder = folder.parent_path()) {
        if (exists(folder / (name + ".svg"))) return folder / (name + ".svg");
        if (equivalent(folder, top)) throw BakeError(from, "includes \"" + name + "\", which is not there");
    }
}

void SpliceIncludes(xmlNode* defs, xmlNode* root, const FilePath& file, const FilePath& top,
                    std::set<FilePath>& spliced) {
    for (const std::string& name : SplitWords(AttributesOf(root).Text("data-include"))) {
        const FilePath include = FindInclude(file, top, name);
        // Marked before the recursion, so included files that include each other end here, and one
        // reached by two paths is spliced once.
        if (!spliced.insert(include).second) continue;
        const XmlDocument document = ParseXml(include);
        xmlNode* included = xmlDocGetRootElement(document.get());
        SpliceIncludes(defs, included, include, top, spliced);
        for (xmlNode* child = xmlFirstElementChild(included); child; child = xmlNextElementSibling(child)) {
            // Copied into the target document, since `document` frees its own nodes at the end of
            // this round.
            xmlAddChild(defs, xmlDocCopyNode(child, defs->doc, 1));
        }
    }
}

/// Gives each top-level group a parent with an id of ours, leaving the artist's ids alone.
std::vector<SvgAttributes> WrapGroups(xmlNode* root) {
    std::vector<SvgAttributes> groups;
    for (xmlNode* child = xmlFirstElementChild(root); child; child = xmlNextElementSibling(child)) {
        if (!xmlStrEqual(child->name, XmlText("g"))) continue;
        xmlNode* layer = xmlNewNode(root->ns, XmlText("g"));
        // The id is numbered by the groups stored so far, so `layer.0` belongs to the first entry
        // of Groups().
        xmlSetProp(layer, XmlText("id"), XmlText(SvgSource::LayerId(groups.size()).c_str()));
        groups.push_back(AttributesOf(child));
        xmlReplaceNode(child, layer);
        xmlAddChild(layer, child);
        // Carries on from the wrapper: the group now sits alone inside it and has no next sibling,
        // which would end the loop after one group.
        child = layer;
    }
    return groups;
}

bool SuitsTags(xmlNode* element, const std::set<std::string>& tags) {
    const SvgAttributes attributes = AttributesOf(element);
    const auto namesATag = [&](const char* name) {
        return attributes.Has(name) &&
               std::ranges::any_of(SplitWords(attributes.Text(name)),
                                   [&](const auto& tag) { return tags.contains(tag); });
    };
    // With the tag a, an element with `data-only="a b"` stays; with a and b it goes if it also has
    // `data-not="b"`.
    return (!attributes.Has("data-only") || namesATag("data-only")) && !namesATag("data-not");
}

/// Removes comments, and the elements that are meant for other tags.
void Prune(xmlNode* parent, const std::set<std::string>& tags) {
    for (xmlNode* child = parent->children; child;) {
        // The next sibling is fetched first, as the node may be freed below.
        xmlNode* node = std::exchange(child, child->next);
        const bool isElement = node->type == XML_ELEMENT_NODE;
        if (isElement ? !SuitsTags(node, tags) : node->type == XML_COMMENT_NODE) {
            xmlUnlinkNode(node);
            xmlFreeNode(node);
        } else if (isElement) {
            Prune(node, tags);
        }
    }
}

} // namespace

std::vector<std::string> SplitWords(std::string_view text) {
    std::string spaced(text);
    std::ranges::replace(spaced, ',', ' ');
    std::istringstream stream(spaced);
    return {std::istream_iterator<std::string>(stream), {}};
}

std::string SvgAttributes::Text(const std::string& name, const std::string& fallback) const {
    return Has(name) ? values.at(name) : fallback;
}

std::optional<std::vector<double>> SvgAttributes::Numbers(const std::string& name, size_t count) const {
    if (!Has(name)) return std::nullopt;
    std::vector<double> numbers;
    for (const std::string& word : SplitWords(Text(name))) {
        const auto number = ParseWhole<double>(word);
        if (!number) throw std::runtime_error(fmt::format("{}: \"{}\" is not a number", name, word));
        numbers.push_back(*number);
    }
    // For a count of 4, "5" gives 5, 5, 5, 5, while "5 6" throws.
    if (numbers.size() == 1) return std::vector<double>(count, numbers.front());
    if (numbers.size() != count) throw std::runtime_error(fmt::format("{} needs {} numbers", name, count));
    return numbers;
}

std::optional<SvgBox> SvgAttributes::Box(const std::string& name) const {
    const auto numbers = Numbers(name, 4);
    if (!numbers) return std::nullopt;
    const SvgBox box{(*numbers)[0], (*numbers)[1], (*numbers)[2], (*numbers)[3]};
    // In this negated form the test refuses NaN as well.
    if (!(box.width > 0 && box.height > 0)) throw std::runtime_error(name + " has no area");
    return box;
}

SvgSource::SvgSource(FilePath file, const FilePath& top, const std::set<std::string>& tags)
    : _file(std::move(file)) {
    const XmlDocument document = ParseXml(_file);
    xmlNode* root = xmlDocGetRootElement(document.get());
    // Read before the tree changes, so Root() still has the width and height that are removed
    // below.
    _root = AttributesOf(root);
    const auto viewBox = Blaming(_file, [&] { return _root.Box("viewBox"); });
    // The first child is needed below as the place to insert `defs` before.
    if (!viewBox || !root->children) throw BakeError(_file, "needs a viewBox and something in it");
    _viewBox = *viewBox;

    xmlNode* defs = xmlAddPrevSibling(root->children, xmlNewNode(root->ns, XmlText("defs")));
    xmlNewTextChild(defs, root->ns, XmlText("style"), XmlText(kStyleMark.data()));
    std::set<FilePath> spliced;
    SpliceIncludes(defs, root, _file, top, spliced);
    Prune(root, tags);
    _groups = WrapGroups(root);

    // The rasteriser decides the size, and rounds each side to whole pixels by itself.
    xmlUnsetProp(root, XmlText("width"));
    xmlUnsetProp(root, XmlText("height"));
    xmlSetProp(root, XmlText("preserveAspectRatio"), XmlText("none"));

    xmlChar* text = nullptr;
    int size = 0;
    xmlDocDumpMemoryEnc(document.get(), &text, &size, "UTF-8");
    _text = TakeXmlText(text);
}

} // namespace halvek
