// Reading action assets from their JSON form:
//
//   { "name": "...", "maps": [ { "name", "id", "actions": [...], "bindings": [...] } ],
//     "controlSchemes": [ { "name", "bindingGroup", "devices": [ { "devicePath",
//                           "isOptional", "isOR" } ] } ] }
//
// An action is { "name", "type" ("Value", "Button" or "PassThrough"), "id",
// "expectedControlType", "processors", "interactions", "initialStateCheck" }; a binding
// { "name", "id", "path", "interactions", "processors", "groups", "action", "isComposite",
// "isPartOfComposite" }. Every problem is reported with the file and the entry it is in.

#include <fstream>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/input/InputAssetData.h"
#include "platform/input/NameMatch.h"

namespace fw {
namespace {

using Json = nlohmann::json;

// Carries a finished message from Reader::Fail up to ParseInputAsset, which turns it into
// InputAssetLoad::error.
struct LoadError {
  std::string message;
};

std::string Quoted(std::string_view s) {
  return "\"" + std::string(s) + "\"";
}

// Typed access to JSON members that fails with the entry's location. One Reader serves a whole
// document, since ids_ must see every map, action and binding id. It holds only a view of the
// source name, which must outlive it.
class Reader {
 public:
  explicit Reader(std::string_view source) : source_(source) {}

  // Never returns, so callers can go on as if the check had passed, and ActionType can end on it
  // without a return value.
  [[noreturn]] void Fail(const std::string& entry, const std::string& why) const {
    throw LoadError{std::string(source_) + ": " + entry + ": " + why};
  }

  const Json& Member(const Json& object, const char* key, const std::string& entry) const {
    auto it = object.find(key);
    if (it == object.end()) Fail(entry, std::string("missing \"") + key + "\"");
    return *it;
  }

  // A missing optional member reads as an empty string, but one that is present with another type
  // fails even when optional; a JSON null counts as another type.
  std::string String(const Json& object, const char* key, const std::string& entry,
                     bool required) const {
    auto it = object.find(key);
    if (it == object.end()) {
      if (required) Fail(entry, std::string("missing \"") + key + "\"");
      return {};
    }
    if (!it->is_string()) Fail(entry, std::string("\"") + key + "\" is not text");
    return it->get<std::string>();
  }

  // A missing member means false; numbers such as 0 or 1 are refused.
  bool Bool(const Json& object, const char* key, const std::string& entry) const {
    auto it = object.find(key);
    if (it == object.end()) return false;
    if (!it->is_boolean()) Fail(entry, std::string("\"") + key + "\" is not true or false");
    return it->get<bool>();
  }

  const Json& Array(const Json& object, const char* key, const std::string& entry,
                    bool required) const {
    // Static because the function returns a reference: a local empty array would be gone by the
    // time the caller loops over it.
    static const Json kEmpty = Json::array();
    auto it = object.find(key);
    if (it == object.end()) {
      if (required) Fail(entry, std::string("missing \"") + key + "\"");
      return kEmpty;
    }
    if (!it->is_array()) Fail(entry, std::string("\"") + key + "\" is not a list");
    return *it;
  }

  void Object(const Json& value, const std::string& entry) const {
    if (!value.is_object()) Fail(entry, "not an object");
  }

  // Entries without an id are let through any number of times. The rest share one set, so an
  // action and a binding in different maps cannot have the same id either.
  void UniqueId(const std::string& id, const std::string& entry) {
    if (id.empty()) return;
    if (!ids_.insert(id).second) Fail(entry, "the id " + Quoted(id) + " is used twice");
  }

