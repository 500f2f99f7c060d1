#pragma once
// The collection book's, the discoveries' and the skins' part of the automation state dump.

#include <nlohmann/json.hpp>

namespace drelmoor {

// Sets, from `Runner::world`'s global entity 0 and the saved progress:
//   state["collection"] = {"open", "page", "discovered": [names], "claimable": [pages],
//                          "claimed": [pages], "dot"}
//   state["discoveries"] = {"pending": [names]}
//   state["skins"] = {"player": id, "drill": id}
// A part whose component is absent is left out.
void WriteCollectionState(nlohmann::json& state);
// Adds WriteCollectionState to the app's state providers, once however often it is called.
void RegisterCollectionState();

}  // namespace drelmoor
