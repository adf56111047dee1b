#pragma once

namespace Host {

void RegisterHostVideo();

}  // namespace Host
