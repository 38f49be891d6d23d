/*
 * Provides a small skeleton as JSON text, and two ways to use it. ReadTestSkeleton parses it
 * directly over the test atlas, while PutTestFigure stores everything an asset needs under the
 * resource names by which it is looked up.
 */
#include "support/test_figure.h"

#include <fmt/format.h>

#include "engine/render/bitmap.h"
#include "engine/resources/resources.h"
#include "engine/skeleton/skeleton_json.h"

namespace halvek {

// Both "face" and "shield" can show region "b": the face by attachment name, the shield through
// "path" in the "ShieldOn" skin.
const std::string_view kTestSkeleton = R"({
  "bones": {"root": {}, "body": {"parent": "root", "y": 30, "length": 5}, "face": {"parent": "body", "x": 10}},
  "slots": {"shield": {"bone": "root", "attachment": "a"},
            "body": {"bone": "body", "attachment": "a"},
            "face": {"bone": "face", "attachment": "a"}},
  "skins": {"default": {"face": {"a": {}, "b": {"x": 2, "rotation": 30}}, "body": {"a": {}, "cloth": {"type": "mesh"}}},
            "ShieldOn": {"shield": {"a": {"path": "b", "x": 50, "y": 50}}}},
  "events": {"step": {"int": 7, "string": "left"}},
  "animations": {
    "Move": {"bones": {"body": {"translate": [[0, 0, 0], [1, 100, 0]]}}, "events": [[0, "step"], [0.5, "step"]]},
    "Attack": {"bones": {"body": {"rotate": [[0, 0], [1, 90]]}}},
    "Attacked": {"bones": {"face": {"scale": [[0, 2, 2, "out"], [0.1, 1, 1]]}},
                 "slots": {"face": {"attachment": [[0, "b"]]}}},
    "Dance": {
      "ease": "smooth",
      "bones": {"body": {"translate": [[0, 0, 0], [0.2, 5, 5], [0.4, 5, 5, "step"], [0.6, 5, 5, "back"], [1, 0, 9]],
                         "rotate": [[0, 0, "step"], [0.5, 45], [1, -20]],
                         "flipX": [[0.7, true]]},
                "face": {"scale": [[0.3, 1, 2]]}},
      "slots": {"face": {"attachment": [[0, "b"], [0.1, "b"], [0.2, "b"], [0.5, null], [0.8, "a"]]},
                "body": {"alpha": [[0, 1, "linear"], [1, 0.2]]}},
      "drawOrder": [[0.4, {"face": -2}], [0.9, {}]]}}
})";

std::shared_ptr<SkeletonData> ReadTestSkeleton(std::string_view json, float scale) {
    const Atlas atlas = Atlas::Parse(kTestAtlas);
    return ReadSkeletonJson(json, AtlasAttachmentLoader(atlas), scale);
}

void PutTestFigure(const std::string& path, std::string_view skeletonFile, const std::string& moreFields) {
    // Has the size of the page in kTestAtlas, with each channel of each pixel at 255.
    const Bitmap white{32, 16, std::vector<std::uint8_t>(32 * 16 * Bitmap::kChannels, 255)};
    // The atlas text names this page, so all figures share it and each call writes the same
    // picture again.
    Resources::Put("test/page.png", white.EncodePng());
    Resources::Put(path + ".atlas", std::string(kTestAtlas));
    Resources::Put("data/" + path + ".bytes", std::string(skeletonFile));
    // One path serves as both atlas and skeleton name. The extra fields land right after the
    // second value, hence their leading comma; when empty, the object is still valid JSON.
    Resources::Put("skeletons/" + path + ".json",
                   fmt::format(R"({{"atlasAsset": "{0}", "skeletonJSON": "{0}" {1}}})", path, moreFields));
}

} // namespace halvek
