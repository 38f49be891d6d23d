/*
 * Lets a binary formatter read and write vectors as named members. One surrogate template serves
 * both sizes and is registered in a selector under the vector's type. The two factory functions
 * return formatters that already carry that entry. Apart from this, a vector of angles is
 * normalised one component at a time.
 */
#include "foundation/util/vector_extensions.h"

#include "foundation/util/number_extensions.h"

namespace halvek {
namespace {

template <glm::length_t N>
class VectorSerializationSurrogate final : public ISerializationSurrogate {
public:
    static void AddTo(SurrogateSelector& selector) {
        // The selector receives only an address, so the surrogate must live on after this call.
        // Each N has one static instance, and all selectors share it.
        static const VectorSerializationSurrogate surrogate;
        selector.insert_or_assign(typeid(VectorN<N>), &surrogate);
    }

    std::string ClassName() const override { return "Vector" + std::to_string(N); }

    void GetObjectData(const void* obj, SerializationInfo& info) const override {
        for (glm::length_t i = 0; i < N; ++i) info[AXES[i]] = (*static_cast<const VectorN<N>*>(obj))[i];
    }

    void SetObjectData(void* obj, const SerializationInfo& info) const override {
        for (glm::length_t i = 0; i < N; ++i) (*static_cast<VectorN<N>*>(obj))[i] = info.at(AXES[i]);
    }

private:
    // N may be at most 3, the length of this table. A Vector2 uses just the first two names.
    static constexpr const char* AXES[] = {"x", "y", "z"};
};

using Vector2SerializationSurrogate = VectorSerializationSurrogate<2>;
using Vector3SerializationSurrogate = VectorSerializationSurrogate<3>;

} // namespace

void Vector2Extensions::AddVector2Surrogate(SurrogateSelector& ss) {
    Vector2SerializationSurrogate::AddTo(ss);
}
void Vector3Extensions::AddVector3Surrogate(SurrogateSelector& ss) {
    Vector3SerializationSurrogate::AddTo(ss);
}

BinaryFormatter Vector2Extensions::CreateBinaryFormatter() {
    BinaryFormatter formatter;
    AddVector2Surrogate(formatter.surrogateSelector);
    return formatter;
}

BinaryFormatter Vector3Extensions::CreateBinaryFormatter() {
    BinaryFormatter formatter;
    AddVector3Surrogate(formatter.surrogateSelector);
    return formatter;
}

Vector3 Vector3Extensions::MakeMinAngle(const Vector3& source) {
    return {FloatExtensions::MakeMinAngle(source.x), FloatExtensions::MakeMinAngle(source.y),
            FloatExtensions::MakeMinAngle(source.z)};
}

} // namespace halvek
