#pragma once

#include "engine/reflect/fields.h"
#include "foundation/util/debug.h"

/// Whole files by their path on the device, as opposed to the game's content.
namespace halvek::UtilFile {

/// These throw when the file cannot be read or written. A failed write leaves the old file as it was.
std::string ReadAll(const std::string& path);
void WriteAll(const std::string& path, std::string_view contents);

/// "1000 Bytes", "1.5 KB"
std::string FileLengthToString(std::int64_t fileLength);

/// Null when the file is missing, damaged or holds nothing.
template <class T>
std::shared_ptr<T> LoadJsonToObject(const std::string& loadPath) {
    try {
        if (auto loaded = FromJson<std::shared_ptr<T>>(Json::Parse(ReadAll(loadPath)))) return loaded;
        Debug::LogErrorFormat("UtilFile.LoadObject( {0} ) - failed read json data", loadPath);
    } catch (const std::exception& error) {
        Debug::LogException(error);
    }
    return nullptr;
}

template <class T>
void SaveObjectToJson(const T& saveObject, const std::string& savePath, bool prettyPrint = false) {
    WriteAll(savePath, ToJson(saveObject).Dump(prettyPrint));
}

} // namespace halvek::UtilFile
