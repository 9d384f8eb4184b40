/*
 * Reuses objects through a list of waiting references: both constructors reduce to one function
 * that makes an inactive child of `home`, `Fill` calls it, and `Take` and `Return` move objects
 * off and onto the list.
 */
#include "engine/scene/Pool.h"

#include <algorithm>

namespace fivelane {

Pool::Pool(Object& home, std::string templateName)
    : home(home), makeInactive([name = std::move(templateName)](Object& parent) -> Object& {
          // Switched off while the `BuildScope` in `Make` still holds the hooks back.
          return Templates::Make(name, parent, [](Object& made) { made.SetActive(false); });
      }) {}

Pool::Pool(Object& home, std::string name, Builder builder)
    : home(home),
      makeInactive([name = std::move(name), builder = std::move(builder)](Object& parent) -> Object& {
          Object& made = parent.AddChild(name, false);
          builder(made);
          return made;
      }) {}

void Pool::Fill(int count) {
    while (Waiting() < count) waiting.emplace_back(makeInactive(*home));
}

Object& Pool::Take(const Builder& prepare) {
    // Dead and doomed entries count in `Waiting` too; left in, they could keep `Fill(1)` from
    // adding a usable one.
    std::erase_if(waiting, [](const Ref<Object>& each) { return !each || each->Doomed(); });
    Fill(1);
    Object& object = *waiting.back();
    waiting.pop_back();
    if (prepare) prepare(object);
    object.SetActive(true);
    return object;
}

bool Pool::Return(Object& object) {
    if (std::ranges::find(waiting, &object, &Ref<Object>::Get) != waiting.end()) return false;
    // Listed before it is switched off, so a nested `Return` during deactivation finds it and
    // stops.
    waiting.emplace_back(object);
    object.SetActive(false);
    object.SetParent(*home);
    return true;
}

}  // namespace fivelane
