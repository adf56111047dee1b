#pragma once

#include <map>
#include <string>
#include <vector>

// The build map and the template manifest follow from the content tree, so nobody writes them by hand.
namespace Fish {

/// The two files' texts by their paths below the content root, given the paths of all content files.
std::map<std::string, std::string> GenerateContentMaps(const std::vector<std::string>& contentPaths);

/// Adds them to content that is mounted as a plain folder. Packed content brings its own.
void MountContentMaps();

/// Tells the resource manager which content folders the locations in the maps stand for.
void AddContentLocations();

}  // namespace Fish
