/*
 * Loads the description of a skeleton from JSON and, on first demand, reads the skeleton file it
 * points to. GetSkeletonData keeps the result in `skeletonData` and builds `stateData` from it,
 * with the blend times of the mix table; later calls return what is kept until Reset drops it.
 * ReadFile chooses between the JSON and the compact format.
 */
#include "framework/skeleton/skeleton_data_asset.h"

#include "engine/core/errors.h"
#include "engine/core/hash.h"
#include "engine/skeleton/skeleton_json.h"
#include "framework/skeleton/compact_format.h"
#include "framework/skeleton/skeleton_alt_binary_reader.h"

namespace halvek {
namespace {

std::string SkeletonAssetFile(const std::string& path) {
    return "skeletons/" + path + ".json";
}

} // namespace

void SkeletonDataAsset::Describe(Fields<SkeletonDataAsset>& fields) {
    HALVEK_FIELDS(fields, atlasAsset, skeletonJSON, checksum, scale, fromAnimation, toAnimation, duration,
                  defaultMix);
}

bool SkeletonDataAsset::Exists(const std::string& path) {
    return Resources::HasFile(SkeletonAssetFile(path));
}

std::shared_ptr<SkeletonDataAsset> SkeletonDataAsset::Load(const std::string& path) {
    const std::optional<std::string> text = Resources::ReadFile(SkeletonAssetFile(path));
    if (!text) return nullptr;
    auto asset = std::make_shared<SkeletonDataAsset>();
    asset->name = path;
    // A member that Describe does not list is refused. `name` is not listed there, so it is set
    // from the path above.
    JsonReader(JsonReader::UnknownMembers::Refuse).Read(*asset, Json::Parse(*text));
    return asset;
}

std::shared_ptr<SkeletonData> SkeletonDataAsset::GetSkeletonData(bool quiet) {
    const auto fail = [&](const std::string& message) {
        if (!quiet) Errors::Report(message);
        Reset();
        return nullptr;
    };
    // The atlas is tested ahead of the kept data, so an asset whose atlas has gone also loses a
    // skeleton it had already read.
    if (!atlasAsset.Get()) return fail("Atlas not set for SkeletonData asset: " + name);
    // The file has been let go of once it was read.
    if (skeletonData) return skeletonData;
    if (!skeletonJSON.Get()) return fail("Skeleton JSON file not set for SkeletonData asset: " + name);

    const std::string unreadable = "Error reading skeleton JSON file for SkeletonData asset: " + name + "\n";
    try {
        skeletonData = ReadFile();
    } catch (const std::exception& error) {
        return fail(unreadable + error.what());
    }
    stateData = std::make_shared<AnimationStateData>(skeletonData);
    stateData->defaultMix = defaultMix;
    if (skeletonData) {
        // The text can go only now, as ReadFile works on a reference to it.
        skeletonJSON.Unload();
        FillMixTable(quiet);
    } else if (!quiet) {
        Errors::Report(unreadable + "not a skeleton file");
    }
    return skeletonData;
}

std::shared_ptr<AnimationStateData> SkeletonDataAsset::GetAnimationStateData() {
    if (!stateData) GetSkeletonData(false);
    return stateData;
}

void SkeletonDataAsset::Reset() {
    skeletonData.reset();
    stateData.reset();
}

std::shared_ptr<SkeletonData> SkeletonDataAsset::ReadFile() const {
    const AtlasAttachmentLoader loader(atlasAsset->GetAtlas());
    const std::string& file = skeletonJSON->text;
    if (checksum && StableHash(file) != *checksum) throw std::runtime_error("the file is damaged");
    // The first character alone decides. A file that shares it with the magic goes to the compact
    // reader, which compares the whole magic and may return null. `scale` applies to JSON files
    // only.
    if (!file.starts_with(CompactSkeleton::kMagic.front())) return ReadSkeletonJson(file, loader, scale);
    return SkeletonAltBinaryReader::Read(BytesOf(file), loader);
}

void SkeletonDataAsset::FillMixTable(bool quiet) {
    for (size_t i = 0; i < fromAnimation.size(); ++i) {
        // One bad row costs its own blend, not the whole figure.
        try {
            // The three lists are parallel, and `at` throws where one is shorter. With 3 names in
            // fromAnimation and 2 in toAnimation, row 2 throws and is caught, while rows 0 and 1
            // stay set.
            if (fromAnimation[i].empty() || toAnimation.at(i).empty()) continue;
            stateData->SetMix(fromAnimation[i], toAnimation[i], duration.at(i));
        } catch (const std::exception&) {
            if (!quiet) Errors::ReportCaught("the mix table of " + name);
        }
    }
}

} // namespace halvek
