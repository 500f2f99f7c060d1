// Must not compile: entities carry component types only.
#include "framework/entity.h"

struct Plain {};
void Read(drelmoor::Entity& e) {
  e.Get<Plain>();
}
