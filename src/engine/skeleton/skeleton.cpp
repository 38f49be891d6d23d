#include "engine/skeleton/skeleton.h"

#include <numeric>
#include <stdexcept>

namespace halvek {

Skeleton::Skeleton(std::shared_ptr<SkeletonData> data) : _data(std::move(data)) {
    if (!_data) throw std::invalid_argument("a skeleton needs data");
    _defaultSkin = _data->DefaultSkin();
    // Sized once, since every clone of a monster has a skeleton of its own.
    bones.reserve(_data->bones.size());
    slots.reserve(_data->slots.size());
    for (const BoneData& bone : _data->bones) bones.emplace_back().data = &bone;
    for (const SlotData& slot : _data->slots) slots.emplace_back().data = &slot;
    drawOrder.resize(slots.size());
    SetToSetupPose();
}

void Skeleton::SetToSetupPose() {
    for (Bone& bone : bones) bone.SetToSetupPose();
    for (int i = 0; i < std::ssize(slots); ++i) {
        slots[i].color = slots[i].data->color;
        SetAttachment(i, slots[i].data->attachmentName);
    }
    SetDrawOrderToSetupPose();
}

void Skeleton::SetDrawOrderToSetupPose() {
    std::iota(drawOrder.begin(), drawOrder.end(), 0);
}

void Skeleton::UpdateWorldTransform() {
    Bone::UpdateWorldTransforms(bones);
}

void Skeleton::SetSkin(std::string_view name) {
    _skin = _data->FindSkin(name);
}

void Skeleton::SetAttachment(int slot, std::string_view name) {
    const Attachment* attachment = _skin ? _skin->GetAttachment(slot, name) : nullptr;
    if (!attachment && _defaultSkin) attachment = _defaultSkin->GetAttachment(slot, name);
    slots[slot].attachment = attachment;
}

} // namespace halvek
