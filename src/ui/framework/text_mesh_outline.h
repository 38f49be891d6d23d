#pragma once

#include <array>
#include "engine/text/text_mesh.h"

namespace halvek {

/// Outlines the mesh text of its object with eight copies that stand just behind it.
class TextMeshOutline : public Component {
public:
    struct Outline {
        /// Makes the copy; `material` is the paint it starts with.
        void Initialize(Transform& transParent, const TextPaint& material);
        void UpdatePosition(float fPixelSize);
        void UpdateText(const Ref<TextMesh>& txtOriginal, Color outlineColor);
        void UpdateRenderer(const Renderer& rendOriginal);

        Vector3 m_offset;
        Ref<Transform> m_transform;
        Ref<TextMesh> m_txtMesh;
        Ref<Renderer> m_meshRenderer;
    };

    static void Describe(Fields<TextMeshOutline>& fields);

    /// Copies the text into the outlines again.
    void UpdateText();

    float pixelSize = 1.0f;
    Color outlineColor = Color::Black();

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    std::array<Outline, 8> m_arrOutlines{{{{0, 1, 0}},
                                          {{1, 1, 0}},
                                          {{1, 0, 0}},
                                          {{0, -1, 0}},
                                          {{1, -1, 0}},
                                          {{-1, -1, 0}},
                                          {{-1, 0, 0}},
                                          {{-1, 1, 0}}}};
    Ref<TextMesh> m_txtMesh;
    Ref<Renderer> m_meshRenderer;
    TextPaint m_matOutline;
    bool m_bStarted = false;
};

namespace TextMeshEx {

/// Gives the text an outline if it has none.
void SetOutlineText(const Ref<TextMesh>& txtMesh, std::string newText);

} // namespace TextMeshEx

} // namespace halvek
