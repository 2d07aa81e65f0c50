#pragma once
// Finds a component of an object by its registered type name. The level reaches a few car
// components this way (the roof contact that the finish switches off) so that it works with
// whatever the car template carries, without the level depending on the car's headers.

#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"

namespace fw::game {

inline Behaviour* FindBehaviourByTypeName(GameObject* object, std::string_view typeName) {
  if (!object) return nullptr;
  for (Component* c : object->components()) {
    const TypeInfo* type = TypeRegistry::Of(*c);
    if (type && type->name() == typeName) return dynamic_cast<Behaviour*>(c);
  }
  return nullptr;
}

}  // namespace fw::game
