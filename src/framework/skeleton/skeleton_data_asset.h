#pragma once

#include "engine/reflect/fields.h"
#include "engine/resources/asset.h"
#include "engine/resources/text_asset.h"
#include "engine/skeleton/animation_state.h"
#include "engine/skeleton/atlas_asset.h"

namespace halvek {

/// A figure as the game asks for it: an atlas, a skeleton file in either form and a mix table. The resource
/// "<path>" is described by "skeletons/<path>.json".
class SkeletonDataAsset {
public:
    static void Describe(Fields<SkeletonDataAsset>& fields);
    static bool Exists(const std::string& path);
    static std::shared_ptr<SkeletonDataAsset> Load(const std::string& path);

    /// Reads the file at the first request, and then lets go of its bytes: the skeleton data holds all that
    /// the figure needs. None when the asset is incomplete or its file is damaged, which is reported unless
    /// `quiet`.
    std::shared_ptr<SkeletonData> GetSkeletonData(bool quiet);
    std::shared_ptr<AnimationStateData> GetAnimationStateData();

    /// The next request reads the file again. Skeletons made before keep the data they have.
    void Reset();

    std::string name;
    Asset<AtlasAsset> atlasAsset;
    /// Compact when it starts with 'S', else JSON.
    Asset<TextAsset> skeletonJSON;
    /// The file's `StableHash`, which the baker notes. The compact format has no end mark or check of its
    /// own, so without this a file cut between two sections, or with a number changed, would read as another
    /// skeleton.
    std::optional<int> checksum;
    /// For the JSON form only.
    float scale = 1;
    std::vector<std::string> fromAnimation;
    std::vector<std::string> toAnimation;
    std::vector<float> duration;
    float defaultMix = 0;

private:
    std::shared_ptr<SkeletonData> ReadFile() const;
    void FillMixTable(bool quiet);

    std::shared_ptr<SkeletonData> skeletonData;
    std::shared_ptr<AnimationStateData> stateData;
};

} // namespace halvek
