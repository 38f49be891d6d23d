/*
 * Turns the text of a "$type" into a TypeInfo and back. Bind splits the text at the comma before
 * the module, BindToType normalizes the module and asks a cache shared by all callers, and
 * GetTypeFromTypeNameKey does the lookup on a miss. FullName writes the form that names both
 * namespace and module.
 */
#include "foundation/data/json_serialization_binder.h"

#include <atomic>
#include <map>
#include <memory>
#include <mutex>

#include "engine/core/format.h"
#include "engine/core/strings.h"
#include "engine/reflect/json.h"
#include "engine/reflect/type.h"

namespace halvek {
namespace {

constexpr std::string_view COMMON_MODULE_PREFIX = "GameCommon.";

std::size_t FindCommaOutsideBrackets(std::string_view text) {
    int depth = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        depth += (text[i] == '[') - (text[i] == ']');
        // Commas between brackets belong to the type name: in L[A, B], M the one at 7 is returned,
        // not the one at 3.
        if (text[i] == ',' && depth == 0) return i;
    }
    return text.npos;
}

} // namespace

/// A cache that only grows. It is replaced whole for each new entry, so that readers need no lock.
template <class Key, class Value>
class JsonSerializationBinder::ThreadSafeStore {
public:
    explicit ThreadSafeStore(Value (*creator)(const Key&)) : _creator(creator) {}

    Value Get(const Key& key) {
        // The local pointer keeps this map alive while another thread swaps in a larger one.
        const std::shared_ptr<const Store> store = _store;
        const auto entry = store->find(key);
        return entry != store->end() ? entry->second : AddValue(key);
    }

private:
    using Store = std::map<Key, Value>;

    Value AddValue(const Key& key) {
        // Runs outside the lock, so two threads may create the same key; try_emplace then keeps
        // the first value for both. If the creator throws, nothing is stored, while a null is
        // cached like any other value.
        const Value value = _creator(key);
        const std::lock_guard lock(_lock);
        // Copying and storing under one lock keeps two threads from extending the same old map and
        // losing an entry.
        const auto grown = std::make_shared<Store>(*_store.load());
        const Value kept = grown->try_emplace(key, value).first->second;
        _store = grown;
        return kept;
    }

    std::mutex _lock;
    std::atomic<std::shared_ptr<const Store>> _store{std::make_shared<const Store>()};
    Value (*_creator)(const Key&);
};

constinit const JsonSerializationBinder JsonSerializationBinder::Instance;

const TypeInfo* JsonSerializationBinder::BindToType(std::optional<std::string> assemblyName,
                                                    std::string typeName) const {
    static ThreadSafeStore<TypeNameKey, const TypeInfo*> _typeCache(GetTypeFromTypeNameKey);
    // Such modules count as no module, so the name shares a cache entry with its bare form.
    if (assemblyName && assemblyName->starts_with(COMMON_MODULE_PREFIX)) assemblyName.reset();
    return _typeCache.Get({std::move(assemblyName), std::move(typeName)});
}

const TypeInfo* JsonSerializationBinder::Bind(std::string_view text) const {
    const std::size_t comma = FindCommaOutsideBrackets(text);
    if (comma == text.npos) return BindToType(std::nullopt, std::string(Trimmed(text)));
    return BindToType(std::string(Trimmed(text.substr(comma + 1))),
                      std::string(Trimmed(text.substr(0, comma))));
}

std::string JsonSerializationBinder::FullName(const TypeInfo& type) {
    return Format("{0}{1}, {2}", GAME_NAMESPACE, type.name, GAME_MODULE);
}

const TypeInfo* JsonSerializationBinder::GetTypeFromTypeNameKey(const TypeNameKey& key) {
    if (!key.AssemblyName) return Types::Find(key.TypeName);
    if (key.AssemblyName != GAME_MODULE)
        throw JsonError(Format("Could not load assembly '{0}'.", key.AssemblyName));

    if (key.TypeName.starts_with(GAME_NAMESPACE)) {
        // Velgrin.Name is looked up as Name. A name without the namespace falls through to the
        // throw.
        if (const TypeInfo* type = Types::Find(key.TypeName.substr(GAME_NAMESPACE.size()))) return type;
    }
    throw JsonError(Format("Could not find type '{0}' in assembly '{1}'.", key.TypeName, GAME_MODULE));
}

} // namespace halvek
