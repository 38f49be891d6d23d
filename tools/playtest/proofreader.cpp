#include "playtest/proofreader.h"

#include "engine/scene/scene.h"
#include "engine/text/font.h"
#include "engine/widgets/label.h"
#include "engine/widgets/selectable.h"
#include "framework/localization/string_localizer.h"
#include "playtest/sight.h"
#include "ui/framework/ui_noti_base.h"

#include <fmt/format.h>

#include <algorithm>

namespace halvek {
namespace {

using Language = StringLocalizer::LANGUAGE;
using Flaws = std::vector<std::string>;

// In canvas units.
constexpr float kSmallestReadableText = 8.5f;
constexpr float kSmallestTouchTarget = 32.0f;
constexpr float kMeasuringError = 0.5f;

/// The blank above and below a line's ink, in font sizes, which may hang out of the box.
constexpr float kBlankAroundInk = 0.3f;

bool IsHangul(char32_t character) {
    return character >= U'가' && character <= U'힣';
}

bool IsHan(char32_t character) {
    return character >= U'一' && character <= U'鿿';
}

bool IsForeign(char32_t character, Language language) {
    const bool chinese =
        language == Language::CHINESE_SIMPLIFIED || language == Language::CHINESE_TRADITIONAL;
    return (IsHangul(character) && language != Language::KOREAN) || (IsHan(character) && !chinese);
}

void CheckWording(const Label& label, Flaws& flaws) {
    const std::string& text = label.text();
    for (const char* leftover : {"TXT_", "{0", "{1", "\\n"}) {
        if (text.find(leftover) != std::string::npos) flaws.push_back(fmt::format("shows \"{}\"", leftover));
    }

    const auto anyGlyph = [&](auto test) {
        return std::ranges::any_of(label.Layout().Glyphs(), test, &TextLayout::PlacedGlyph::character);
    };
    const Font& font = Font::Get(label.font(), false);
    if (anyGlyph([&](char32_t character) { return character != U'\n' && !font.Has(character); }))
        flaws.push_back("has a character that the font lacks");

    // A language is always offered under its own name.
    if (std::ranges::count(StringLocalizer::LANGUAGE_NAMES, text) > 0) return;
    if (anyGlyph([](char32_t character) { return IsForeign(character, StringLocalizer::currentLanguage()); }))
        flaws.push_back("is in another language");
    else if (anyGlyph(IsHan) && label.font() != StringLocalizer::currentDefaultFont())
        flaws.push_back("is set in another region's characters");
}

void CheckFit(const Label& label, Flaws& flaws) {
    const TextLayout& layout = label.Layout();
    const Vector2 box = label.Rectangle().Size();
    const Vector2 ink = layout.Size() - Vector2(0.0f, layout.FontSize() * kBlankAroundInk);
    if (ink.x > box.x + kMeasuringError || ink.y > box.y + kMeasuringError)
        flaws.push_back(fmt::format("needs {:.0f}x{:.0f} but has {:.0f}x{:.0f}", ink.x, ink.y, box.x, box.y));
    if (layout.FontSize() < kSmallestReadableText)
        flaws.push_back(fmt::format("is only {:.1f} units high", layout.FontSize()));
}

/// The object and those above it, from the top of the tree down.
std::vector<const Object*> LineageOf(const Object& object) {
    std::vector<const Object*> lineage;
    for (const Object* step = &object; step; step = step->parent()) lineage.push_back(step);
    std::ranges::reverse(lineage);
    return lineage;
}

/// The painter walks the tree in order, so of two objects the one it meets later is drawn over the other, and
/// a child over its parent.
bool IsDrawnOver(const Object& upper, const Object& lower) {
    const std::vector<const Object*> up = LineageOf(upper);
    const std::vector<const Object*> low = LineageOf(lower);
    const auto [fromUp, fromLow] = std::ranges::mismatch(up, low);
    if (fromUp == up.end() || fromLow == low.end()) return fromLow == low.end();
    return (*fromUp)->siblingIndex() > (*fromLow)->siblingIndex();
}

bool IsOpenToast(const UINotiBase& toast) {
    return toast.isOpend() && Sight::IsVisible(toast.root());
}

/// A toast lets touches through, so a control under it still works, but the player cannot see it. One that a
/// dimmer holds off cannot be touched, and so does not count.
void CheckToasts(Flaws& lines) {
    const std::vector<Ref<Selectable>> controls = Scene::FindComponents<Selectable>();
    for (const Ref<UINotiBase>& toast : Scene::FindComponents<UINotiBase>()) {
        if (!IsOpenToast(*toast)) continue;
        const std::optional<Rect> area = Sight::AreaOf(toast->root());
        if (!area) continue;
        for (const Ref<Selectable>& control : controls) {
            const Object& covered = control->object();
            if (covered.IsUnder(toast->object()) || !IsDrawnOver(toast->root(), covered)) continue;
            if (!Sight::IsVisible(covered) || !Sight::TouchPoint(covered)) continue;
            const std::optional<Rect> place = Sight::AreaOf(covered);
            if (place && place->Overlaps(*area))
                lines.push_back(fmt::format("{} lies over {}", toast->root().Path(), covered.Path()));
        }
    }
}

} // namespace

std::vector<std::string> ProofreadScreen() {
    Flaws lines;
    for (const Ref<Label>& label : Scene::FindComponents<Label>()) {
        if (!label->enabled() || label->text().empty() || !Sight::IsVisible(label->object())) continue;
        Flaws flaws;
        CheckWording(*label, flaws);
        CheckFit(*label, flaws);
        for (const std::string& flaw : flaws)
            lines.push_back(
                fmt::format("{} {} {}", label->object().Path(), Json(label->text()).Dump(), flaw));
    }
    for (const Ref<Selectable>& control : Scene::FindComponents<Selectable>()) {
        const Vector2 size = control->Rectangle().Size();
        if (!Sight::IsVisible(control->object())) continue;
        if (std::min(size.x, size.y) + kMeasuringError < kSmallestTouchTarget) {
            lines.push_back(
                fmt::format("{} is only {:.0f}x{:.0f} to touch", control->object().Path(), size.x, size.y));
        }
    }
    CheckToasts(lines);
    return lines;
}

} // namespace halvek
