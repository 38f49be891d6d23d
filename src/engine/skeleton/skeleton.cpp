/*
 * Lays out a posed skeleton over shared data and changes its pose. Bones, slots and draw order lie
 * back to back in one allocation, which the three spans view. Changing the pose leaves the world
 * transforms alone, so they must be worked out again before corners are read from them.
 */
#include "engine/skeleton/skeleton.h"

#include <memory>
#include <new>
#include <numeric>
#include <stdexcept>
#include <type_traits>

namespace halvek {
namespace {

static_assert(std::is_trivially_destructible_v<Bone> && std::is_trivially_destructible_v<Slot>,
              "the block is let go of without destroying what it holds");
static_assert(alignof(Bone) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__ && sizeof(Bone) % alignof(Slot) == 0 &&
                  sizeof(Slot) % alignof(int) == 0,
              "the slots follow the bones, and the draw order the slots, without padding");

// Runs in the initializer list, so that missing data throws before the block's size is read from
// it.
std::shared_ptr<SkeletonData> RequireData(std::shared_ptr<SkeletonData> data) {
    if (!data) throw std::invalid_argument("a skeleton needs data");
    return data;
}

size_t BlockSize(const SkeletonData& data) {
    return data.bones.size() * sizeof(Bone) + data.slots.size() * (sizeof(Slot) + sizeof(int));
}

/// Makes `count` default values at `at` and views them.
template <class T>
std::span<T> PlaceList(std::byte* at, size_t count) {
    T* const first = reinterpret_cast<T*>(at);
    std::uninitialized_default_construct_n(first, count);
    return {std::launder(first), count};
}

} // namespace

// Each initializer uses earlier ones, so the declaration order of the members matters: the data
// sizes the block, and the size of each list tells where the next begins.
Skeleton::Skeleton(std::shared_ptr<SkeletonData> data)
    : _data(RequireData(std::move(data))),
      _block(std::make_unique<std::byte[]>(BlockSize(*_data))),
      bones(PlaceList<Bone>(_block.get(), _data->bones.size())),
      slots(PlaceList<Slot>(_block.get() + bones.size_bytes(), _data->slots.size())),
      drawOrder(PlaceList<int>(_block.get() + bones.size_bytes() + slots.size_bytes(), slots.size())) {
    _defaultSkin = _data->DefaultSkin();
    // Bones and slots point into the data's vectors, so a reallocation there would leave them
    // dangling.
    for (size_t i = 0; i < bones.size(); ++i) bones[i].data = &_data->bones[i];
    for (size_t i = 0; i < slots.size(); ++i) slots[i].data = &_data->slots[i];
    SetToSetupPose();
}

// Keeps the selected skin, so the setup attachments are looked up in that skin first.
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
