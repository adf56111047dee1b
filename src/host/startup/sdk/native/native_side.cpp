/*
 * Holds the one installed native side, hands its text messages to scene objects by name, and
 * writes JSON in plain ASCII.
 */
#include "host/startup/sdk/native/native_side.h"

#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene.h"
#include "host/startup/sdk/native/desktop_native_side.h"

namespace Host {
namespace {

std::unique_ptr<NativeSide>& Installed() {
    static std::unique_ptr<NativeSide> side;
    return side;
}

std::string Escaped(char32_t unit) { return "\\u" + ToLower(Format("{0:X4}", static_cast<uint32_t>(unit))); }

}  // namespace

// Created on first use. Use destroys the side it replaces, so a reference taken here must not be
// kept across it; after Use with null, the next call makes a new desktop side.
NativeSide& NativeSide::Current() {
    if (!Installed()) Installed() = std::make_unique<DesktopNativeSide>();
    return *Installed();
}

void NativeSide::Use(std::unique_ptr<NativeSide> side) { Installed() = std::move(side); }

bool NativeSide::Deliver(std::string_view receiver, std::string_view method, const std::string& text) {
    const Ref<Node> node = Scene::Find("/" + std::string(receiver));
    if (!node) return false;
    for (const Ref<Component>& component : node->ComponentsView()) {
        const Instance instance = Instance::Of(Value::OfObject(component));
        if (!instance.type) continue;
        // The first component with a one-argument method of exactly this name gets the message,
        // and the search ends there.
        if (const MethodInfo* found = instance.type->FindMethod(method, 1); found && found->name == method) {
            found->Call(instance, {text});
            return true;
        }
    }
    return false;
}

std::string DumpAscii(const Json& json) {
    std::string ascii;
    for (const char32_t character : DecodeUtf8(json.Dump())) {
        if (character >= 0x20 && character < 0x7F) {
            ascii += static_cast<char>(character);
        } else if (character > 0xFFFF) {
            const char32_t offset = character - 0x10000;
            ascii += Escaped(0xD800 + (offset >> 10)) + Escaped(0xDC00 + (offset & 0x3FF));
        } else {
            ascii += Escaped(character);
        }
    }
    return ascii;
}

}  // namespace Host
