/*
 * Reads a named JSON file of the project, and overlays one object's members on another's, one
 * level deep.
 */
#include "standin/data.h"

#include "engine/base/files.h"

namespace standin {

Json Data(std::string_view name) {
    const std::string path = Files::ProjectDir() / Format("standin/data/{0}.json", name);
    const std::string text = Files::Read(path);
    try {
        return Json::Parse(text);
    } catch (const std::exception& failure) {
        // Only parse failures gain the path here; Read stands outside the try.
        throw Error("{0}: {1}", path, failure.what());
    }
}

Json Merged(Json base, const Json& changes) {
    for (const auto& [key, value] : changes.Members()) base.Set(key, value);
    return base;
}

}  // namespace standin
