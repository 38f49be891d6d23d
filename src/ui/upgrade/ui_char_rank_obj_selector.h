#pragma once

#include "engine/scene/component.h"

namespace halvek {

class Label;

/// Shows a rank's name, and the one of its objects that stands for the rank's class.
class UICharRankObjSelector : public Component {
public:
    static void Describe(Fields<UICharRankObjSelector>& fields);

    void SetRank(int argRank);

private:
    Ref<Label> m_txtRankName;

    /// In the order of `UNIT_RANK`.
    std::vector<Ref<Object>> m_objRanks;
};

} // namespace halvek
