/*
 * Draws a text outline from child copies of the text, each shifted by its own offset. OnStart
 * creates and places the copies, and UpdateText then carries the current text and style over to
 * them. Changing the text does not update the copies by itself, so UpdateText must follow each
 * change, as SetOutlineText does.
 */
#include "ui/framework/text_mesh_outline.h"

#include "engine/scene/transform.h"

namespace halvek {

void TextMeshOutline::Outline::Initialize(Transform& transParent, const TextPaint& material) {
    const Ref<Object> copy = Object::Create("outline", transParent.object());
    m_transform = copy->transform();
    // One component serves both as the text and as its renderer.
    m_meshRenderer = m_txtMesh = copy->AddComponent<TextMesh>();
    m_txtMesh->paint = material;
}

void TextMeshOutline::Outline::UpdatePosition(float fPixelSize) {
    constexpr float kBehind = 0.05f;
    // Offset (1, -1) with a pixel size of 2 puts the copy at (2, -2), slightly deeper than the
    // text.
    m_transform->SetLocalPosition({Vector2(m_offset) * fPixelSize, kBehind});
}

void TextMeshOutline::Outline::UpdateText(const Ref<TextMesh>& txtOriginal, Color outlineColor) {
    if (!txtOriginal || !m_txtMesh) return;
    m_txtMesh->paint.color = outlineColor;
    m_txtMesh->text = txtOriginal->text;
    m_txtMesh->style = txtOriginal->style;
    m_txtMesh->characterSize = txtOriginal->characterSize;
    m_txtMesh->offsetZ = txtOriginal->offsetZ;
}

// Runs only from OnStart, so later changes to the text's layer or sorting order do not reach the
// copies.
void TextMeshOutline::Outline::UpdateRenderer(const Renderer& rendOriginal) {
    m_meshRenderer->object().SetLayer(rendOriginal.object().layer());
    m_meshRenderer->SetSortingOrder(rendOriginal.SortingOrder());
}

void TextMeshOutline::Describe(Fields<TextMeshOutline>& fields) {
    HALVEK_FIELDS(fields, pixelSize, outlineColor);
}

void TextMeshOutline::UpdateText() {
    // Before OnStart the copies have no mesh to fill. Nothing is lost, because OnStart ends with
    // this call.
    if (!m_bStarted || !m_txtMesh) return;
    // The copies overlap, so they must fade faster than the text to look as faint.
    outlineColor.a = m_txtMesh->paint.color.a * m_txtMesh->paint.color.a;
    for (Outline& outline : m_arrOutlines) outline.UpdateText(m_txtMesh, outlineColor);
}

void TextMeshOutline::OnCreate() {
    m_meshRenderer = m_txtMesh = GetComponent<TextMesh>();
}

void TextMeshOutline::OnStart() {
    m_bStarted = true;
    if (!m_txtMesh) return;
    m_matOutline = m_txtMesh->paint;
    // The copies take over the text's paint but not its shadow drop.
    m_matOutline.shadowDrop = 0.0f;
    for (Outline& outline : m_arrOutlines) {
        // Must come first, as it creates the transform and renderer that the next two calls use.
        outline.Initialize(transform(), m_matOutline);
        outline.UpdatePosition(pixelSize);
        outline.UpdateRenderer(*m_meshRenderer);
    }
    UpdateText();
}

void TextMeshEx::SetOutlineText(const Ref<TextMesh>& txtMesh, std::string newText) {
    if (!txtMesh) return;
    // Set before the update, which reads the text back from this mesh.
    txtMesh->text = std::move(newText);
    txtMesh->object().GetOrAddComponent<TextMeshOutline>()->UpdateText();
}

} // namespace halvek
