/*
 * Fetches the JSON text for LoadFromJson and logs what stops it. The overload for names defers to
 * the one for assets, which strips line comments.
 */
#include "foundation/data/json_asset_helper.h"

#include "engine/core/errors.h"
#include "engine/core/format.h"
#include "engine/resources/resources.h"
#include "foundation/util/debug.h"

namespace halvek {

std::optional<std::string> JsonAssetHelper::LoadJson(const std::string& source) {
    const std::shared_ptr<TextAsset> asset = Resources::Load<TextAsset>(source);
    // A null asset becomes an empty optional, which ReadSource takes as missing and answers with
    // LogMissing.
    return asset ? LoadJson(*asset) : std::nullopt;
}

std::optional<std::string> JsonAssetHelper::LoadJson(const TextAsset& source) {
    return JsonHelper::RemoveLineComment(source.text);
}

void JsonAssetHelper::LogMissing(const TypeInfo& type) {
    Debug::LogErrorFormat("Json 파일을 읽지 못했습니다. Type: {0}", type.name);
}

// Runs inside the catch block of ReadSource. Unlike LogMissing, it also hands the source and the
// message to Errors::Report.
void JsonAssetHelper::ReportDamaged(const TypeInfo& type, const std::string& source,
                                    const std::exception& error) {
    Debug::LogErrorFormat("JsonAssetHelper.LoadFromJson<{0}>() is failed! exception: {1}", type.name, error);
    Debug::LogErrorFormat("Error Message: {0}", error.what());
    Debug::LogErrorFormat("Error Source: {0}", source);
    Debug::LogErrorFormat("Error StactTrace: {0}", __func__);
    Errors::Report(Format("{0}: {1}", source, error.what()));
}

} // namespace halvek
