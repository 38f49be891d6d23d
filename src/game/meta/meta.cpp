#include "game/meta/meta.h"

#include "game/data/data_hooks.h"
#include "game/data/game_data.h"

namespace halvek {
namespace {

/// The order is that in which the values are pulled.
void CreateMetaSavedValues() {}

void LoadMetaTables() {}

} // namespace

void RegisterMetaTypes() {}

void InstallMetaHooks() {
    SavedValues::onCreate.Add(&CreateMetaSavedValues);
    DataHooks::onLoadMetaTables.Add(&LoadMetaTables);
}

} // namespace halvek
