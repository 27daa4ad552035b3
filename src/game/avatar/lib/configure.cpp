/*
 * Makes the avatar library's storage and serializer; each call allocates a new one, which the
 * caller must own.
 */
#include "game/avatar/lib/configure.h"

#include "game/avatar/lib/serializer.h"
#include "game/avatar/lib/storage.h"

namespace game::lib_avatar {

storage::IStorage* Configure::StorageInstance() { return new storage::LocalStorage(); }
serializer::ISerializer* Configure::SerializerInstance() { return new serializer::JsonSerializer(); }

}  // namespace game::lib_avatar
