/*
 * Reads and writes the JSON list of content bundles, checks bytes against an entry and picks
 * bundles by tag. Parse and Dump use the same keys, so a change to one needs the same change in
 * the other. WithTags resolves dependency names through Find.
 */
#include "engine/patch/patch_manifest.h"

#include <algorithm>

#include "engine/base/codec.h"
#include "engine/base/crypto.h"
#include "engine/base/error.h"
#include "engine/base/json.h"
#include "engine/base/regex.h"

namespace engine {

namespace {

std::vector<std::string> Texts(const Json& array) {
    std::vector<std::string> texts;
    for (const Json& item : array.Items()) texts.push_back(item.AsString());
    return texts;
}

std::string FileName(const Json& entry, std::string_view key) {
    // A name must begin with a word character and hold no slash, so "a.bundle" passes while
    // "../a", ".a" and an empty name throw.
    static const Regex kPlainName(R"(\A\w[\w.-]*\z)");
    std::string name = entry.At(key).AsString();
    if (!kPlainName.IsMatch(name)) throw Error("\"{0}\" is no file name", name);
    return name;
}

}  // namespace

bool PatchBundle::Matches(std::string_view bytes) const {
    // The size comes first, so bytes of the wrong length are turned down without hashing them.
    return std::ssize(bytes) == size && Crc32(bytes) == crc && Md5Hex(bytes) == hash;
}

PatchManifest PatchManifest::Parse(std::string_view text) {
    Json document = Json::Parse(text);
    PatchManifest manifest;
    for (const Json& entry : document.At("bundles").Items()) {
        manifest.bundles.push_back({.name = FileName(entry, "name"),
                                    .hash = FileName(entry, "hash"),
                                    .crc = Narrow<uint32_t>(entry.GetInt64("crc")),
                                    .size = Narrow<uint32_t>(entry.GetInt64("size")),
                                    .encrypted = entry.GetBool("encrypted"),
                                    .tags = Texts(entry["tags"]),
                                    .dependencies = Texts(entry["dependencies"])});
    }
    return manifest;
}

std::string PatchManifest::Dump() const {
    Json entries = Json::Array();
    for (const PatchBundle& bundle : bundles) {
        entries.Add({{"name", bundle.name},
                     {"hash", bundle.hash},
                     {"crc", bundle.crc},
                     {"size", bundle.size},
                     {"encrypted", bundle.encrypted},
                     {"tags", bundle.tags},
                     {"dependencies", bundle.dependencies}});
    }
    return Json{{"bundles", entries}}.Dump(1);
}

const PatchBundle* PatchManifest::Find(std::string_view name) const {
    auto found = std::ranges::find(bundles, name, &PatchBundle::name);
    // The pointer leads into `bundles` and is good until that vector changes.
    return found != bundles.end() ? &*found : nullptr;
}

std::vector<PatchBundle> PatchManifest::WithTags(const std::vector<std::string>& tags) const {
    std::vector<PatchBundle> chosen;
    for (const PatchBundle& bundle : bundles)
        if (std::ranges::find_first_of(bundle.tags, tags) != bundle.tags.end()) chosen.push_back(bundle);
    // `chosen` grows while it is walked, so dependencies of dependencies are reached too. Names
    // already in it are skipped, which ends cycles: if A needs B and B needs A, each is added
    // once.
    for (size_t i = 0; i < chosen.size(); ++i) {
        // Works on a copy of the names, because push_back may move the elements of `chosen`. A
        // name that the manifest lacks is passed over.
        for (const std::string& name : std::vector(chosen[i].dependencies)) {
            const PatchBundle* needed = Find(name);
            if (needed && std::ranges::find(chosen, name, &PatchBundle::name) == chosen.end())
                chosen.push_back(*needed);
        }
    }
    return chosen;
}

}  // namespace engine
