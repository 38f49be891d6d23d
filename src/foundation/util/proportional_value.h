#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/math/random.h"
#include "foundation/util/collection_extensions.h"

namespace halvek {

/// A value that owns a share of a whole.
template <class T>
class ProportionalValue {
public:
    ProportionalValue(float newProp, T newValue, std::string newName = {})
        : m_szName(std::move(newName)), m_fProportion(newProp), m_value(std::move(newValue)) {}

    const std::string& name() const { return m_szName; }
    float proportion() const { return m_fProportion; }
    const T& value() const { return m_value; }

    /// The sum of the shares of its group up to and including its own.
    float accumProportion() const { return m_fAccumProportion; }
    void SetAccumProportion(float fAccumProportion) { m_fAccumProportion = fAccumProportion; }

private:
    std::string m_szName;
    float m_fProportion;
    T m_value;
    float m_fAccumProportion = 0;
};

/// Lays its entries end to end on a line, so that a position on it selects one: each owns the stretch after
/// its start up to and including its end. The line is measured at first use, and again only by `Initialize`.
template <class T, class TV = ProportionalValue<T>>
class PropotionalValueGroup {
public:
    using Entries = std::vector<std::shared_ptr<TV>>;

    virtual ~PropotionalValueGroup() = default;

    /// The list may be absent, and so may any entry in it.
    virtual std::shared_ptr<Entries> listValues() const = 0;
    virtual void SetListValues(std::shared_ptr<Entries> values) = 0;

    virtual std::span<const std::shared_ptr<TV>> GetValueEnumerator() const {
        const std::shared_ptr<Entries> values = listValues();
        return values ? *values : std::span<const std::shared_ptr<TV>>();
    }

    float totalProportion() {
        if (m_fTotalProportion < 0) Initialize();
        return m_fTotalProportion;
    }

    void Initialize() {
        m_fTotalProportion = 0;
        for (const std::shared_ptr<TV>& entry : GetValueEnumerator()) {
            if (entry) entry->SetAccumProportion(m_fTotalProportion += entry->proportion());
        }
    }

    /// -1 without entries.
    int GetIndex01(float fProgress) {
        if (GetValueEnumerator().empty()) return -1;
        return std::max(IndexAt(totalProportion() * Clamp01(fProgress)), 0);
    }

    std::shared_ptr<TV> GetValueInfo(int iIndex) const {
        return ListExtensions::SafeGetAt(GetValueEnumerator(), iIndex);
    }

    T GetValue(int iIndex) const {
        const std::shared_ptr<TV> entry = GetValueInfo(iIndex);
        return entry ? entry->value() : T();
    }

protected:
    /// -1 for a position past the last entry.
    int IndexAt(float position) const {
        const auto entries = GetValueEnumerator();
        for (int i = 0; i < std::ssize(entries); ++i) {
            if (entries[i] && (position -= entries[i]->proportion()) <= 0) return i;
        }
        return -1;
    }

private:
    float m_fTotalProportion = -1;
};

/// Weighted random choices from a group.
template <class T, class TV = ProportionalValue<T>>
class RandomPick : public PropotionalValueGroup<T, TV> {
public:
    /// Null when there is nothing to pick.
    std::shared_ptr<TV> Pick() { return this->GetValueInfo(Draw()); }
    T PickValue() { return this->GetValue(Draw()); }
    /// -1 without entries.
    int PickIndex() { return this->GetValueEnumerator().empty() ? -1 : std::max(Draw(), 0); }

private:
    int Draw() { return this->IndexAt(Random::Range(0.0f, this->totalProportion())); }
};

} // namespace halvek
