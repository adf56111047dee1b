/*
 * Connects the rendering types to the asset loaders and to the type registry, under the names by
 * which data refers to them. RegisterRender is the way in: it ties file extensions to loader
 * functions, then registers the enums and the classes. A material can be filled from its own file
 * by LoadMaterial or through the properties in DescribeMaterial, and both paths share
 * SetShaderByName and SetValues.
 */
#include "engine/render/register_render.h"

#include <map>

#include "engine/assets/assets.h"
#include "engine/assets/document.h"
#include "engine/base/error.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"

namespace engine {
namespace {

bool IsSvg(const AssetFile& file) { return file.path.ends_with(".svg"); }

TexturePtr LoadTexture(const AssetFile& file) {
    if (!IsSvg(file)) return std::make_shared<Texture>(Bitmap::Decode(file.bytes));
    // The sprite made from the SVG supplies the size to rasterise at. Rounding up keeps a partial
    // pixel: 31.2 by 20 becomes 32 by 20.
    const Vec2 size = Sprite::FromSvg(file.Name(), file.bytes)->size;
    return std::make_shared<Texture>(Bitmap::FromSvg(file.bytes, CeilToInt(size.x), CeilToInt(size.y)));
}

SpritePtr LoadSprite(const AssetFile& file) {
    // LoadTexture is called directly, so the sprite gets a texture made just for it.
    if (!IsSvg(file)) return Sprite::FromTexture(file.Name(), LoadTexture(file));
    SpritePtr sprite = Sprite::FromSvg(file.Name(), file.bytes);
    sprite->RasteriseAhead();
    return sprite;
}

ShaderPtr LoadShader(const AssetFile& file) { return std::make_shared<Shader>(file.bytes); }

std::string ShaderName(Material& material) { return material.GetShader()->Name(); }

void SetShaderByName(Material& material, const std::string& name) {
    ShaderPtr shader = Shader::Find(name);
    // Reported here because the name is still known; SetShader could only say that a shader is
    // missing.
    if (!shader) throw Error("there is no shader \"{0}\"", name);
    material.SetShader(std::move(shader));
}

std::map<std::string, Value> ValuesOf(Material& material) {
    std::map<std::string, Value> values;
    // The kind that a value was set as is not kept: each entry comes back as its vector.
    for (const ShaderValues::Entry& entry : material.Entries()) values[entry.name] = entry.vector;
    return values;
}

/// Each is a number, a colour or a vector.
void SetValues(Material& material, const std::map<std::string, Value>& values) {
    for (const auto& [name, value] : values) {
        // The value's own kind picks the setter: 0.5 goes in as a float, a text is read as a
        // colour, and the rest must convert to a Vec4. The shader's declarations are not consulted
        // here.
        switch (value.GetKind()) {
            case Value::Kind::Integer:
            case Value::Kind::Number: material.SetFloat(name, value.As<float>()); break;
            case Value::Kind::Text: material.SetColor(name, value.As<Color>()); break;
            default: material.SetVector(name, value.As<Vec4>());
        }
    }
}

std::map<std::string, TexturePtr> TexturesOf(Material& material) {
    std::map<std::string, TexturePtr> textures;
    for (const ShaderValues::Entry& entry : material.Entries())
        if (entry.texture) textures[entry.name] = entry.texture;
    return textures;
}

void SetTextures(Material& material, const std::map<std::string, TexturePtr>& textures) {
    // This merges: names that the map lacks keep the texture they have.
    for (const auto& [name, texture] : textures) material.SetTexture(name, texture);
}

/// A material with a file of its own is shared by all who name it.
MaterialPtr LoadMaterial(const AssetFile& file) {
    const Document document = Document::Parse(file);
    // Starts on the default shader, so a file need not name one. That shader's property values are
    // already in place, and a shader named in the file adds defaults only for other names.
    auto material = std::make_shared<Material>();
    // Parts are applied in file order, but SetShader never overwrites a value, so "values" may
    // stand before or after "shader".
    for (const Document& part : document.Members()) {
        if (part.key == "shader") {
            SetShaderByName(*material, part.Text());
        } else if (part.key == "values") {
            SetValues(*material, part.As<std::map<std::string, Value>>());
        } else if (part.key == "textures") {
            for (const Document& texture : part.Members())
                material->SetTexture(texture.key, Assets::LoadNear<Texture>(texture.Text(), file.address));
        } else {
            // An unknown key is reported, so a misspelt one does not pass unnoticed.
            part.Fail("expected shader, values or textures");
        }
    }
    return material;
}

void DescribeMaterial(Class<Material>& c) {
    // These three go through free functions that translate between Material's pointers and entries
    // and plain names and maps.
    c.Property("shader", &ShaderName, &SetShaderByName)
        .Property("values", &ValuesOf, &SetValues)
        .Property("textures", &TexturesOf, &SetTextures)
        .Method("HasProperty", &Material::HasProperty)
        .Method("SetFloat", &Material::SetFloat)
        .Method("SetColor", &Material::SetColor)
        .Method("SetVector", &Material::SetVector)
        .Method("SetTexture", &Material::SetTexture)
        .Method("GetFloat", &Material::GetFloat)
        .Method("GetColor", &Material::GetColor)
        .Method("GetVector", &Material::GetVector);
}

void DescribeSprite(Class<Sprite>& c) { c.ReadOnlyField("name", &Sprite::name).ReadOnlyField("size", &Sprite::size); }

void DescribeTexture(Class<Texture>& c) {
    c.ReadOnlyProperty("width", &Texture::Width).ReadOnlyProperty("height", &Texture::Height);
}

void RegisterEnums() {
    // The strings are what data uses to name these values: an enumerator can be renamed in C++ as
    // long as its string stays.
    RegisterEnum<SortingLayer>({{"Background", SortingLayer::Background},
                                {"Default", SortingLayer::Default},
                                {"UI", SortingLayer::UI},
                                {"Popup", SortingLayer::Popup},
                                {"Top", SortingLayer::Top}});
    RegisterEnum<CameraEvent>({{"BeforeScene", CameraEvent::BeforeScene},
                               {"AfterScene", CameraEvent::AfterScene},
                               {"AfterImageEffects", CameraEvent::AfterImageEffects}});
    RegisterEnum<Mesh::Shape>({{"Quad", Mesh::Shape::Quad}, {"Plane", Mesh::Shape::Plane}});
    using StopAction = ParticleSystem::StopAction;
    RegisterEnum<StopAction>(
        {{"None", StopAction::None}, {"Disable", StopAction::Disable}, {"Destroy", StopAction::Destroy}});
}

}  // namespace

void RegisterRender() {
    // Sprite and Texture claim the same extensions; the type asked for decides which loader runs,
    // so one image can serve as either.
    Assets::AddLoader<Sprite>({".svg", ".png", ".jpg"}, LoadSprite);
    Assets::AddLoader<Texture>({".svg", ".png", ".jpg"}, LoadTexture);
    Assets::AddLoader<Material>({".material"}, LoadMaterial);
    Assets::AddLoader<Shader>({".shader"}, LoadShader);

    RegisterEnums();
    RegisterWith(DescribeMaterial);
    RegisterWith(DescribeSprite);
    RegisterWith(DescribeTexture);
    // Renderer is listed ahead of MeshRenderer and ParticleSystem, which name it as their base
    // when they describe themselves.
    Register<Camera, Renderer, SpriteRenderer, SwimmingSprite, MeshRenderer, ParticleSystem>();
}

}  // namespace engine