 private:
  std::string_view source_;
  std::set<std::string> ids_;
};

// Reads an entry's name, refusing an empty one or one that `others` already use; returns the
// entry with its name, for the errors that follow.
template <class Others>
std::string ReadName(Reader& r, const Json& j, const std::string& entry, const Others& others,
                     const char* what, std::string& name) {
  name = r.String(j, "name", entry, true);
  // Picks the article for the message: "an action" but "a map".
  if (name.empty())
    r.Fail(entry, std::string(what[0] == 'a' ? "an " : "a ") + what + " needs a name");
  // For example maps[0] "Player", so later errors show both the position and the name.
  const std::string named = entry + " " + Quoted(name);
  // The new entry is not in `others` yet, so it cannot clash with itself. SameName makes this the
  // same comparison that lookups by name use.
  for (const auto& other : others) {
    if (SameName(other.name, name))
      r.Fail(named, std::string("a second ") + what + " of that name");
  }
  return named;
}

// The spelling must match exactly, unlike action and map names, which go through SameName.
InputActionType ActionType(const Reader& r, const std::string& type, const std::string& entry) {
  if (type == "Value") return InputActionType::Value;
  if (type == "Button") return InputActionType::Button;
  if (type == "PassThrough") return InputActionType::PassThrough;
  r.Fail(entry, "unknown action type " + Quoted(type));
}

// Fills a local action and appends it only after every check, so map.actions holds just the
// earlier actions while the name is compared.
void ReadAction(Reader& r, const Json& j, const std::string& entry, InputActionMapData& map) {
  r.Object(j, entry);
  InputActionData a;
  const std::string named = ReadName(r, j, entry, map.actions, "action", a.name);
  a.type = ActionType(r, r.String(j, "type", named, true), named);
  a.id = r.String(j, "id", named, false);
  r.UniqueId(a.id, named);
  a.expectedControlType = r.String(j, "expectedControlType", named, false);
  a.processors = r.String(j, "processors", named, false);
  if (!a.processors.empty()) r.Fail(named, "processors are not supported");
  a.interactions = r.String(j, "interactions", named, false);
  std::string why;
  // Parsed at load time, so a bad interaction string stops the load with this action's name in the
  // error.
  auto parsed = ParseInteractions(a.interactions, &why);
  if (!parsed) r.Fail(named, why);
  a.interactionSettings = std::move(*parsed);
  a.initialStateCheck = r.Bool(j, "initialStateCheck", named);
  map.actions.push_back(std::move(a));
}

// Gives the index of the first action matching by name or exact id, or -1. Both are tested action
// by action, so an earlier action's id wins over a later action's name. Actions without an id can
// match only by name.
int FindAction(const InputActionMapData& map, std::string_view nameOrId) {
  for (size_t i = 0; i < map.actions.size(); ++i) {
    const InputActionData& a = map.actions[i];
    if (SameName(a.name, nameOrId) || (!a.id.empty() && a.id == nameOrId))
      return static_cast<int>(i);
  }
  return -1;
}

// `composite` carries state from one binding to the next: the index of the composite that parts
// now belong to, or -1. With a composite at 0 and parts at 1 and 2, both parts get compositeIndex
// 0; a plain binding at 3 resets it to -1, so a part at 4 is refused.
void ReadBinding(Reader& r, const Json& j, const std::string& entry, InputActionMapData& map,
                 int& composite) {
  r.Object(j, entry);
  InputBindingData b;
  InputBinding& raw = b.binding;
  raw.name = r.String(j, "name", entry, false);
  raw.id = r.String(j, "id", entry, false);
  raw.path = r.String(j, "path", entry, true);
  raw.interactions = r.String(j, "interactions", entry, false);
  raw.processors = r.String(j, "processors", entry, false);
  raw.groups = r.String(j, "groups", entry, false);
  raw.action = r.String(j, "action", entry, false);
  raw.isComposite = r.Bool(j, "isComposite", entry);
  raw.isPartOfComposite = r.Bool(j, "isPartOfComposite", entry);
  // Parts show their name as well, since several parts of one composite are easier to tell apart
  // by "up" or "down" than by position.
  const std::string named = entry + " (" +
                            (raw.isPartOfComposite ? "part " + Quoted(raw.name) + ", " : "") +
                            "path " + Quoted(raw.path) + ")";
  r.UniqueId(raw.id, named);
  if (raw.isComposite && raw.isPartOfComposite) r.Fail(named, "both a composite and a part");
  if (!raw.processors.empty()) r.Fail(named, "processors are not supported");
  std::string why;
  auto parsed = ParseInteractions(raw.interactions, &why);
  if (!parsed) r.Fail(named, why);
  b.interactions = std::move(*parsed);

  if (raw.isPartOfComposite) {
    if (composite < 0) r.Fail(named, "a composite part with no composite before it");
    // This reference stays valid because map.bindings grows only at the end of the function.
    const InputBindingData& owner = map.bindings[composite];
    if (!b.interactions.empty()) r.Fail(named, "a composite part cannot have interactions");
    // Which names are valid depends on the composite's kind: "up" fits a 2DVector and fails under
    // a 1DAxis.
    CompositePart part = CompositePartFromName(owner.composite.kind, raw.name);
    if (part == CompositePart::None) {
      r.Fail(named, Quoted(raw.name) + " is not a part of " + Quoted(owner.binding.path));
    }
    b.slot = CompositeSlot(part);
    b.compositeIndex = composite;
    // Parts take their action from the composite, so their own "action" may be empty. If given, it
    // must lead to the same index; an unknown name gives -1 and fails too.
    b.action = owner.action;
    if (!raw.action.empty() && FindAction(map, raw.action) != owner.action) {
      r.Fail(named, "the part names another action than its composite");
    }
  } else {
    if (raw.action.empty()) r.Fail(named, "the binding names no action");
    b.action = FindAction(map, raw.action);
    if (b.action < 0) r.Fail(named, "there is no action " + Quoted(raw.action) + " in this map");
    // Any entry that is not a part ends the current composite; if it is a composite itself, the
    // block below opens a new one.
    composite = -1;
  }

  if (raw.isComposite) {
    // For a composite the path names its kind and parameters, not a control, so it goes to another
    // parser and `bound` stays false.
    auto parsedComposite = ParseComposite(raw.path, &why);
    if (!parsedComposite) r.Fail(named, why);
    b.composite = *parsedComposite;
    // The size before push_back is the index this entry is about to get.
    composite = static_cast<int>(map.bindings.size());
  } else if (!raw.path.empty()) {
    // Plain bindings and parts both come here. One with an empty path skips this step and stays
    // unbound, but is still stored, so indexes keep matching the file.
    auto control = ParseControlPath(raw.path, &why);
    if (!control) r.Fail(named, why);
    b.control = *control;
    b.bound = true;
  }
  map.bindings.push_back(std::move(b));
}

// Reads actions before bindings, whatever their order in the JSON, because ReadBinding resolves
// action names to indexes in map.actions.
void ReadMap(Reader& r, const Json& j, const std::string& entry, InputAssetData& asset) {
  r.Object(j, entry);
  InputActionMapData map;
  const std::string named = ReadName(r, j, entry, asset.maps, "map", map.name);
  map.id = r.String(j, "id", named, false);
  r.UniqueId(map.id, named);
  const Json& actions = r.Array(j, "actions", named, true);
  for (size_t i = 0; i < actions.size(); ++i) {
    ReadAction(r, actions[i], named + ": actions[" + std::to_string(i) + "]", map);
  }
  const Json& bindings = r.Array(j, "bindings", named, true);
  // Starts afresh for each map, so a part cannot attach to a composite of the map before.
  int composite = -1;
  for (size_t i = 0; i < bindings.size(); ++i) {
    ReadBinding(r, bindings[i], named + ": bindings[" + std::to_string(i) + "]", map, composite);
  }
  asset.maps.push_back(std::move(map));
}

void ReadScheme(Reader& r, const Json& j, const std::string& entry, InputAssetData& asset) {
  r.Object(j, entry);
  InputControlScheme scheme;
  scheme.name = r.String(j, "name", entry, true);
  scheme.bindingGroup = r.String(j, "bindingGroup", entry, false);
  // The device list is optional; without it the scheme has no device requirements.
  const Json& devices = r.Array(j, "devices", entry, false);
  for (size_t i = 0; i < devices.size(); ++i) {
    const std::string e = entry + ": devices[" + std::to_string(i) + "]";
    r.Object(devices[i], e);
    scheme.devices.push_back({r.String(devices[i], "devicePath", e, true),
                              r.Bool(devices[i], "isOptional", e), r.Bool(devices[i], "isOR", e)});
  }
  asset.controlSchemes.push_back(std::move(scheme));
}

}  // namespace

// Works in two stages, JSON syntax and then content, each with its own kind of error. The result
// holds either data or an error message, and reading stops at the first problem found.
InputAssetLoad ParseInputAsset(std::string_view text, std::string_view source) {
  InputAssetLoad result;
  Json root;
  try {
    root = Json::parse(text.begin(), text.end());
  } catch (const Json::exception& e) {
    result.error = std::string(source) + ": not valid JSON (" + e.what() + ")";
    return result;
  }
  try {
    Reader r(source);
    r.Object(root, "the document");
    auto data = std::make_shared<InputAssetData>();
    data->name = r.String(root, "name", "the document", false);
    const Json& maps = r.Array(root, "maps", "the document", true);
    for (size_t i = 0; i < maps.size(); ++i)
      ReadMap(r, maps[i], "maps[" + std::to_string(i) + "]", *data);
    const Json& schemes = r.Array(root, "controlSchemes", "the document", false);
    for (size_t i = 0; i < schemes.size(); ++i) {
      ReadScheme(r, schemes[i], "controlSchemes[" + std::to_string(i) + "]", *data);
    }
    // Set only after everything has been read, so a failure halfway leaves data null, which is
    // what callers test.
    result.data = std::move(data);
  } catch (const LoadError& e) {
    result.error = e.message;
  }
  return result;
}

InputAssetLoad LoadInputAssetFile(const std::string& path) {
  // Binary mode passes the bytes to the parser unchanged, without newline translation.
  std::ifstream in(path, std::ios::binary);
  if (!in) return {nullptr, path + ": cannot open the file"};
  std::ostringstream text;
  text << in.rdbuf();
  return ParseInputAsset(text.str(), path);
}

}  // namespace fw
