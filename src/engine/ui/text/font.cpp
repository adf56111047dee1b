/*
 * Builds a Font from a document by way of its registered description, so a field added to Describe
 * can be read by Parse without further code. Fields that the document leaves out keep their
 * defaults.
 */
#include "engine/ui/text/font.h"

#include "engine/assets/assets.h"
#include "engine/assets/document.h"
#include "engine/scene/registry.h"

namespace engine {

// Created on first use and shared from then on.
const Font& Font::Plain() {
    static const Font plain;
    return plain;
}

FontPtr Font::Parse(const AssetFile& file) {
    const Document document = Document::Parse(file);
    auto font = std::make_shared<Font>();
    font->name = file.Name();
    for (const Document& member : document.Members()) {
        const FieldInfo* field = Registry::Find(typeid(Font))->FindField(member.key);
        // A misspelled field is an error rather than silently ignored.
        if (!field || !field->IsAuthored()) member.Fail("a font has no such field");
        try {
            field->Set(Instance::Of(font), member.ToValue());
        } catch (const std::exception& failure) {
            // Passes a bad value's message on through the member, which ties the failure to its
            // field.
            member.Fail(failure.what());
        }
    }
    return font;
}

void Font::Describe(Class<Font>& c) {
    RegisterEnum<FontWeight>({{"normal", FontWeight::Normal}, {"heavy", FontWeight::Heavy}});
    c.ReadOnlyField("name", &Font::name)
        .Field("weight", &Font::weight)
        .Field("top", &Font::top)
        .Field("bottom", &Font::bottom)
        .Field("outline", &Font::outline)
        .Field("outlineWidth", &Font::outlineWidth)
        .Field("shadow", &Font::shadow)
        .Field("shadowOffset", &Font::shadowOffset)
        .Field("spacing", &Font::spacing)
        .Field("slant", &Font::slant);
}

}  // namespace engine
