/*
 * Pairs each layout with its orientation and remembers which orientation came last. The default
 * layout is read from the rectangle itself, while the alternatives are described fields.
 */
#pragma once

#include "engine/render/screen.h"
#include "engine/widgets/rect_transform.h"

namespace halvek {

/// Gives a rectangle another layout for each orientation that has one.
class UIRectTransform : public Component {
public:
    struct TransformSetting {
        static void Describe(Fields<TransformSetting>& fields);

        ScreenOrientation screenOrientation() const { return m_orientation; }

        void LoadSetting(RectTransform& rectTransform) const;
        void SaveSetting(ScreenOrientation orientation, const RectTransform& rectTransform);

        // SaveSetting names these fields in this order, and C++ requires designated initializers
        // to follow the declaration, so reorder both together.
        ScreenOrientation m_orientation = ScreenOrientation::Unknown;
        Vector2 m_offsetMax;
        Vector2 m_offsetMin;
        Vector2 m_pivot;
        Vector2 m_anchorMax;
        Vector2 m_anchorMin;
    };

    static void Describe(Fields<UIRectTransform>& fields);

    void ApplyOrientationTransform(ScreenOrientation newOrientation);

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    ScreenOrientation m_defaultOrientation = ScreenOrientation::LandscapeLeft;
    /// The layout found at creation.
    TransformSetting m_defaultSetting;
    // Searched from the front, so the first of two entries for an orientation wins. An entry for
    // the default orientation is not consulted.
    std::vector<TransformSetting> m_arrSettings;
    Ref<RectTransform> m_transform;
    ScreenOrientation m_currentOrientation = ScreenOrientation::Unknown;
};

} // namespace halvek
